/*
 * Checks which strings count as a showcase UID (one to ten plain digits, nothing around or between
 * them, leading zeros allowed) and the request path and user agent built from a UID, a version and
 * a platform name.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/showcase_request.h"

using namespace korvath;

TEST(ShowcaseRequest, OnlyOneToTenDigitsAreAUid) {
    for (const char* good : {"1", "0", "123456789", "1234567890", "0000000000"}) EXPECT_TRUE(isShowcaseUid(good)) << good;
    // The length argument keeps the embedded NUL and the "3" after it; built from a plain C
    // string, the text would stop at "12", which is a valid UID.
    const std::string withNul("12\0" "3", 4);
    for (const std::string& bad : {std::string(""), std::string("12345678901"), std::string("12a"), std::string("1/2"),
                                   std::string("../1"), std::string(" 12"), std::string("12 "), std::string("-5"),
                                   std::string("+5"), std::string("1.5"), withNul, std::string("\xEF\xBC\x91"),
                                   std::string(1000000, '7')})
        EXPECT_FALSE(isShowcaseUid(bad)) << bad.substr(0, 20);
}

TEST(ShowcaseRequest, PathAndUserAgent) {
    EXPECT_EQ(showcasePath("123456789"), "/u/123456789/__data.json");
    EXPECT_EQ(showcaseUserAgent("2.4", "windows"), "Korvath2.4windows");
    EXPECT_EQ(showcaseUserAgent("2.4", "ios"), "Korvath2.4ios");
}
