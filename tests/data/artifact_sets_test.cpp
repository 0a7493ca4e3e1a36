// The artifact set catalogue and its pictures.
#include "data/artifact_sets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

using namespace korvath;

TEST(ArtifactSetCatalogue, OrderNamesAndPictures) {
    ASSERT_EQ(artifactsets.size(), 25u);
    EXPECT_EQ(artifactsets.front().key, "blizzard");
    EXPECT_EQ(artifactsets.front().name, "Blizzard Strayer");
    EXPECT_EQ(artifactsets.back().key, "flower");
    EXPECT_EQ(artifactsets.back().name, "Flower of Paradise Lost");

    struct Spot {
        const char* key;
        const char* name;
        const char* picture;
    };
    const Spot spots[] = {
        {"tsuba", "Emblem of Severed Fate", "images/Item_Magnificent_Tsuba.png"},
        {"maiden", "Maiden Beloved", "images/Item_Maiden's_Distant_Love.png"},
        {"glideddream", "Gilded Dreams", "images/Item_Gilded_Dreams.png"},
        {"desert", "Desert Pavilion Chronicle", "images/UI_RelicIcon_15027_4.png"},
        {"viridescent", "Viridescent Venerer", "images/Item_In_Remembrance_of_Viridescent_Fields.png"},
        {"heartofdepth", "Heart of Depth", "images/Item_Gilded_Corsage.png"},
    };
    for (const auto& s : spots) {
        const ArtifactSet* set = findArtifactSet(s.key);
        ASSERT_NE(set, nullptr) << s.key;
        EXPECT_EQ(set->name, s.name);
        EXPECT_EQ(findSetImage(s.key), std::optional<std::string_view>(s.picture));
    }
    EXPECT_EQ(artifactsets[8].key, "tsuba");  // ninth in the choosers
    EXPECT_EQ(artifactsets[14].key, "blood");

    // Keys are unique, and the picture table has exactly the catalogue's keys, in its order.
    std::set<std::string_view> keys;
    for (size_t i = 0; i < artifactsets.size(); ++i) {
        EXPECT_TRUE(keys.insert(artifactsets[i].key).second) << artifactsets[i].key;
        EXPECT_EQ(setimagetable[i].key, artifactsets[i].key);
        EXPECT_FALSE(setimagetable[i].picture.empty());
    }
    EXPECT_EQ(findArtifactSet("gildeddream"), nullptr);
    EXPECT_EQ(findArtifactSet("Blizzard"), nullptr);
    EXPECT_FALSE(findSetImage("nosuchset").has_value());
    EXPECT_FALSE(findSetImage("").has_value());
}

// Set names are looked up with a variable key, so the scan for literal keys cannot see them:
// every display name must be in each of the three translation tables.
TEST(ArtifactSetCatalogue, EveryDisplayNameIsInEveryTranslationTable) {
    for (const char* lang : {"en", "zh", "ja"}) {
        const std::string path = std::string(KORVATH_SOURCE_DIR) + "/assets/langs/" + lang + ".json";
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        const nlohmann::json table = nlohmann::json::parse(in);
        for (const auto& set : artifactsets) {
            const std::string key(set.name);
            ASSERT_TRUE(table.contains(key)) << lang << " lacks " << key;
            EXPECT_FALSE(table.at(key).get<std::string>().empty()) << lang << " " << key;
            if (std::string(lang) == "en") EXPECT_EQ(table.at(key).get<std::string>(), key);
        }
    }
}
