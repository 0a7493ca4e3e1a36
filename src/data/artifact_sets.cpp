// The artifact set catalogue (generated from the set table): key, display name, picture and
// the page-state switches of each set's bonuses.
#include "data/artifact_sets.h"

#include "calculator/page_state.h"

namespace korvath {

// Holds the same 25 keys in the same order as setimagetable. findSetImage matches by key, not by
// position, so a new set needs an entry in both tables to get both its switches and its picture. A
// nullptr switch is a bonus that nothing turns on, so code that applies these member pointers to a
// state must test each one first. Thundersoother has a null twopiece, and the single-switch sets
// have a null fourpiece. Only blizzard carries a third switch.
const std::array<ArtifactSet, kArtifactSetCount> artifactsets = {{
    {"blizzard", "Blizzard Strayer", &MyHomePageState::blizzard2pc, &MyHomePageState::blizzard4pc, &MyHomePageState::blizzard4pcextra},
    {"troupe", "Troupe's Dawnlight", &MyHomePageState::troupe2pc, &MyHomePageState::troupe4pc, nullptr},
    {"royal", "Noblesse Oblige", &MyHomePageState::royal2pc, &MyHomePageState::royal4pc, nullptr},
    {"gladiator", "Gladiator's Finale", &MyHomePageState::gladiator2pc, &MyHomePageState::gladiator4pc, nullptr},
    {"maiden", "Maiden Beloved", &MyHomePageState::maiden2pc, &MyHomePageState::maiden4pc, nullptr},
    {"thunderbird", "Thundering Fury", &MyHomePageState::thunderbird2pc, &MyHomePageState::thunderbird4pc, nullptr},
    {"thundersoother", "Thundersoother", nullptr, &MyHomePageState::thundersoother4pc, nullptr},
    {"reminiscenceofshime", "Reminiscence of Shime", &MyHomePageState::reminiscenceofshime2pc, &MyHomePageState::reminiscenceofshime4pc, nullptr},
    {"tsuba", "Emblem of Severed Fate", &MyHomePageState::tsuba2pc, &MyHomePageState::tsuba4pc, nullptr},
    {"witch", "Crimson Witch of Flames", &MyHomePageState::witch2pc, &MyHomePageState::witch4pc, nullptr},
    {"echo", "Echoes of an Offering", &MyHomePageState::echo2pc, &MyHomePageState::echo4pc, nullptr},
    {"vermillion", "Vermillion Hereafter", &MyHomePageState::vermillion2pc, &MyHomePageState::vermillion4pc, nullptr},
    {"pale", "Pale Flame", &MyHomePageState::pale2pc, &MyHomePageState::pale4pc, nullptr},
    {"husk", "Husk of Opulent Dreams", &MyHomePageState::husk2pc, &MyHomePageState::husk4pc, nullptr},
    {"blood", "Bloodstained Chivalry", &MyHomePageState::blood2pc, nullptr, nullptr},
    {"viridescent", "Viridescent Venerer", &MyHomePageState::viridescent2pc, nullptr, nullptr},
    {"archaic", "Archaic Petra", &MyHomePageState::archaic2pc, nullptr, nullptr},
    {"tenacity", "Tenacity of the Millelith", &MyHomePageState::tenacity2pc, &MyHomePageState::tenacity4pc, nullptr},
    {"bolide", "Retracing Bolide", &MyHomePageState::bolide2pc, &MyHomePageState::bolide4pc, nullptr},
    {"heartofdepth", "Heart of Depth", &MyHomePageState::heartofdepth2pc, &MyHomePageState::heartofdepth4pc, nullptr},
    {"oceanhued", "Ocean-Hued Clam", &MyHomePageState::oceanhued2pc, &MyHomePageState::oceanhued4pc, nullptr},
    {"glideddream", "Gilded Dreams", &MyHomePageState::glideddream2pc, &MyHomePageState::glideddream4pc, nullptr},
    {"deepwood", "Deepwood Memories", &MyHomePageState::deepwood2pc, nullptr, nullptr},
    {"desert", "Desert Pavilion Chronicle", &MyHomePageState::desert2pc, &MyHomePageState::desert4pc, nullptr},
    {"flower", "Flower of Paradise Lost", &MyHomePageState::flower2pc, &MyHomePageState::flower4pc, nullptr},
}};

// Keyed by the same strings as artifactsets, including the spelling "glideddream". A key missing
// here makes findSetImage return nothing, so a set listed only in artifactsets shows no picture.
const std::array<SetImage, kArtifactSetCount> setimagetable = {{
    {"blizzard", "images/Item_Snowswept_Memory.png"},
    {"troupe", "images/Item_Troupes_Dawnlight.png"},
    {"royal", "images/Item_Royal_Flora.png"},
    {"gladiator", "images/Item_Gladiator_Nostalgia.png"},
    {"maiden", "images/Item_Maiden's_Distant_Love.png"},
    {"thunderbird", "images/Item_Thunderbird's_Mercy.png"},
    {"thundersoother", "images/Item_Thundersoother's_Heart.png"},
    {"reminiscenceofshime", "images/Item_Reminiscence_of_Shime.png"},
    {"tsuba", "images/Item_Magnificent_Tsuba.png"},
    {"witch", "images/Item_Witch's_Flower_of_Blaze.png"},
    {"echo", "images/Item_Echoes_of_an_Offering.png"},
    {"vermillion", "images/Item_Vermillion_Hereafter.png"},
    {"pale", "images/Item_Stainless_Bloom.png"},
    {"husk", "images/Item_Bloom_Times.png"},
    {"blood", "images/Item_Bloodstained_Flower_of_Iron.png"},
    {"viridescent", "images/Item_In_Remembrance_of_Viridescent_Fields.png"},
    {"archaic", "images/Item_Flower_of_Creviced_Cliff.png"},
    {"tenacity", "images/Item_Flower_of_Accolades.png"},
    {"bolide", "images/Item_Summer_Night_Bloom.png"},
    {"heartofdepth", "images/Item_Gilded_Corsage.png"},
    {"oceanhued", "images/Item_Sea-Dyed_Blossom.png"},
    {"glideddream", "images/Item_Gilded_Dreams.png"},
    {"deepwood", "images/Item_Deepwood_Memories.png"},
    {"desert", "images/UI_RelicIcon_15027_4.png"},
    {"flower", "images/UI_RelicIcon_15028_4.png"},
}};

// Scans the 25 sets in order and compares whole keys with string_view equality, so "Blizzard" or
// "blizzard " finds nothing. The pointer refers into the static table and stays valid for the
// whole run. If a key appeared twice, only its first entry could ever be found.
const ArtifactSet* findArtifactSet(std::string_view key) {
    for (const auto& s : artifactsets)
        if (s.key == key) return &s;
    return nullptr;
}

// Uses the same exact, case-sensitive scan as findArtifactSet, but over setimagetable. The
// returned view refers to a string literal in the static table, so it cannot dangle. For example,
// findSetImage("desert") gives "images/UI_RelicIcon_15027_4.png". An unknown key gives nullopt
// rather than an empty path.
std::optional<std::string_view> findSetImage(std::string_view key) {
    for (const auto& s : setimagetable)
        if (s.key == key) return s.picture;
    return std::nullopt;
}

}  // namespace korvath
