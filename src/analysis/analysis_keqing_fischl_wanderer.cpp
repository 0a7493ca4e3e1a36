// Keqing: the last attack of her burst. Fischl: one attack of Oz, a skill hit. Wanderer: the
// first hit of his normal attack under his skill. The three targets are handed to the damage
// engine, so every bonus, flat addition and crit rule that it applies to the element and the
// attack kind acts on their rows.
#include "analysis/analysis_cards.h"
#include "analysis/analysis_formulas.h"
#include "calculator/page_state.h"
#include "calculator/translation_key.h"

namespace korvath {

namespace {

// The rows of a target that scales on ATK alone by `ratio` percent: ATK, Crit Rate, Crit
// Damage and Damage Bonus from the engine, the RES debuff row from the element's resistance
// and, where asked, the engine's EM row (always an Electro hit).
std::vector<AnalysisCardRow> engineRows(const MyHomePageState& s, double ratio, Element element,
                                        AttackKind attackKind, int resistance, bool withEm) {
    const BaseSectionItem scalings[] = {{ratio, ScalingType::allatk}};
    auto engine = [&](AnalysisRowKind kind) { return engineRow(s, kind, scalings, {}, element, attackKind); };
    std::vector<AnalysisCardRow> rows = {
        engine(AnalysisRowKind::atk),
        engine(AnalysisRowKind::crit),
        engine(AnalysisRowKind::critD),
        engine(AnalysisRowKind::dmg),
        resDebuffRow(resistance),
    };
    if (withEm) rows.push_back(engine(AnalysisRowKind::em));
    return rows;
}

}  // namespace

AnalysisCard keqingAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("keqing", kCardWide, {{txkey("Starward Sword Last Attack DMG")}});
    card.rows = engineRows(s, s.starwardswordlastattackdmgpercent, Element::electro, AttackKind::burst,
                           s.enemyElectroresv, true);
    return card;
}

AnalysisCard fischlAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("fischl", kCardWide, {{txkey("Oz’s ATK DMG")}});
    card.rows = engineRows(s, s.ozatkdmgpercent, Element::electro, AttackKind::skill, s.enemyElectroresv, true);
    return card;
}

AnalysisCard wandererAnalysis(const MyHomePageState& s) {
    AnalysisCard card = targetCard("wanderer", kCardWide, {{txkey("Kuugo: Fushoudan 1-Hit DMG")}});
    // His skill multiplies the hit's own multiplier.
    const double ratio = s.hit1dmgpercent * s.kuugofushoudandmgpercent / 100;
    card.rows = engineRows(s, ratio, Element::anemo, AttackKind::normal, s.enemyAnemoresv, false);
    return card;
}

}  // namespace korvath
