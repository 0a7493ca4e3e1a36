#pragma once
// The handler tables of the options panel: the "Talents" and "Constellation" groups of the
// current character, the "Weapon" group (passives of the weapon in use) and the "Artifact Bonus"
// group (the bonuses of the sets held in slots A and B).
//
// Each table is a span of HandlerRow (calculator/handlers.h), in the order the screen lays the
// controls out. Every row carries the condition under which its control is shown
// (`controlShown`): the current character for the two character groups, the weapon in use (or
// the weapon's passive switch) for the weapon group, and the set held in one or both slots for
// the set group. The chips of the weapon and set groups that use the shared inert handler are
// not rows of their own: they are listed as InertChip entries, each saying what its chip shows.
#include <cstddef>
#include <span>
#include <string_view>

#include "calculator/handlers.h"
#include "calculator/page_state.h"

namespace korvath {

// "Talents": 22 characters, in the order of their blocks.
std::span<const HandlerRow> talentHandlerRows();
// "Constellation": 20 characters, in the order of their blocks.
std::span<const HandlerRow> constellationHandlerRows();
// "Weapon": the 50 blocks of weapon passives, in their order (149 handlers).
std::span<const HandlerRow> weaponHandlerRows();
// "Artifact Bonus": switch, display-only and choice chips of the sets (47 handlers).
std::span<const HandlerRow> setHandlerRows();

// A chip that is bound to the shared inert handler `ignoreSelection()`: tapping it does nothing,
// not even a redraw. Pass `shows` to chipSelected(ignoreSelection(), state, chip.shows).
struct InertChip {
    std::string_view subject;  // weapon key ("aqua") or set key ("maiden")
    std::string_view piece;    // "2 set", "4 set", or empty when the label has no piece part
    std::string_view text;     // the bonus text (a translation key), empty where there is none
    ChipShows shows;
    StatePredicate visible;    // when the chip is shown
};

// The two inert chips of "aqua".
std::span<const InertChip> weaponInertChips();
// The 23 inert chips of the "Artifact Bonus" group.
std::span<const InertChip> setInertChips();

// ---- show conditions shared by the tables --------------------------------------------------

// A key written into a template argument: characterIs<"ganyu"> is a plain function pointer that
// a constexpr row can hold.
template <std::size_t N>
struct OptionKey {
    char text[N]{};
    constexpr OptionKey(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

template <OptionKey K>
bool characterIs(const MyHomePageState& s) {
    return s.character == K.view();
}

template <OptionKey K>
bool weaponIs(const MyHomePageState& s) {
    return s.weapon == K.view();
}

// Slot A or slot B holds the set.
template <OptionKey K>
bool setInEither(const MyHomePageState& s) {
    return s.artifactAselect == K.view() || s.artifactBselect == K.view();
}

// Both slots hold the set.
template <OptionKey K>
bool setInBoth(const MyHomePageState& s) {
    return s.artifactAselect == K.view() && s.artifactBselect == K.view();
}

}  // namespace korvath
