// artifactstatcontrol: the two set slots and the switches of all 25 sets.
#include "equipment/artifact_stat_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "calculator/page_state.h"
#include "changed_fields.h"
#include "data/artifact_sets.h"

using namespace korvath;
using korvath::testing_support::changedFields;

namespace {

// The switches of each set, written out by name, independently of the catalogue's pointers.
enum class Kind { Pair, Triple, FourOnly, Single };
struct SetSwitches {
    const char* key;
    Kind kind;
};
const SetSwitches kSets[] = {
    {"blizzard", Kind::Triple},        {"troupe", Kind::Pair},       {"royal", Kind::Pair},
    {"gladiator", Kind::Pair},         {"maiden", Kind::Pair},       {"thunderbird", Kind::Pair},
    {"thundersoother", Kind::FourOnly}, {"reminiscenceofshime", Kind::Pair},
    {"tsuba", Kind::Pair},             {"witch", Kind::Pair},        {"echo", Kind::Pair},
    {"vermillion", Kind::Pair},        {"pale", Kind::Pair},         {"husk", Kind::Pair},
    {"blood", Kind::Single},           {"viridescent", Kind::Single}, {"archaic", Kind::Single},
    {"tenacity", Kind::Pair},          {"bolide", Kind::Pair},       {"heartofdepth", Kind::Pair},
    {"oceanhued", Kind::Pair},         {"glideddream", Kind::Pair},  {"deepwood", Kind::Single},
    {"desert", Kind::Pair},            {"flower", Kind::Pair},
};

bool& field(MyHomePageState& s, const std::string& name) {
    bool* f = findField<bool>(s, name);
    if (!f) throw std::runtime_error("no switch " + name);
    return *f;
}

// Every set switch must agree with the two selections a and b.
void expectDerived(MyHomePageState& s, const std::string& a, const std::string& b) {
    for (const auto& set : kSets) {
        SCOPED_TRACE(set.key);
        const std::string key = set.key;
        const bool one = a == key || b == key;
        const bool both = a == key && b == key;
        if (set.kind != Kind::FourOnly) EXPECT_EQ(field(s, key + "2pc"), one);
        if (set.kind != Kind::Single) EXPECT_EQ(field(s, key + "4pc"), both);
        if (set.kind == Kind::Triple) EXPECT_EQ(field(s, "blizzard4pcextra"), both);
    }
}

// Switches every set switch on, as the options panel's chips could, so that a derivation must
// switch off everything it does not derive as on.
void scramble(MyHomePageState& s) {
    forEachField(s, [](std::string_view name, auto& f) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(f)>, bool>) {
            if (name.ends_with("2pc") || name.ends_with("4pc") || name.ends_with("4pcextra")) f = true;
        }
    });
}

}  // namespace

TEST(ArtifactSets, CatalogueSwitchesAreTheFieldsNamedAfterTheKeys) {
    ASSERT_EQ(std::size(kSets), artifactsets.size());
    MyHomePageState s;
    std::set<std::string> named;
    for (size_t i = 0; i < artifactsets.size(); ++i) {
        const ArtifactSet& set = artifactsets[i];
        SCOPED_TRACE(std::string(set.key));
        EXPECT_EQ(set.key, kSets[i].key);
        const std::string key(set.key);
        const Kind kind = kSets[i].kind;
        if (kind == Kind::FourOnly) {
            EXPECT_EQ(set.twopiece, nullptr);
            EXPECT_EQ(findField<bool>(s, key + "2pc"), nullptr);
        } else {
            ASSERT_NE(set.twopiece, nullptr);
            EXPECT_EQ(&(s.*set.twopiece), findField<bool>(s, key + "2pc"));
            named.insert(key + "2pc");
        }
        if (kind == Kind::Single) {
            EXPECT_EQ(set.fourpiece, nullptr);
            EXPECT_EQ(findField<bool>(s, key + "4pc"), nullptr);
        } else {
            ASSERT_NE(set.fourpiece, nullptr);
            EXPECT_EQ(&(s.*set.fourpiece), findField<bool>(s, key + "4pc"));
            named.insert(key + "4pc");
        }
        if (kind == Kind::Triple) {
            ASSERT_NE(set.fourpieceextra, nullptr);
            EXPECT_EQ(&(s.*set.fourpieceextra), &s.blizzard4pcextra);
            named.insert("blizzard4pcextra");
        } else {
            EXPECT_EQ(set.fourpieceextra, nullptr);
        }
    }
    // No set switch of the page state is left out of the catalogue.
    forEachField(s, [&](std::string_view name, auto& f) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(f)>, bool>) {
            if (name.ends_with("2pc") || name.ends_with("4pc") || name.ends_with("4pcextra"))
                EXPECT_TRUE(named.count(std::string(name))) << name;
        }
    });
    EXPECT_EQ(named.size(), 1u + 19u * 2u + 2u + 1u + 4u);  // blizzard 3, 19 pairs, thundersoother, 4 singles
}

TEST(ArtifactStatControl, DerivesEverySetSwitchFromTheTwoChoices) {
    struct Case {
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {"witch", "witch"},                    // the same set twice: 2-piece and 4-piece
        {"witch", "pale"},                     // two sets: two 2-pieces
        {"blizzard", "blizzard"},              // the triple, all three on
        {"blizzard", "troupe"},                // the triple, only 2-piece
        {"thundersoother", "thundersoother"},  // no 2-piece switch, 4-piece on
        {"thundersoother", "echo"},            // 4-piece off, the other set's 2-piece on
        {"blood", "blood"},                    // single switch, no 4-piece
        {"blood", "viridescent"},              // two single-switch sets
        {"deepwood", "archaic"},
        {"glideddream", "glideddream"},        // the key is spelt "glideddream"
        {"flower", "desert"},
        {"echo", "nosuchset"},                 // an unknown selection matches nothing
        {"Witch", "witch"},                    // exact, case-sensitive
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        for (bool viaB : {false, true}) {
            MyHomePageState s;
            scramble(s);
            s.witchstack = 3;
            // Choose slot A then B, or B then A: only the final two choices matter.
            if (viaB) {
                artifactstatcontrol(s, "B", c.b);
                artifactstatcontrol(s, "A", c.a);
            } else {
                artifactstatcontrol(s, "A", c.a);
                artifactstatcontrol(s, "B", c.b);
            }
            EXPECT_EQ(s.artifactAselect, c.a);
            EXPECT_EQ(s.artifactBselect, c.b);
            expectDerived(s, c.a, c.b);
            EXPECT_EQ(s.witchstack, 3);
        }
    }
}

TEST(ArtifactStatControl, SpotChecksFromTheSetRules) {
    MyHomePageState s;
    // Initial state agrees with "blizzard" in both slots.
    expectDerived(s, "blizzard", "blizzard");

    artifactstatcontrol(s, "B", "troupe");
    EXPECT_TRUE(s.blizzard2pc);
    EXPECT_TRUE(s.troupe2pc);
    EXPECT_FALSE(s.blizzard4pc);
    EXPECT_FALSE(s.blizzard4pcextra);
    EXPECT_FALSE(s.troupe4pc);

    artifactstatcontrol(s, "A", "thundersoother");
    artifactstatcontrol(s, "B", "thundersoother");
    EXPECT_TRUE(s.thundersoother4pc);
    EXPECT_FALSE(s.blizzard2pc);
    EXPECT_FALSE(s.troupe2pc);

    artifactstatcontrol(s, "A", "blood");
    artifactstatcontrol(s, "B", "blood");
    EXPECT_TRUE(s.blood2pc);
    EXPECT_FALSE(s.thundersoother4pc);
}

TEST(ArtifactStatControl, ChoosingAgainRestoresSwitchesTheOptionsPanelChanged) {
    MyHomePageState s;
    s.blizzard4pcextra = false;  // the "frozen" chip switched off
    s.blizzard2pc = false;
    artifactstatcontrol(s, "A", "blizzard");
    EXPECT_TRUE(s.blizzard2pc);
    EXPECT_TRUE(s.blizzard4pc);
    EXPECT_TRUE(s.blizzard4pcextra);
}

TEST(ArtifactStatControl, OtherSlotsStoreNothingAndOnlyDerive) {
    // "C", "a" (lower case), "" and a set key as the slot: neither selection changes; the
    // switches are derived from the stored selections. The build import relies on this with a
    // slot that is neither "A" nor "B".
    for (const char* slot : {"C", "a", "", "witch", "AB"}) {
        SCOPED_TRACE(slot);
        MyHomePageState s;
        s.artifactAselect = "witch";
        s.artifactBselect = "witch";  // written directly, as the build import does
        scramble(s);
        artifactstatcontrol(s, slot, "pale");
        EXPECT_EQ(s.artifactAselect, "witch");
        EXPECT_EQ(s.artifactBselect, "witch");
        expectDerived(s, "witch", "witch");
    }
}

TEST(ArtifactStatControl, WritesNothingButTheChosenSlotAndTheSetSwitches) {
    MyHomePageState before;
    before.palestack = 1;
    before.flowerstack = 2;
    before.deepwood4On = true;
    MyHomePageState after = before;
    artifactstatcontrol(after, "A", "pale");
    artifactstatcontrol(after, "B", "deepwood");
    const std::vector<std::string> changed = changedFields(before, after);
    const std::vector<std::string> expected = {"artifactAselect", "artifactBselect", "blizzard2pc", "blizzard4pc",
                                               "blizzard4pcextra", "pale2pc", "deepwood2pc"};
    std::vector<std::string> sortedChanged = changed, sortedExpected = expected;
    std::sort(sortedChanged.begin(), sortedChanged.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(sortedChanged, sortedExpected);
    EXPECT_TRUE(after.deepwood4On);
    EXPECT_EQ(after.palestack, 1);
}
