// The options card's artifact section: "Artifact Bonus", then one wrapping row of the effects
// of the two chosen sets, a "2 set" chip while either slot holds the set and the "4 set" chips
// while both do (the rows' show conditions). A set with a stack count puts its "4 set" chip in a
// column above its stack chips.
#include <algorithm>

#include "calculator/number_text.h"
#include "screen/option_items.h"

namespace korvath {

using S = MyHomePageState;
using namespace std::string_view_literals;

namespace {

// Looks up the inert chip for a set and piece in setInertChips() and returns what inertChipOf
// gives for them. text, empty by default, tells apart entries that share set and piece, as with
// the three "witch" chips in the column, one of which has an empty piece.
const InertChip& listed(std::string_view set, std::string_view piece, std::string_view text = {}) {
    return inertChipOf(setInertChips(), set, piece, text);
}

// The Crimson Witch 2-piece bonus grows by half for each stack of the 4-piece effect.
std::string witchPyro(const S& s) {
    // With the 4-piece on, each stack adds 7.5 to the base of 15, written by doubleText: stack 1
    // gives 22.5 and stack 3 gives 37.5.
    if (s.witch4pc) return doubleText(15 + 7.5 * s.witchstack);
    // Without the 4-piece the text is intText(15), whatever witchstack holds.
    return intText(15);
}

// The Emblem's burst bonus: a quarter of the energy recharge, up to 75.
double tsubaBurst(const S& s) { return s.tsuba4pc ? std::min(s.allER / 4, 75.0) : 0.0; }

// Builds the label for a "2 set" chip: the translated "2 set", then ": ", then the translated
// effect, then rest untranslated. rest carries its own spacing and unit, e.g. " +25%".
OptionLabel twoSet(const char* effect, std::string_view rest) { return label(txkey("2 set"), ": "sv, effect, rest); }
// Same layout under the translated "4 set".
OptionLabel fourSet(const char* effect, std::string_view rest) { return label(txkey("4 set"), ": "sv, effect, rest); }
// These forms have no trailing part. They are for effects whose translated key already holds the
// amount, as "Healing Received +20%" does.
OptionLabel twoSet(const char* effect) { return label(txkey("2 set"), ": "sv, effect); }
OptionLabel fourSet(const char* effect) { return label(txkey("4 set"), ": "sv, effect); }

// Each set's chips take one selected and one background swatch from these families. The names live
// in this file's unnamed namespace, so this red300 is a separate constant from the one beside the
// manual options.
constexpr Swatch grey{"grey", 500}, grey300{"grey", 300}, grey200{"grey", 200};
constexpr Swatch green400{"green", 400}, green300{"green", 300}, green200{"green", 200};
constexpr Swatch brown400{"brown", 400}, brown300{"brown", 300}, brown200{"brown", 200};
// "husk" uses two yellow pairs, 800/600 on its 2-piece and 900/700 on its 4-piece; "Tenacity" uses
// 300/200.
constexpr Swatch yellow900{"yellow", 900}, yellow800{"yellow", 800}, yellow700{"yellow", 700}, yellow600{"yellow", 600},
    yellow300{"yellow", 300}, yellow200{"yellow", 200};
constexpr Swatch orange300{"orange", 300}, orange200{"orange", 200};
// The plain blue (500) is paired with blue200 on both Royal chips. The Blizzard "frozen" chip
// takes 400/300, while its other two chips take 300/200.
constexpr Swatch blue{"blue", 500}, blue400{"blue", 400}, blue300{"blue", 300}, blue200{"blue", 200};
constexpr Swatch blueGrey300{"blue grey", 300}, blueGrey200{"blue grey", 200};
constexpr Swatch red600{"red", 600}, red400{"red", 400}, red300{"red", 300};
constexpr Swatch purple400{"purple", 400}, purple300{"purple", 300};
// "flower"'s 2-piece and 4-piece and "vermillion"'s 4-piece share 400/300, while "tsuba" uses
// 300/200; "vermillion"'s 2-piece is purple instead.
constexpr Swatch deepPurple400{"deep purple", 400}, deepPurple300{"deep purple", 300}, deepPurple200{"deep purple", 200};
constexpr Swatch lightBlue400{"light blue", 400}, lightBlue300{"light blue", 300};
constexpr Swatch lightGreen400{"light green", 400}, lightGreen300{"light green", 300};
// The two Thundersoother swatches give hex strings with shade 0 instead of a named family.
constexpr Swatch thundersootherSelected{"#6446E6", 0}, thundersootherBackground{"#6480FF", 0};

}  // namespace

// Sets come in one fixed order. A bonus with a switch is a chip(handler, …), and a bonus without
// one is inert(listed(set, piece), …). Each beginColumn()…endGroup() block holds the stack-driven
// chip, whose gap() closes its line, then the stack choices: four each for glideddream, flower,
// husk and vermillion, three for witch and two for pale. The "tsuba" 4-piece shows
// zeroDp(tsubaBurst): 0 with tsuba4pc off, 50 at allER 200 and 75 at allER 320.
const OptionItems& setOptionItems() {
    // Worked numbers for the live labels. glideddream shows 14 × stack ATK and (3 − stack) × 50
    // EM, so stored 0 gives 0 % and 150, and stored 3 gives 42 % and 0. flower shows 10 × stack +
    // 40, 60 at stack 2. pale's 2-piece reads 50 only with pale4pc on and palestack 2, else 25,
    // and its 4-piece shows 9 × palestack. husk prints 6 × huskstack twice, for DEF and Geo.
    // vermillion shows 10 × stack + 8, 28 at stack 2. The LL literals make each product long long
    // before whole() receives it.
    static const OptionItems items = {
        heading(label(txkey("Artifact Bonus"))),
        gapItem(),
        chip("refreshBlood2pc", twoSet(txkey("Physical DMG"), " +25%"sv)).colours(grey300, grey200),
        chip("refreshViridescent2pc", twoSet(txkey("Anemo DMG"), " +15%"sv)).colours(green300, green200),
        chip("refreshDeepwood2pc", twoSet(txkey("Dendro DMG"), " +15%"sv)).colours(green300, green200),
        chip("refreshArchaic2pc", twoSet(txkey("Geo DMG"), " +15%"sv)).colours(brown300, brown200),
        chip("refreshTenacity2pc", twoSet(txkey("HP"), " +20%"sv)).colours(yellow300, yellow200),
        chip("refreshTenacity4pc",
             label(txkey("4 set"), ": "sv, txkey("ATK"), " +20% "sv, txkey("Shield Strength"), " +30%"sv))
            .colours(yellow300, yellow200),
        chip("refreshBolide2pc", twoSet(txkey("Shield Strength"), " +35%"sv)).colours(orange300, orange200),
        chip("refreshBolide4pc", fourSet(txkey("Normal and Charged Attack DMG"), " +40% "sv)).colours(orange300, orange200),
        chip("toggleBlizzard2pc", twoSet(txkey("Cryo DMG"), " +15%"sv)).colours(blue300, blue200),
        chip("toggleBlizzard4pcCryo", fourSet(txkey("Crit Rate"), " +20%(cryo)"sv)).colours(blue300, blue200),
        chip("toggleBlizzard4pcFrozen",
             label(txkey("4 set"), ": "sv, txkey("Crit Rate"), " +20%("sv, txkey("frozen"), ")"sv))
            .colours(blue400, blue300),
        chip("toggleTroupe2pc", twoSet(txkey("EM"), " +80 "sv)).colours(green400, green300),
        chip("toggleTroupe4pc", fourSet(txkey("Charged ATK"), " +35% "sv)).colours(green400, green300),
        chip("refreshGlideddream2pc", twoSet(txkey("EM"), " +80 "sv)).colours(brown400, brown300),
        beginColumn(),
        chip("toggleGlideddream4pc",
             label(txkey("4 set"), ": "sv, txkey("ATK"), " + "sv,
                   whole([](const S& s) { return 14LL * s.glideddreamstack; }), "% "sv, txkey("EM"), " "sv,
                   whole([](const S& s) { return (3LL - s.glideddreamstack) * 50; })))
            .colours(blueGrey300, blueGrey200).gap(),
        // The chips read 1 to 4 and store 0 to 3.
        choice("pickGlideddream4pcAt1", label("1"sv)),
        choice("pickGlideddream4pcAt2", label("2"sv)),
        choice("pickGlideddream4pcAt3", label("3"sv)),
        choice("pickGlideddream4pcAt4", label("4"sv)),
        endGroup(),
        chip("toggleRoyal2pc", twoSet(txkey("Elemental Burst DMG"), " +20% "sv)).colours(blue, blue200),
        chip("toggleRoyal4pc", fourSet(txkey("Using an Elemental Burst increases all party members' ATK by 20% for 12s")))
            .colours(blue, blue200),
        // Gladiator's bonuses switch for sword, claymore and polearm users only; with a bow or a
        // catalyst the same chips do nothing.
        chip("toggleGladiator2pc", twoSet(txkey("ATK"), " +18% "sv)).colours(red400, red300),
        chip("toggleGladiator4pc", fourSet(txkey("Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)")))
            .colours(red400, red300),
        inert(listed("gladiator", "2 set"), twoSet(txkey("ATK"), " +18% "sv)).colours(red400, red300),
        inert(listed("gladiator", "4 set"), fourSet(txkey("Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)")))
            .colours(red400, red300),
        inert(listed("maiden", "2 set"), twoSet(txkey("Character Healing Effectiveness +15%"))).colours(grey, grey),
        inert(listed("maiden", "4 set"), fourSet(txkey("Healing Received +20%"))).colours(grey, grey),
        chip("toggleThunderbird2pc", twoSet(txkey("Electro DMG Bonus +15%"))).colours(purple400, purple300),
        chip("toggleThunderbird4pc", fourSet(txkey("Superconduct DMG"), " + 40% "sv)).colours(purple400, purple300),
        inert(listed("thundersoother", "2 set"), twoSet(txkey("Electro RES"), " +40% "sv)).colours(grey, grey),
        chip("toggleThundersoother4pc", fourSet(txkey("DMG Against Opponents Affected By Electro +35%")))
            .colours(thundersootherSelected, thundersootherBackground),
        inert(listed("reminiscenceofshime", "2 set"), twoSet(txkey("ATK"), " +18% "sv)).colours(red400, red300),
        chip("toggleReminiscenceofshime4pc", fourSet(txkey("Normal/Charged/ Plunging Attack DMG +50%")))
            .colours(red400, red300),
        inert(listed("desert", "2 set"), twoSet(txkey("Anemo DMG"), " +15% "sv)).colours(lightBlue400, lightBlue300),
        chip("toggleDesert4pc", fourSet(txkey("Normal/Charged/ Plunging Attack DMG +40%"))).colours(lightBlue400, lightBlue300),
        inert(listed("flower", "2 set"), twoSet(txkey("EM"), " +80 "sv)).colours(deepPurple400, deepPurple300),
        beginColumn(),
        chip("refreshFlower4pc", label(txkey("4 set"), ": "sv, txkey("Bloom/Hyperbloom/Burgeon DMG +"),
                                       whole([](const S& s) { return 10LL * s.flowerstack + 40; }), "%"sv))
            .colours(deepPurple400, deepPurple300).gap(),
        choice("pickFlower4pcAt1"),
        choice("pickFlower4pcAt2"),
        choice("pickFlower4pcAt3"),
        choice("pickFlower4pcAt4"),
        endGroup(),
        inert(listed("heartofdepth", "2 set"), twoSet(txkey("Hydro Damage"), " +15% "sv)).colours(red400, red300),
        // The chip has no blank after its colon; its tooltip has one.
        inert(listed("heartofdepth", "4 set"),
              label(txkey("4 set"), ":"sv, txkey("Normal Attack DMG"), "/"sv, txkey("Charged Attack DMG"), "+30%"sv))
            .tooltip(label(txkey("4 set"), ": "sv, txkey("Normal Attack DMG"), "/"sv, txkey("Charged Attack DMG"), "+30%"sv))
            .colours(red400, red300),
        inert(listed("tsuba", "2 set"), twoSet(txkey("Energy Recharge"), " +20% "sv)).colours(deepPurple300, deepPurple200),
        inert(listed("tsuba", "4 set"),
              label(txkey("4 set"), ": "sv, txkey("Elemental Burst Damage"), " + "sv, zeroDp(tsubaBurst), "% "sv))
            .colours(deepPurple300, deepPurple200),
        inert(listed("witch", "2 set"),
              label(txkey("2 set"), ": "sv, txkey("Pyro Damage"), " +"sv, OptionLabelPart::number(witchPyro), "% "sv))
            .colours(red600, red300),
        beginColumn(),
        inert(listed("witch", "4 set", "Overloaded and Burning Damage"),
              label(txkey("4 set"), ": "sv, txkey("Overloaded and Burning Damage"), " + "sv, "40% "sv))
            .colours(red600, red300),
        inert(listed("witch", "4 set", "Vaporize and Melt Damage"),
              label(txkey("4 set"), ": "sv, txkey("Vaporize and Melt Damage"), " + "sv, "15% "sv))
            .colours(red600, red300),
        inert(listed("witch", "", "2-Piece Set Bonus +50% of its starting value (Max 3 stacks)"),
              label(txkey("2-Piece Set Bonus +50% of its starting value (Max 3 stacks)")))
            .colours(red600, red300).gap(),
        choice("pickWitch2PieceAt1"),
        choice("pickWitch2PieceAt2"),
        choice("pickWitch2PieceAt3"),
        endGroup(),
        inert(listed("pale", "2 set"),
              label(txkey("2 set"), ": "sv, txkey("Physical Damage"), " +"sv,
                    whole([](const S& s) { return s.pale4pc && s.palestack == 2 ? 50 : 25; }), "% "sv))
            .colours(blueGrey300, blueGrey200),
        beginColumn(),
        inert(listed("pale", "4 set"), label(txkey("4 set"), ": "sv, txkey("ATK"), " + "sv,
                                             whole([](const S& s) { return 9LL * s.palestack; }), "% "sv))
            .colours(blueGrey300, blueGrey200).gap(),
        choice("pickPale4pcAt1"),
        choice("pickPale4pcAt2"),
        endGroup(),
        inert(listed("husk", "2 set"), twoSet(txkey("DEF"), " +30% "sv)).colours(yellow800, yellow600),
        beginColumn(),
        inert(listed("husk", "4 set"),
              label(txkey("4 set"), ": "sv, txkey("DEF"), " + "sv, whole([](const S& s) { return 6LL * s.huskstack; }),
                    "% & "sv, txkey("Geo Damage"), " +"sv, whole([](const S& s) { return 6LL * s.huskstack; }), "%"sv))
            .colours(yellow900, yellow700).gap(),
        choice("pickHusk4pcAt1"),
        choice("pickHusk4pcAt2"),
        choice("pickHusk4pcAt3"),
        choice("pickHusk4pcAt4"),
        endGroup(),
        inert(listed("echo", "2 set"), twoSet(txkey("ATK"), " +18% "sv)).colours(lightGreen400, lightGreen300),
        chip("refreshEcho4pc", fourSet(txkey("Normal Attack DMG +70% of Atk(probably)"))).colours(lightGreen400, lightGreen300),
        inert(listed("vermillion", "2 set"), twoSet(txkey("ATK"), " +18% "sv)).colours(purple400, purple300),
        beginColumn(),
        inert(listed("vermillion", "4 set"), label(txkey("4 set"), ": "sv, txkey("ATK"), " + "sv,
                                                   whole([](const S& s) { return 10LL * s.vermillionstack + 8; }), "%"sv))
            .colours(deepPurple400, deepPurple300).gap(),
        choice("pickVermillion4pcAt1"),
        choice("pickVermillion4pcAt2"),
        choice("pickVermillion4pcAt3"),
        choice("pickVermillion4pcAt4"),
        endGroup(),
        gapItem(),
    };
    // Built once on the first call; every call returns the same vector by reference.
    return items;
}

}  // namespace korvath
