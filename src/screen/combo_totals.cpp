/*
 * Adds up the normal-attack hits of three damage modes into one combo total per mode. Hits 1 to 5
 * are weighted by the character's row, or by the fallback row, and hit 6 is added according to
 * that row's rule. All three modes use the same weights.
 */
#include "screen/combo_totals.h"

namespace korvath {

namespace {

using S = MyHomePageState;

struct ComboRow {
    std::string_view character;
    ComboWeights weights;
};

// The first matching row applies.
constexpr ComboRow kCombos[] = {
    {"ayaka", {{1, 1, 1, 3, 1}, SixthHit::ifPositive}},
    {"raiden", {{1, 1, 1, 2, 1}, SixthHit::ifPositive}},
    {"eula", {{1, 1, 2, 1, 2}, SixthHit::never}},
    {"xingqiu", {{1, 1, 2, 1, 2}, SixthHit::never}},
    {"zhongli", {{1, 1, 1, 1, 4}, SixthHit::always}},
    {"ayato", {{1, 1, 1, 2, 1}, SixthHit::never}},
    {"xiangling", {{1, 1, 2, 4, 1}, SixthHit::never}},
};
constexpr ComboWeights kAnyOther{{1, 1, 1, 1, 1}, SixthHit::ifPositive};

double total(const ComboWeights& w, const std::array<double, 6>& hit) {
    double sum = 0.0;
    for (std::size_t i = 0; i < 5; ++i) {
        // A weight of 1 takes the hit as it is. For example, Ayaka with every hit at 100 and hit 6
        // at 50 gives 100+100+100+300+100 = 700, and the positive hit 6 raises that to 750.
        const double term = w.hits[i] == 1 ? hit[i] : w.hits[i] * hit[i];
        sum = i == 0 ? term : sum + term;
    }
    if (w.sixth == SixthHit::always || (w.sixth == SixthHit::ifPositive && hit[5] > 0))
        sum = sum + hit[5];
    return sum;
}

}  // namespace

ComboWeights comboWeightsOf(std::string_view character) {
    for (const ComboRow& row : kCombos)
        if (row.character == character) return row.weights;
    return kAnyOther;
}

void computeComboTotals(MyHomePageState& s) {
    const ComboWeights w = comboWeightsOf(s.character);
    s.natkalldmgnc = total(w, {s.hit1dmgnc, s.hit2dmgnc, s.hit3dmgnc, s.hit4dmgnc, s.hit5dmgnc, s.hit6dmgnc});
    s.natkalldmgexp =
        total(w, {s.hit1dmgexp, s.hit2dmgexp, s.hit3dmgexp, s.hit4dmgexp, s.hit5dmgexp, s.hit6dmgexp});
    s.natkalldmgc = total(w, {s.hit1dmgc, s.hit2dmgc, s.hit3dmgc, s.hit4dmgc, s.hit5dmgc, s.hit6dmgc});
}

}  // namespace korvath
