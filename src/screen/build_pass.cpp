/*
 * Runs one calculation pass over the page state. It maps the theme number to a character key,
 * equips that character's default weapon on a switch, and copies six talent-table values into
 * their fields. It then calls the fourteen calculation steps in table order. The steps share data
 * only through the state, so the order in kBuildSteps decides which values each step sees. Each
 * talent row is looked up once and reused on later passes.
 */
#include "screen/build_pass.h"

#include <array>
#include <utility>

#include "data/character_table.h"
#include "data/talent_tables.h"
#include "equipment/weapon_stat_control.h"
#include "screen/atk_total.h"
#include "screen/attacks_generic.h"
#include "screen/attacks_steps.h"
#include "screen/base_totals.h"
#include "screen/crit_totals.h"
#include "screen/damage_bonuses.h"
#include "screen/element_bonuses_resistances.h"
#include "screen/reaction_values.h"
#include "screen/talent_multipliers.h"

namespace korvath {

namespace {

// Pairs a character key with the weapon key that weaponstatcontrol receives on a switch to that
// character.
struct DefaultWeapon {
    std::string_view character;
    std::string_view weapon;
};

// In the order the switch step tests them; the custom character "diy" has none.
constexpr std::array<DefaultWeapon, 23> kDefaultWeapons = {{
    {"ganyu", "amos"},
    {"ayaka", "mistsplitterreforged"},
    {"yoimiya", "thunderingpulse"},
    {"raiden", "engulfinglightning"},
    {"hutao", "homa"},
    {"eula", "brokenpines"},
    {"itto", "redhorn"},
    {"xiao", "primordialjadewingedspear"},
    {"zhongli", "homa"},
    {"yae", "kagura"},
    {"ayato", "haran"},
    {"xingqiu", "sacrificial"},
    {"xiangling", "catch"},
    {"yelan", "aqua"},
    {"tartaglia", "polarstar"},
    {"kokomi", "moonglow"},
    {"tighnari", "hunter"},
    {"nilou", "khaj"},
    {"cyno", "scarletsand"},
    {"nahida", "atfd"},
    {"keqing", "mistsplitterreforged"},
    {"fischl", "skywardharp"},
    {"wanderer", "tulaytullah"},
}};

// HP runs before EM and crit, because their khaj and Nilou terms read allHP; moving a step changes
// which values the steps after it read.
constexpr std::array<BuildStep, 14> kBuildSteps = {{
    {"enemy defence reduction", computeEnemyDefence},
    {"energy recharge", computeEnergyRecharge},
    {"HP", computeHP},
    {"DEF", computeDEF},
    {"elemental mastery", computeEM},
    {"ATK", computeATK},
    {"crit rate and crit damage", computeCrit},
    {"damage bonuses by attack kind, shield and healing", computeDamageBonuses},
    {"element bonuses and enemy resistances", computeElementBonusesAndResistances},
    {"talent multipliers", computeTalentMultipliers},
    {"reaction values", computeReactionValues},
    {"generic attack chain", computeGenericAttackChain},
    {"stored attacks of the current character", computeCharacterAttacks},
    {"combo totals and weapon procs", computeComboTotalsAndWeaponProcs},
}};

// A talent-table row that the pass reads every time; found once.
struct BuffRow {
    // Null when the character has no row with that key, in which case readInto does nothing.
    const TalentRow* row;
    explicit BuffRow(std::string_view character, std::string_view key)
        : row(findTalentRow(character, key)) {}
    // The value at a talent level, converted to V, into out; out is kept when there is none.
    template <class V>
    void readInto(int level, V& out) const {
        if (row == nullptr) return;
        // at gives null for a level without a value, and out then keeps its previous value; a
        // found value is converted to the field's type.
        if (const double* v = row->at(level)) out = static_cast<V>(*v);
    }
};

}  // namespace

std::optional<std::string_view> defaultWeaponOf(std::string_view character) {
    // A linear search in which the first row for a character wins.
    for (const DefaultWeapon& d : kDefaultWeapons)
        if (d.character == character) return d.weapon;
    return std::nullopt;
}

std::span<const BuildStep> buildSteps() { return kBuildSteps; }

void resolveCharacter(MyHomePageState& s, int themeNumber) {
    // A number that maps to no character leaves character unchanged.
    if (const auto key = characterindextable(themeNumber)) s.character = std::string(*key);
}

void applyDefaultWeapon(MyHomePageState& s) {
    // The weapon is equipped only on a real switch. With manualset on, the equip is skipped, but
    // lastcharacter is still updated, so the following pass does not equip it either.
    if (const auto weapon = defaultWeaponOf(s.character); weapon && s.lastcharacter != s.character) {
        if (!s.manualset) weaponstatcontrol(s, std::string(*weapon));
        s.lastcharacter = s.character;
    }
    // manualset is cleared on every pass, so it protects a single pass only.
    s.manualset = false;
}

void applyTalentBuffs(MyHomePageState& s) {
    // These rows are function-local statics, so each row is found once, on the first call.
    static const BuffRow itto("itto", "Royal Descent:Behold, Itto the Evil DEF2ATK");
    static const BuffRow xiao("xiao", "Bane of All Evil DMG Bonus");
    static const BuffRow namisen("ayato", "Namisen DMG Bonus");
    static const BuffRow suiyuu("ayato", "Suiyuu NormalATK DMG Bonus");
    static const BuffRow transcendence("raiden", "transcendencebuff");
    static const BuffRow icetide("eula", "Icetide RES Decrease");

    itto.readInto(s.eburstlv, s.royaldescentbeholdittotheevildef2atkpercent);
    xiao.readInto(s.eburstlv, s.baneofallevilbonusdmgpercent);
    namisen.readInto(s.eskilllv, s.namisendmgbonuspercent);
    suiyuu.readInto(s.eburstlv, s.suiyuunormalatkdmgbonuspercent);
    // These two values are read only for their own character.
    if (s.character == "raiden") transcendence.readInto(s.eskilllv, s.transcendenceburstbuff);
    if (s.character == "eula") icetide.readInto(s.eskilllv, s.icetideresdecreasepercent);
}

void runBuildPass(MyHomePageState& s, int themeNumber) {
    resolveCharacter(s, themeNumber);
    applyDefaultWeapon(s);
    applyTalentBuffs(s);
    // Steps with a null run are skipped.
    for (const BuildStep& step : kBuildSteps)
        if (step.run != nullptr) step.run(s);
}

}  // namespace korvath
