// The import of one showcased character: staged and checked first, then applied whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../equipment/changed_fields.h"
#include "../support/showcase_reply.h"
#include "exchange/showcase_import.h"
#include "exchange/showcase_slots.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

// Hu Tao with a stated artifact set, at position 1 of the reply (Ganyu at 0).
ShowcaseJson statedReply() {
    return showcaseReply(
        {avatar(10000037),
         equippedAvatar(
             10000046,
             {artifact({substat("FIGHT_PROP_CRITICAL", 3.9), substat("FIGHT_PROP_CRITICAL_HURT", 14.0),
                        substat("FIGHT_PROP_ATTACK", 19), substat("FIGHT_PROP_CHARGE_EFFICIENCY", 11.0)}),
              artifact({substat("FIGHT_PROP_HP_PERCENT", 7), substat("FIGHT_PROP_HP", 100),
                        substat("FIGHT_PROP_HEAL_ADD", 5.0), substat("FIGHT_PROP_HP", 299),
                        substat("FIGHT_PROP_DEFENSE", 23)},
                       "FIGHT_PROP_ATTACK"),
              artifact({substat("FIGHT_PROP_ATTACK_PERCENT", 5.8), substat("FIGHT_PROP_ELEMENT_MASTERY", 40)},
                       "FIGHT_PROP_CHARGE_EFFICIENCY"),
              artifact({substat("FIGHT_PROP_DEFENSE_PERCENT", 7.3), ShowcaseJson::object({{"statValue", 1}})},
                       "FIGHT_PROP_CRITICAL"),
              artifact({substat("FIGHT_PROP_CRITICAL_HURT", 21.8), substat("FIGHT_PROP_CRITICAL", 3.1),
                        substat("FIGHT_PROP_ATTACK_PERCENT", 4.7), substat("FIGHT_PROP_HP", 538)},
                       "FIGHT_PROP_HEAL_ADD")}),
         avatar(10000099)});
}

// A state that holds the stated reply, with its slots filled and some earlier sub stats.
MyHomePageState stateWith(ShowcaseJson reply) {
    MyHomePageState s;
    s.showcasedata = std::move(reply);
    fillShowcaseSlots(s);
    s.stat1hppercentOn = true;
    s.stat1hppercent = 10.5;
    s.stat1EMOn = true;
    s.stat1EM = 77;
    s.stat3defOn = true;
    s.stat3def = 40;
    s.stat5ERpercentOn = true;
    s.stat5ERpercent = 6.5;
    s.stat1count = 2;
    return s;
}

}  // namespace

TEST(ShowcaseImport, AppliesTheStatedArtifacts) {
    MyHomePageState s = stateWith(statedReply());
    const MyHomePageState before = s;
    const ShowcaseStageResult r = stageShowcaseCharacter(s, 1);
    ASSERT_TRUE(r.staged) << r.error;
    EXPECT_EQ(r.staged->character, "hutao");
    EXPECT_EQ(r.staged->color, 4);
    applyShowcaseCharacter(s, *r.staged);

    EXPECT_EQ(s.character, "hutao");
    // Flower: the four listed sub stats, everything else off and zero.
    EXPECT_TRUE(s.stat1CRpercentOn && s.stat1CDpercentOn && s.stat1atkOn && s.stat1ERpercentOn);
    EXPECT_DOUBLE_EQ(s.stat1CRpercent, 3.9);
    EXPECT_DOUBLE_EQ(s.stat1CDpercent, 14.0);
    EXPECT_EQ(s.stat1atk, 19);
    EXPECT_DOUBLE_EQ(s.stat1ERpercent, 11.0);
    EXPECT_FALSE(s.stat1hppercentOn || s.stat1EMOn || s.stat1atkpercentOn || s.stat1defpercentOn || s.stat1hpOn ||
                 s.stat1defOn);
    EXPECT_DOUBLE_EQ(s.stat1hppercent, 0.0);
    EXPECT_EQ(s.stat1EM, 0);
    // Plume: an integer percent becomes a real, the later of two HP entries stands, an id that
    // is no sub stat is skipped.
    EXPECT_TRUE(s.stat2hppercentOn && s.stat2hpOn && s.stat2defOn);
    EXPECT_DOUBLE_EQ(s.stat2hppercent, 7.0);
    EXPECT_EQ(s.stat2hp, 299);
    EXPECT_EQ(s.stat2def, 23);
    // Sands: Energy Recharge main stat (5), two sub stats; its earlier flat DEF is cleared.
    EXPECT_EQ(s.artifact3mainstatcat, 5);
    EXPECT_DOUBLE_EQ(s.stat3atkpercent, 5.8);
    EXPECT_EQ(s.stat3EM, 40);
    EXPECT_FALSE(s.stat3defOn);
    EXPECT_EQ(s.stat3def, 0);
    // Goblet: a crit-rate main stat matches nothing there, so the kind keeps its 8; an entry
    // without an id matches nothing either.
    EXPECT_EQ(s.artifact4mainstatcat, 8);
    EXPECT_TRUE(s.stat4defpercentOn);
    EXPECT_DOUBLE_EQ(s.stat4defpercent, 7.3);
    // Circlet: Healing Bonus main stat (7).
    EXPECT_EQ(s.artifact5mainstatcat, 7);
    EXPECT_DOUBLE_EQ(s.stat5CDpercent, 21.8);
    EXPECT_DOUBLE_EQ(s.stat5CRpercent, 3.1);
    EXPECT_DOUBLE_EQ(s.stat5atkpercent, 4.7);
    EXPECT_EQ(s.stat5hp, 538);
    EXPECT_FALSE(s.stat5ERpercentOn);
    // The editors' counts agree with the switches.
    EXPECT_EQ(s.stat1count, 4);
    EXPECT_EQ(s.stat2count, 3);
    EXPECT_EQ(s.stat3count, 2);
    EXPECT_EQ(s.stat4count, 1);
    EXPECT_EQ(s.stat5count, 4);

    // Nothing else changed: not the weapon, levels, sets, stars or artifact levels.
    for (const std::string& name : changedFields(before, s)) {
        const bool allowed = name == "character" || name == "artifact3mainstatcat" ||
                             name == "artifact5mainstatcat" || name.rfind("stat", 0) == 0;
        EXPECT_TRUE(allowed) << name;
    }
}

TEST(ShowcaseImport, TheCustomCharacterSlot) {
    MyHomePageState s = stateWith(statedReply());
    ASSERT_EQ(s.showcasecharacters[2], "diy");
    const ShowcaseStageResult r = stageShowcaseCharacter(s, 2);
    ASSERT_TRUE(r.staged) << r.error;
    EXPECT_EQ(r.staged->color, 17);
    applyShowcaseCharacter(s, *r.staged);
    EXPECT_EQ(s.character, "diy");
    EXPECT_EQ(countSubStatsOn(s, 1), 0);  // artifacts without sub stats clear every slot
}

TEST(ShowcaseImport, ABadEntryStagesNothing) {
    using Edit = std::function<void(MyHomePageState&)>;
    auto hutao = [](MyHomePageState& s) -> ShowcaseJson& { return (*s.showcasedata)["avatarInfoList"][1]; };
    auto piece = [hutao](MyHomePageState& s, int i) -> ShowcaseJson& { return hutao(s)["equipList"][i]; };
    struct Case {
        const char* what;
        int slot;
        Edit edit;
    };
    const Case cases[] = {
        {"Elemental Mastery with a fraction", 1,
         [&](MyHomePageState& s) { piece(s, 0)["flat"]["reliquarySubstats"][0] = substat("FIGHT_PROP_ELEMENT_MASTERY", 23.5); }},
        {"a percent as text", 1,
         [&](MyHomePageState& s) { piece(s, 4)["flat"]["reliquarySubstats"][0]["statValue"] = "21.8"; }},
        {"a missing value", 1,
         [&](MyHomePageState& s) { piece(s, 4)["flat"]["reliquarySubstats"][1].erase("statValue"); }},
        {"a flat stat past the int range", 1,
         [&](MyHomePageState& s) { piece(s, 1)["flat"]["reliquarySubstats"][1]["statValue"] = 3000000000LL; }},
        {"a boolean value", 1,
         [&](MyHomePageState& s) { piece(s, 2)["flat"]["reliquarySubstats"][0]["statValue"] = true; }},
        {"no flat", 1, [&](MyHomePageState& s) { piece(s, 3).erase("flat"); }},
        {"no sands main stat", 1, [&](MyHomePageState& s) { piece(s, 2)["flat"].erase("reliquaryMainstat"); }},
        {"sub stats that are no list", 1,
         [&](MyHomePageState& s) { piece(s, 4)["flat"]["reliquarySubstats"] = ShowcaseJson::object(); }},
        {"a sub stat that is no object", 1,
         [&](MyHomePageState& s) { piece(s, 0)["flat"]["reliquarySubstats"].push_back(7); }},
        {"an artifact that is no object", 1, [&](MyHomePageState& s) { piece(s, 1) = "flower"; }},
        {"five equipment items", 1, [&](MyHomePageState& s) { hutao(s)["equipList"].erase(5); }},
        {"another character at the slot's position", 1,
         [&](MyHomePageState& s) { hutao(s)["avatarId"] = 10000037; }},
        {"a position the reply does not reach", 1,
         [&](MyHomePageState& s) { (*s.showcasedata)["avatarInfoList"].erase(1); (*s.showcasedata)["avatarInfoList"].erase(1); }},
        {"no reply", 1, [](MyHomePageState& s) { s.showcasedata.reset(); }},
        {"an empty slot", 5, [](MyHomePageState&) {}},
        {"a slot past the eighth", 8, [](MyHomePageState&) {}},
        {"a negative slot", -1, [](MyHomePageState&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MyHomePageState s = stateWith(statedReply());
        c.edit(s);
        const ShowcaseStageResult r = stageShowcaseCharacter(s, c.slot);
        EXPECT_FALSE(r.staged.has_value());
        EXPECT_FALSE(r.error.empty());
    }
}
