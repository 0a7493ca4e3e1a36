// The companion settings' loading rules, apart from the stores: which cookie wins and which
// stored server texts give a server.
#include <gtest/gtest.h>

#include "pages/app_widget_state.h"

using namespace korvath;

// Per these rows, a position comes only from plain decimal digits with at most one leading sign,
// leading zeros and "-0" included, and only when the value lies in 0..5; spaces, trailing text,
// fractions, overflow and an empty or sign-only text give none.
TEST(CompanionSettings, StoredServerTextGivesAPositionOnlyForAWholeNumberInTheList) {
    struct Case {
        std::optional<std::string> text;
        std::optional<int> index;
    };
    // Nothing stored maps to position 0, the first server, not to no position.
    const Case cases[] = {
        {std::nullopt, 0},  // nothing stored yet
        {"0", 0},           {"3", 3},
        {"5", 5},           {"05", 5},
        {"+4", 4},          {"-0", 0},
        {"6", std::nullopt},  // past the last server
        {"9", std::nullopt},
        {"-1", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"abc", std::nullopt},
        {"3a", std::nullopt},
        {"3.0", std::nullopt},
        {" 3", std::nullopt},
        {"3\n", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<none>"));
        EXPECT_EQ(storedServerIndex(c.text), c.index);
    }
}

// The three inputs are, in order, the protected cookie, the preferences cookie and the stored
// server text.
TEST(CompanionSettings, TheProtectedCookieWinsThenThePreferencesOneThenNothing) {
    const std::string threeLines = "ltuid=1;\nltoken=abc;\r\n  cookie_token=x ";
    // The mixed line ends and outer spaces show that loading neither trims nor splits the cookie.
    EXPECT_EQ(loadCompanionSettings({threeLines, "old", "4"}).cookie, threeLines);  // unchanged
    // A present but empty protected value still beats "old": presence decides, not content.
    EXPECT_EQ(loadCompanionSettings({"", "old", std::nullopt}).cookie, "");          // stored empty is stored
    EXPECT_EQ(loadCompanionSettings({std::nullopt, "old", std::nullopt}).cookie, "old");
    EXPECT_EQ(loadCompanionSettings({}).cookie, "");
    EXPECT_EQ(loadCompanionSettings({}).serverindex, 0);
    // Unreadable server text gives no position rather than 0, so a caller can tell it from the
    // first server.
    EXPECT_EQ(loadCompanionSettings({"c", std::nullopt, "letters"}).serverindex, std::nullopt);
}

TEST(CompanionSettings, StateKeepsTheServerAndItsPositionTogether) {
    AppWidgetPageState s;
    EXPECT_EQ(s.serverindex, 0);
    EXPECT_EQ(s.selectedserver.code, "cn_gf01");

    // One call moves both the position and the server record, so the two stay in step.
    s.onServerSelected(4);
    EXPECT_EQ(s.serverindex, 4);
    EXPECT_EQ(s.selectedserver.code, "os_usa");
    EXPECT_EQ(s.selectedserver.name, "USA");
    s.onServerSelected(6);
    // Both picks fall outside 0..5, so each is ignored and position 4 stays.
    s.onServerSelected(-1);
    EXPECT_EQ(s.serverindex, 4);
    EXPECT_EQ(s.selectedserver.name, "USA");

    // An unusable stored server leaves what the user picked before the stores answered.
    s.onCookieEdited("typed");
    // The stored cookie replaces the typed one, but a missing position keeps the user's pick of 4.
    s.applyLoaded({"stored", std::nullopt});
    EXPECT_EQ(s.cookie, "stored");
    EXPECT_EQ(s.serverindex, 4);
    // An empty stored cookie still replaces, and position 3 also swaps the server record to the
    // one at 3.
    s.applyLoaded({"", 3});
    EXPECT_EQ(s.cookie, "");
    EXPECT_EQ(s.selectedserver.code, "os_euro");
}
