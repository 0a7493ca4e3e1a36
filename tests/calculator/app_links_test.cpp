#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/app_links.h"

using namespace korvath;

TEST(AppLinks, LinkTable) {
    struct Case {
        std::optional<std::string> link;
        LinkAction action;
        std::string uid;
    };
    const Case cases[] = {
        {std::nullopt, LinkAction::none, ""},
        {"", LinkAction::none, ""},
        {"zirevevizar://widget/open", LinkAction::openAppWidgetPage, ""},
        {"ZIREVEVIZAR://Widget/OPEN", LinkAction::openAppWidgetPage, ""},
        {"zirevevizar://widget/open?x=1", LinkAction::noHandler, ""},
        {"zirevevizar://widget/open/", LinkAction::noHandler, ""},
        {"https://example.org/", LinkAction::noHandler, ""},
        {"nimbusden://app/import?uid=123456789", LinkAction::importUid, "123456789"},
        {"NimbusDen://App/Import?UID=123456789", LinkAction::importUid, "123456789"},
        {"nimbusden://app/importer?uid=1", LinkAction::importUid, "1"},
        {"nimbusden://app/import?x=2&uid=42&uid=43", LinkAction::importUid, "42"},
        {"nimbusden://app/import?uid=%31%32%33", LinkAction::importUid, "123"},
        {"nimbusden://app/import?u%69d=7", LinkAction::importUid, "7"},
        {"nimbusden://app/import?uid=9#frag", LinkAction::importUid, "9"},
        {"nimbusden://app/import?uid=1234567890", LinkAction::importUid, "1234567890"},
        // Only a UID of 1 to 10 digits is taken.
        {"nimbusden://app/import?uid=800+1", LinkAction::none, ""},
        {"nimbusden://app/import?uid=%E6%9D%B1", LinkAction::none, ""},
        {"nimbusden://app/import?uid=AbC", LinkAction::none, ""},
        {"nimbusden://app/import?uid=12345678901", LinkAction::none, ""},
        {"nimbusden://app/import?uid=..%2F..%2Fx", LinkAction::none, ""},
        {"nimbusden://app/import?uid=12%00", LinkAction::none, ""},
        {"nimbusden://app/import?uid=-5", LinkAction::none, ""},
        // Ignored import links.
        {"nimbusden://app/import?uid=", LinkAction::none, ""},
        {"nimbusden://app/import?uid", LinkAction::none, ""},
        {"nimbusden://app/import", LinkAction::none, ""},
        {"nimbusden://app/import?uidx=5", LinkAction::none, ""},
        {"nimbusden://app/import#?uid=5", LinkAction::none, ""},
        {"nimbusden://app/import?uid=%4", LinkAction::none, ""},
        {"nimbusden://app/import?uid=%zz1", LinkAction::none, ""},
        {"nimbusden://app/import?uid=%ff", LinkAction::none, ""},  // not UTF-8
        {"nimbusden://app/import?uid=%C0%AF", LinkAction::none, ""},  // overlong
        // A broken unrelated parameter does not hide a good uid.
        {"nimbusden://app/import?x=%zz&uid=5", LinkAction::importUid, "5"},
        {"nimbusden://app/impor?uid=5", LinkAction::noHandler, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.value_or("<absent>"));
        const LinkDecision d = classifyLink(c.link);
        EXPECT_EQ(d.action, c.action);
        EXPECT_EQ(d.uid, c.uid);
        if (c.action == LinkAction::importUid) EXPECT_EQ(importUidFromLink(d.link), c.uid);
    }
}

TEST(AppLinks, ConsoleLines) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(classifyLink(std::nullopt).consoleLines, Lines{});
    EXPECT_EQ(classifyLink("").consoleLines, Lines{});
    EXPECT_EQ(classifyLink("ZIREVEVIZAR://WIDGET/OPEN").consoleLines,
              (Lines{"handle link:", "zirevevizar://widget/open"}));
    EXPECT_EQ(classifyLink("zirevevizar://widget/open?x=1").consoleLines,
              (Lines{"handle link:", "zirevevizar://widget/open?x=1", "no link handler valid"}));
    EXPECT_EQ(classifyLink("nimbusden://app/import?uid=").consoleLines,
              (Lines{"handle link:", "nimbusden://app/import?uid="}));
    EXPECT_EQ(classifyLink("nimbusden://app/IMPORT?uid=5").link, "nimbusden://app/import?uid=5");
    EXPECT_EQ(classifyLink("nimbusden://app/import?uid=12a").consoleLines,
              (Lines{"handle link:", "nimbusden://app/import?uid=12a", "import link uid is not 1 to 10 digits, ignored"}));
    // A link cannot forge console lines, and a user part in it is not written out.
    EXPECT_EQ(classifyLink("x://a\nno link handler valid\x1b[0m").consoleLines,
              (Lines{"handle link:", "x://a\\nno link handler valid\\x1b[0m", "no link handler valid"}));
    EXPECT_EQ(classifyLink("nimbusden://app/import?uid=1\r").consoleLines,
              (Lines{"handle link:", "nimbusden://app/import?uid=1\\r", "import link uid is not 1 to 10 digits, ignored"}));
    EXPECT_EQ(classifyLink("https://User:Secret@host/x").consoleLines,
              (Lines{"handle link:", "https://\u2026@host/x", "no link handler valid"}));
}

TEST(AppLinks, ALinkPastTheLengthLimitIsIgnoredUnread) {
    const std::string prefix = "nimbusden://app/import?uid=1&pad=";
    std::string atLimit = prefix + std::string(kMaxLinkLength - prefix.size(), 'x');
    EXPECT_EQ(classifyLink(atLimit).action, LinkAction::importUid);

    const std::string tooLong = atLimit + "x";
    const LinkDecision d = classifyLink(tooLong);
    EXPECT_EQ(d.action, LinkAction::none);
    EXPECT_EQ(d.link, "");  // not even lower-cased
    EXPECT_EQ(d.consoleLines, std::vector<std::string>{"link of 4097 bytes is too long, ignored"});

    // A link of a million digits is refused without storing anything.
    const LinkDecision huge = classifyLink("nimbusden://app/import?uid=" + std::string(1000000, '7'));
    EXPECT_EQ(huge.action, LinkAction::none);
    EXPECT_EQ(huge.uid, "");
}

TEST(AppLinks, QueryDecoding) {
    EXPECT_EQ(decodeQueryComponent("a%20b+c%2B%25"), "a b c+%");
    EXPECT_EQ(decodeQueryComponent("%e2%82%ac"), "\xE2\x82\xAC");
    EXPECT_EQ(decodeQueryComponent("%F0%9F%98%80"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(decodeQueryComponent(""), "");
    for (const char* bad : {"%", "%2", "%g0", "a%0", "%ED%A0%80", "%F4%90%80%80", "%E2%82", "%80"})
        EXPECT_FALSE(decodeQueryComponent(bad).has_value()) << bad;

    bool malformed = true;
    EXPECT_EQ(uriQueryParameter("s://h/p?a=1&&b=&c", "b", &malformed), "");
    EXPECT_FALSE(malformed);
    EXPECT_EQ(uriQueryParameter("s://h/p?a=1&&b=&c", "c"), "");
    EXPECT_EQ(uriQueryParameter("s://h/p?a=1=2", "a"), "1=2");
    EXPECT_FALSE(uriQueryParameter("s://h/p", "a").has_value());
    EXPECT_FALSE(uriQueryParameter("s://h/p?a=%2", "a", &malformed).has_value());
    EXPECT_TRUE(malformed);
}
