#include <gtest/gtest.h>

#include "calculator/number_text.h"

using namespace korvath;

TEST(NumberText, FixedDecimalsRoundHalvesAwayFromZeroOnTheExactValue) {
    struct Case { double v; int d; const char* want; };
    const Case cases[] = {
        {1.25, 1, "1.3"},   {2.25, 1, "2.3"},  {12.75, 1, "12.8"}, {0.15, 1, "0.1"},
        {7.75, 1, "7.8"},   {0.25, 1, "0.3"},  {-2.25, 1, "-2.3"}, {9.95, 1, "9.9"},
        {99.96, 1, "100.0"}, {0.0, 1, "0.0"},  {-0.04, 1, "0.0"},  {253.9, 0, "254"},
        {2.5, 0, "3"},      {1.005, 2, "1.00"}, {1.125, 2, "1.13"}, {46.6, 1, "46.6"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixedText(c.v, c.d), c.want) << c.v << " at " << c.d;
}

TEST(NumberText, KeepingTheSignAValueJustBelowZeroReadsMinusZero) {
    EXPECT_EQ(fixedTextKeepingSign(-0.04, 1), "-0.0");
    EXPECT_EQ(fixedTextKeepingSign(-1.4210854715202004e-14, 1), "-0.0");
    EXPECT_EQ(fixedTextKeepingSign(0.04, 1), "0.0");
    EXPECT_EQ(fixedTextKeepingSign(0.0, 1), "0.0");
    EXPECT_EQ(fixedTextKeepingSign(-2.25, 1), "-2.3");
    EXPECT_EQ(fixedTextKeepingSign(6.65, 1), "6.7");  // 6.65 is stored just above 6.65
}

TEST(NumberText, FixedDecimalsOfTheLargestValuesAndTooManyDecimals) {
    // 2^100 = 1267650600228229401496703205376 exactly.
    EXPECT_EQ(fixedText(1267650600228229401496703205376.0, 2), "1267650600228229401496703205376.00");
    const std::string max = fixedText(1.7976931348623157e308, 1);
    EXPECT_EQ(max.size(), 311u);  // 309 whole digits, the point, one decimal
    EXPECT_EQ(max.substr(0, 6), "179769");
    EXPECT_EQ(max.substr(max.size() - 2), ".0");
    // Decimals past the cap are held to it: 0.5 shows 100 decimals.
    EXPECT_EQ(fixedText(0.5, 500), "0.5" + std::string(kMaxFixedDecimals - 1, '0'));
    EXPECT_EQ(fixedText(-0.5, 500), "-0.5" + std::string(kMaxFixedDecimals - 1, '0'));
}

TEST(NumberText, DoublesReadBackAndKeepADecimalPart) {
    struct Case { double v; const char* want; };
    const Case cases[] = {
        {5.0, "5.0"}, {34.8, "34.8"}, {0.1, "0.1"}, {0.1 + 0.2, "0.30000000000000004"},
        {100.0, "100.0"}, {-3.0, "-3.0"}, {1e21, "1e+21"}, {1.5e-7, "1.5e-7"}, {123456789.0, "123456789.0"},
        {243.52, "243.52"}, {1e-6, "0.000001"},
        // Plain notation below 1e21 shows the shortest digits followed by zeros, not the
        // double's exact value (123456789012345683968).
        {1e20, "100000000000000000000.0"}, {1.2345678901234568e20, "123456789012345680000.0"},
        {9.999999999999999e20, "999999999999999900000.0"}, {-2.5e-7, "-2.5e-7"},
        {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"}, {-0.0, "-0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(doubleText(c.v), c.want);
    EXPECT_EQ(intText(80), "80");
    EXPECT_EQ(intText(-15), "-15");
    EXPECT_DOUBLE_EQ(roundedTo(7.75, 1), 7.8);
}
