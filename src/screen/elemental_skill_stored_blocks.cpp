// The skill blocks of the sixteen characters whose skill results the build pass stores.
#include <array>

#include "screen/elemental_skill_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

BarShades lightBlue() { return swatchShades("light blue", 200, 400, 600); }
BarShades blue() { return swatchShades("blue", 200, 400, 600); }
BarShades red200() { return swatchShades("red", 200, 400, 600); }
BarShades red500() { return swatchShades("red", 500, 700, 900); }
BarShades purple() { return swatchShades("purple", 500, 700, 900); }
BarShades yellow() { return swatchShades("yellow", 600, 700, 800); }
BarShades grey() { return swatchShades("grey", 500, 700, 900); }

StoredBar plain(const char* key, double S::*multiplier, BarShades colors, ResultFields fields) {
    return storedBar(kBlackLabel, standardLabel(key, multiplier), colors, fields);
}

// key · ":(" · value · ")", the text above an HP or healing bar.
LabelFn valueRow(const char* key, std::function<LabelPart(const S&)> value) {
    return [key, value = std::move(value)](const S& s) { return BarLabel{tr(key), lit(":("), value(s), lit(")")}; };
}

std::vector<PanelItem> ganyu() {
    const StoredBar header = plain(txkey("Trail of the Qilin DMG"), &S::trailoftheqilindmgpercent, lightBlue(),
                                   KORVATH_HIT_RESULTS(trailoftheqilin));
    return {reactionTile(header, {{Amplifier::melt, 1.5}}, kRedLabel)};
}

std::vector<PanelItem> ayaka() {
    const StoredBar header = plain(txkey("Hyouka"), &S::hyoukadmgpercent, lightBlue(), KORVATH_HIT_RESULTS(hyouka));
    return {reactionTile(header, {{Amplifier::melt, 1.5}}, kRedLabel)};
}

// Teika Fire Dance's hit tiles: hit N's multiplier and the bonus of the skill, with the ending
// that says how often the hit comes in a loop.
struct TeikaHit {
    const char* key;
    double S::*multiplier;
    bool twice;  // "% × " bonus "% × 2)" rather than "%)×" bonus "%"
    ResultFields fields;
};

StoredBar teikaHitBar(const TeikaHit& h) {
    LabelFn label = [h](const S& s) {
        if (h.twice)
            return BarLabel{tr(h.key), lit(":("), num(s.*h.multiplier), lit("% × "), num(s.teikafiredancebonuspercent),
                            lit("% × 2)")};
        return BarLabel{tr(h.key), lit(":("), num(s.*h.multiplier), lit("%)×"), num(s.teikafiredancebonuspercent),
                        lit("%")};
    };
    return storedBar(kBlackLabel, std::move(label), red500(), h.fields);
}

// The loop of seven arrows with the first, fourth and seventh vaporized (the first arrow of
// hit 1, hit 3 and hit 5): h1 + h1 v + h2 + h3 v + 2 h4 + h5 v, v = 1.5 × vaporize / 100.
StoredBar teikaLoopVaporize() {
    StoredBar bar;
    bar.labelColor = kRed900;
    bar.label = [](const S& s) {
        return BarLabel{tr(txkey("Vaporize")), lit("(147Type):("), amplifiedPercent(s, Amplifier::vaporize, 1.5),
                        lit("%)")};
    };
    bar.colors = red500();
    bar.values = [](const S& s) {
        const double v = 1.5 * s.vaporizeDMGpercent / 100.0;
        const BarValues h1{s.teikafiredancehit1dmgnc, s.teikafiredancehit1dmgexp, s.teikafiredancehit1dmgc};
        const BarValues h2{s.teikafiredancehit2dmgnc, s.teikafiredancehit2dmgexp, s.teikafiredancehit2dmgc};
        const BarValues h3{s.teikafiredancehit3dmgnc, s.teikafiredancehit3dmgexp, s.teikafiredancehit3dmgc};
        const BarValues h4{s.teikafiredancehit4dmgnc, s.teikafiredancehit4dmgexp, s.teikafiredancehit4dmgc};
        const BarValues h5{s.teikafiredancehit5dmgnc, s.teikafiredancehit5dmgexp, s.teikafiredancehit5dmgc};
        BarValues out{};
        for (std::size_t m = 0; m < 3; ++m)
            out[m] = h1[m] + h1[m] * v + h2[m] + h3[m] * v + 2 * h4[m] + h5[m] * v;
        return out;
    };
    return bar;
}

std::vector<PanelItem> yoimiya() {
    StoredBar header = storedBar(
        kBlackLabel,
        [](const S& s) {
            return BarLabel{tr(txkey("Teika Fire Dance")), lit("/"), tr(txkey("per loop")), lit(":("),
                            num(s.teikafiredancebonuspercent), lit("%)"), tr(txkey("Normal Attack Damage"))};
        },
        red500(), KORVATH_HIT_RESULTS(teikafiredanceallhit));
    const TeikaHit hits[] = {
        {txkey("1-Hit Damage"), &S::hit1dmgpercent, true, KORVATH_HIT_RESULTS(teikafiredancehit1)},
        {txkey("2-Hit Damage"), &S::hit2dmgpercent, false, KORVATH_HIT_RESULTS(teikafiredancehit2)},
        {txkey("3-Hit Damage"), &S::hit3dmgpercent, false, KORVATH_HIT_RESULTS(teikafiredancehit3)},
        {txkey("4-Hit Damage"), &S::hit4dmgpercent, true, KORVATH_HIT_RESULTS(teikafiredancehit4)},
        {txkey("5-Hit Damage"), &S::hit5dmgpercent, false, KORVATH_HIT_RESULTS(teikafiredancehit5)},
    };
    std::vector<PanelItem> body{item(teikaLoopVaporize()), spacer()};
    for (const TeikaHit& h : hits) body.push_back(reactionTile(teikaHitBar(h), {{Amplifier::vaporize, 1.5}}, kRed900));
    return {tile(std::move(header), std::move(body))};
}

std::vector<PanelItem> raiden() {
    StoredBar omen = storedBar(
        kBlackLabel,
        [](const S& s) {
            return BarLabel{tr(txkey("Transcendence: Baleful Omen")), lit(":("), num(s.transcendencedmgpercent),
                            lit("%)"), lit(" "), num(s.transcendenceburstbuff),
                            tr(txkey("% Per energy E-Burst DMG Bonus"))};
        },
        purple(), KORVATH_HIT_RESULTS(transcendence));
    return {item(std::move(omen)), spacer(),
            item(plain(txkey("Transcendence: Baleful Omen Coordinated Atk"), &S::transcendencecodmgpercent, purple(),
                       KORVATH_HIT_RESULTS(transcendenceco)))};
}

std::vector<PanelItem> hutao() {
    return {item(plain(txkey("Blood Blossom DMG"), &S::bloodblossomdmgpercent, red200(),
                       KORVATH_HIT_RESULTS(bloodblossom)))};
}

std::vector<PanelItem> eula() {
    const StoredBar press = plain(txkey("IceTide Vortex(press)"), &S::icetidevortexpressdmgpercent, lightBlue(),
                                  KORVATH_HIT_RESULTS(icetidevortexpress));
    StoredBar rime = storedBar(
        kBlackLabel,
        [](const S& s) {
            return BarLabel{tr(txkey("Roiling Rime")), lit(":("), rounded(s.lightfallswordbasedmgpercent / 2, 2),
                            lit("%)")};
        },
        grey(), KORVATH_HIT_RESULTS(roilingrime));
    return {tile(press,
                 {item(plain(txkey("IceTide Vortex(hold)"), &S::icetidevortexholddmgpercent, lightBlue(),
                             KORVATH_HIT_RESULTS(icetidevortexhold))),
                  spacer(),
                  item(plain(txkey("Icewhirl Brand"), &S::icewhirlbranddmgpercent, lightBlue(),
                             KORVATH_HIT_RESULTS(icewhirlbrand))),
                  spacer()}),
            item(std::move(rime)), spacer()};
}

std::vector<PanelItem> itto() {
    return {item(plain(txkey("Masatsu Zetsugi: Akaushi Burst DMG"), &S::masatsuzetsugiakaushiburstdmgpercent, yellow(),
                       KORVATH_HIT_RESULTS(masatsuzetsugiakaushiburst))),
            spacer(),
            textRow(valueRow(txkey("Masatsu Zetsugi: Akaushi Burst HP"), [](const S& s) { return num(s.allHP); })),
            plainBar([](const S& s) { return s.allHP / 500.0; }, kGrey900)};
}

std::vector<PanelItem> zhongli() {
    return {item(plain(txkey("Stone Stele Press DMG"), &S::stonestelepressdmgpercent, yellow(),
                       KORVATH_HIT_RESULTS(stonestelepress))),
            spacer(),
            item(plain(txkey("Stone Stele Hold DMG"), &S::stonesteleholddmgpercent, yellow(),
                       KORVATH_HIT_RESULTS(stonestelehold))),
            spacer(),
            item(plain(txkey("Resonance DMG"), &S::resonancedmgpercent, yellow(), KORVATH_HIT_RESULTS(resonance))),
            spacer(),
            labelledStatBar(valueRow(txkey("Jade Shield Absorption"),
                                     [](const S& s) { return rounded(s.jadeshieldabsorption, 1); }),
                            kGrey900, [](const S& s) { return s.jadeshieldabsorption; })};
}

std::vector<PanelItem> yae() {
    return {item(plain(txkey("Yakan Evocation: Sesshou Sakura DMG"), &S::sesshousakuradmgpercent, purple(),
                       KORVATH_HIT_RESULTS(sesshousakura)))};
}

std::vector<PanelItem> ayato() {
    const auto shunsuiken = [](const StoredBar& header) {
        return reactionTile(header, {{Amplifier::vaporize, 2.0}}, kBlueLabel);
    };
    return {shunsuiken(plain(txkey("Shunsuiken 1-Hit Damage"), &S::shunsuikenhit1dmgpercent, blue(),
                             KORVATH_HIT_RESULTS(shunsuikenhit1))),
            shunsuiken(plain(txkey("Shunsuiken 2-Hit Damage"), &S::shunsuikenhit2dmgpercent, blue(),
                             KORVATH_HIT_RESULTS(shunsuikenhit2))),
            shunsuiken(plain(txkey("Shunsuiken 3-Hit Damage"), &S::shunsuikenhit3dmgpercent, blue(),
                             KORVATH_HIT_RESULTS(shunsuikenhit3))),
            when(&S::ayatoc6On,
                 shunsuiken(storedBar(kBlackLabel,
                                      fixedLabel({tr(txkey("Shunsuiken Extra Damage")), lit(":(450% × 2)")}), blue(),
                                      KORVATH_HIT_RESULTS(shunsuikenextra)))),
            shunsuiken(plain(txkey("WaterIllusion Damage"), &S::waterillusiondmgpercent, blue(),
                             KORVATH_HIT_RESULTS(waterillusion)))};
}

std::vector<PanelItem> xiangling() {
    return {reactionTile(plain(txkey("Guoba Attack Damage"), &S::guobaattackdmgpercent, red500(),
                               KORVATH_HIT_RESULTS(guobaattack)),
                         {{Amplifier::vaporize, 1.5}}, kRedLabel)};
}

std::vector<PanelItem> xingqiu() {
    return {reactionTile(plain(txkey("Guhua Sword:Fatal Rainscreen 1hit Damage"), &S::fatalrainscreen1hitdmgpercent,
                               blue(), KORVATH_HIT_RESULTS(fatalrainscreen1hit)),
                         {{Amplifier::vaporize, 2.0}}, kBlueLabel),
            spacer(),
            reactionTile(plain(txkey("Guhua Sword:Fatal Rainscreen 2hit Damage"), &S::fatalrainscreen2hitdmgpercent,
                               blue(), KORVATH_HIT_RESULTS(fatalrainscreen2hit)),
                         {{Amplifier::vaporize, 2.0}}, kBlueLabel)};
}

std::vector<PanelItem> yelan() {
    return {reactionTile(plain(txkey("Lingering Lifeline Damage"), &S::lingeringlifelinedmgpercent, blue(),
                               KORVATH_HIT_RESULTS(lingeringlifeline)),
                         {{Amplifier::vaporize, 2.0}}, kBlueLabel)};
}

std::vector<PanelItem> tartaglia() {
    StoredBar header = storedBar(
        kBlackLabel,
        fixedLabel({tr(txkey("Raging Tide Normal Attack Damage")), lit("/"), tr(txkey("per loop")), lit(":(100%)")}),
        blue(), KORVATH_HIT_RESULTS(ragingtidenatkall));
    std::vector<PanelItem> body;
    const auto add = [&body](StoredBar bar) {
        body.push_back(item(std::move(bar)));
        body.push_back(spacer());
    };
    add(plain(txkey("Raging Tide Stance Change Damage"), &S::ragingtidestancechangedmgpercent, blue(),
              KORVATH_HIT_RESULTS(ragingtidestancechange)));
    add(plain(txkey("1-Hit Damage"), &S::ragingtidehit1dmgpercent, blue(), KORVATH_HIT_RESULTS(ragingtidehit1)));
    add(plain(txkey("2-Hit Damage"), &S::ragingtidehit2dmgpercent, blue(), KORVATH_HIT_RESULTS(ragingtidehit2)));
    add(plain(txkey("3-Hit Damage"), &S::ragingtidehit3dmgpercent, blue(), KORVATH_HIT_RESULTS(ragingtidehit3)));
    add(plain(txkey("4-Hit Damage"), &S::ragingtidehit4dmgpercent, blue(), KORVATH_HIT_RESULTS(ragingtidehit4)));
    add(plain(txkey("5-Hit Damage"), &S::ragingtidehit5dmgpercent, blue(), KORVATH_HIT_RESULTS(ragingtidehit5)));
    add(plain(txkey("6-Hit Damage"), &S::ragingtidehit6dmgpercent, blue(), KORVATH_HIT_RESULTS(ragingtidehit6)));
    add(storedBar(
        kBlackLabel,
        [](const S& s) {
            return BarLabel{tr(txkey("Charged Attack Damage")), lit(":("), fixed(s.ragingtidechargedatkdmgpercent, 1),
                            lit("%)")};
        },
        blue(), KORVATH_HIT_RESULTS(ragingtidechargedatk)));
    add(plain(txkey("Riptide Slash Damage"), &S::riptideslashdmgpercent, blue(), KORVATH_HIT_RESULTS(riptideslash)));
    return {tile(std::move(header), std::move(body))};
}

std::vector<PanelItem> kokomi() {
    StoredBar kurage = storedBar(
        kBlackLabel,
        [](const S& s) {
            return BarLabel{tr(txkey("Bake Kurage Damage")), lit(":("), fixed(s.kuragedmgpercent, 1), lit("%)")};
        },
        blue(), KORVATH_HIT_RESULTS(kurage));
    return {item(std::move(kurage)), spacer(),
            textRow(valueRow(txkey("Bake Kurage Regeneration"),
                             [](const S& s) { return fixed(s.kurageregeneration, 1); })),
            plainBar([](const S& s) { return s.kurageregeneration / 50.0 * s.dmgscale / 10.0; }, kGreenAccent400)};
}

std::vector<PanelItem> tighnari() {
    return {item(plain(txkey("Vijnana-Phala Mine DMG"), &S::vijnanaphalaminedmgpercent,
                       swatchShades("light green", 500, 700, 900), KORVATH_HIT_RESULTS(vijnanaphalamine)))};
}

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

std::span<const CharacterBlock> storedSkillBlocks() { return kBlocks; }

}  // namespace korvath
