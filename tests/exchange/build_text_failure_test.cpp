// The words of every refusal of the build reader, as the red failure bar shows them after
// "Error: ": a text that is not JSON is placed by line and column as an editor counts them (in
// characters, not bytes), never in the decoder's exception words; the decoder's words are kept
// for the log without what they quote of the text.
#include "exchange/build_text_failure.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "calculator/page_state.h"
#include "exchange/build_text.h"
#include "exchange/set_build.h"

namespace korvath {
namespace {

using Json = nlohmann::ordered_json;

// The record of a fresh page with one member's value replaced, or removed when `value` is
// discarded.
std::string recordWith(const std::string& key, const Json& value) {
    Json record = exportdata(MyHomePageState{});
    if (value.is_discarded())
        record.erase(key);
    else
        record[key] = value;
    return encodeBuildText(record);
}

std::string nested(int depth) {
    return "{\"a\":" + std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']') + "}";
}

TEST(BuildTextFailure, EveryRefusalIsSaidInAPlayersWords) {
    const std::string record = buildText(MyHomePageState{});
    const std::string cut = record.substr(0, 30);  // {"character":"ganyu","level":9
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"empty", "", "the text is empty: there is no build in it"},
        {"blanks only", " \n\t\r\n ", "the text is empty: there is no build in it"},
        {"a word", "hutao", "the text is not a build: reading stopped at line 1, column 1"},
        {"a build cut short", cut, "the text is cut short: it ends at line 1, column 31 before the build is complete"},
        {"a string never closed", "{\"character\":\"hu", "the text is cut short: it ends at line 1, column 17 before the build is complete"},
        {"something after the build", record + "\nx", "the text is not a build: reading stopped at line 2, column 1"},
        {"a fault on the third line, after characters of two and three bytes",
         "{\"a\":1,\r\n \"b\":2,\n \"名前\": \"Ä\", \"c\": tru}", "the text is not a build: reading stopped at line 3, column 21"},
        // (The paste and the file import hand on UTF-8 alone; the decoder stops at the byte after.)
        {"a byte that is no UTF-8 inside a text", "{\"a\":\"caf\xe9\"}",
         "the text is not a build: reading stopped at line 1, column 11"},
        {"a line end inside a text", "{\"a\":\"x\ny\"}", "the text is not a build: reading stopped at line 1, column 8"},
        {"33 levels of brackets", nested(32), "the text is not a build: its brackets are nested more than 32 deep"},
        {"1e999", "{\"character\":\"hutao\",\"level\":1e999}",
         "the text is not a build: the number 1e999 at line 1, column 30 is too big"},
        {"-1e999 after a text that holds one", "{\"x\":\"1e999\",\n\"level\":-1e999}",
         "the text is not a build: the number -1e999 at line 2, column 9 is too big"},
        {"400 digits", "{\"level\":" + std::string(400, '9') + "}",
         "the text is not a build: the number 999999999999999999999999... at line 1, column 10 is too big"},
        {"past 1 MB", record + std::string(kMaxBuildTextBytes, ' '),
         "the text is too large to be a build: it is over 1 MB, and a build is a few KB"},
        {"a list", "[" + record + "]", "the text is not a build: it is a list, not a record in braces { }"},
        {"a text", "\"hutao\"", "the text is not a build: it is a single text, not a record in braces { }"},
        {"a number", "42", "the text is not a build: it is a single number, not a record in braces { }"},
        {"true", "true", "the text is not a build: it is a single true or false, not a record in braces { }"},
        {"null", "null", "the text is not a build: it is null, not a record in braces { }"},
        {"a member left out", recordWith("stat3CRpercent", Json(Json::value_t::discarded)),
         "\"stat3CRpercent\" is missing from the build"},
        {"a member null", recordWith("level", nullptr), "the build's \"level\" is empty (null)"},
        {"a point in a whole number", recordWith("level", 80.0),
         "the build's \"level\" should be a whole number (no decimal point), not 80.0"},
        {"a switch as a text", recordWith("stat1atkOn", "true"), "the build's \"stat1atkOn\" should be true or false, not \"true\""},
        {"a key as a number", recordWith("weapon", 7), "the build's \"weapon\" should be a text in quotes, not 7"},
        {"a percent as a list", recordWith("stat2CDpercent", Json::array({5.8})),
         "the build's \"stat2CDpercent\" should be a number, not a list"},
        {"a multiplier as a record", recordWith("manualnormalatk", Json::object()),
         "the build's \"manualnormalatk\" should be a number, not a record"},
        {"a whole number past int", recordWith("stat1hp", 3000000000LL),
         "the build's \"stat1hp\" is 3000000000, which is out of range"},
        {"an unknown character", recordWith("character", "nobody"),
         "the build's \"character\" is \"nobody\", which is not a known character"},
        {"an unknown weapon", recordWith("weapon", "excalibur"),
         "the build's \"weapon\" is \"excalibur\", which is not a known weapon"},
        {"an unknown set", recordWith("artifactBselect", "Blizzard"),
         "the build's \"artifactBselect\" is \"Blizzard\", which is not a known artifact set"},
        {"a star off the table", recordWith("fstar", 3), "the build's \"fstar\" is 3, which is not an artifact star (4 or 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BuildReadResult r = readBuildText(c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, c.message);
        EXPECT_EQ(r.error.find("json"), std::string::npos);
    }
}

// The decoder's words are kept for the log up to where they quote the text, which may be
// anything the player copied.
TEST(BuildTextFailure, TheDecodersWordsAreKeptWithoutTheText) {
    struct Case {
        std::string text;
        std::string words;
    };
    const Case cases[] = {
        {"secret", "[json.exception.parse_error.101] parse error at line 1, column 1: syntax error while parsing value - "
                   "invalid literal"},
        {"{\"a\":\"secret", "[json.exception.parse_error.101] parse error at line 1, column 13: syntax error while "
                            "parsing value - invalid string: missing closing quote"},
        {"{\"secret\":1e999}", "[json.exception.out_of_range.406] number overflow parsing"},
        {nested(40), "nested deeper than 32 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        MyHomePageState state;
        const SetBuildResult r = setbuild(state, c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.decoderMessage, c.words);
        EXPECT_EQ(r.decoderMessage.find("secret"), std::string::npos);
    }
    // A text that decodes has no decoder's words, also when it is refused.
    MyHomePageState state;
    EXPECT_EQ(setbuild(state, "[1]").decoderMessage, "");
}

TEST(BuildTextFailure, APlaceIsCountedInCharactersFromOne) {
    struct Case {
        std::string text;
        std::size_t offset;
        std::size_t line, column;
    };
    const Case cases[] = {
        {"", 0, 1, 1},
        {"abc", 0, 1, 1},
        {"abc", 3, 1, 4},  // the end: just after the last character
        {"ab\ncd", 2, 1, 3},  // the line end belongs to its line
        {"ab\ncd", 3, 2, 1},
        {"ab\n", 3, 2, 1},
        {"\xc3\x84\xe5\x90\x8dx", 5, 1, 3},  // Ä and 名 are one character each
        {"\xc3\x84\xe5\x90\x8dx", 3, 1, 2},  // the second byte of 名 is in the second character
        {"\xc3\x84\xe5\x90\x8dx", 4, 1, 2},
        {"x", 99, 1, 2},  // past the end: the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.offset));
        const TextPlace p = textPlace(c.text, c.offset);
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.column, c.column);
    }
}

}  // namespace
}  // namespace korvath
