// The weapon passive switches (generated from the weapon tables): which page-state switch
// belongs to which weapon and what choosing that weapon writes into it.
#include "calculator/page_state.h"
#include "data/weapon_catalogue.h"

namespace korvath {

// The passive switches and what choosing their own weapon writes into them.
const std::array<WeaponPassiveSwitch, kWeaponPassiveSwitchCount> weaponpassiveswitches = {{
    {"amos", "amospassive1", &MyHomePageState::amospassive1, SwitchOnChoice::On, false},
    {"amos", "amospassive2", &MyHomePageState::amospassive2, SwitchOnChoice::On, false},
    {"skywardharp", "skywardharppassive1", &MyHomePageState::skywardharppassive1, SwitchOnChoice::On, false},
    {"thunderingpulse", "thunderingpulsepassive1", &MyHomePageState::thunderingpulsepassive1, SwitchOnChoice::On, false},
    {"thunderingpulse", "thunderingpulsepassive2", &MyHomePageState::thunderingpulsepassive2, SwitchOnChoice::On, true},
    {"hunter", "hunterpassive1", &MyHomePageState::hunterpassive1, SwitchOnChoice::On, true},
    {"prototypecrescent", "prototypecrescentpassive1", &MyHomePageState::prototypecrescentpassive1, SwitchOnChoice::On, true},
    {"rust", "rustpassive1", &MyHomePageState::rustpassive1, SwitchOnChoice::On, true},
    {"mistsplitterreforged", "mistsplitterreforgedpassive1", &MyHomePageState::mistsplitterreforgedpassive1, SwitchOnChoice::On, false},
    {"mistsplitterreforged", "mistsplitterreforgedpassive2", &MyHomePageState::mistsplitterreforgedpassive2, SwitchOnChoice::On, true},
    {"jadecutter", "jadecutterpassive1", &MyHomePageState::jadecutterpassive1, SwitchOnChoice::On, false},
    {"skywardblade", "skywardbladepassive1", &MyHomePageState::skywardbladepassive1, SwitchOnChoice::On, false},
    {"skywardblade", "skywardbladepassive2", &MyHomePageState::skywardbladepassive2, SwitchOnChoice::On, false},
    {"khaj", "khajpassive1", &MyHomePageState::khajpassive1, SwitchOnChoice::On, true},
    {"amenomakageuchi", "amenomakageuchipassive1", &MyHomePageState::amenomakageuchipassive1, SwitchOnChoice::On, false},
    {"blackclifflongsword", "blackclifflongswordpassive1", &MyHomePageState::blackclifflongswordpassive1, SwitchOnChoice::On, true},
    {"theblacksword", "theblackswordpassive1", &MyHomePageState::theblackswordpassive1, SwitchOnChoice::On, false},
    {"brokenpines", "brokenpinespassive1", &MyHomePageState::brokenpinespassive1, SwitchOnChoice::On, true},
    {"wolf", "wolfpassive1", &MyHomePageState::wolfpassive1, SwitchOnChoice::Unchanged, true},
    {"engulfinglightning", "engulfinglightningpassive1", &MyHomePageState::engulfinglightningpassive1, SwitchOnChoice::On, false},
    {"engulfinglightning", "engulfinglightningpassive2", &MyHomePageState::engulfinglightningpassive2, SwitchOnChoice::On, true},
    {"skywardspine", "skywardspinepassive1", &MyHomePageState::skywardspinepassive1, SwitchOnChoice::On, false},
    {"skywardspine", "skywardspinepassive2", &MyHomePageState::skywardspinepassive2, SwitchOnChoice::On, false},
    {"primordialjadewingedspear", "primordialjadewingedspearpassive1", &MyHomePageState::primordialjadewingedspearpassive1, SwitchOnChoice::On, true},
    {"primordialjadewingedspear", "primordialjadewingedspearpassive2", &MyHomePageState::primordialjadewingedspearpassive2, SwitchOnChoice::Off, true},
    {"deathmatch", "deathmatchpassive1", &MyHomePageState::deathmatchpassive1, SwitchOnChoice::On, true},
    {"deathmatch", "deathmatchpassive2", &MyHomePageState::deathmatchpassive2, SwitchOnChoice::Off, true},
    {"dragonsbane", "dragonsbanepassive1", &MyHomePageState::dragonsbanepassive1, SwitchOnChoice::On, true},
    {"magicguide", "magicguidepassive1", &MyHomePageState::magicguidepassive1, SwitchOnChoice::On, true},
}};

}  // namespace korvath
