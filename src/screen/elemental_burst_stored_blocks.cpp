// The burst blocks of the characters whose burst results the build pass stores.
#include <array>

#include "calculator/number_text.h"

#include "screen/elemental_burst_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

// Vaporize 2.0 under a Hydro hit, with a blue label.
PanelItem hydroTile(StoredBarFn header) { return reactionTile(header, {{Amplifier::vaporize, 2.0}}, kLabelBlue); }
// Melt 1.5 under a Cryo hit, with a red label.
PanelItem cryoTile(StoredBarFn header) { return reactionTile(header, {{Amplifier::melt, 1.5}}, kLabelRed); }
// Vaporize 1.5 and Melt 2.0 under a Pyro hit, with red labels.
PanelItem pyroTile(StoredBarFn header) {
    // Two amplifier pairs, so a Pyro hit gets both a vaporize variant at 1.5 and a melt variant at
    // 2.0 in its tile, each with a red label.
    return reactionTile(header, {{Amplifier::vaporize, 1.5}, {Amplifier::melt, 2.0}}, kLabelRed);
}

// Ganyu's only burst bar is the damage of one ice shard, shown in a Cryo tile with its melt
// variant and reading the stored results named celestialshower.
std::vector<PanelItem> ganyu() {
    return {cryoTile(plainStoredBar(txkey("Celestial Shower/per Ice Shard"), &S::celestialshowerdmgpercent,
                                    kLightBlueShades, KORVATH_HIT_RESULTS(celestialshower)))};
}

// Two Cryo tiles, the cutting hit first and then the bloom, each with its own stored results and
// its own melt variant.
std::vector<PanelItem> ayaka() {
    return {cryoTile(plainStoredBar(txkey("Soumetsu(Cutting)"), &S::soumetsucuttingdmgpercent, kLightBlueShades,
                                    KORVATH_HIT_RESULTS(soumetsucutting))),
            cryoTile(plainStoredBar(txkey("Soumetsu(Bloom)"), &S::soumetsubloomdmgpercent, kLightBlueShades,
                                    KORVATH_HIT_RESULTS(soumetsubloom)))};
}

// Both Yoimiya hits are Pyro, so each tile carries a vaporize and a melt variant of its stored
// hit.
std::vector<PanelItem> yoimiya() {
    return {pyroTile(plainStoredBar(txkey("Ryukin Saxifrage"), &S::ryukinsaxifragedmgpercent, kRed200Shades,
                                    KORVATH_HIT_RESULTS(ryukinsaxifrage))),
            pyroTile(plainStoredBar(txkey("Aurous Blaze"), &S::aurousblazedmgpercent, kRed200Shades,
                                    KORVATH_HIT_RESULTS(aurousblaze)))};
}

// A Musou Isshin hit: key · ":(" · M · "%) + " · "Resolve Bonus" · ":(" · R · ending, R being
// the resolve percent times the stacks with two decimals.
LabelFn resolveLabel(const char* key, double S::*multiplier, double S::*resolvePercent, const char* ending) {
    // The closure copies the key, the two member pointers and the ending, so every call reads the
    // current state. For example, R = 0.05 with 60 resolve stacks prints "3.00".
    return [=](const S& s) {
        BarLabel l;
        l.key(key).text(":(").shortest(s.*multiplier).text("%) + ").key(txkey("Resolve Bonus")).text(":(");
        // The resolve bonus is built from the percent times raidenresolvestack and always printed
        // with two decimals, unlike the multiplier before it, which uses its shortest form.
        l.text(fixedText(s.*resolvePercent * s.raidenresolvestack, 2)).text(ending);
        return l;
    };
}

// Raiden's panel is one tile. Its header, Musounohitotachi, takes its resolve from
// resolveinitpercent, while the nine Musou Isshin hits in the body use resolvepercent; both are
// multiplied by the same stack count.
std::vector<PanelItem> raiden() {
    struct Hit {
        const char* key;
        double S::*multiplier;
        ResultFields fields;
        const char* ending;
    };
    // Only the charged attack's ending, "% ×2)", marks two strikes in the label. The values shown
    // still come from that hit's stored results.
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
    // Each hit bar is followed by a spacer, so the body ends with a spacer after the high plunge.
    for (const Hit& h : hits) {
        body.push_back(
            item(storedBar(resolveLabel(h.key, h.multiplier, &S::resolvepercent, h.ending), kPurpleShades, h.fields)));
        body.push_back(spacer());
    }
    // The header bar is the opening slash, and the nine hit bars and their spacers fill the tile
    // under it.
    return {tile(
        storedBar(resolveLabel(txkey("Musounohitotachi"), &S::musounohitotachidmgpercent, &S::resolveinitpercent, "%)"),
                  kPurpleShades, KORVATH_HIT_RESULTS(musounohitotachi)),
        std::move(body))};
}

// Hu Tao's burst sits in a Pyro tile, so it carries vaporize 1.5 and melt 2.0 variants of the
// stored spirit soother result.
std::vector<PanelItem> hutao() {
    // The label follows the low-HP switch; the values are always the stored triple.
    return {pyroTile(storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Spirit Soother DMG")).text(":(");
            l.shortest(s.hpbelow50On ? s.spiritsootherlowhpdmgpercent : s.spiritsootherdmgpercent).text("%)");
            return l;
        },
        kRed200Shades, KORVATH_HIT_RESULTS(spiritsoother)))};
}

std::vector<PanelItem> eula() {
    const StoredBarFn lightfall = storedBar(
        [](const S& s) {
            // The printed percent is the base plus the per-stack percent times the glacial stacks.
            // For example, 100 + 20 × 30 = 700, printed "700.00". Only the label uses this sum;
            // the values come from the stored lightfallsword results.
            const double l = s.lightfallswordbasedmgpercent + s.lighyfallswordperstackdmgpercent * s.eulaglacialstack;
            BarLabel label;
            label.key(txkey("Lightfall Sword")).text(":(").twoDecimals(l).text("%)");
            return label;
        },
        kGreyShades, KORVATH_HIT_RESULTS(lightfallsword));
    // Neither Eula bar is wrapped in a reaction tile. Glacial Illumination uses light blue shades
    // and Lightfall Sword grey.
    return {item(plainStoredBar(txkey("Glacial Illumination"), &S::glacialilluminationdmgpercent, kLightBlueShades,
                                KORVATH_HIT_RESULTS(glacialillumination))),
            spacer(), item(lightfall), spacer()};
}

// A single Planet Befall bar and a spacer, with no reaction variants.
std::vector<PanelItem> zhongli() {
    return {item(plainStoredBar(txkey("Planet Befall DMG"), &S::planetbefalldmgpercent,
                                kYellowShades, KORVATH_HIT_RESULTS(planetbefall))),
            spacer()};
}

// Two plain purple bars, each followed by a spacer, with no reaction variants.
std::vector<PanelItem> yae() {
    return {item(plainStoredBar(txkey("Great Secret Art:Tenko Kenshin DMG"), &S::tenkokenshindmgpercent, kPurpleShades,
                                KORVATH_HIT_RESULTS(tenkokenshin))),
            spacer(),
            item(plainStoredBar(txkey("Tenko Thunderbolt DMG"), &S::tenkothunderboltdmgpercent, kPurpleShades,
                                KORVATH_HIT_RESULTS(tenkothunderbolt))),
            spacer()};
}

// Ayato's burst is one Hydro tile with a blue vaporize 2.0 variant.
std::vector<PanelItem> ayato() {
    return {hydroTile(plainStoredBar(txkey("Bloomwater Blade DMG"), &S::bloomwaterbladedmgpercent, kBlueShades,
                                     KORVATH_HIT_RESULTS(bloomwaterblade)))};
}

// The tile header is the Pyronado hit. Its body starts with that hit's vaporize variant, then for
// each of the three swings a spacer, the swing, a spacer and the swing's vaporize variant. Every
// amplifier here is vaporize at 1.5; no melt variant is shown.
std::vector<PanelItem> xiangling() {
    const StoredBarFn pyronado =
        plainStoredBar(txkey("Pyronado Damage"), &S::pyronadodmgpercent, kRed500Shades, KORVATH_HIT_RESULTS(pyronado));
    const StoredBarFn swings[] = {
        plainStoredBar(txkey("Pyronado 1hit Swing Damage"), &S::pyronado1hitswingdmgpercent, kRed500Shades,
                       KORVATH_HIT_RESULTS(pyronado1hitswing)),
        plainStoredBar(txkey("Pyronado 2hit Swing Damage"), &S::pyronado2hitswingdmgpercent, kRed500Shades,
                       KORVATH_HIT_RESULTS(pyronado2hitswing)),
        plainStoredBar(txkey("Pyronado 3hit Swing Damage"), &S::pyronado3hitswingdmgpercent, kRed500Shades,
                       KORVATH_HIT_RESULTS(pyronado3hitswing)),
    };
    // amplifiedBar is used instead of pyroTile, so each hit gets a single red vaporize 1.5 bar
    // rather than a full tile.
    std::vector<PanelItem> body{item(amplifiedBar(pyronado, Amplifier::vaporize, 1.5, kLabelRed))};
    for (const StoredBarFn& swing : swings) {
        body.push_back(spacer());
        body.push_back(item(swing));
        body.push_back(spacer());
        body.push_back(item(amplifiedBar(swing, Amplifier::vaporize, 1.5, kLabelRed)));
    }
    return {tile(pyronado, std::move(body))};
}

// One Hydro tile with the rain sword's stored results and a blue vaporize 2.0 variant.
std::vector<PanelItem> xingqiu() {
    return {hydroTile(plainStoredBar(txkey("Guhua Sword:Raincutter rain sword Damage"), &S::raincutterdmgpercent,
                                     kBlueShades, KORVATH_HIT_RESULTS(raincutter)))};
}

// The additional throw's label is fixed at 14% and never reads the state. Its values come from the
// stored results named addtionalexquisitethrow.
std::vector<PanelItem> yelan() {
    BarLabel additionalThrow;
    additionalThrow.key(txkey("Addtional Exquisite Throw Damage")).text(":(14%)");
    // Three Hydro tiles. The last appears only while yelanc2On is set, and since no spacer follows
    // it, the panel ends right after it.
    return {
        hydroTile(plainStoredBar(txkey("Depth-Clarion Dice Damage"), &S::depthclariondicedmgpercent, kBlueShades,
                                 KORVATH_HIT_RESULTS(depthclariondice))),
        spacer(),
        hydroTile(storedBar(multiplierLabel(txkey("Exquisite Throw Damage"), &S::exquisitethrowdmgpercent, "% × 3)"),
                            kBlueShades, KORVATH_HIT_RESULTS(exquisitethrow))),
        spacer(),
        when(&S::yelanc2On, hydroTile(storedBar(fixedLabel(additionalThrow), kBlueShades,
                                                KORVATH_HIT_RESULTS(addtionalexquisitethrow))))};
}

std::vector<PanelItem> tartaglia() {
    return {hydroTile(plainStoredBar(txkey("Havoc:Obliteration Melee Damage"), &S::havocobliterationmeleedmgpercent,
                                     kBlueShades, KORVATH_HIT_RESULTS(havocobliterationmelee))),
            spacer(),
            hydroTile(plainStoredBar(txkey("Havoc:Obliteration Ranged Damage"), &S::havocobliterationrangeddmgpercent,
                                     kBlueShades, KORVATH_HIT_RESULTS(havocobliterationranged))),
            spacer(),
            hydroTile(plainStoredBar(txkey("Riptide Blast Damage"), &S::riptideblastdmgpercent, kBlueShades,
                                     KORVATH_HIT_RESULTS(riptideblast)))};
}

// Kokomi shows the stored hit, then a text row with the regeneration per hit, then a green bar
// sized regeneration / 50 × dmgscale / 10. For example, 1000 regeneration at dmgscale 5 gives 1000
// / 50 × 5 / 10 = 10. There is no reaction variant.
std::vector<PanelItem> kokomi() {
    return {item(storedBar(
                [](const S& s) {
                    BarLabel l;
                    // fixedOneDecimal keeps exactly one decimal here, where most other labels use
                    // the shortest form.
                    l.key(txkey("Nereid's Ascension")).text(":(").fixedOneDecimal(s.nereidsascensiondmgpercent).text("%)");
                    return l;
                },
                kBlueShades, KORVATH_HIT_RESULTS(nereidsascension))),
            spacer(), textRow([](const S& s) {
                BarLabel l;
                l.key(txkey("HP Regeneration Per Hit")).text(":(").fixedOneDecimal(s.nereidsascensionregeneration);
                l.text(")");
                return l;
            }),
            plainBar([](const S& s) { return s.nereidsascensionregeneration / 50.0 * s.dmgscale / 10.0; },
                     kGreenAccent400)};
}

// The "% * 6)" ending marks six shafts only in the label. Both bars are plain items with no
// reaction variants and no spacer after the last one.
std::vector<PanelItem> tighnari() {
    return {item(storedBar(multiplierLabel(txkey("Tanglevine Shaft DMG"), &S::tanglevineshaftdmgpercent, "% * 6)"),
                           kLightGreenShades, KORVATH_HIT_RESULTS(tanglevineshaft))),
            spacer(),
            item(storedBar(multiplierLabel(txkey("Secondary Tanglevine Shaft DMG"),
                                           &S::secondarytanglevineshaftdmgpercent, "% * 6)"),
                           kLightGreenShades, KORVATH_HIT_RESULTS(secondarytanglevineshaft)))};
}

// elementalBurstPanelItems matches these keys against the character name and searches this table
// before the computed one. A key listed in both tables would therefore only ever use the block
// here.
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

// The span views the namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const CharacterBlock> storedBurstBlocks() { return kBlocks; }

}  // namespace korvath
