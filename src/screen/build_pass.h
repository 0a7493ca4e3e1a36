#pragma once
// The calculation half of the calculator page's redraw: resolves the current character from
// the theme number, equips a character's default weapon when the character changed, reads the
// talent-table buffs and then runs every calculation step in its fixed order, storing every
// derived value into the page state. Nothing is cached between passes.
#include <optional>
#include <span>
#include <string_view>

#include "calculator/page_state.h"

namespace korvath {

// One pass. A theme number that names no character keeps the current `character`. Never
// throws, whatever an imported build put into the state.
void runBuildPass(MyHomePageState& s, int themeNumber);

// The parts of a pass, in the order runBuildPass runs them.
//  character := the theme's character (kept for a number outside 0..23).
void resolveCharacter(MyHomePageState& s, int themeNumber);
//  On a character switch (`character` differs from `lastcharacter`) equips the character's
//  default weapon unless `manualset` is on, and records the character in `lastcharacter`.
//  A character without a default weapon ("diy", an unknown key) changes neither. Then clears
//  `manualset`.
void applyDefaultWeapon(MyHomePageState& s);
//  The talent-table buffs: royaldescentbeholdittotheevildef2atkpercent,
//  baneofallevilbonusdmgpercent, namisendmgbonuspercent, suiyuunormalatkdmgbonuspercent for
//  every character; transcendenceburstbuff only for "raiden", icetideresdecreasepercent only
//  for "eula". A talent level outside 1..15 leaves a field at its previous value.
void applyTalentBuffs(MyHomePageState& s);

// The default weapon of a character, or nothing ("diy", unknown keys).
std::optional<std::string_view> defaultWeaponOf(std::string_view character);

// The calculation steps after the talent-table buffs, in order. A step whose code is not there
// yet has a null `run` and is skipped.
struct BuildStep {
    std::string_view name;
    void (*run)(MyHomePageState&);
};
std::span<const BuildStep> buildSteps();

}  // namespace korvath
