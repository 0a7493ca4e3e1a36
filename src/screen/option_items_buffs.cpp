// The options card's "Usual Buffs" section: the party's elemental resonances, the buffs of
// party members with their talent levels and the stat each buff scales with, and the buffs of
// weapons worn by party members. The party rows are centred; the gaps between them stand for
// every character, so the Raiden row, which is left out for Raiden herself, leaves its gaps.
#include "screen/option_items.h"

namespace korvath {

using S = MyHomePageState;
using namespace std::string_view_literals;

namespace {

// Each Swatch pairs a palette name with a shade number. Chips take them through colours(), and
// these constants are used only by the chips of this file's two builders.
constexpr Swatch red500{"red", 500}, red200{"red", 200};
constexpr Swatch blue500{"blue", 500}, blue400{"blue", 400}, blue200{"blue", 200}, blue50{"blue", 50};
// The yellow shades run from 800 down to 100. Gorou's chips pair 800 with 600 and 700 with 500,
// Zhongli and Tenacity pair 500 with 200, and the Geo resonance pairs 300 with 100.
constexpr Swatch yellow800{"yellow", 800}, yellow700{"yellow", 700}, yellow600{"yellow", 600}, yellow500{"yellow", 500},
    yellow300{"yellow", 300}, yellow200{"yellow", 200}, yellow100{"yellow", 100};
constexpr Swatch lightGreen500{"light green", 500}, lightGreen200{"light green", 200};
constexpr Swatch green500{"green", 500}, green400{"green", 400}, green300{"green", 300}, green200{"green", 200},
    green100{"green", 100};
constexpr Swatch grey500{"grey", 500}, grey200{"grey", 200};
constexpr Swatch purple500{"purple", 500}, purple300{"purple", 300}, purple200{"purple", 200};
constexpr Swatch orange500{"orange", 500}, orange200{"orange", 200};
constexpr Swatch teal500{"teal", 500}, teal200{"teal", 200};

// A party member's level list: its text and the list, together in a centred row 210 wide where
// `wide` says so.
OptionItem levelList(std::string_view handler, const char* key, int width = 0) {
    // width defaults to 0 and is passed to wide() either way. The Mona, Raiden, Gorou, Yun Jin,
    // Shenhe and Faruzan lists therefore call wide(0), while Bennet, Kujo and the two Refinement
    // lists pass 210. The label is the key with ":" appended.
    return listRow(handler, label(key, ":"sv)).wide(width);
}

// The stat a party member's buff scales with: the key followed by ":".
OptionItem statField(std::string_view handler, const char* key) { return field(handler, label(key, ":"sv), 100); }

// Builds the resonance chips, the character-buff chips and the party rows from Bennet to Raiden.
// Each party block opens with a centre() chip, and its last item ends with gap(), except Raiden's,
// which ends with row(). The gap after Raiden is the unconditioned gapItem that opens
// partyFromGorouAndWeapons, so it stays on the card when Raiden's rows are not shown.
OptionItems resonanceAndParty() {
    // The order of this list is the order on the card. The three Dendro resonance chips share one
    // colour pair, and only the last carries gap(), so they sit together. Their EM values are 50,
    // 20 and 30, and the last two add up to the first.
    return {
        heading(label(txkey("Elemental Resonance"))),
        chip("togglePyro2", label(txkey("2 Pyro"), ": "sv, txkey("ATK"), " + 25%"sv)).colours(red500, red200),
        chip("toggleHydro2", label(txkey("2 Hydro"), ": "sv, txkey("HP"), " + 25%"sv)).colours(blue500, blue200),
        chip("toggleCryo2", label(txkey("2 Cryo"), ": "sv, txkey("Crit Rate"), " +15%"sv)).colours(blue200, blue50),
        chip("toggleGeo2", label(txkey("2 Geo"), ": "sv, txkey("DMG"), " +15% "sv, txkey("Enemy GEO res"), " -20%"sv))
            .colours(yellow300, yellow100),
        chip("toggleDendro2", label(txkey("2 Dendro"), ": "sv, txkey("EM"), " + 50"sv)).colours(lightGreen500, lightGreen200),
        chip("toggleDendro2p1", label(txkey("2 Dendro"), ": "sv, txkey("EM"), " + 20"sv)).colours(lightGreen500, lightGreen200),
        chip("toggleDendro2p2", label(txkey("2 Dendro"), ": "sv, txkey("EM"), " + 30"sv))
            .colours(lightGreen500, lightGreen200).gap(),

        heading(label(txkey("Character Buffs"))),
        chip("toggleZhonglie", label(txkey("Zhongli(skill):Enemy All res - 20%"))).colours(yellow500, yellow200),
        chip("toggleVset", label(txkey("Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%")))
            .colours(green500, green200),
        chip("toggleDeepwood4", label(txkey("Deepwood Memories:Enemy Dendro res - 30%"))).colours(green300, green100),
        chip("toggleSuperconduct", label(txkey("Superconduct:Enemy Physical res - 40%"))).colours(grey500, grey200),
        chip("toggleTena4p", label(txkey("Tenacity4: ATK +20%"))).colours(yellow500, yellow200),
        chip("toggleNob4p", label(txkey("Noblesse Oblige 4: ATK +20%"))).colours(blue400, blue200),
        chip("toggleNahidaC2Bloom", label(txkey("Nahida C2(Bloom)"))).colours(green400, green200),
        chip("toggleNahidaC2Quicken", label(txkey("Nahida C2(Quicken)"))).colours(green400, green200).gap(),

        // Bennet
        chip("toggleBennetq", label(txkey("Bennet(burst)"))).colours(red500, red200).centre(),
        chip("toggleBennetc1", label(txkey("Bennet(C1)"))).colours(red500, red200),
        statField("onBennetbasicatkEdited", txkey("Bennet Basic atk")),
        levelList("onBennetqlvSelected", txkey("Bennet Burst lv"), 210).gap(),
        // Kujo: his sixth-level chip follows the level row directly
        chip("toggleKujoe", label(txkey("Kujo(skill)"))).colours(purple500, purple200).centre(),
        statField("onKujobasicatkEdited", txkey("Kujo Basic atk")),
        levelList("onKujoelvSelected", txkey("Kujo Skill lv"), 210),
        chip("toggleKujouc6", label(txkey("Kujo(C6)"))).colours(purple500, purple200).gap(),
        // Kazuha
        chip("toggleKazuhat", label(txkey("Kazuha(talent)"))).colours(green500, green200).centre(),
        statField("onKazuhaemEdited", txkey("Kazuha EM")).gap(),
        // Mona
        chip("toggleMonaq", label(txkey("Mona(burst)"))).colours(purple300, purple200).centre(),
        levelList("onMonaqlvSelected", txkey("Mona Burst lv")).gap(),
        // Raiden, left out for Raiden herself (its rows' show condition)
        chip("toggleRaidene", label(txkey("Raiden(skill)"))).colours(purple300, purple200).centre(),
        levelList("onRaidenelvSelected", txkey("Raiden skill lv")).row(),
    };
}

// Builds the party rows from Gorou to Faruzan, then the weapon buffs. The Elegy and Freedom-Sworn
// labels compute their numbers from the stored refinement in long long arithmetic. Refinement 1
// gives Elegy EM +100 and ATK +20%, and refinement 5 gives EM +200 and ATK +40%. Freedom-Sworn
// reads +16% and +20% at refinement 1, and +32% and +40% at refinement 5.
OptionItems partyFromGorouAndWeapons() {
    // The opening gapItem follows Raiden's list, which ended with row(). Further down, each weapon
    // chip ends with row() and its Refinement list with gap(), so the chip has its own row
    // directly above its list.
    return {
        gapItem(),
        // Gorou
        chip("toggleGoroue1", label(txkey("Gorou(skill:1 geo)"))).colours(yellow800, yellow600).centre(),
        chip("toggleGoroue3", label(txkey("Gorou(skill:3 geo)"))).colours(yellow800, yellow600),
        chip("toggleGoroutalent", label(txkey("Gorou(talent)"))).colours(yellow700, yellow500),
        levelList("onGorouelvSelected", txkey("Gorou skill lv")),
        chip("toggleGorouc6", label(txkey("Gorou(C6)"))).colours(yellow700, yellow500).gap(),
        // Yun Jin
        chip("toggleYunjinq", label(txkey("Yun Jin(burst)"))).colours(orange500, orange200).centre(),
        chip("toggleYunjinc2", label(txkey("Yun Jin(Constellation2)"))).colours(orange500, orange200),
        statField("onYunjindefEdited", txkey("Yun Jin def")),
        levelList("onYunjinqlvSelected", txkey("Yun Jin Burst lv")),
        levelList("onYunjinpartynumSelected", txkey("Party Elemental Types")).gap(),
        // Shenhe; the Faruzan row follows without a gap
        chip("toggleShenheepress", label(txkey("Shenhe(skill:press)"))).colours(blue500, blue200).centre(),
        chip("toggleShenheehold", label(txkey("Shenhe(skill:hold)"))).colours(blue500, blue200),
        statField("onShenheatkEdited", txkey("Shenhe atk")),
        levelList("onShenheelvSelected", txkey("Shenhe Skill lv")),
        chip("toggleShenheq", label(txkey("Shenhe(burst)"))).colours(blue500, blue200),
        levelList("onShenheqlvSelected", txkey("Shenhe Burst lv")).row(),
        // Faruzan
        chip("toggleFaruzanq", label(txkey("Faruzan(burst)"))).colours(teal500, teal200).centre(),
        chip("toggleFaruzantalent", label(txkey("Faruzan(Talent)"))).colours(teal500, teal200),
        statField("onFaruzanbasicatkEdited", txkey("Faruzan basic atk")),
        levelList("onFaruzanqlvSelected", txkey("Faruzan Burst lv")),
        chip("toggleFaruzanc6", label(txkey("Faruzan(C6)"))).colours(teal500, teal200).gap(),

        heading(label(txkey("Weapon Buffs"))),
        chip("toggleDragonslayer", label(txkey("Thrilling Tales of Dragon Slayers(R5): ATK +48%")))
            .colours(grey500, grey200).gap(),
        chip("toggleElegyfortheendbuff",
             label(txkey("Elegy for the End"), ": "sv, txkey("EM"), " +"sv,
                   whole([](const S& s) { return 25LL * s.elegyfortheendref + 75; }), txkey("ATK"), " +"sv,
                   whole([](const S& s) { return 5LL * s.elegyfortheendref + 15; }), "%"sv))
            .colours(green400, green200).row(),
        levelList("onElegyfortheendrefSelected", txkey("Refinement"), 210).gap(),
        chip("toggleFreedomswornbuff",
             label(txkey("Freedom-Sworn"), ": "sv, txkey("Normal Attack/Charged Attack/Plunge Attack"), " +"sv,
                   whole([](const S& s) { return 4LL * s.freedomswornref + 12; }), "% "sv, txkey("ATK"), " +"sv,
                   whole([](const S& s) { return 5LL * s.freedomswornref + 15; }), "%"sv))
            .colours(blue400, blue200).row(),
        levelList("onFreedomswornrefSelected", txkey("Refinement"), 210).gap(),
    };
}

}  // namespace

// Returns one list built on the first call and kept in a function-local static. Later calls get
// the same object, and the reference stays valid for the rest of the program.
const OptionItems& usualBuffOptionItems() {
    // C++11 runs this initialisation once, and concurrent first callers wait for it to finish.
    static const OptionItems items = [] {
        // The first part becomes the start of the list, so the resonances open the section and the
        // Gorou-to-weapons part lands after Raiden's rows.
        OptionItems out = resonanceAndParty();
        // The temporary returned by partyFromGorouAndWeapons lives until the loop ends, so its
        // items can be moved out one by one in their original order.
        for (OptionItem& item : partyFromGorouAndWeapons()) out.push_back(std::move(item));
        return out;
    }();
    return items;
}

}  // namespace korvath
