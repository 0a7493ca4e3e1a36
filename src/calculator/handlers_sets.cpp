// Handlers of the options panel's "Artifact Bonus" group: the 2-piece and 4-piece bonuses of the
// sets held in slots A and B, and the stack counts of six sets.
//
// A "2 set" chip is shown while either slot holds its set, a "4 set" chip and its stack chips
// while both do. The switches are derived again by artifactstatcontrol at every set choice and
// build import, which undoes whatever these chips changed; the stack counts are never derived.
#include <array>

#include "calculator/handlers_options.h"
#include "data/character_table.h"

namespace korvath {

using S = MyHomePageState;

namespace {

// The gladiator bonuses take effect for sword, claymore and polearm users: with a bow or a
// catalyst the chips stay on screen but tapping them does nothing.
bool rangedWeaponType(const S& s) {
    const CharacterInfo* info = findCharacter(s.character);
    return info != nullptr && (info->wtype == "bow" || info->wtype == "catalyst");
}
bool gladiatorSwitchable2pc(const S& s) { return setInEither<"gladiator">(s) && !rangedWeaponType(s); }
bool gladiatorSwitchable4pc(const S& s) { return setInBoth<"gladiator">(s) && !rangedWeaponType(s); }
bool gladiatorInert2pc(const S& s) { return setInEither<"gladiator">(s) && rangedWeaponType(s); }
bool gladiatorInert4pc(const S& s) { return setInBoth<"gladiator">(s) && rangedWeaponType(s); }

constexpr std::array kRows{
    // Switches: the chip shows the bonus it switches.
    toggle("toggleBlizzard2pc", &S::blizzard2pc).shownWhen(setInEither<"blizzard">),
    toggle("toggleBlizzard4pcCryo", &S::blizzard4pc).shownWhen(setInBoth<"blizzard">),
    toggle("toggleBlizzard4pcFrozen", &S::blizzard4pcextra).shownWhen(setInBoth<"blizzard">),
    toggle("toggleTroupe2pc", &S::troupe2pc).shownWhen(setInEither<"troupe">),
    toggle("toggleTroupe4pc", &S::troupe4pc).shownWhen(setInBoth<"troupe">),
    toggle("toggleGlideddream4pc", &S::glideddream4pc).shownWhen(setInBoth<"glideddream">),
    toggle("toggleRoyal2pc", &S::royal2pc).shownWhen(setInEither<"royal">),
    toggle("toggleRoyal4pc", &S::royal4pc).shownWhen(setInBoth<"royal">),
    toggle("toggleGladiator2pc", &S::gladiator2pc).shownWhen(gladiatorSwitchable2pc),
    toggle("toggleGladiator4pc", &S::gladiator4pc).shownWhen(gladiatorSwitchable4pc),
    toggle("toggleThunderbird2pc", &S::thunderbird2pc).shownWhen(setInEither<"thunderbird">),
    toggle("toggleThunderbird4pc", &S::thunderbird4pc).shownWhen(setInBoth<"thunderbird">),
    toggle("toggleThundersoother4pc", &S::thundersoother4pc).shownWhen(setInBoth<"thundersoother">),
    toggle("toggleReminiscenceofshime4pc", &S::reminiscenceofshime4pc).shownWhen(setInBoth<"reminiscenceofshime">),
    toggle("toggleDesert4pc", &S::desert4pc).shownWhen(setInBoth<"desert">),

    // Display-only: the chip shows the switch derived from the set choice.
    refresh("refreshBlood2pc").showing(&S::blood2pc).shownWhen(setInEither<"blood">),
    refresh("refreshViridescent2pc").showing(&S::viridescent2pc).shownWhen(setInEither<"viridescent">),
    refresh("refreshDeepwood2pc").showing(&S::deepwood2pc).shownWhen(setInEither<"deepwood">),
    refresh("refreshArchaic2pc").showing(&S::archaic2pc).shownWhen(setInEither<"archaic">),
    refresh("refreshTenacity2pc").showing(&S::tenacity2pc).shownWhen(setInEither<"tenacity">),
    refresh("refreshTenacity4pc").showing(&S::tenacity4pc).shownWhen(setInBoth<"tenacity">),
    refresh("refreshBolide2pc").showing(&S::bolide2pc).shownWhen(setInEither<"bolide">),
    refresh("refreshBolide4pc").showing(&S::bolide4pc).shownWhen(setInBoth<"bolide">),
    refresh("refreshGlideddream2pc").showing(&S::glideddream2pc).shownWhen(setInEither<"glideddream">),
    refresh("refreshFlower4pc").showing(&S::flower4pc).shownWhen(setInBoth<"flower">),
    refresh("refreshEcho4pc").showing(&S::echo4pc).shownWhen(setInBoth<"echo">),

    // Stack counts, below the set's "4 set" chips.
    // glideddream counts from 0: chip "1" stores 0, chip "4" stores 3.
    pick("pickGlideddream4pcAt1", &S::glideddreamstack, 0, ChoiceForm::Set).shownWhen(setInBoth<"glideddream">),
    pick("pickGlideddream4pcAt2", &S::glideddreamstack, 1, ChoiceForm::Set).shownWhen(setInBoth<"glideddream">),
    pick("pickGlideddream4pcAt3", &S::glideddreamstack, 2, ChoiceForm::Set).shownWhen(setInBoth<"glideddream">),
    pick("pickGlideddream4pcAt4", &S::glideddreamstack, 3, ChoiceForm::Set).shownWhen(setInBoth<"glideddream">),
    pick("pickFlower4pcAt1", &S::flowerstack, 1, ChoiceForm::SetOrClear).shownWhen(setInBoth<"flower">),
    pick("pickFlower4pcAt2", &S::flowerstack, 2, ChoiceForm::SetOrClear).shownWhen(setInBoth<"flower">),
    pick("pickFlower4pcAt3", &S::flowerstack, 3, ChoiceForm::SetOrClear).shownWhen(setInBoth<"flower">),
    pick("pickFlower4pcAt4", &S::flowerstack, 4, ChoiceForm::SetOrClear).shownWhen(setInBoth<"flower">),
    pick("pickWitch2PieceAt1", &S::witchstack, 1, ChoiceForm::SetOrClear).shownWhen(setInBoth<"witch">),
    pick("pickWitch2PieceAt2", &S::witchstack, 2, ChoiceForm::SetOrClear).shownWhen(setInBoth<"witch">),
    pick("pickWitch2PieceAt3", &S::witchstack, 3, ChoiceForm::SetOrClear).shownWhen(setInBoth<"witch">),
    pick("pickPale4pcAt1", &S::palestack, 1, ChoiceForm::SetOrClear).shownWhen(setInBoth<"pale">),
    pick("pickPale4pcAt2", &S::palestack, 2, ChoiceForm::SetOrClear).shownWhen(setInBoth<"pale">),
    pick("pickHusk4pcAt1", &S::huskstack, 1, ChoiceForm::SetOrClear).shownWhen(setInBoth<"husk">),
    pick("pickHusk4pcAt2", &S::huskstack, 2, ChoiceForm::SetOrClear).shownWhen(setInBoth<"husk">),
    pick("pickHusk4pcAt3", &S::huskstack, 3, ChoiceForm::SetOrClear).shownWhen(setInBoth<"husk">),
    pick("pickHusk4pcAt4", &S::huskstack, 4, ChoiceForm::SetOrClear).shownWhen(setInBoth<"husk">),
    pick("pickVermillion4pcAt1", &S::vermillionstack, 1, ChoiceForm::SetOrClear).shownWhen(setInBoth<"vermillion">),
    pick("pickVermillion4pcAt2", &S::vermillionstack, 2, ChoiceForm::SetOrClear).shownWhen(setInBoth<"vermillion">),
    pick("pickVermillion4pcAt3", &S::vermillionstack, 3, ChoiceForm::SetOrClear).shownWhen(setInBoth<"vermillion">),
    pick("pickVermillion4pcAt4", &S::vermillionstack, 4, ChoiceForm::SetOrClear).shownWhen(setInBoth<"vermillion">),
};

// Chips that only show a bonus: they use the shared inert handler.
constexpr std::array kInertChips{
    InertChip{"gladiator", "2 set", "", ChipShows::switchField(&S::gladiator2pc), gladiatorInert2pc},
    InertChip{"gladiator", "4 set", "", ChipShows::switchField(&S::gladiator4pc), gladiatorInert4pc},
    InertChip{"maiden", "2 set", "", ChipShows::switchField(&S::maiden2pc), setInEither<"maiden">},
    InertChip{"maiden", "4 set", "", ChipShows::switchField(&S::maiden4pc), setInBoth<"maiden">},
    // thundersoother has no 2-piece switch: its "2 set" chip is never selected.
    InertChip{"thundersoother", "2 set", "Electro RES", ChipShows::never(), setInEither<"thundersoother">},
    InertChip{"reminiscenceofshime", "2 set", "", ChipShows::switchField(&S::reminiscenceofshime2pc), setInEither<"reminiscenceofshime">},
    InertChip{"desert", "2 set", "", ChipShows::switchField(&S::desert2pc), setInEither<"desert">},
    InertChip{"flower", "2 set", "", ChipShows::switchField(&S::flower2pc), setInEither<"flower">},
    InertChip{"heartofdepth", "2 set", "", ChipShows::switchField(&S::heartofdepth2pc), setInEither<"heartofdepth">},
    InertChip{"heartofdepth", "4 set", "", ChipShows::switchField(&S::heartofdepth4pc), setInBoth<"heartofdepth">},
    InertChip{"tsuba", "2 set", "", ChipShows::switchField(&S::tsuba2pc), setInEither<"tsuba">},
    InertChip{"tsuba", "4 set", "", ChipShows::switchField(&S::tsuba4pc), setInBoth<"tsuba">},
    InertChip{"witch", "2 set", "", ChipShows::switchField(&S::witch2pc), setInEither<"witch">},
    InertChip{"witch", "4 set", "Overloaded and Burning Damage", ChipShows::switchField(&S::witch4pc), setInBoth<"witch">},
    InertChip{"witch", "4 set", "Vaporize and Melt Damage", ChipShows::switchField(&S::witch4pc), setInBoth<"witch">},
    InertChip{"witch", "", "2-Piece Set Bonus +50% of its starting value (Max 3 stacks)", ChipShows::switchField(&S::witch4pc), setInBoth<"witch">},
    InertChip{"pale", "2 set", "", ChipShows::switchField(&S::pale2pc), setInEither<"pale">},
    InertChip{"pale", "4 set", "", ChipShows::switchField(&S::pale4pc), setInBoth<"pale">},
    InertChip{"husk", "2 set", "", ChipShows::switchField(&S::husk2pc), setInEither<"husk">},
    InertChip{"husk", "4 set", "", ChipShows::switchField(&S::husk4pc), setInBoth<"husk">},
    InertChip{"echo", "2 set", "", ChipShows::switchField(&S::echo2pc), setInEither<"echo">},
    InertChip{"vermillion", "2 set", "", ChipShows::switchField(&S::vermillion2pc), setInEither<"vermillion">},
    InertChip{"vermillion", "4 set", "", ChipShows::switchField(&S::vermillion4pc), setInBoth<"vermillion">},
};

}  // namespace

std::span<const HandlerRow> setHandlerRows() { return kRows; }
std::span<const InertChip> setInertChips() { return kInertChips; }

}  // namespace korvath
