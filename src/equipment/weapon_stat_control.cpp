#include "equipment/weapon_stat_control.h"

#include "data/weapon_catalogue.h"

namespace korvath {

namespace {

template <class T>
std::map<int, T> tableOf(const WeaponRow<T>& row) {
    std::map<int, T> table;
    for (int i = 0; i < kWeaponLevelCount; ++i) table.emplace(weaponlevels[i], row[i]);
    return table;
}

DoubleTable* percentTableOf(MyHomePageState& s, WeaponSecondaryKind kind) {
    switch (kind) {
        case WeaponSecondaryKind::AtkPercent: return &s.weaponatkpercentbylevel;
        case WeaponSecondaryKind::DefPercent: return &s.weapondefpercentbylevel;
        case WeaponSecondaryKind::EnergyRecharge: return &s.weaponERpercentbylevel;
        case WeaponSecondaryKind::PhysicalDMG: return &s.weaponPhysicalDMGpercentbylevel;
        case WeaponSecondaryKind::HPPercent: return &s.weaponHPpercentbylevel;
        case WeaponSecondaryKind::CritRate: return &s.weaponCRbylevel;
        case WeaponSecondaryKind::CritDMG: return &s.weaponCDbylevel;
        case WeaponSecondaryKind::ElementalMastery:
        case WeaponSecondaryKind::None: break;
    }
    return nullptr;
}

}  // namespace

void weaponstatcontrol(MyHomePageState& s, const std::string& key) {
    s.weapon = key;

    // Base ATK 0 at every weapon level until the catalogue says otherwise.
    IntTable zeroatk;
    for (int level : weaponlevels) zeroatk.emplace(level, 0);
    s.weaponatkbylevel = std::move(zeroatk);

    // Every secondary table empty; the Dendro table is never written after construction.
    s.weaponatkpercentbylevel = DoubleTable{};
    s.weapondefpercentbylevel = DoubleTable{};
    s.weaponERpercentbylevel = DoubleTable{};
    s.weaponPhysicalDMGpercentbylevel = DoubleTable{};
    s.weaponPyroDMGpercentbylevel = DoubleTable{};
    s.weaponHydroDMGpercentbylevel = DoubleTable{};
    s.weaponCryoDMGpercentbylevel = DoubleTable{};
    s.weaponElectroDMGpercentbylevel = DoubleTable{};
    s.weaponAnemoDMGpercentbylevel = DoubleTable{};
    s.weaponGeoDMGpercentbylevel = DoubleTable{};
    s.weaponHPpercentbylevel = DoubleTable{};
    s.weaponEMbylevel = IntTable{};
    s.weaponCRbylevel = DoubleTable{};
    s.weaponCDbylevel = DoubleTable{};

    // The screen only refreshes a weapon stat whose table has a row at the weapon level, so
    // a stat the new weapon lacks must start from zero here.
    s.weaponHPpercent = 0.0;
    s.weaponHPpercentstat = 0.0;
    s.weaponatkpercent = 0.0;
    s.weaponatkpercentstat = 0.0;
    s.weapondefpercent = 0.0;
    s.weapondefpercentstat = 0.0;
    s.weaponERpercent = 0.0;
    s.weaponCR = 0.0;
    s.weaponCD = 0.0;
    s.weaponPhysicalDMGpercent = 0.0;
    s.weaponPyroDMGpercent = 0.0;
    s.weaponHydroDMGpercent = 0.0;
    s.weaponCryoDMGpercent = 0.0;
    s.weaponElectroDMGpercent = 0.0;
    s.weaponAnemoDMGpercent = 0.0;
    s.weaponGeoDMGpercent = 0.0;
    s.weaponEM = 0;

    // Passive switches: the chosen weapon's get their value on choice, all others go off.
    for (const auto& sw : weaponpassiveswitches) {
        bool& value = s.*(sw.member);
        if (sw.weapon != key) {
            value = false;
        } else if (sw.onchoice == SwitchOnChoice::On) {
            value = true;
        } else if (sw.onchoice == SwitchOnChoice::Off) {
            value = false;
        }  // Unchanged: keeps what it had
    }
    if (key == "khaj") s.khajstack = 3;

    // The stats of a real weapon; a "Custom" entry and an unknown key have none.
    const WeaponEntry* entry = findWeapon(key);
    if (entry == nullptr || entry->isCustom()) return;
    s.weaponatkbylevel = tableOf(*entry->baseatk);
    if (entry->secondary == WeaponSecondaryKind::ElementalMastery) {
        s.weaponEMbylevel = tableOf(*entry->secondaryEMrow);
    } else if (DoubleTable* table = percentTableOf(s, entry->secondary)) {
        *table = tableOf(*entry->secondaryrow);
    }
}

}  // namespace korvath
