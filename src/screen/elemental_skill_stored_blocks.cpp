// The skill blocks of the sixteen characters whose skill results the build pass stores.
#include <array>

#include "calculator/number_text.h"
#include "screen/elemental_skill_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

constexpr BarShades kLightBlue{"light blue", 200, 400, 600};
constexpr BarShades kBlue{"blue", 200, 400, 600};
constexpr BarShades kRed200{"red", 200, 400, 600};
constexpr BarShades kRed500{"red", 500, 700, 900};
constexpr BarShades kPurple{"purple", 500, 700, 900};
constexpr BarShades kYellow{"yellow", 600, 700, 800};
constexpr BarShades kLightGreen{"light green", 500, 700, 900};

// The usual stored bar: key · ":(" · multiplier · "%)", black label.
StoredBarFn plain(const char* key, PercentField multiplier, BarShades shades, ResultFields fields) {
    return storedBar(multiplierLabel(key, multiplier), shades, fields);
}

// key · ":(" · value · ")", the text above an HP, healing or shield bar.
LabelFn valueRow(const char* key, std::function<std::string(const S&)> value) {
    return [key, value = std::move(value)](const S& s) {
        BarLabel l;
        l.key(key).text(":(").text(value(s)).text(")");
        return l;
    };
}

std::vector<PanelItem> ganyu() {
    return {reactionTile(plain(txkey("Trail of the Qilin DMG"), &S::trailoftheqilindmgpercent, kLightBlue,
                               KORVATH_HIT_RESULTS(trailoftheqilin)),
                         {{Amplifier::melt, 1.5}}, kLabelRed)};
}

std::vector<PanelItem> ayaka() {
    return {reactionTile(plain(txkey("Hyouka"), &S::hyoukadmgpercent, kLightBlue, KORVATH_HIT_RESULTS(hyouka)),
                         {{Amplifier::melt, 1.5}}, kLabelRed)};
}

// A Teika Fire Dance hit tile's header: hit N's multiplier and the skill's bonus, with the
// ending that says whether the hit comes twice in a loop.
struct TeikaHit {
    const char* key;
    PercentField multiplier;
    bool twice;  // "% × " bonus "% × 2)" rather than "%)×" bonus "%"
    ResultFields fields;
};

StoredBarFn teikaHitBar(const TeikaHit& h) {
    return storedBar(
        [h](const S& s) {
            BarLabel l;
            l.key(h.key).text(":(").shortest(s.*h.multiplier).text(h.twice ? "% × " : "%)×");
            l.shortest(s.teikafiredancebonuspercent).text(h.twice ? "% × 2)" : "%");
            return l;
        },
        kRed500, h.fields);
}

// The loop of seven arrows with the first, fourth and seventh vaporized (the first arrow of
// hit 1, of hit 3 and of hit 5): h1 + h1 v + h2 + h3 v + 2 h4 + h5 v, v = 1.5 × vaporize / 100.
StoredBar teikaLoopVaporize(const S& s) {
    StoredBar b;
    b.label.key(txkey("Vaporize")).text("(147Type):(").oneDecimal(s.vaporizeDMGpercent * 1.5).text("%)");
    b.labelColor = kLabelRed900;
    b.shades = kRed500;
    const double v = 1.5 * s.vaporizeDMGpercent / 100.0;
    const BarValues h1 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit1));
    const BarValues h2 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit2));
    const BarValues h3 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit3));
    const BarValues h4 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit4));
    const BarValues h5 = storedValues(s, KORVATH_HIT_RESULTS(teikafiredancehit5));
    for (std::size_t m = 0; m < 3; ++m) b.values[m] = h1[m] + h1[m] * v + h2[m] + h3[m] * v + 2 * h4[m] + h5[m] * v;
    return b;
}

std::vector<PanelItem> yoimiya() {
    const StoredBarFn header = storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Teika Fire Dance")).text("/").key(txkey("per loop")).text(":(");
            l.shortest(s.teikafiredancebonuspercent).text("%)").key(txkey("Normal Attack Damage"));
            return l;
        },
        kRed500, KORVATH_HIT_RESULTS(teikafiredanceallhit));
    const TeikaHit hits[] = {
        {txkey("1-Hit Damage"), &S::hit1dmgpercent, true, KORVATH_HIT_RESULTS(teikafiredancehit1)},
        {txkey("2-Hit Damage"), &S::hit2dmgpercent, false, KORVATH_HIT_RESULTS(teikafiredancehit2)},
        {txkey("3-Hit Damage"), &S::hit3dmgpercent, false, KORVATH_HIT_RESULTS(teikafiredancehit3)},
        {txkey("4-Hit Damage"), &S::hit4dmgpercent, true, KORVATH_HIT_RESULTS(teikafiredancehit4)},
        {txkey("5-Hit Damage"), &S::hit5dmgpercent, false, KORVATH_HIT_RESULTS(teikafiredancehit5)},
    };
    std::vector<PanelItem> body{item(StoredBarFn(teikaLoopVaporize)), spacer()};
    for (const TeikaHit& h : hits)
        body.push_back(reactionTile(teikaHitBar(h), {{Amplifier::vaporize, 1.5}}, kLabelRed900));
    return {tile(header, std::move(body))};
}

std::vector<PanelItem> raiden() {
    const StoredBarFn omen = storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Transcendence: Baleful Omen")).text(":(").shortest(s.transcendencedmgpercent).text("%) ");
            l.shortest(s.transcendenceburstbuff).key(txkey("% Per energy E-Burst DMG Bonus"));
            return l;
        },
        kPurple, KORVATH_HIT_RESULTS(transcendence));
    return {item(omen), spacer(),
            item(plain(txkey("Transcendence: Baleful Omen Coordinated Atk"), &S::transcendencecodmgpercent, kPurple,
                       KORVATH_HIT_RESULTS(transcendenceco)))};
}

std::vector<PanelItem> hutao() {
    return {item(plain(txkey("Blood Blossom DMG"), &S::bloodblossomdmgpercent, kRed200,
                       KORVATH_HIT_RESULTS(bloodblossom)))};
}

std::vector<PanelItem> eula() {
    const StoredBarFn rime = storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Roiling Rime")).text(":(").twoDecimals(s.lightfallswordbasedmgpercent / 2).text("%)");
            return l;
        },
        kGreyShades, KORVATH_HIT_RESULTS(roilingrime));
    return {tile(plain(txkey("IceTide Vortex(press)"), &S::icetidevortexpressdmgpercent, kLightBlue,
                       KORVATH_HIT_RESULTS(icetidevortexpress)),
                 {item(plain(txkey("IceTide Vortex(hold)"), &S::icetidevortexholddmgpercent, kLightBlue,
                             KORVATH_HIT_RESULTS(icetidevortexhold))),
                  spacer(),
                  item(plain(txkey("Icewhirl Brand"), &S::icewhirlbranddmgpercent, kLightBlue,
                             KORVATH_HIT_RESULTS(icewhirlbrand))),
                  spacer()}),
            item(rime), spacer()};
}

std::vector<PanelItem> itto() {
    return {item(plain(txkey("Masatsu Zetsugi: Akaushi Burst DMG"), &S::masatsuzetsugiakaushiburstdmgpercent, kYellow,
                       KORVATH_HIT_RESULTS(masatsuzetsugiakaushiburst))),
            spacer(),
            textRow(valueRow(txkey("Masatsu Zetsugi: Akaushi Burst HP"), [](const S& s) { return doubleText(s.allHP); })),
            plainBar([](const S& s) { return s.allHP / 500.0; }, kGrey900)};
}

std::vector<PanelItem> zhongli() {
    return {item(plain(txkey("Stone Stele Press DMG"), &S::stonestelepressdmgpercent, kYellow,
                       KORVATH_HIT_RESULTS(stonestelepress))),
            spacer(),
            item(plain(txkey("Stone Stele Hold DMG"), &S::stonesteleholddmgpercent, kYellow,
                       KORVATH_HIT_RESULTS(stonestelehold))),
            spacer(),
            item(plain(txkey("Resonance DMG"), &S::resonancedmgpercent, kYellow, KORVATH_HIT_RESULTS(resonance))),
            spacer(),
            labelledStatBar(valueRow(txkey("Jade Shield Absorption"),
                                     [](const S& s) { return doubleText(roundedTo(s.jadeshieldabsorption, 1)); }),
                            kGrey900, [](const S& s) { return s.jadeshieldabsorption; })};
}

std::vector<PanelItem> yae() {
    return {item(plain(txkey("Yakan Evocation: Sesshou Sakura DMG"), &S::sesshousakuradmgpercent, kPurple,
                       KORVATH_HIT_RESULTS(sesshousakura)))};
}

// A tile of a Hydro stored bar with its vaporize × 2.0 under it (blue label).
PanelItem hydroTile(StoredBarFn header) {
    return reactionTile(std::move(header), {{Amplifier::vaporize, 2.0}}, kLabelBlue);
}

std::vector<PanelItem> ayato() {
    BarLabel extra;
    extra.key(txkey("Shunsuiken Extra Damage")).text(":(450% × 2)");
    return {hydroTile(plain(txkey("Shunsuiken 1-Hit Damage"), &S::shunsuikenhit1dmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(shunsuikenhit1))),
            hydroTile(plain(txkey("Shunsuiken 2-Hit Damage"), &S::shunsuikenhit2dmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(shunsuikenhit2))),
            hydroTile(plain(txkey("Shunsuiken 3-Hit Damage"), &S::shunsuikenhit3dmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(shunsuikenhit3))),
            when(&S::ayatoc6On, hydroTile(storedBar(fixedLabel(extra), kBlue, KORVATH_HIT_RESULTS(shunsuikenextra)))),
            hydroTile(plain(txkey("WaterIllusion Damage"), &S::waterillusiondmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(waterillusion)))};
}

std::vector<PanelItem> xiangling() {
    return {reactionTile(
        plain(txkey("Guoba Attack Damage"), &S::guobaattackdmgpercent, kRed500, KORVATH_HIT_RESULTS(guobaattack)),
        {{Amplifier::vaporize, 1.5}}, kLabelRed)};
}

std::vector<PanelItem> xingqiu() {
    return {hydroTile(plain(txkey("Guhua Sword:Fatal Rainscreen 1hit Damage"), &S::fatalrainscreen1hitdmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(fatalrainscreen1hit))),
            spacer(),
            hydroTile(plain(txkey("Guhua Sword:Fatal Rainscreen 2hit Damage"), &S::fatalrainscreen2hitdmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(fatalrainscreen2hit)))};
}

std::vector<PanelItem> yelan() {
    return {hydroTile(plain(txkey("Lingering Lifeline Damage"), &S::lingeringlifelinedmgpercent, kBlue,
                            KORVATH_HIT_RESULTS(lingeringlifeline)))};
}

std::vector<PanelItem> tartaglia() {
    BarLabel header;
    header.key(txkey("Raging Tide Normal Attack Damage")).text("/").key(txkey("per loop")).text(":(100%)");
    std::vector<PanelItem> body;
    const auto add = [&body](StoredBarFn bar) {
        body.push_back(item(std::move(bar)));
        body.push_back(spacer());
    };
    add(plain(txkey("Raging Tide Stance Change Damage"), &S::ragingtidestancechangedmgpercent, kBlue,
              KORVATH_HIT_RESULTS(ragingtidestancechange)));
    add(plain(txkey("1-Hit Damage"), &S::ragingtidehit1dmgpercent, kBlue, KORVATH_HIT_RESULTS(ragingtidehit1)));
    add(plain(txkey("2-Hit Damage"), &S::ragingtidehit2dmgpercent, kBlue, KORVATH_HIT_RESULTS(ragingtidehit2)));
    add(plain(txkey("3-Hit Damage"), &S::ragingtidehit3dmgpercent, kBlue, KORVATH_HIT_RESULTS(ragingtidehit3)));
    add(plain(txkey("4-Hit Damage"), &S::ragingtidehit4dmgpercent, kBlue, KORVATH_HIT_RESULTS(ragingtidehit4)));
    add(plain(txkey("5-Hit Damage"), &S::ragingtidehit5dmgpercent, kBlue, KORVATH_HIT_RESULTS(ragingtidehit5)));
    add(plain(txkey("6-Hit Damage"), &S::ragingtidehit6dmgpercent, kBlue, KORVATH_HIT_RESULTS(ragingtidehit6)));
    add(storedBar(
        [](const S& s) {
            BarLabel l;
            l.key(txkey("Charged Attack Damage")).text(":(").fixedOneDecimal(s.ragingtidechargedatkdmgpercent).text("%)");
            return l;
        },
        kBlue, KORVATH_HIT_RESULTS(ragingtidechargedatk)));
    add(plain(txkey("Riptide Slash Damage"), &S::riptideslashdmgpercent, kBlue, KORVATH_HIT_RESULTS(riptideslash)));
    return {tile(storedBar(fixedLabel(header), kBlue, KORVATH_HIT_RESULTS(ragingtidenatkall)), std::move(body))};
}

std::vector<PanelItem> kokomi() {
    return {item(storedBar(
                [](const S& s) {
                    BarLabel l;
                    l.key(txkey("Bake Kurage Damage")).text(":(").fixedOneDecimal(s.kuragedmgpercent).text("%)");
                    return l;
                },
                kBlue, KORVATH_HIT_RESULTS(kurage))),
            spacer(),
            textRow(valueRow(txkey("Bake Kurage Regeneration"),
                             [](const S& s) { return fixedText(s.kurageregeneration, 1); })),
            plainBar([](const S& s) { return s.kurageregeneration / 50.0 * s.dmgscale / 10.0; }, kGreenAccent400)};
}

std::vector<PanelItem> tighnari() {
    return {item(plain(txkey("Vijnana-Phala Mine DMG"), &S::vijnanaphalaminedmgpercent, kLightGreen,
                       KORVATH_HIT_RESULTS(vijnanaphalamine)))};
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
