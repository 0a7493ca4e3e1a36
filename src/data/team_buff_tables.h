#pragma once
// Strength of the buffs that supporting characters give, by their talent level 1 to 15
// (entry i is talent level i + 1), and Yun Jin's party bonus by the number of elemental types
// in her party, 1 to 4. Percent values, except Gorou's skill (flat DEF) and Raiden's skill
// (percent per point of the character's energy). Gorou's skill, Shenhe's burst and Mona's
// burst are whole numbers.
#include <array>

namespace korvath {

extern const std::array<double, 15> raidenebylevelvalues;
extern const std::array<double, 15> bennetqbylevelvalues;
extern const std::array<double, 15> kujoebylevelvalues;
extern const std::array<int, 15> gorouebylevelvalues;
extern const std::array<double, 15> shenheebylevelvalues;
extern const std::array<int, 15> shenheqbylevelvalues;
extern const std::array<double, 15> yunjinqbylevelvalues;
extern const std::array<int, 15> monaqbylevelvalues;
extern const std::array<double, 15> faruzanqbylevelvalues;
extern const std::array<double, 4> yunjinbypartynumvalues;

}  // namespace korvath
