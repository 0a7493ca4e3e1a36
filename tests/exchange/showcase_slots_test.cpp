// The eight character slots follow each showcase reply alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../support/showcase_reply.h"
#include "exchange/showcase_slots.h"

using namespace korvath;
using namespace korvath::testing_support;

namespace {

using Slots = std::vector<std::optional<std::string>>;
const std::nullopt_t none = std::nullopt;

Slots filled(MyHomePageState& state, ShowcaseJson reply) {
    state.showcasedata = std::move(reply);
    fillShowcaseSlots(state);
    return state.showcasecharacters;
}

}  // namespace

TEST(ShowcaseSlots, RepliesOfDifferentShapes) {
    MyHomePageState s;
    EXPECT_EQ(filled(s, showcaseReply({avatar(10000046), avatar(10000037), avatar(10000052)})),
              (Slots{"hutao", "ganyu", "raiden", none, none, none, none, none}));

    // 6, 5 and 6 equipment items: the second character does not count.
    EXPECT_EQ(filled(s, showcaseReply({avatar(10000046), avatar(10000037, 5), avatar(10000052)})),
              (Slots{"hutao", none, "raiden", none, none, none, none, none}));

    // An id that is not in the table (or none, or one that is no integer) is the custom character.
    ShowcaseJson noId = avatar(0);
    noId.erase("avatarId");
    ShowcaseJson textId = avatar(0);
    textId["avatarId"] = "10000046";
    EXPECT_EQ(filled(s, showcaseReply({avatar(10000099), noId, textId, avatar(10000075)})),
              (Slots{"diy", "diy", "diy", "wanderer", none, none, none, none}));

    // Seven items, or an entry without an equipment list or that is no object: not counted,
    // and the later entries are still looked at.
    ShowcaseJson noEquip = avatar(10000002);
    noEquip.erase("equipList");
    EXPECT_EQ(filled(s, showcaseReply({avatar(10000002, 7), noEquip, ShowcaseJson(5), avatar(10000002)})),
              (Slots{none, none, none, "ayaka", none, none, none, none}));
}

TEST(ShowcaseSlots, TenCharactersThenAShorterReply) {
    MyHomePageState s;
    const std::int64_t ids[10] = {10000058, 10000049, 10000051, 10000052, 10000030,
                                  10000046, 10000037, 10000033, 10000002, 10000057};
    std::vector<ShowcaseJson> ten;
    for (auto id : ids) ten.push_back(avatar(id));
    EXPECT_EQ(filled(s, showcaseReply(ten)),
              (Slots{"yae", "yoimiya", "eula", "raiden", "zhongli", "hutao", "ganyu", "tartaglia"}));

    // The second reply alone decides every slot: the first reply's characters do not linger.
    EXPECT_EQ(filled(s, showcaseReply({avatar(10000026), avatar(10000069)})),
              (Slots{"xiao", "tighnari", none, none, none, none, none, none}));
    EXPECT_EQ(s.showcasecharacters.size(), 8u);

    // A reply without a character list empties every slot.
    EXPECT_EQ(filled(s, ShowcaseJson::object({{"playerInfo", ShowcaseJson::object()}})), Slots(8));
    s.showcasecharacters[0] = "ganyu";
    EXPECT_EQ(filled(s, ShowcaseJson::object({{"avatarInfoList", "none"}})), Slots(8));
}
