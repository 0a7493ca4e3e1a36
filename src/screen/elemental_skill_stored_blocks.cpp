// The skill blocks of the sixteen characters whose skill results the build pass stores.
#include <array>

#include "calculator/number_text.h"
#include "screen/elemental_skill_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

// key · ":(" · value · ")", the text above an HP, healing or shield bar.
LabelFn valueRow(const char* key, std::function<std::string(const S&)> value) {
    // The lambda keeps the key pointer and owns the moved value function, and rebuilds the label
    // from the state on every call. Example: a value of "1200" gives key:(1200).
    return [key, value = std::move(value)](const S& s) {
        BarLabel l;
        l.key(key).text(":(").text(value(s)).text(")");
        return l;
    };
}

// One tile whose header is the stored Trail of the Qilin bar, with a melt 1.5 reaction entry in a
// red label.
std::vector<PanelItem> ganyu() {
    return {reactionTile(plainStoredBar(txkey("Trail of the Qilin DMG"), &S::trailoftheqilindmgpercent,
                                        kLightBlueShades, KORVATH_HIT_RESULTS(trailoftheqilin)),
                         {{Amplifier::melt, 1.5}}, kLabelRed)};
}

// Same tile shape as ganyu: the stored Hyouka bar with melt 1.5 in a red label.
std::vector<PanelItem> ayaka() {
    return {reactionTile(
        plainStoredBar(txkey("Hyouka"), &S::hyoukadmgpercent, kLightBlueShades, KORVATH_HIT_RESULTS(hyouka)),
        {{Amplifier::melt, 1.5}}, kLabelRed)};
}

// A Teika Fire Dance hit tile's header: hit N's multiplier and the skill's bonus, with the
// ending that says whether the hit comes twice in a loop.
struct TeikaHit {
    const char* key;
    // Member pointer to this hit's multiplier percent in the state; it is read each time the label
    // is built.
    PercentField multiplier;
    bool twice;  // "% × " bonus "% × 2)" rather than "%)×" bonus "%"
    ResultFields fields;
};

// h is captured by copy, so the label stays valid after the hits array in yoimiya goes out of
// scope. With twice the label reads key:(M% × B% × 2); without it, key:(M%)×B%, with B the skill's
// bonus percent.
StoredBarFn teikaHitBar(const TeikaHit& h) {
    return storedBar(
        [h](const S& s) {
            BarLabel l;
            l.key(h.key).text(":(").shortest(s.*h.multiplier).text(h.twice ? "% × " : "%)×");
            l.shortest(s.teikafiredancebonuspercent).text(h.twice ? "% × 2)" : "%");
            return l;
        },
        kRed500Shades, h.fields);
}

// The loop of seven arrows with the first, fourth and seventh vaporized (the first arrow of
// hit 1, of hit 3 and of hit 5): h1 + h1 v + h2 + h3 v + 2 h4 + h5 v, v = 1.5 × vaporize / 100.
StoredBar teikaLoopVaporize(const S& s) {
    StoredBar b;
    // The label shows vaporizeDMGpercent × 1.5 to one decimal; 40 shows as 60.0.
    b.label.key(txkey("Vaporize")).text("(147Type):(").oneDecimal(s.vaporizeDMGpercent * 1.5).text("%)");
    b.labelColor = kLabelRed900;
    b.shades = kRed500Shades;
    // Fraction added to each vaporized hit: a vaporizeDMGpercent of 40 gives v = 0.6.
    const double v = 1.5 * s.vaporizeDMGpercent / 100.0;
    const BarValues h1 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit1));
    const BarValues h2 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit2));
    const BarValues h3 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit3));
    const BarValues h4 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit4));
    const BarValues h5 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit5));
    // Applied to each of the three stored values. Example: every hit 1000 and v 0.6 give 1000 +
    // 600 + 1000 + 600 + 2000 + 600 = 5800.
    for (std::size_t m = 0; m < 3; ++m) b.values[m] = h1[m] + h1[m] * v + h2[m] + h3[m] * v + 2 * h4[m] + h5[m] * v;
    return b;
}

// One tile: its header is the stored all-hit bar. Its body is the loop-vaporize bar, a spacer, and
// then hits 1 to 5 in order, each with vaporize 1.5.
std::vector<PanelItem> yoimiya() {
    const StoredBarFn header = storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Teika Fire Dance")).text("/").key(txkey("per loop")).text(":(");
            l.shortest(s.teikafiredancebonuspercent).text("%)").key(txkey("Normal Attack Damage"));
            return l;
        },
        kRed500Shades, KORVATH_HIT_RESULTS(teikafiredanceallhit));
    // The twice flag is set only for hits 1 and 4, matching the 2 × h4 term of the loop sum.
    const TeikaHit hits[] = {
        {txkey("1-Hit Damage"), &S::hit1dmgpercent, true, KORVATH_HIT_RESULTS(teikafiredancehit1)},
        {txkey("2-Hit Damage"), &S::hit2dmgpercent, false, KORVATH_HIT_RESULTS(teikafiredancehit2)},
        {txkey("3-Hit Damage"), &S::hit3dmgpercent, false, KORVATH_HIT_RESULTS(teikafiredancehit3)},
        {txkey("4-Hit Damage"), &S::hit4dmgpercent, true, KORVATH_HIT_RESULTS(teikafiredancehit4)},
        {txkey("5-Hit Damage"), &S::hit5dmgpercent, false, KORVATH_HIT_RESULTS(teikafiredancehit5)},
    };
    // The explicit StoredBarFn wraps the plain function so that item receives the same callable
    // type as the other bars.
    std::vector<PanelItem> body{item(StoredBarFn(teikaLoopVaporize)), spacer()};
    for (const TeikaHit& h : hits)
        body.push_back(reactionTile(teikaHitBar(h), {{Amplifier::vaporize, 1.5}}, kLabelRed900));
    return {tile(header, std::move(body))};
}

// The Omen label shows the damage percent, then the per-energy burst buff number directly before
// its key text.
std::vector<PanelItem> raiden() {
    const StoredBarFn omen = storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Transcendence: Baleful Omen")).text(":(").shortest(s.transcendencedmgpercent).text("%) ");
            l.shortest(s.transcendenceburstbuff).key(txkey("% Per energy E-Burst DMG Bonus"));
            return l;
        },
        kPurpleShades, KORVATH_HIT_RESULTS(transcendence));
    return {item(omen), spacer(),
            item(plainStoredBar(txkey("Transcendence: Baleful Omen Coordinated Atk"), &S::transcendencecodmgpercent,
                                kPurpleShades, KORVATH_HIT_RESULTS(transcendenceco)))};
}

std::vector<PanelItem> hutao() {
    return {item(plainStoredBar(txkey("Blood Blossom DMG"), &S::bloodblossomdmgpercent, kRed200Shades,
                                KORVATH_HIT_RESULTS(bloodblossom)))};
}

// Roiling Rime's label shows half of lightfallswordbasedmgpercent to two decimals; 367.16 shows as
// 183.58.
std::vector<PanelItem> eula() {
    const StoredBarFn rime = storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Roiling Rime")).text(":(").twoDecimals(s.lightfallswordbasedmgpercent / 2).text("%)");
            return l;
        },
        kGreyShades, KORVATH_HIT_RESULTS(roilingrime));
    // The press bar heads a tile whose body is the hold bar and Icewhirl Brand, each followed by a
    // spacer; Roiling Rime and a spacer come after the tile.
    return {tile(plainStoredBar(txkey("IceTide Vortex(press)"), &S::icetidevortexpressdmgpercent, kLightBlueShades,
                                KORVATH_HIT_RESULTS(icetidevortexpress)),
                 {item(plainStoredBar(txkey("IceTide Vortex(hold)"), &S::icetidevortexholddmgpercent, kLightBlueShades,
                                      KORVATH_HIT_RESULTS(icetidevortexhold))),
                  spacer(),
                  item(plainStoredBar(txkey("Icewhirl Brand"), &S::icewhirlbranddmgpercent, kLightBlueShades,
                                      KORVATH_HIT_RESULTS(icewhirlbrand))),
                  spacer()}),
            item(rime), spacer()};
}

// The HP row prints allHP, and the plain bar beneath it is allHP / 500, so 30000 HP gives 60.
std::vector<PanelItem> itto() {
    return {
        item(plainStoredBar(txkey("Masatsu Zetsugi: Akaushi Burst DMG"), &S::masatsuzetsugiakaushiburstdmgpercent,
                            kYellowShades, KORVATH_HIT_RESULTS(masatsuzetsugiakaushiburst))),
        spacer(),
        textRow(valueRow(txkey("Masatsu Zetsugi: Akaushi Burst HP"), [](const S& s) { return doubleText(s.allHP); })),
        plainBar([](const S& s) { return s.allHP / 500.0; }, kGrey900)};
}

// The shield label rounds the absorption to one place, while its bar is given the unrounded value.
std::vector<PanelItem> zhongli() {
    return {item(plainStoredBar(txkey("Stone Stele Press DMG"), &S::stonestelepressdmgpercent, kYellowShades,
                                KORVATH_HIT_RESULTS(stonestelepress))),
            spacer(),
            item(plainStoredBar(txkey("Stone Stele Hold DMG"), &S::stonesteleholddmgpercent, kYellowShades,
                                KORVATH_HIT_RESULTS(stonestelehold))),
            spacer(),
            item(plainStoredBar(txkey("Resonance DMG"), &S::resonancedmgpercent, kYellowShades,
                                KORVATH_HIT_RESULTS(resonance))),
            spacer(),
            labelledStatBar(valueRow(txkey("Jade Shield Absorption"),
                                     [](const S& s) { return doubleText(roundedTo(s.jadeshieldabsorption, 1)); }),
                            kGrey900, [](const S& s) { return s.jadeshieldabsorption; })};
}

std::vector<PanelItem> yae() {
    return {item(plainStoredBar(txkey("Yakan Evocation: Sesshou Sakura DMG"), &S::sesshousakuradmgpercent,
                                kPurpleShades, KORVATH_HIT_RESULTS(sesshousakura)))};
}

// A tile of a Hydro stored bar with its vaporize × 2.0 under it (blue label).
PanelItem hydroTile(StoredBarFn header) {
    return reactionTile(std::move(header), {{Amplifier::vaporize, 2.0}}, kLabelBlue);
}

// The extra hit's label is fixed text built once, and its tile appears only while ayatoc6On holds;
// it sits between hit 3 and WaterIllusion.
std::vector<PanelItem> ayato() {
    BarLabel extra;
    extra.key(txkey("Shunsuiken Extra Damage")).text(":(450% × 2)");
    return {
        hydroTile(plainStoredBar(txkey("Shunsuiken 1-Hit Damage"), &S::shunsuikenhit1dmgpercent, kBlueShades,
                                 KORVATH_HIT_RESULTS(shunsuikenhit1))),
        hydroTile(plainStoredBar(txkey("Shunsuiken 2-Hit Damage"), &S::shunsuikenhit2dmgpercent, kBlueShades,
                                 KORVATH_HIT_RESULTS(shunsuikenhit2))),
        hydroTile(plainStoredBar(txkey("Shunsuiken 3-Hit Damage"), &S::shunsuikenhit3dmgpercent, kBlueShades,
                                 KORVATH_HIT_RESULTS(shunsuikenhit3))),
        when(&S::ayatoc6On, hydroTile(storedBar(fixedLabel(extra), kBlueShades, KORVATH_HIT_RESULTS(shunsuikenextra)))),
        hydroTile(plainStoredBar(txkey("WaterIllusion Damage"), &S::waterillusiondmgpercent, kBlueShades,
                                 KORVATH_HIT_RESULTS(waterillusion)))};
}

// Guoba is a Pyro tile, so it uses vaporize 1.5 with a red label, unlike the 2.0 Hydro tiles.
std::vector<PanelItem> xiangling() {
    return {reactionTile(plainStoredBar(txkey("Guoba Attack Damage"), &S::guobaattackdmgpercent, kRed500Shades,
                                        KORVATH_HIT_RESULTS(guobaattack)),
                         {{Amplifier::vaporize, 1.5}}, kLabelRed)};
}

std::vector<PanelItem> xingqiu() {
    return {
        hydroTile(plainStoredBar(txkey("Guhua Sword:Fatal Rainscreen 1hit Damage"), &S::fatalrainscreen1hitdmgpercent,
                                 kBlueShades, KORVATH_HIT_RESULTS(fatalrainscreen1hit))),
        spacer(),
        hydroTile(plainStoredBar(txkey("Guhua Sword:Fatal Rainscreen 2hit Damage"), &S::fatalrainscreen2hitdmgpercent,
                                 kBlueShades, KORVATH_HIT_RESULTS(fatalrainscreen2hit)))};
}

std::vector<PanelItem> yelan() {
    return {hydroTile(plainStoredBar(txkey("Lingering Lifeline Damage"), &S::lingeringlifelinedmgpercent, kBlueShades,
                                     KORVATH_HIT_RESULTS(lingeringlifeline)))};
}

// The header label is fixed at 100 %. Its stored values are the natk-all results, and every body
// bar follows it.
std::vector<PanelItem> tartaglia() {
    BarLabel header;
    header.key(txkey("Raging Tide Normal Attack Damage")).text("/").key(txkey("per loop")).text(":(100%)");
    std::vector<PanelItem> body;
    // Captures body by reference; each bar is followed by a spacer, so the body ends with one.
    const auto add = [&body](StoredBarFn bar) {
        body.push_back(item(std::move(bar)));
        body.push_back(spacer());
    };
    add(plainStoredBar(txkey("Raging Tide Stance Change Damage"), &S::ragingtidestancechangedmgpercent, kBlueShades,
                       KORVATH_HIT_RESULTS(ragingtidestancechange)));
    add(plainStoredBar(txkey("1-Hit Damage"), &S::ragingtidehit1dmgpercent, kBlueShades,
                       KORVATH_HIT_RESULTS(ragingtidehit1)));
    add(plainStoredBar(txkey("2-Hit Damage"), &S::ragingtidehit2dmgpercent, kBlueShades,
                       KORVATH_HIT_RESULTS(ragingtidehit2)));
    add(plainStoredBar(txkey("3-Hit Damage"), &S::ragingtidehit3dmgpercent, kBlueShades,
                       KORVATH_HIT_RESULTS(ragingtidehit3)));
    add(plainStoredBar(txkey("4-Hit Damage"), &S::ragingtidehit4dmgpercent, kBlueShades,
                       KORVATH_HIT_RESULTS(ragingtidehit4)));
    add(plainStoredBar(txkey("5-Hit Damage"), &S::ragingtidehit5dmgpercent, kBlueShades,
                       KORVATH_HIT_RESULTS(ragingtidehit5)));
    add(plainStoredBar(txkey("6-Hit Damage"), &S::ragingtidehit6dmgpercent, kBlueShades,
                       KORVATH_HIT_RESULTS(ragingtidehit6)));
    // Charged Attack is built by hand so that its percent is shown with fixedOneDecimal.
    add(storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Charged Attack Damage")).text(":(").fixedOneDecimal(s.ragingtidechargedatkdmgpercent).text("%)");
            return l;
        },
        kBlueShades, KORVATH_HIT_RESULTS(ragingtidechargedatk)));
    add(plainStoredBar(txkey("Riptide Slash Damage"), &S::riptideslashdmgpercent, kBlueShades,
                       KORVATH_HIT_RESULTS(riptideslash)));
    return {tile(storedBar(fixedLabel(header), kBlueShades, KORVATH_HIT_RESULTS(ragingtidenatkall)), std::move(body))};
}

// The regeneration bar is regeneration / 50 × dmgscale / 10; for example, 1000 with a dmgscale of
// 10 gives 20.
std::vector<PanelItem> kokomi() {
    return {item(storedBar(
                [](const S& s) {
                    BarLabel l;
                    l.key(txkey("Bake Kurage Damage")).text(":(").fixedOneDecimal(s.kuragedmgpercent).text("%)");
                    return l;
                },
                kBlueShades, KORVATH_HIT_RESULTS(kurage))),
            spacer(),
            textRow(valueRow(txkey("Bake Kurage Regeneration"),
                             [](const S& s) { return fixedText(s.kurageregeneration, 1); })),
            plainBar([](const S& s) { return s.kurageregeneration / 50.0 * s.dmgscale / 10.0; }, kGreenAccent400)};
}

std::vector<PanelItem> tighnari() {
    return {item(plainStoredBar(txkey("Vijnana-Phala Mine DMG"), &S::vijnanaphalaminedmgpercent, kLightGreenShades,
                                KORVATH_HIT_RESULTS(vijnanaphalamine)))};
}

// Name-to-builder pairs, returned in this order. The declared size of 16 must match the entries:
// an extra entry fails to compile, and a missing one becomes a value-initialized trailing entry.
constexpr std::array<CharacterBlock, 16> kBlocks{{
    {"ganyu", ganyu},
    {"ayaka", ayaka},
    {"yoimiya", yoimiya},
    {"raiden", raiden},
    {"hutao", hutao},
    {"eula", eula},
    {"itto", itto},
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

// The span views the namespace-scope array, so it stays valid for the whole run.
std::span<const CharacterBlock> storedSkillBlocks() { return kBlocks; }

}  // namespace korvath
