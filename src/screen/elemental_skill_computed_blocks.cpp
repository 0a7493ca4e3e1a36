// The skill blocks of the characters whose bars compute their values at every redraw: their
// skill damage definitions (scaling terms, extra bonus percents, element, kind) in full.
#include <algorithm>
#include <array>

#include "screen/custom_character_bars.h"
#include "screen/elemental_skill_blocks.h"

namespace korvath {

using S = MyHomePageState;

namespace {

// Short names for the three stats a scaling term can read.
constexpr ScalingType kAtk = ScalingType::allatk;
constexpr ScalingType kHP = ScalingType::allHP;
constexpr ScalingType kEM = ScalingType::allEM;

// Every bar built here starts with kind "skill"; the Kuugo, Toufukai and wind arrow bars overwrite
// b.kind after the call.
ComputedBar skillBar(BarLabel label, std::vector<BaseSectionItem> scalings, Element element) {
    return computedBar(AttackKind::skill, std::move(label), std::move(scalings), element);
}

// The usual skill bar: key · ":(" · M · ending over one term M of the stat.
ComputedBarFn multiplierBar(const char* key, PercentField multiplier, Element element, ScalingType stat = kAtk,
                            std::string ending = "%)") {
    return multiplierComputedBar(AttackKind::skill, key, multiplier, element, stat, std::move(ending));
}

// A bar of one fixed "allatk" term whose label never changes.
ComputedBarFn fixedAtkBar(BarLabel label, double ratio, Element element) {
    // The label is moved into the closure once and copied into each bar the closure builds.
    return [label = std::move(label), ratio, element](const S&) { return skillBar(label, {{ratio, kAtk}}, element); };
}

// Xiao's single bar prints its multiplier with two decimals and scales one ATK term by it.
std::vector<PanelItem> xiao() {
    return {item(ComputedBarFn([](const S& s) {
        BarLabel l;
        l.key(txkey("Lemniscatic Wind Cycling DMG")).text(":(").twoDecimals(s.lemniscaticwindcyclingdmgpercent).text("%)");
        return skillBar(l, {{s.lemniscaticwindcyclingdmgpercent, kAtk}}, Element::anemo);
    }))};
}

// Every Nilou skill bar scales with HP and ends its label with "%HP)".
std::vector<PanelItem> nilou() {
    const auto hpBar = [](const char* key, PercentField multiplier) {
        return multiplierBar(key, multiplier, Element::hydro, kHP, "%HP)");
    };
    const ComputedBarFn luminous = [plain = hpBar(txkey("Luminous Illusion DMG"), &S::luminousillusiondmgpercent)](
                                       const S& s) {
        ComputedBar b = plain(s);
        // extras always holds exactly one entry: 65 when nilouc1On is set, otherwise 0.
        b.extras = {s.nilouc1On ? 65.0 : 0.0};
        return b;
    };
    return {item(hpBar(txkey("Dance of Haftkarsvar DMG"), &S::danceofhaftkarsvardmgpercent)), spacer(),
            item(hpBar(txkey("Sword Dance 1Hit DMG"), &S::sworddancehit1dmgpercent)), spacer(),
            item(hpBar(txkey("Whirling Steps 1Hit DMG"), &S::whirlingstepshit1dmgpercent)), spacer(),
            item(hpBar(txkey("Sword Dance 2Hit DMG"), &S::sworddancehit2dmgpercent)), spacer(),
            item(hpBar(txkey("Whirling Steps 2Hit DMG"), &S::whirlingstepshit2dmgpercent)), spacer(),
            item(luminous), spacer(),
            item(hpBar(txkey("Water Wheel DMG"), &S::waterwheeldmgpercent)), spacer()};
}

std::vector<PanelItem> cyno() {
    const ComputedBarFn mortuary = [plain = multiplierBar(txkey("Mortuary Rite DMG"), &S::mortuaryritedmgpercent,
                                                          Element::electro)](const S& s) {
        ComputedBar b = plain(s);
        // Feather fall adds a 35 extra bonus percent to Mortuary Rite; otherwise the single extra
        // is 0.
        b.extras = {s.cynofeatherfallOn ? 35.0 : 0.0};
        return b;
    };
    const ComputedBarFn bolt = [](const S& s) {
        BarLabel l;
        l.key(txkey("Duststalker Bolt DMG")).text(":(100%)");
        ComputedBar b = skillBar(l, {{100, kAtk}}, Element::electro);
        // With authority on, a 250 % EM term is added to the 100 % ATK term, although the label
        // still reads only "(100%)".
        if (s.cynoauthorityOn) b.scalings.emplace_back(250, kEM);
        return b;
    };
    // Exactly one of Chasmic Soulfarer and Mortuary Rite is shown, chosen by cynosacredriteOn. The
    // bolt appears only with feather fall, preceded by its own spacer.
    return {unless(&S::cynosacredriteOn, item(multiplierBar(txkey("Secret Rite: Chasmic Soulfarer DMG"),
                                                             &S::chasmicsoulfarerdmgpercent, Element::electro))),
            when(&S::cynosacredriteOn, item(mortuary)), when(&S::cynofeatherfallOn, column({spacer(), item(bolt)})),
            spacer()};
}

std::vector<PanelItem> nahida() {
    // Two scaling terms, the ATK percent and the EM percent, with the extra bonuses and crit rate
    // computed by the two functions at the end of this file.
    const ComputedBarFn triKarma = [](const S& s) {
        BarLabel l;
        l.key(txkey("Tri-Karma Purification DMG")).text(":(").shortest(s.trikarmapurificationatkdmgpercent);
        l.text("%ATK+").shortest(s.trikarmapurificationemdmgpercent).text("%EM)");
        ComputedBar b = skillBar(
            l, {{s.trikarmapurificationatkdmgpercent, kAtk}, {s.trikarmapurificationemdmgpercent, kEM}}, Element::dendro);
        b.extras = triKarmaExtras(s);
        b.alonebonusCR = triKarmaCritRate(s);
        return b;
    };
    // Karmic Oblivion has fixed terms of 200 % ATK and 400 % EM. It takes the same extras and crit
    // rate as Tri-Karma and is shown only with nahidac6On.
    const ComputedBarFn oblivion = [](const S& s) {
        BarLabel l;
        l.key(txkey("Tri-Karma Purification: Karmic Oblivion DMG")).text(":(200%ATK+400%EM)");
        ComputedBar b = skillBar(l, {{200, kAtk}, {400, kEM}}, Element::dendro);
        b.extras = triKarmaExtras(s);
        b.alonebonusCR = triKarmaCritRate(s);
        return b;
    };
    return {item(multiplierBar(txkey("All Schemes to Know Press DMG"), &S::allschemestoknowpressdmgpercent,
                               Element::dendro)),
            spacer(),
            item(multiplierBar(txkey("All Schemes to Know Hold DMG"), &S::allschemestoknowholddmgpercent,
                               Element::dendro)),
            spacer(),
            item(triKarma),
            spacer(),
            when(&S::nahidac6On, column({item(oblivion), spacer()}))};
}

std::vector<PanelItem> keqing() {
    BarLabel aoe;
    // The AoE hit is a fixed 50 % ATK bar, shown only while keqingc1On is set.
    aoe.key(txkey("AoE Electro DMG")).text(":(50%)");
    return {item(multiplierBar(txkey("Lightning Stiletto DMG"), &S::lightningstilettodmgpercent, Element::electro)),
            spacer(),
            item(multiplierBar(txkey("Stellar Restoration Slashing DMG"), &S::stellarrestorationslashingdmgpercent,
                               Element::electro)),
            spacer(),
            item(multiplierBar(txkey("Thunderclap Slash DMG"), &S::thunderclapslashdmgpercent, Element::electro)),
            spacer(),
            when(&S::keqingc1On, item(fixedAtkBar(aoe, 50, Element::electro)))};
}

std::vector<PanelItem> fischl() {
    // The label quotes the plain multiplier; the second constellation adds 200 % of ATK.
    const ComputedBarFn summoning = [plain = multiplierBar(txkey("Oz’s Summoning DMG"), &S::ozsummoningdmgpercent,
                                                           Element::electro)](const S& s) {
        ComputedBar b = plain(s);
        // scalings[0] is the single term multiplierBar builds. Its ratio becomes the multiplier
        // plus 200, for example 100 + 200 = 300, while the label still shows the plain multiplier.
        if (s.fischlc2On) b.scalings[0].ratio = s.ozsummoningdmgpercent + 200;
        return b;
    };
    const ComputedBarFn predator = [](const S& s) {
        BarLabel l;
        l.key(txkey("Stellar Predator DMG")).text(":(152.7%").key(txkey("Charged Aim Shoot Damage")).text(")");
        // The ratio is the charged aim percent times 152.7 / 100. For example, a 100 % aim gives
        // 152.7 % ATK.
        return skillBar(l, {{s.fischlcaimdmgpercent * 152.7 / 100, kAtk}}, Element::electro);
    };
    BarLabel hex, joint;
    hex.key(txkey("Undone Be Thy Sinful Hex DMG")).text(":(80%)");
    joint.key(txkey("Oz’s Joint attack DMG")).text(":(30%)");
    return {item(multiplierBar(txkey("Oz’s ATK DMG"), &S::ozatkdmgpercent, Element::electro)),
            spacer(),
            item(summoning),
            spacer(),
            when(&S::fischlstellarpredatorOn, column({item(predator), spacer()})),
            when(&S::fischlsinfulhexOn, column({item(fixedAtkBar(hex, 80, Element::electro)), spacer()})),
            when(&S::fischlc6On, column({item(fixedAtkBar(joint, 30, Element::electro)), spacer()}))};
}

// Kuugo: Fushoudan, hit N of the normal attacks under the skill: the hit's multiplier times the
// skill's percent K, and for the additional hits 40 % of that (kind "normal").
struct KuugoHit {
    const char* key;
    // The hit's display name, used after the percent in the label.
    const char* hitKey;  // the normal hit's name, or "Base Damage" for the additional hits
    PercentField hitMultiplier;
    bool additional;
    bool twice;  // hit 3 comes twice: "×2)"
};

ComputedBarFn kuugoBar(const KuugoHit& h) {
    return [h](const S& s) {
        BarLabel l;
        if (h.additional)
            l.key(h.key).text(":(40%").key(h.hitKey).text(")");
        else
            l.key(h.key).text(":(").shortest(s.kuugofushoudandmgpercent).text("%").key(h.hitKey).text(h.twice ? "×2)" : ")");
        // ratio = hit multiplier × K / 100; for example, 50 × 60 / 100 = 30. An additional hit
        // then takes 40 % of that, which is 12.
        double ratio = s.*h.hitMultiplier * s.kuugofushoudandmgpercent / 100;
        if (h.additional) ratio = ratio * 0.4;
        ComputedBar b = skillBar(l, {{ratio, kAtk}}, Element::anemo);
        // The kind is switched to normal so the bar takes the normal-attack bonus instead of the
        // skill bonus.
        b.kind = AttackKind::normal;
        return b;
    };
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
    std::vector<PanelItem> items{
        item(multiplierBar(txkey("Hanega: Song of the Wind DMG"), &S::hanegasongofthewinddmgpercent, Element::anemo)),
        spacer()};
    // Each main Kuugo hit is followed by a spacer. The three additional hits go into one column
    // that is shown only with wandererc6On.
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
    items.push_back(item(ComputedBarFn([](const S& s) {
        BarLabel l;
        l.key(txkey("Kuugo: Toufukai DMG")).text(":(").shortest(s.kuugotoufukaidmgpercent).text("%");
        l.key(txkey("Charged Attack Damage")).text(")");
        // The Toufukai ratio is the charged attack percent times the Toufukai percent / 100, and
        // the kind is set to charged.
        ComputedBar b =
            skillBar(l, {{s.chargedattackdmgpercent * s.kuugotoufukaidmgpercent / 100, kAtk}}, Element::anemo);
        b.kind = AttackKind::charged;
        return b;
    })));
    items.push_back(spacer());
    // One wind arrow (the label counts four); kind "other" takes no attack-kind bonus.
    items.push_back(when(&S::wanderergalesOn, item(ComputedBarFn([](const S& s) {
                             BarLabel l;
                             l.key(txkey("Wind arrow DMG")).text(s.wandererc1On ? ":(60% ×4)" : ":(35% ×4)");
                             ComputedBar b = skillBar(l, {{s.wandererc1On ? 60.0 : 35.0, kAtk}}, Element::anemo);
                             b.kind = AttackKind::other;
                             return b;
                         }))));
    return items;
}

// The custom character's skill tile is built from manualelementalskill with the "Elemental Skill
// Damage" title and the skill kind.
std::vector<PanelItem> diy() {
    return {tileOf(customCharacterTile(&S::manualelementalskill, txkey("Elemental Skill Damage"), AttackKind::skill))};
}

// Searched after the stored skill blocks, so a key here is used only if the stored table has no
// block for it.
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

// The Illusory Heart entry comes first, and only for exactly one or two Pyro members; zero or
// three or more add none. The EM entry is 0.1 per point above 200, for example 600 EM gives 40,
// capped at 80 from 1000 EM. The result is empty when neither entry applies.
std::vector<double> triKarmaExtras(const S& s) {
    std::vector<double> extras;
    if (s.nahidaillusoryheartOn) {
        if (s.nahidapyrocount == 1) extras.push_back(s.illusoryheart1pyrobonusdmgpercent);
        if (s.nahidapyrocount == 2) extras.push_back(s.illusoryheart2pyrobonusdmgpercent);
    }
    if (s.allEM > 200) extras.push_back(std::min((s.allEM - 200) * 0.1, 80.0));
    return extras;
}

// The crit rate is 0.03 per EM point above 200, for example 600 EM gives 12, capped at 24 from
// 1000 EM; at 200 EM or below it is 0.
double triKarmaCritRate(const S& s) { return s.allEM > 200 ? std::min((s.allEM - 200) * 0.03, 24.0) : 0.0; }

// Like the burst tables, the span views a constexpr array that lives for the whole run.
std::span<const CharacterBlock> computedSkillBlocks() { return kBlocks; }

}  // namespace korvath
