/*
 * Defines the support buff arrays, indexed by talent level minus one, or by party element count
 * minus one for Yun Jin's bonus. Callers must keep indices within 0..14 or 0..3, since
 * std::array's operator[] does no bounds check.
 */
#include "data/team_buff_tables.h"

namespace korvath {

// Caps at 0.3 from talent level 9 onward, that is, from index 8.
const std::array<double, 15> raidenebylevelvalues = {0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3};
// At talent level 13, index 12 gives 119.0.
const std::array<double, 15> bennetqbylevelvalues = {56.0, 60.2, 64.4, 70.0, 74.2, 78.4, 84.0, 89.6, 95.2, 100.8, 106.4, 112.0, 119.0, 126.0, 133.0};
const std::array<double, 15> kujoebylevelvalues = {42.96, 46.18, 49.4, 53.7, 56.92, 60.14, 64.44, 68.74, 73.03, 77.33, 81.62, 85.92, 91.29, 96.66, 102.03};
const std::array<int, 15> gorouebylevelvalues = {206, 222, 237, 258, 273, 289, 309, 330, 350, 371, 392, 412, 438, 464, 490};
const std::array<double, 15> shenheebylevelvalues = {45.66, 49.08, 52.5, 57.07, 60.49, 63.92, 68.48, 73.05, 77.62, 82.18, 86.75, 91.31, 97.02, 102.73, 108.43};
// Reaches 15 at talent level 10 and stays there.
const std::array<int, 15> shenheqbylevelvalues = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15, 15, 15, 15};
const std::array<double, 15> yunjinqbylevelvalues = {32.16, 34.57, 36.98, 40.2, 42.61, 45.02, 48.24, 51.46, 54.67, 57.89, 61.1, 64.32, 68.34, 72.36, 76.38};
const std::array<int, 15> monaqbylevelvalues = {42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 60, 60, 60, 60, 60};
const std::array<double, 15> faruzanqbylevelvalues = {18.0, 19.4, 20.7, 22.5, 23.8, 25.2, 27.0, 28.8, 30.6, 32.4, 34.2, 36.0, 38.3, 40.5, 42.8};
// A party with three element types uses index 2, giving 7.5.
const std::array<double, 4> yunjinbypartynumvalues = {2.5, 5.0, 7.5, 11.5};

}  // namespace korvath
