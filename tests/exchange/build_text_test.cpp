// The build record's writer: the record of a fresh page, its compact text and the number forms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "calculator/page_state.h"
#include "exchange/build_text.h"

using namespace korvath;
using Json = nlohmann::ordered_json;

// Pins the writer's text for a default MyHomePageState in four ways: no blank anywhere, a fixed
// opening run, two fixed runs inside and a fixed ending. It then parses the text back and checks
// the member count, each member's kind and the places of chosen keys.
TEST(BuildText, FreshPageWritesTheInitialRecordCompactAndInOrder) {
    const MyHomePageState state;
    const std::string text = buildText(state);

    // find_first_of gives npos only when no space, tab, CR or LF occurs anywhere, including inside
    // string values, so the default texts must hold none of them either.
    EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos);
    // rfind with position 0 looks only at the start, so it returns 0 exactly when the text begins
    // with this run. Doubles show as 0.0 and ints as 0, which pins each member's kind as well as
    // its value.
    EXPECT_EQ(text.rfind("{\"character\":\"ganyu\",\"level\":80,\"normalatklv\":8,\"eskilllv\":8,\"eburstlv\":8,"
                         "\"Constellation\":0,\"weapon\":\"amos\",\"weaponlv\":80,\"weaponref\":1,"
                         "\"artifactAselect\":\"blizzard\",\"artifactBselect\":\"blizzard\",\"fstar\":5,\"flv\":20,"
                         "\"stat1atkpercentOn\":false,\"stat1atkpercent\":0.0,\"stat1hppercentOn\":false,",
                         0),
              0u);
    // The leading comma makes each run match only whole keys that follow another member, never the
    // first member or the end of a longer key.
    EXPECT_NE(text.find(",\"artifact3mainstatcat\":2,\"sstar\":5,\"slv\":20,\"stat3atkpercentOn\":false,"), std::string::npos);
    EXPECT_NE(text.find(",\"stat5defOn\":false,\"stat5def\":0,\"enemylv\":80,\"enemydefinput\":0,\"enemytype\":1,"
                        "\"vsetOn\":false,"),
              std::string::npos);
    const std::string tail = "\"manualERpercentOn\":false,\"manualERpercent\":0,\"manualnormalatk\":100.0,"
                             "\"manualchargedatk\":200.0,\"manualplungeatk\":200.0,\"manualelementalskill\":300.0,"
                             "\"manualelementalburst\":500.0}";
    // Without this assert, text.size() - tail.size() would wrap around as a size_t for a short
    // text, and substr would then throw instead of failing the check.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    // Members, their kinds and places as the record's tables list them.
    const Json record = Json::parse(text);
    // ordered_json keeps members in the order they were written, so the loop below sees them in
    // the writer's order. 209 is the sum of the four kind counts checked below: 4 + 98 + 72 + 35.
    ASSERT_EQ(record.size(), 209u);
    std::map<std::string, int> kinds;
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) {
        keys.push_back(key);
        // Any number that is not a float counts as "integer", including the unsigned kind the
        // parser gives a non-negative whole number.
        kinds[value.is_string() ? "text" : value.is_boolean() ? "boolean" : value.is_number_float() ? "double" : "integer"]++;
    }
    EXPECT_EQ(kinds["text"], 4);
    EXPECT_EQ(kinds["boolean"], 98);
    EXPECT_EQ(kinds["integer"], 72);
    EXPECT_EQ(kinds["double"], 35);
    // Places count from 1, so each is reduced by one to index keys. For example, member 209
    // "manualelementalburst" is keys[208], the last member.
    const std::pair<int, const char*> places[] = {
        {1, "character"}, {6, "Constellation"}, {11, "artifactBselect"}, {12, "fstar"}, {33, "stat1def"},
        {34, "pstar"}, {56, "artifact3mainstatcat"}, {58, "slv"}, {79, "artifact4mainstatcat"},
        {102, "artifact5mainstatcat"}, {124, "stat5def"}, {125, "enemylv"}, {128, "vsetOn"},
        {141, "bennetbasicatk"}, {160, "shenheatk"}, {177, "faruzanbasicatk"}, {182, "nahidaconstellation2On2"},
        {183, "manualatkOn"}, {189, "manualCRpercentOn"}, {199, "manualhppercentOn"}, {204, "manualERpercent"},
        {205, "manualnormalatk"}, {209, "manualelementalburst"},
    };
    for (const auto& [n, key] : places) EXPECT_EQ(keys[static_cast<size_t>(n - 1)], key) << "member " << n;

    // The initial values the record states beyond the first and last members.
    const std::pair<const char*, int> ints[] = {
        {"plv", 20}, {"pstar", 5}, {"artifact4mainstatcat", 8}, {"artifact5mainstatcat", 6}, {"cstar", 5},
        {"clv", 20}, {"bennetbasicatk", 500}, {"kujobasicatk", 869}, {"bennetqlv", 8}, {"kujoelv", 8},
        {"kazuhaem", 800}, {"raidenelv", 9}, {"gorouelv", 8}, {"shenheatk", 2700}, {"shenheelv", 8},
        {"shenheqlv", 8}, {"yunjinqlv", 8}, {"yunjindef", 2000}, {"yunjinpartynum", 3}, {"monaqlv", 8},
        {"elegyfortheendref", 1}, {"freedomswornref", 1}, {"faruzanqlv", 8}, {"faruzanbasicatk", 761},
        {"manualatk", 0}, {"manualresdebuff", 0}, {"stat4EM", 0}, {"stat2hp", 0},
    };
    for (const auto& [key, v] : ints) {
        // get<int> also converts a float, so the kind is asserted first. A 20 written as 20.0
        // fails here rather than passing after conversion.
        ASSERT_TRUE(record[key].is_number_integer()) << key;
        EXPECT_EQ(record[key].get<int>(), v) << key;
    }
    // On a fresh page every boolean is false. Every number whose key starts with "stat" is zero,
    // ints and doubles alike, since get<double> reads both.
    for (const auto& [key, value] : record.items()) {
        if (value.is_boolean()) EXPECT_FALSE(value.get<bool>()) << key;
        if (key.rfind("stat", 0) == 0 && value.is_number()) EXPECT_EQ(value.get<double>(), 0.0) << key;
    }
}

// Sets thirteen double members to values that test the shortest form that reads back exactly. A
// whole double keeps ".0", and 1e20 is written out in full while 1e21 switches to "1e+21".
// 0.000001 stays decimal while 1e-7 takes an exponent, and 0.1 + 0.2 needs all seventeen digits.
TEST(BuildText, NumbersKeepTheirKindAndTheirShortestForm) {
    struct Case {
        // A pointer-to-member lets one table drive both the assignment into the state and the
        // search in the text.
        double MyHomePageState::*field;
        const char* key;
        double value;
        const char* written;
    };
    using S = MyHomePageState;
    const Case cases[] = {
        {&S::stat1atkpercent, "stat1atkpercent", 7.0, "7.0"},
        {&S::stat1hppercent, "stat1hppercent", 0.1 + 0.2, "0.30000000000000004"},
        {&S::stat1defpercent, "stat1defpercent", 1e21, "1e+21"},
        {&S::stat1CDpercent, "stat1CDpercent", 1.5e-7, "1.5e-7"},
        {&S::stat1CRpercent, "stat1CRpercent", 0.000001, "0.000001"},
        {&S::stat1ERpercent, "stat1ERpercent", 1e20, "100000000000000000000.0"},
        {&S::stat2atkpercent, "stat2atkpercent", 5.8, "5.8"},
        {&S::stat2hppercent, "stat2hppercent", 1e-7, "1e-7"},
        {&S::stat2defpercent, "stat2defpercent", 1.2345678901234568e20, "123456789012345680000.0"},
        {&S::stat2CDpercent, "stat2CDpercent", 2.5e22, "2.5e+22"},
        {&S::stat2CRpercent, "stat2CRpercent", -0.5, "-0.5"},
        {&S::manualnormalatk, "manualnormalatk", 100.0, "100.0"},
        {&S::manualchargedatk, "manualchargedatk", 123.45, "123.45"},
    };
    MyHomePageState state;
    for (const Case& c : cases) state.*c.field = c.value;
    // Two int members, one of them negative, must come out with no point and no exponent.
    state.manualresdebuff = -20;
    state.stat3hp = 299;
    const std::string text = buildText(state);
    // The trailing comma pins the whole written number, so "7.0" cannot match the start of a
    // longer number. This also requires that none of these keys is the record's last member.
    for (const Case& c : cases)
        EXPECT_NE(text.find("\"" + std::string(c.key) + "\":" + c.written + ","), std::string::npos)
            << c.key << " should be written " << c.written;
    EXPECT_NE(text.find("\"manualresdebuff\":-20,"), std::string::npos);
    EXPECT_NE(text.find("\"stat3hp\":299,"), std::string::npos);
    // Read back, every number is the same double or int as written.
    const Json record = Json::parse(text);
    for (const Case& c : cases) {
        // A whole double such as 7.0 must read back as a float because its ".0" was written. Exact
        // equality then shows the value survived the round trip bit for bit.
        ASSERT_TRUE(record[c.key].is_number_float()) << c.key;
        EXPECT_EQ(record[c.key].get<double>(), c.value) << c.key;
    }
    EXPECT_TRUE(record["manualresdebuff"].is_number_integer());
}

TEST(BuildText, TextsAreEscapedAndNonFiniteNumbersCannotBeWritten) {
    const Json texts = {{"a", "say \"hi\"\\\n\x01"}, {"b", "Ä"}};
    EXPECT_EQ(encodeBuildText(texts), "{\"a\":\"say \\\"hi\\\"\\\\\\n\\u0001\",\"b\":\"Ä\"}");

    MyHomePageState state;
    // JSON has no form for infinity or NaN, so buildText throws std::domain_error rather than
    // returning a text.
    state.stat4ERpercent = std::numeric_limits<double>::infinity();
    EXPECT_THROW(buildText(state), std::domain_error);
    state.stat4ERpercent = std::nan("");
    EXPECT_THROW(buildText(state), std::domain_error);
}
