// The burst blocks of Nilou, Keqing, Fischl, Wanderer and the custom character, whose bars
// compute their values at every redraw: their burst damage definitions in full.
#include <array>

#include "screen/custom_character_bars.h"
#include "screen/elemental_burst_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

constexpr ScalingType kAtk = ScalingType::allatk;

ComputedBar burstBar(BarLabel label, std::vector<BaseSectionItem> scalings, Element element) {
    return computedBar(AttackKind::burst, std::move(label), std::move(scalings), element);
}

// key · ":(" · M · ending over one term M of the stat.
ComputedBarFn multiplierBar(const char* key, PercentField multiplier, Element element,
                            ScalingType stat = kAtk, std::string ending = "%)") {
    return multiplierComputedBar(AttackKind::burst, key, multiplier, element, stat, std::move(ending));
}

// The Vaporize bar under a Hydro burst hit: the same hit times 2.0 × vaporize / 100, red label.
ComputedBarFn hydroVaporize(ComputedBarFn parent) {
    return [parent = std::move(parent)](const S& s) {
        ComputedBar b = parent(s);
        b.label = BarLabel();
        b.label.key(txkey("Vaporize")).text(":(").oneDecimal(s.vaporizeDMGpercent * 2.0).text("%)");
        b.labelColor = kLabelRed;
        b.multiplier = 2.0 * s.vaporizeDMGpercent / 100.0;
        return b;
    };
}

std::vector<PanelItem> nilou() {
    const ComputedBarFn abzendegi = [plain = multiplierBar(txkey("Dance of Abzendegi DMG"),
                                                           &S::danceofabzendegidmgpercent, Element::hydro,
                                                           ScalingType::allHP, "%HP)")](const S& s) {
        ComputedBar b = plain(s);
        b.extras = {s.nilouc4On ? 50.0 : 0.0};
        return b;
    };
    const ComputedBarFn aeon = multiplierBar(txkey("Lingering Aeon DMG"), &S::lingeringaeondmgpercent, Element::hydro,
                                             ScalingType::allHP, "%HP)");
    return {tile(abzendegi, {item(hydroVaporize(abzendegi)), spacer()}),
            tile(aeon, {item(hydroVaporize(aeon)), spacer()})};
}

// Starward Sword: the first attack, eight consecutive slashes and the last attack. The
// aggravate addition counts for the first attack, the third and sixth slashes and the last
// attack (four hits of ten); the other hits leave it out.
LoopBar starwardSwordLoop(const S& s) {
    constexpr bool kIgnoresReaction[10] = {false, true, true, false, true, true, false, true, true, false};
    LoopBar loop;
    loop.label.key(txkey("Starward Sword whole DMG")).text(":");
    loop.element = Element::electro;
    loop.kind = AttackKind::burst;
    loop.hits.reserve(10);
    for (int i = 0; i < 10; ++i) {
        const double ratio = i == 0   ? s.starwardswordfirstattackdmgpercent
                             : i == 9 ? s.starwardswordlastattackdmgpercent
                                      : s.starwardswordconsecutiveslashdmgpercent;
        loop.hits.push_back({{{ratio, kAtk}}, {}, kIgnoresReaction[i]});
    }
    return loop;
}

std::vector<PanelItem> keqing() {
    const auto single = [](const char* key, PercentField multiplier) {
        return item(multiplierBar(key, multiplier, Element::electro));
    };
    return {tile(LoopBarFn(starwardSwordLoop),
                 {single(txkey("Starward Sword First Attack DMG"), &S::starwardswordfirstattackdmgpercent), spacer(),
                  single(txkey("Starward Sword Consecutive Slash DMG"), &S::starwardswordconsecutiveslashdmgpercent),
                  spacer(), single(txkey("Starward Sword Last Attack DMG"), &S::starwardswordlastattackdmgpercent),
                  spacer()},
                 /*initiallyOpen=*/true),
            spacer()};
}

std::vector<PanelItem> fischl() {
    BarLabel additional;
    additional.key(txkey("Additional DMG")).text(":(222%)");
    const ComputedBarFn additionalBar = [additional](const S&) {
        return burstBar(additional, {{222, kAtk}}, Element::electro);
    };
    return {item(multiplierBar(txkey("Falling Thunder DMG"), &S::fallingthunderdmgpercent, Element::electro)),
            spacer(), when(&S::fischlc4On, column({item(additionalBar), spacer()}))};
}

std::vector<PanelItem> wanderer() {
    const ComputedBarFn plays = [plain = multiplierBar(txkey("Kyougen: Five Ceremonial Plays DMG"),
                                                       &S::kyougenfiveceremonialplaysdmgpercent, Element::anemo, kAtk,
                                                       "% ×5)")](const S& s) {
        ComputedBar b = plain(s);
        if (s.wandererc2On) b.extras = {4.0 * s.wandererc2stack};
        return b;
    };
    return {item(plays), spacer()};
}

std::vector<PanelItem> diy() {
    return {tileOf(customCharacterTile(&S::manualelementalburst, txkey("Elemental Burst Damage"), AttackKind::burst))};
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
