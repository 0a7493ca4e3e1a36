// The burst blocks of the characters whose burst results the build pass stores.
#include <array>

#include "screen/elemental_burst_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

BarShades lightBlue() { return swatchShades("light blue", 200, 400, 600); }
BarShades blue() { return swatchShades("blue", 200, 400, 600); }
BarShades red200() { return swatchShades("red", 200, 400, 600); }
BarShades red500() { return swatchShades("red", 500, 700, 900); }
BarShades purple() { return swatchShades("purple", 500, 700, 900); }

StoredBar plain(const char* key, double S::*multiplier, BarShades colors, ResultFields fields) {
    return storedBar(kBlackLabel, standardLabel(key, multiplier), colors, fields);
}

// Vaporize 2.0 under a Hydro hit, with a blue label.
PanelItem hydroTile(const StoredBar& header) { return reactionTile(header, {{Amplifier::vaporize, 2.0}}, kBlueLabel); }
// Melt 1.5 under a Cryo hit, with a red label.
PanelItem cryoTile(const StoredBar& header) { return reactionTile(header, {{Amplifier::melt, 1.5}}, kRedLabel); }
// Vaporize 1.5 and Melt 2.0 under a Pyro hit, with red labels.
PanelItem pyroTile(const StoredBar& header) {
    return reactionTile(header, {{Amplifier::vaporize, 1.5}, {Amplifier::melt, 2.0}}, kRedLabel);
}

std::vector<PanelItem> ganyu() {
    return {cryoTile(plain(txkey("Celestial Shower/per Ice Shard"), &S::celestialshowerdmgpercent, lightBlue(),
                           KORVATH_HIT_RESULTS(celestialshower)))};
}

std::vector<PanelItem> ayaka() {
    return {cryoTile(plain(txkey("Soumetsu(Cutting)"), &S::soumetsucuttingdmgpercent, lightBlue(),
                           KORVATH_HIT_RESULTS(soumetsucutting))),
            cryoTile(plain(txkey("Soumetsu(Bloom)"), &S::soumetsubloomdmgpercent, lightBlue(),
                           KORVATH_HIT_RESULTS(soumetsubloom)))};
}

std::vector<PanelItem> yoimiya() {
    return {pyroTile(plain(txkey("Ryukin Saxifrage"), &S::ryukinsaxifragedmgpercent, red200(),
                           KORVATH_HIT_RESULTS(ryukinsaxifrage))),
            pyroTile(plain(txkey("Aurous Blaze"), &S::aurousblazedmgpercent, red200(),
                           KORVATH_HIT_RESULTS(aurousblaze)))};
}

// A Musou Isshin hit: key · ":(" · M · "%) + " · "Resolve Bonus" · ":(" · R · ending, R being
// the resolve percent times the stacks with two decimals.
LabelFn resolveLabel(const char* key, double S::*multiplier, double S::*resolvePercent, const char* ending) {
    return [=](const S& s) {
        return BarLabel{tr(key),
                        lit(":("),
                        num(s.*multiplier),
                        lit("%) + "),
                        tr(txkey("Resolve Bonus")),
                        lit(":("),
                        fixed(s.*resolvePercent * s.raidenresolvestack, 2),
                        lit(ending)};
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
        body.push_back(item(storedBar(kBlackLabel, resolveLabel(h.key, h.multiplier, &S::resolvepercent, h.ending),
                                      purple(), h.fields)));
        body.push_back(spacer());
    }
    return {tile(storedBar(kBlackLabel,
                           resolveLabel(txkey("Musounohitotachi"), &S::musounohitotachidmgpercent,
                                        &S::resolveinitpercent, "%)"),
                           purple(), KORVATH_HIT_RESULTS(musounohitotachi)),
                 std::move(body))};
}

std::vector<PanelItem> hutao() {
    // The label follows the low-HP switch; the values are always the stored triple.
    return {pyroTile(storedBar(
        kBlackLabel,
        [](const S& s) {
            return BarLabel{tr(txkey("Spirit Soother DMG")), lit(":("),
                            num(s.hpbelow50On ? s.spiritsootherlowhpdmgpercent : s.spiritsootherdmgpercent), lit("%)")};
        },
        red200(), KORVATH_HIT_RESULTS(spiritsoother)))};
}

std::vector<PanelItem> eula() {
    StoredBar lightfall = storedBar(
        kBlackLabel,
        [](const S& s) {
            const double l = s.lightfallswordbasedmgpercent + s.lighyfallswordperstackdmgpercent * s.eulaglacialstack;
            return BarLabel{tr(txkey("Lightfall Sword")), lit(":("), rounded(l, 2), lit("%)")};
        },
        swatchShades("grey", 500, 700, 900), KORVATH_HIT_RESULTS(lightfallsword));
    return {item(plain(txkey("Glacial Illumination"), &S::glacialilluminationdmgpercent, lightBlue(),
                       KORVATH_HIT_RESULTS(glacialillumination))),
            spacer(), item(std::move(lightfall)), spacer()};
}

std::vector<PanelItem> zhongli() {
    return {item(plain(txkey("Planet Befall DMG"), &S::planetbefalldmgpercent, swatchShades("yellow", 600, 700, 800),
                       KORVATH_HIT_RESULTS(planetbefall))),
            spacer()};
}

std::vector<PanelItem> yae() {
    return {item(plain(txkey("Great Secret Art:Tenko Kenshin DMG"), &S::tenkokenshindmgpercent, purple(),
                       KORVATH_HIT_RESULTS(tenkokenshin))),
            spacer(),
            item(plain(txkey("Tenko Thunderbolt DMG"), &S::tenkothunderboltdmgpercent, purple(),
                       KORVATH_HIT_RESULTS(tenkothunderbolt))),
            spacer()};
}

std::vector<PanelItem> ayato() {
    return {hydroTile(plain(txkey("Bloomwater Blade DMG"), &S::bloomwaterbladedmgpercent, blue(),
                            KORVATH_HIT_RESULTS(bloomwaterblade)))};
}

std::vector<PanelItem> xiangling() {
    const StoredBar pyronado =
        plain(txkey("Pyronado Damage"), &S::pyronadodmgpercent, red500(), KORVATH_HIT_RESULTS(pyronado));
    const StoredBar swings[] = {
        plain(txkey("Pyronado 1hit Swing Damage"), &S::pyronado1hitswingdmgpercent, red500(),
              KORVATH_HIT_RESULTS(pyronado1hitswing)),
        plain(txkey("Pyronado 2hit Swing Damage"), &S::pyronado2hitswingdmgpercent, red500(),
              KORVATH_HIT_RESULTS(pyronado2hitswing)),
        plain(txkey("Pyronado 3hit Swing Damage"), &S::pyronado3hitswingdmgpercent, red500(),
              KORVATH_HIT_RESULTS(pyronado3hitswing)),
    };
    std::vector<PanelItem> body{item(amplifiedBar(pyronado, Amplifier::vaporize, 1.5, kRedLabel))};
    for (const StoredBar& swing : swings) {
        body.push_back(spacer());
        body.push_back(item(swing));
        body.push_back(spacer());
        body.push_back(item(amplifiedBar(swing, Amplifier::vaporize, 1.5, kRedLabel)));
    }
    return {tile(pyronado, std::move(body))};
}

std::vector<PanelItem> xingqiu() {
    return {hydroTile(plain(txkey("Guhua Sword:Raincutter rain sword Damage"), &S::raincutterdmgpercent, blue(),
                            KORVATH_HIT_RESULTS(raincutter)))};
}

std::vector<PanelItem> yelan() {
    return {hydroTile(plain(txkey("Depth-Clarion Dice Damage"), &S::depthclariondicedmgpercent, blue(),
                            KORVATH_HIT_RESULTS(depthclariondice))),
            spacer(),
            hydroTile(storedBar(kBlackLabel,
                                standardLabel(txkey("Exquisite Throw Damage"), &S::exquisitethrowdmgpercent, "% × 3)"),
                                blue(), KORVATH_HIT_RESULTS(exquisitethrow))),
            spacer(),
            when(&S::yelanc2On,
                 hydroTile(storedBar(kBlackLabel,
                                     fixedLabel({tr(txkey("Addtional Exquisite Throw Damage")), lit(":(14%)")}), blue(),
                                     KORVATH_HIT_RESULTS(addtionalexquisitethrow))))};
}

std::vector<PanelItem> tartaglia() {
    return {hydroTile(plain(txkey("Havoc:Obliteration Melee Damage"), &S::havocobliterationmeleedmgpercent, blue(),
                            KORVATH_HIT_RESULTS(havocobliterationmelee))),
            spacer(),
            hydroTile(plain(txkey("Havoc:Obliteration Ranged Damage"), &S::havocobliterationrangeddmgpercent, blue(),
                            KORVATH_HIT_RESULTS(havocobliterationranged))),
            spacer(),
            hydroTile(plain(txkey("Riptide Blast Damage"), &S::riptideblastdmgpercent, blue(),
                            KORVATH_HIT_RESULTS(riptideblast)))};
}

std::vector<PanelItem> kokomi() {
    StoredBar ascension = storedBar(
        kBlackLabel,
        [](const S& s) {
            return BarLabel{tr(txkey("Nereid's Ascension")), lit(":("), fixed(s.nereidsascensiondmgpercent, 1),
                            lit("%)")};
        },
        blue(), KORVATH_HIT_RESULTS(nereidsascension));
    return {item(std::move(ascension)), spacer(), textRow([](const S& s) {
                return BarLabel{tr(txkey("HP Regeneration Per Hit")), lit(":("),
                                fixed(s.nereidsascensionregeneration, 1), lit(")")};
            }),
            plainBar([](const S& s) { return s.nereidsascensionregeneration / 50.0 * s.dmgscale / 10.0; },
                     kGreenAccent400)};
}

std::vector<PanelItem> tighnari() {
    const BarShades lightGreen = swatchShades("light green", 500, 700, 900);
    return {item(storedBar(kBlackLabel,
                           standardLabel(txkey("Tanglevine Shaft DMG"), &S::tanglevineshaftdmgpercent, "% * 6)"),
                           lightGreen, KORVATH_HIT_RESULTS(tanglevineshaft))),
            spacer(),
            item(storedBar(kBlackLabel,
                           standardLabel(txkey("Secondary Tanglevine Shaft DMG"),
                                         &S::secondarytanglevineshaftdmgpercent, "% * 6)"),
                           lightGreen, KORVATH_HIT_RESULTS(secondarytanglevineshaft)))};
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
