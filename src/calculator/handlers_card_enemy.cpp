// Handlers of the character card (level, talent levels, constellation), the weapon's level and
// refinement, the five artifact cards and the enemy panels.
//
// The level sliders store table keys: a slider stops at `steps` evenly spaced positions and the
// handler cuts the position toward zero, so the character level stops store 1, 10, 20, ... 90
// (not 11, 21, ...), the weapon level stops 1, 5, 10, ... 90 and the artifact level stops
// 1, 4, 8, 12, 16, 20.
#include <array>
#include <iostream>

#include "calculator/handler_tables.h"
#include "data/enemy_table.h"

namespace korvath {

using S = MyHomePageState;

namespace {

constexpr std::array<ListItem, 5> kSandsItems{{
    {1, "HP", "%"},
    {2, "ATK", "%"},
    {3, "DEF", "%"},
    {4, "Elemental Mastery", ""},
    {5, "Energy Recharge", "%"},
}};

constexpr std::array<ListItem, 12> kGobletItems{{
    {1, "HP", "%"},
    {2, "ATK", "%"},
    {3, "DEF", "%"},
    {4, "Elemental Mastery", ""},
    {5, "Physical Damage", "%"},
    {6, "Pyro Damage", "%"},
    {7, "Hydro Damage", "%"},
    {8, "Cryo Damage", "%"},
    {9, "Electro Damage", "%"},
    {10, "Anemo Damage", "%"},
    {11, "Geo Damage", "%"},
    {12, "Dendro Damage", "%"},
}};

constexpr std::array<ListItem, 7> kCircletItems{{
    {1, "HP", "%"},
    {2, "ATK", "%"},
    {3, "DEF", "%"},
    {4, "Elemental Mastery", ""},
    {5, "Critical Rate", "%"},
    {6, "Critical Damage", "%"},
    {7, "Healing Bonus", "%"},
}};

std::span<const ListItem> sandsItems() { return kSandsItems; }
std::span<const ListItem> gobletItems() { return kGobletItems; }
std::span<const ListItem> circletItems() { return kCircletItems; }

// Every enemy of the enemy table, in table order: its key and its English name (a translation key).
std::span<const ListItem> enemyItems() {
    static const auto items = [] {
        std::array<ListItem, kEnemyTypeCount> out{};
        for (std::size_t i = 0; i < enemytypetable.size(); ++i)
            out[i] = ListItem{enemytypetable[i].id, enemytypetable[i].name, {}};
        return out;
    }();
    return items;
}

constexpr HandlerRow cardTapped() {
    HandlerRow r;
    r.name = "onArtifactCardTapped";
    r.kind = HandlerKind::Inert;  // writes nothing and asks for no redraw
    r.thenStep = [](S&, const HandlerArg&) { std::clog << "Card tapped." << std::endl; };
    return r;
}

constexpr std::array kRows{
    // Character card.
    slider("onLevelChanged", &S::level, 1, 90, 9),
    slider("onNormalatklvChanged", &S::normalatklv, 1, 15, 14),
    slider("onEskilllvChanged", &S::eskilllv, 1, 15, 14),
    slider("onEburstlvChanged", &S::eburstlv, 1, 15, 14),
    slider("onConsChanged", &S::cons, 0, 6, 6),
    // Weapon.
    slider("onWeaponlvChanged", &S::weaponlv, 1, 90, 18),
    slider("onWeaponrefChanged", &S::weaponref, 1, 5, 4),
    // Artifact cards.
    slider("onFstarChanged", &S::fstar, 4, 5, 1),
    slider("onFlvChanged", &S::flv, 1, 20, 5),
    slider("onPstarChanged", &S::pstar, 4, 5, 1),
    slider("onPlvChanged", &S::plv, 1, 20, 5),
    slider("onSstarChanged", &S::sstar, 4, 5, 1),
    slider("onSlvChanged", &S::slv, 1, 20, 5),
    list("onArtifact3mainstatcatSelected", &S::artifact3mainstatcat, 1, 5).withItems(sandsItems),
    slider("onGstarChanged", &S::gstar, 4, 5, 1),
    slider("onGlvChanged", &S::glv, 1, 20, 5),
    list("onArtifact4mainstatcatSelected", &S::artifact4mainstatcat, 1, 12).withItems(gobletItems),
    slider("onCstarChanged", &S::cstar, 4, 5, 1),
    slider("onClvChanged", &S::clv, 1, 20, 5),
    list("onArtifact5mainstatcatSelected", &S::artifact5mainstatcat, 1, 7).withItems(circletItems),
    cardTapped(),
    // Enemy panels: the type, then the continuous level and defence-reduction sliders.
    list("onEnemytypeSelected", &S::enemytype, 1, kEnemyTypeCount).withItems(enemyItems),
    slider("onEnemylvChanged", &S::enemylv, 1, 100, 0),
    slider("onEnemydefinputChanged", &S::enemydefinput, 0, 100, 0),
};

}  // namespace

std::span<const HandlerRow> cardEnemyHandlerRows() { return kRows; }

}  // namespace korvath
