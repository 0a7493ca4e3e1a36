// The burst blocks of the characters whose burst results the build pass stores.
#include <array>

#include "calculator/number_text.h"

#include "screen/elemental_burst_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

constexpr BarShades kLightBlue{"light blue", 200, 400, 600};
constexpr BarShades kBlue{"blue", 200, 400, 600};
constexpr BarShades kRed200{"red", 200, 400, 600};
constexpr BarShades kRed500{"red", 500, 700, 900};
constexpr BarShades kPurple{"purple", 500, 700, 900};

// The usual stored bar: key · ":(" · multiplier · "%)", black label.
StoredBarFn plain(const char* key, PercentField multiplier, BarShades shades, ResultFields fields) {
    return storedBar(multiplierLabel(key, multiplier), shades, fields);
}

// Vaporize 2.0 under a Hydro hit, with a blue label.
PanelItem hydroTile(StoredBarFn header) { return reactionTile(header, {{Amplifier::vaporize, 2.0}}, kLabelBlue); }
// Melt 1.5 under a Cryo hit, with a red label.
PanelItem cryoTile(StoredBarFn header) { return reactionTile(header, {{Amplifier::melt, 1.5}}, kLabelRed); }
// Vaporize 1.5 and Melt 2.0 under a Pyro hit, with red labels.
PanelItem pyroTile(StoredBarFn header) {
    return reactionTile(header, {{Amplifier::vaporize, 1.5}, {Amplifier::melt, 2.0}}, kLabelRed);
}

std::vector<PanelItem> ganyu() {
    return {cryoTile(plain(txkey("Celestial Shower/per Ice Shard"), &S::celestialshowerdmgpercent, kLightBlue,
                           KORVATH_HIT_RESULTS(celestialshower)))};
}

std::vector<PanelItem> ayaka() {
    return {cryoTile(plain(txkey("Soumetsu(Cutting)"), &S::soumetsucuttingdmgpercent, kLightBlue,
                           KORVATH_HIT_RESULTS(soumetsucutting))),
            cryoTile(plain(txkey("Soumetsu(Bloom)"), &S::soumetsubloomdmgpercent, kLightBlue,
                           KORVATH_HIT_RESULTS(soumetsubloom)))};
}

std::vector<PanelItem> yoimiya() {
    return {pyroTile(plain(txkey("Ryukin Saxifrage"), &S::ryukinsaxifragedmgpercent, kRed200,
                           KORVATH_HIT_RESULTS(ryukinsaxifrage))),
            pyroTile(plain(txkey("Aurous Blaze"), &S::aurousblazedmgpercent, kRed200,
                           KORVATH_HIT_RESULTS(aurousblaze)))};
}

// A Musou Isshin hit: key · ":(" · M · "%) + " · "Resolve Bonus" · ":(" · R · ending, R being
// the resolve percent times the stacks with two decimals.
LabelFn resolveLabel(const char* key, double S::*multiplier, double S::*resolvePercent, const char* ending) {
    return [=](const S& s) {
        BarLabel l;
        l.key(key).text(":(").shortest(s.*multiplier).text("%) + ").key(txkey("Resolve Bonus")).text(":(");
        l.text(fixedText(s.*resolvePercent * s.raidenresolvestack, 2)).text(ending);
        return l;
    };
}

std::vector<PanelItem> raiden() {
    struct Hit {
        const char* key;
        double S::*multiplier;
        ResultFields fields;
        const char* ending;
    };
    const Hit hits[] = {
        {txkey("1-Hit Damage"), &S::musoushinsetsuhit1dmgpercent, KORVATH_HIT_RESULTS(musoushinsetsuhit1), "%)"},
        {txkey("2-Hit Damage"), &S::musoushinsetsuhit2dmgpercent, KORVATH_HIT_RESULTS(musoushinsetsuhit2), "%)"},
        {txkey("3-Hit Damage"), &S::musoushinsetsuhit3dmgpercent, KORVATH_HIT_RESULTS(musoushinsetsuhit3), "%)"},
        {txkey("4-Hit Damage"), &S::musoushinsetsuhit4dmgpercent, KORVATH_HIT_RESULTS(musoushinsetsuhit4), "%)"},
        {txkey("5-Hit Damage"), &S::musoushinsetsuhit5dmgpercent, KORVATH_HIT_RESULTS(musoushinsetsuhit5), "%)"},
        {txkey("Charged Attack Damage"), &S::musoushinsetsuchargedatkdmgpercent,
         KORVATH_HIT_RESULTS(musoushinsetsuchargedatk), "% ×2)"},
        {txkey("Plunge Damage"), &S::musoushinsetsuplungedmgpercent, KORVATH_HIT_RESULTS(musoushinsetsuplunge), "%)"},
        {txkey("Low Plunge Damage"), &S::musoushinsetsulplungedmgpercent, KORVATH_HIT_RESULTS(musoushinsetsulplunge),
         "%)"},
        {txkey("High Plunge Damage"), &S::musoushinsetsuhplungedmgpercent, KORVATH_HIT_RESULTS(musoushinsetsuhplunge),
         "%)"},
    };
    std::vector<PanelItem> body;
    for (const Hit& h : hits) {
        body.push_back(item(storedBar(resolveLabel(h.key, h.multiplier, &S::resolvepercent, h.ending), kPurple,
                                      h.fields)));
        body.push_back(spacer());
    }
    return {tile(storedBar(resolveLabel(txkey("Musounohitotachi"), &S::musounohitotachidmgpercent,
                                        &S::resolveinitpercent, "%)"),
                           kPurple, KORVATH_HIT_RESULTS(musounohitotachi)),
                 std::move(body))};
}

std::vector<PanelItem> hutao() {
    // The label follows the low-HP switch; the values are always the stored triple.
    return {pyroTile(storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Spirit Soother DMG")).text(":(");
            l.shortest(s.hpbelow50On ? s.spiritsootherlowhpdmgpercent : s.spiritsootherdmgpercent).text("%)");
            return l;
        },
        kRed200, KORVATH_HIT_RESULTS(spiritsoother)))};
}

std::vector<PanelItem> eula() {
    const StoredBarFn lightfall = storedBar(
        [](const S& s) {
            const double l = s.lightfallswordbasedmgpercent + s.lighyfallswordperstackdmgpercent * s.eulaglacialstack;
            BarLabel label;
            label.key(txkey("Lightfall Sword")).text(":(").twoDecimals(l).text("%)");
            return label;
        },
        kGreyShades, KORVATH_HIT_RESULTS(lightfallsword));
    return {item(plain(txkey("Glacial Illumination"), &S::glacialilluminationdmgpercent, kLightBlue,
                       KORVATH_HIT_RESULTS(glacialillumination))),
            spacer(), item(lightfall), spacer()};
}

std::vector<PanelItem> zhongli() {
    return {item(plain(txkey("Planet Befall DMG"), &S::planetbefalldmgpercent, BarShades{"yellow", 600, 700, 800},
                       KORVATH_HIT_RESULTS(planetbefall))),
            spacer()};
}

std::vector<PanelItem> yae() {
    return {item(plain(txkey("Great Secret Art:Tenko Kenshin DMG"), &S::tenkokenshindmgpercent, kPurple,
                       KORVATH_HIT_RESULTS(tenkokenshin))),
            spacer(),
            item(plain(txkey("Tenko Thunderbolt DMG"), &S::tenkothunderboltdmgpercent, kPurple,
                       KORVATH_HIT_RESULTS(tenkothunderbolt))),
            spacer()};
}

std::vector<PanelItem> ayato() {
    return {hydroTile(plain(txkey("Bloomwater Blade DMG"), &S::bloomwaterbladedmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(bloomwaterblade)))};
}

std::vector<PanelItem> xiangling() {
    const StoredBarFn pyronado =
        plain(txkey("Pyronado Damage"), &S::pyronadodmgpercent, kRed500, KORVATH_HIT_RESULTS(pyronado));
    const StoredBarFn swings[] = {
        plain(txkey("Pyronado 1hit Swing Damage"), &S::pyronado1hitswingdmgpercent, kRed500,
              KORVATH_HIT_RESULTS(pyronado1hitswing)),
        plain(txkey("Pyronado 2hit Swing Damage"), &S::pyronado2hitswingdmgpercent, kRed500,
              KORVATH_HIT_RESULTS(pyronado2hitswing)),
        plain(txkey("Pyronado 3hit Swing Damage"), &S::pyronado3hitswingdmgpercent, kRed500,
              KORVATH_HIT_RESULTS(pyronado3hitswing)),
    };
    std::vector<PanelItem> body{item(amplifiedBar(pyronado, Amplifier::vaporize, 1.5, kLabelRed))};
    for (const StoredBarFn& swing : swings) {
        body.push_back(spacer());
        body.push_back(item(swing));
        body.push_back(spacer());
        body.push_back(item(amplifiedBar(swing, Amplifier::vaporize, 1.5, kLabelRed)));
    }
    return {tile(pyronado, std::move(body))};
}

std::vector<PanelItem> xingqiu() {
    return {hydroTile(plain(txkey("Guhua Sword:Raincutter rain sword Damage"), &S::raincutterdmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(raincutter)))};
}

std::vector<PanelItem> yelan() {
    BarLabel additionalThrow;
    additionalThrow.key(txkey("Addtional Exquisite Throw Damage")).text(":(14%)");
    return {hydroTile(plain(txkey("Depth-Clarion Dice Damage"), &S::depthclariondicedmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(depthclariondice))),
            spacer(),
            hydroTile(storedBar(multiplierLabel(txkey("Exquisite Throw Damage"), &S::exquisitethrowdmgpercent, "% × 3)"),
                                kBlue, KORVATH_HIT_RESULTS(exquisitethrow))),
            spacer(),
            when(&S::yelanc2On, hydroTile(storedBar(fixedLabel(additionalThrow), kBlue,
                                                    KORVATH_HIT_RESULTS(addtionalexquisitethrow))))};
}

std::vector<PanelItem> tartaglia() {
    return {hydroTile(plain(txkey("Havoc:Obliteration Melee Damage"), &S::havocobliterationmeleedmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(havocobliterationmelee))),
            spacer(),
            hydroTile(plain(txkey("Havoc:Obliteration Ranged Damage"), &S::havocobliterationrangeddmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(havocobliterationranged))),
            spacer(),
            hydroTile(plain(txkey("Riptide Blast Damage"), &S::riptideblastdmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(riptideblast)))};
}

std::vector<PanelItem> kokomi() {
    return {item(storedBar(
                [](const S& s) {
                    BarLabel l;
                    l.key(txkey("Nereid's Ascension")).text(":(").fixedOneDecimal(s.nereidsascensiondmgpercent).text("%)");
                    return l;
                },
                kBlue, KORVATH_HIT_RESULTS(nereidsascension))),
            spacer(),
            textRow([](const S& s) {
                BarLabel l;
                l.key(txkey("HP Regeneration Per Hit")).text(":(").fixedOneDecimal(s.nereidsascensionregeneration);
                l.text(")");
                return l;
            }),
            plainBar([](const S& s) { return s.nereidsascensionregeneration / 50.0 * s.dmgscale / 10.0; },
                     kGreenAccent400)};
}

std::vector<PanelItem> tighnari() {
    constexpr BarShades kLightGreen{"light green", 500, 700, 900};
    return {item(storedBar(multiplierLabel(txkey("Tanglevine Shaft DMG"), &S::tanglevineshaftdmgpercent, "% * 6)"),
                           kLightGreen, KORVATH_HIT_RESULTS(tanglevineshaft))),
            spacer(),
            item(storedBar(multiplierLabel(txkey("Secondary Tanglevine Shaft DMG"),
                                           &S::secondarytanglevineshaftdmgpercent, "% * 6)"),
                           kLightGreen, KORVATH_HIT_RESULTS(secondarytanglevineshaft)))};
}

constexpr std::array<CharacterBlock, 15> kBlocks{{
    {"ganyu", ganyu},
    {"ayaka", ayaka},
    {"yoimiya", yoimiya},
    {"raiden", raiden},
    {"hutao", hutao},
    {"eula", eula},
    {"zhongli", zhongli},
    {"yae", yae},
    {"ayato", ayato},
    {"xiangling", xiangling},
    {"xingqiu", xingqiu},
    {"yelan", yelan},
    {"tartaglia", tartaglia},
    {"kokomi", kokomi},
    {"tighnari", tighnari},
}};

}  // namespace

std::span<const CharacterBlock> storedBurstBlocks() { return kBlocks; }

}  // namespace korvath
