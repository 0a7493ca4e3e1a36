// The burst blocks of Nilou, Keqing, Fischl, Wanderer and the custom character, whose bars
// compute their values at every redraw: their burst damage definitions in full.
#include <array>

#include "screen/custom_element_tile.h"
#include "screen/elemental_burst_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

constexpr ScalingType kAtk = ScalingType::allatk;

ComputedBar burstBar(LabelFn label, HitFn hit, Element element) {
    ComputedBar b;
    b.label = std::move(label);
    b.hit = std::move(hit);
    b.element = element;
    b.kind = AttackKind::burst;
    return b;
}

// The Vaporize bar under a Hydro burst hit: the same hit times 2.0 × vaporize / 100.
ComputedBar hydroVaporize(const ComputedBar& parent) {
    ComputedBar b = parent;
    b.labelColor = kRedLabel;
    b.label = [](const S& s) {
        return BarLabel{tr(txkey("Vaporize")), lit(":("), amplifiedPercent(s, Amplifier::vaporize, 2.0), lit("%)")};
    };
    b.multiplier = [](const S& s) { return 2.0 * s.vaporizeDMGpercent / 100.0; };
    return b;
}

std::vector<PanelItem> nilou() {
    const ComputedBar abzendegi = burstBar(
        standardLabel(txkey("Dance of Abzendegi DMG"), &S::danceofabzendegidmgpercent, "%HP)"),
        [](const S& s) {
            return ComputedHit{{BaseSectionItem(s.danceofabzendegidmgpercent, ScalingType::allHP)},
                               {s.nilouc4On ? 50.0 : 0.0}, 0.0};
        },
        Element::hydro);
    const ComputedBar aeon = burstBar(standardLabel(txkey("Lingering Aeon DMG"), &S::lingeringaeondmgpercent, "%HP)"),
                                      hpHit(&S::lingeringaeondmgpercent), Element::hydro);
    return {tile(abzendegi, {item(hydroVaporize(abzendegi)), spacer()}),
            tile(aeon, {item(hydroVaporize(aeon)), spacer()})};
}

// Starward Sword: the first attack, eight consecutive slashes and the last attack. The
// aggravate addition counts for the first attack, the third and sixth slashes and the last
// attack (four hits of ten); the other hits leave it out.
LoopBar starwardSwordLoop() {
    LoopBar loop;
    loop.label = fixedLabel({tr(txkey("Starward Sword whole DMG")), lit(":")});
    loop.hits = [](const S& s) {
        constexpr bool kIgnoresReaction[10] = {false, true, true, false, true, true, false, true, true, false};
        std::vector<LoopEntry> hits;
        hits.reserve(10);
        for (int i = 0; i < 10; ++i) {
            const double ratio = i == 0   ? s.starwardswordfirstattackdmgpercent
                                 : i == 9 ? s.starwardswordlastattackdmgpercent
                                          : s.starwardswordconsecutiveslashdmgpercent;
            hits.push_back({{BaseSectionItem(ratio, kAtk)}, {}, kIgnoresReaction[i]});
        }
        return hits;
    };
    loop.element = Element::electro;
    loop.kind = AttackKind::burst;
    return loop;
}

std::vector<PanelItem> keqing() {
    const auto single = [](const char* key, double S::*multiplier) {
        return item(burstBar(standardLabel(key, multiplier), atkHit(multiplier), Element::electro));
    };
    return {tile(starwardSwordLoop(),
                 {single(txkey("Starward Sword First Attack DMG"), &S::starwardswordfirstattackdmgpercent), spacer(),
                  single(txkey("Starward Sword Consecutive Slash DMG"), &S::starwardswordconsecutiveslashdmgpercent),
                  spacer(),
                  single(txkey("Starward Sword Last Attack DMG"), &S::starwardswordlastattackdmgpercent), spacer()},
                 /*initiallyOpen=*/true),
            spacer()};
}

std::vector<PanelItem> fischl() {
    return {item(burstBar(standardLabel(txkey("Falling Thunder DMG"), &S::fallingthunderdmgpercent),
                          atkHit(&S::fallingthunderdmgpercent), Element::electro)),
            spacer(),
            when(&S::fischlc4On,
                 column({item(burstBar(fixedLabel({tr(txkey("Additional DMG")), lit(":(222%)")}),
                                       fixedHit({{BaseSectionItem(222, kAtk)}, {}, 0.0}), Element::electro)),
                         spacer()}))};
}

std::vector<PanelItem> wanderer() {
    return {item(burstBar(
                standardLabel(txkey("Kyougen: Five Ceremonial Plays DMG"), &S::kyougenfiveceremonialplaysdmgpercent,
                              "% ×5)"),
                [](const S& s) {
                    ComputedHit h{{BaseSectionItem(s.kyougenfiveceremonialplaysdmgpercent, kAtk)}, {}, 0.0};
                    if (s.wandererc2On) h.extras.push_back(4.0 * s.wandererc2stack);
                    return h;
                },
                Element::anemo)),
            spacer()};
}

std::vector<PanelItem> diy() {
    return {customElementTile(&S::manualelementalburst, txkey("Elemental Burst Damage"), AttackKind::burst)};
}

constexpr std::array<CharacterBlock, 5> kBlocks{{
    {"nilou", nilou},
    {"keqing", keqing},
    {"fischl", fischl},
    {"wanderer", wanderer},
    {"diy", diy},
}};

}  // namespace

std::span<const CharacterBlock> computedBurstBlocks() { return kBlocks; }

}  // namespace korvath
