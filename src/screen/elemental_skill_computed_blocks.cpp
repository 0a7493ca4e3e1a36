// The skill blocks of the characters whose bars compute their values at every redraw: their
// skill damage definitions (scaling terms, extra bonus percents, element, kind) in full.
#include <algorithm>
#include <array>

#include "screen/custom_element_tile.h"
#include "screen/elemental_skill_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

constexpr ScalingType kAtk = ScalingType::allatk;
constexpr ScalingType kEM = ScalingType::allEM;

ComputedBar bar(LabelFn label, HitFn hit, Element element, AttackKind kind = AttackKind::skill) {
    ComputedBar b;
    b.label = std::move(label);
    b.hit = std::move(hit);
    b.element = element;
    b.kind = kind;
    return b;
}

// The usual skill bar: key · ":(" · M · "%)" over one "allatk" term M.
ComputedBar atkBar(const char* key, double S::*multiplier, Element element) {
    return bar(standardLabel(key, multiplier), atkHit(multiplier), element);
}

std::vector<PanelItem> xiao() {
    return {item(bar(
        [](const S& s) {
            return BarLabel{tr(txkey("Lemniscatic Wind Cycling DMG")), lit(":("),
                            rounded(s.lemniscaticwindcyclingdmgpercent, 2), lit("%)")};
        },
        atkHit(&S::lemniscaticwindcyclingdmgpercent), Element::anemo))};
}

std::vector<PanelItem> nilou() {
    const auto hpBar = [](const char* key, double S::*multiplier) {
        return bar(standardLabel(key, multiplier, "%HP)"), hpHit(multiplier), Element::hydro);
    };
    ComputedBar luminous = hpBar(txkey("Luminous Illusion DMG"), &S::luminousillusiondmgpercent);
    luminous.hit = [](const S& s) {
        return ComputedHit{{BaseSectionItem(s.luminousillusiondmgpercent, ScalingType::allHP)},
                           {s.nilouc1On ? 65.0 : 0.0}, 0.0};
    };
    return {item(hpBar(txkey("Dance of Haftkarsvar DMG"), &S::danceofhaftkarsvardmgpercent)), spacer(),
            item(hpBar(txkey("Sword Dance 1Hit DMG"), &S::sworddancehit1dmgpercent)), spacer(),
            item(hpBar(txkey("Whirling Steps 1Hit DMG"), &S::whirlingstepshit1dmgpercent)), spacer(),
            item(hpBar(txkey("Sword Dance 2Hit DMG"), &S::sworddancehit2dmgpercent)), spacer(),
            item(hpBar(txkey("Whirling Steps 2Hit DMG"), &S::whirlingstepshit2dmgpercent)), spacer(),
            item(std::move(luminous)), spacer(),
            item(hpBar(txkey("Water Wheel DMG"), &S::waterwheeldmgpercent)), spacer()};
}

std::vector<PanelItem> cyno() {
    ComputedBar mortuary = atkBar(txkey("Mortuary Rite DMG"), &S::mortuaryritedmgpercent, Element::electro);
    mortuary.hit = [](const S& s) {
        return ComputedHit{{BaseSectionItem(s.mortuaryritedmgpercent, kAtk)}, {s.cynofeatherfallOn ? 35.0 : 0.0}, 0.0};
    };
    ComputedBar bolt = bar(fixedLabel({tr(txkey("Duststalker Bolt DMG")), lit(":(100%)")}),
                           [](const S& s) {
                               ComputedHit h{{BaseSectionItem(100, kAtk)}, {}, 0.0};
                               if (s.cynoauthorityOn) h.scalings.emplace_back(250, kEM);
                               return h;
                           },
                           Element::electro);
    return {unless(&S::cynosacredriteOn, item(atkBar(txkey("Secret Rite: Chasmic Soulfarer DMG"),
                                                     &S::chasmicsoulfarerdmgpercent, Element::electro))),
            when(&S::cynosacredriteOn, item(std::move(mortuary))),
            when(&S::cynofeatherfallOn, column({spacer(), item(std::move(bolt))})), spacer()};
}

std::vector<PanelItem> nahida() {
    ComputedBar triKarma = bar(
        [](const S& s) {
            return BarLabel{tr(txkey("Tri-Karma Purification DMG")), lit(":("),
                            num(s.trikarmapurificationatkdmgpercent), lit("%ATK+"),
                            num(s.trikarmapurificationemdmgpercent), lit("%EM)")};
        },
        [](const S& s) {
            return ComputedHit{{BaseSectionItem(s.trikarmapurificationatkdmgpercent, kAtk),
                                BaseSectionItem(s.trikarmapurificationemdmgpercent, kEM)},
                               triKarmaExtras(s), triKarmaCritRate(s)};
        },
        Element::dendro);
    ComputedBar oblivion = bar(
        fixedLabel({tr(txkey("Tri-Karma Purification: Karmic Oblivion DMG")), lit(":(200%ATK+400%EM)")}),
        [](const S& s) {
            return ComputedHit{{BaseSectionItem(200, kAtk), BaseSectionItem(400, kEM)}, triKarmaExtras(s),
                               triKarmaCritRate(s)};
        },
        Element::dendro);
    return {item(atkBar(txkey("All Schemes to Know Press DMG"), &S::allschemestoknowpressdmgpercent, Element::dendro)),
            spacer(),
            item(atkBar(txkey("All Schemes to Know Hold DMG"), &S::allschemestoknowholddmgpercent, Element::dendro)),
            spacer(),
            item(std::move(triKarma)),
            spacer(),
            when(&S::nahidac6On, column({item(std::move(oblivion)), spacer()}))};
}

std::vector<PanelItem> keqing() {
    return {item(atkBar(txkey("Lightning Stiletto DMG"), &S::lightningstilettodmgpercent, Element::electro)),
            spacer(),
            item(atkBar(txkey("Stellar Restoration Slashing DMG"), &S::stellarrestorationslashingdmgpercent,
                        Element::electro)),
            spacer(),
            item(atkBar(txkey("Thunderclap Slash DMG"), &S::thunderclapslashdmgpercent, Element::electro)),
            spacer(),
            when(&S::keqingc1On, item(bar(fixedLabel({tr(txkey("AoE Electro DMG")), lit(":(50%)")}),
                                          fixedHit({{BaseSectionItem(50, kAtk)}, {}, 0.0}), Element::electro)))};
}

// A bar of one fixed "allatk" term whose label quotes it, in a column with a spacer after it.
PanelItem fixedAtkColumn(BarLabel label, double ratio, Element element) {
    return column({item(bar(fixedLabel(std::move(label)), fixedHit({{BaseSectionItem(ratio, kAtk)}, {}, 0.0}),
                            element)),
                   spacer()});
}

std::vector<PanelItem> fischl() {
    ComputedBar summoning = atkBar(txkey("Oz’s Summoning DMG"), &S::ozsummoningdmgpercent, Element::electro);
    summoning.hit = [](const S& s) {
        const double ratio = s.fischlc2On ? s.ozsummoningdmgpercent + 200 : s.ozsummoningdmgpercent;
        return ComputedHit{{BaseSectionItem(ratio, kAtk)}, {}, 0.0};
    };
    ComputedBar predator = bar(
        fixedLabel({tr(txkey("Stellar Predator DMG")), lit(":(152.7%"), tr(txkey("Charged Aim Shoot Damage")),
                    lit(")")}),
        [](const S& s) {
            return ComputedHit{{BaseSectionItem(s.fischlcaimdmgpercent * 152.7 / 100, kAtk)}, {}, 0.0};
        },
        Element::electro);
    return {item(atkBar(txkey("Oz’s ATK DMG"), &S::ozatkdmgpercent, Element::electro)),
            spacer(),
            item(std::move(summoning)),
            spacer(),
            when(&S::fischlstellarpredatorOn, column({item(std::move(predator)), spacer()})),
            when(&S::fischlsinfulhexOn,
                 fixedAtkColumn({tr(txkey("Undone Be Thy Sinful Hex DMG")), lit(":(80%)")}, 80, Element::electro)),
            when(&S::fischlc6On,
                 fixedAtkColumn({tr(txkey("Oz’s Joint attack DMG")), lit(":(30%)")}, 30, Element::electro))};
}

// Kuugo: Fushoudan, hit N of the normal attack string under the skill: the hit's multiplier
// times the skill's percent K, and for the additional hits 40 % of that.
struct KuugoHit {
    const char* key;
    const char* hitKey;  // the normal hit's name, or "Base Damage" for the additional hits
    double S::*hitMultiplier;
    bool additional;
    bool twice;  // hit 3 comes twice: "×2)"
};

ComputedBar kuugoBar(const KuugoHit& h) {
    LabelFn label = [h](const S& s) {
        if (h.additional) return BarLabel{tr(h.key), lit(":(40%"), tr(h.hitKey), lit(")")};
        return BarLabel{tr(h.key), lit(":("), num(s.kuugofushoudandmgpercent), lit("%"), tr(h.hitKey),
                        lit(h.twice ? "×2)" : ")")};
    };
    HitFn hit = [h](const S& s) {
        double ratio = s.*h.hitMultiplier * s.kuugofushoudandmgpercent / 100;
        if (h.additional) ratio = ratio * 0.4;
        return ComputedHit{{BaseSectionItem(ratio, kAtk)}, {}, 0.0};
    };
    return bar(std::move(label), std::move(hit), Element::anemo, AttackKind::normal);
}

std::vector<PanelItem> wanderer() {
    const KuugoHit hits[] = {
        {txkey("Kuugo: Fushoudan 1-Hit DMG"), txkey("1-Hit Damage"), &S::hit1dmgpercent, false, false},
        {txkey("Kuugo: Fushoudan 2-Hit DMG"), txkey("2-Hit Damage"), &S::hit2dmgpercent, false, false},
        {txkey("Kuugo: Fushoudan 3-Hit DMG"), txkey("3-Hit Damage"), &S::hit3dmgpercent, false, true},
    };
    const KuugoHit additional[] = {
        {txkey("Kuugo: Fushoudan 1-Hit additional DMG"), txkey("Base Damage"), &S::hit1dmgpercent, true, false},
        {txkey("Kuugo: Fushoudan 2-Hit additional DMG"), txkey("Base Damage"), &S::hit2dmgpercent, true, false},
        {txkey("Kuugo: Fushoudan 3-Hit additional DMG"), txkey("Base Damage"), &S::hit3dmgpercent, true, false},
    };
    std::vector<PanelItem> items{item(atkBar(txkey("Hanega: Song of the Wind DMG"), &S::hanegasongofthewinddmgpercent,
                                             Element::anemo)),
                                 spacer()};
    for (const KuugoHit& h : hits) {
        items.push_back(item(kuugoBar(h)));
        items.push_back(spacer());
    }
    std::vector<PanelItem> extra;
    for (const KuugoHit& h : additional) {
        extra.push_back(item(kuugoBar(h)));
        extra.push_back(spacer());
    }
    items.push_back(when(&S::wandererc6On, column(std::move(extra))));
    items.push_back(item(bar(
        [](const S& s) {
            return BarLabel{tr(txkey("Kuugo: Toufukai DMG")), lit(":("), num(s.kuugotoufukaidmgpercent), lit("%"),
                            tr(txkey("Charged Attack Damage")), lit(")")};
        },
        [](const S& s) {
            return ComputedHit{{BaseSectionItem(s.chargedattackdmgpercent * s.kuugotoufukaidmgpercent / 100, kAtk)},
                               {}, 0.0};
        },
        Element::anemo, AttackKind::charged)));
    items.push_back(spacer());
    items.push_back(when(&S::wanderergalesOn,
                         item(bar(
                             [](const S& s) {
                                 return BarLabel{tr(txkey("Wind arrow DMG")),
                                                 lit(s.wandererc1On ? ":(60% ×4)" : ":(35% ×4)")};
                             },
                             [](const S& s) {
                                 return ComputedHit{{BaseSectionItem(s.wandererc1On ? 60 : 35, kAtk)}, {}, 0.0};
                             },
                             Element::anemo, AttackKind::other))));
    return items;
}

std::vector<PanelItem> diy() {
    return {customElementTile(&S::manualelementalskill, txkey("Elemental Skill Damage"), AttackKind::skill)};
}

constexpr std::array<CharacterBlock, 8> kBlocks{{
    {"xiao", xiao},
    {"nilou", nilou},
    {"cyno", cyno},
    {"nahida", nahida},
    {"keqing", keqing},
    {"fischl", fischl},
    {"wanderer", wanderer},
    {"diy", diy},
}};

}  // namespace

std::vector<double> triKarmaExtras(const S& s) {
    std::vector<double> extras;
    if (s.nahidaillusoryheartOn) {
        if (s.nahidapyrocount == 1) extras.push_back(s.illusoryheart1pyrobonusdmgpercent);
        if (s.nahidapyrocount == 2) extras.push_back(s.illusoryheart2pyrobonusdmgpercent);
    }
    if (s.allEM > 200) extras.push_back(std::min((s.allEM - 200) * 0.1, 80.0));
    return extras;
}

double triKarmaCritRate(const S& s) { return s.allEM > 200 ? std::min((s.allEM - 200) * 0.03, 24.0) : 0.0; }

std::span<const CharacterBlock> computedSkillBlocks() { return kBlocks; }

}  // namespace korvath
