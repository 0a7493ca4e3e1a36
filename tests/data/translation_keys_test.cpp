// Every fixed text the code shows is a key of all three language tables, and the names of
// the game and the app are never translated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/character_table.h"

namespace fs = std::filesystem;

namespace {

// Binary mode passes the bytes through unchanged. If the file cannot be opened, nothing is
// streamed and the result is an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

nlohmann::json table(const char* lang) {
    // Paths are rooted at KORVATH_SOURCE_DIR, so "zh" reads assets/langs/zh.json in the source
    // tree. A missing file gives parse an empty string, which throws.
    return nlohmann::json::parse(readFile(fs::path(KORVATH_SOURCE_DIR) / "assets/langs" / (std::string(lang) + ".json")));
}

std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash followed by n, r or t becomes that control character; followed by anything
        // else, such as a quote or a second backslash, it becomes that character alone. For
        // example, \"Hi\" becomes "Hi". A lone backslash at the end is kept.
        if (s[i] == '\\' && i + 1 < s.size()) {
            ++i;
            out += s[i] == 'n' ? '\n' : s[i] == 'r' ? '\r' : s[i] == 't' ? '\t' : s[i];
        } else {
            out += s[i];
        }
    }
    return out;
}

// Keys written as tx("...") or txkey("...") anywhere in the sources.
std::set<std::string> keysInSources() {
    std::set<std::string> keys;
    // Captures the literal passed to tx or txkey, allowing escaped characters inside it. \b
    // rejects longer names ending in tx, and the literal must be the whole argument, so calls with
    // a variable or a concatenation are not collected.
    const std::regex call(R"re(\btx(?:key)?\(\s*"((?:[^"\\]|\\.)*)"\s*\))re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KORVATH_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        // Only .cpp and .h files under src are scanned.
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = readFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
            keys.insert(unescape((*it)[1].str()));
    }
    return keys;
}

}  // namespace

TEST(TranslationKeys, EveryKeyUsedInTheCodeIsInEveryTable) {
    const auto keys = keysInSources();
    // This guards against a scan that finds next to nothing, which would let the loop below pass
    // without testing anything.
    ASSERT_GT(keys.size(), 10u);
    for (const char* lang : {"en", "zh", "ja"}) {
        const auto t = table(lang);
        for (const auto& k : keys) EXPECT_TRUE(t.contains(k)) << "missing in " << lang << ": \"" << k << "\"";
        // Character keys reach the translation lookup as variables, which the source scan cannot
        // see, so they are checked directly.
        for (const auto& c : korvath::charactertable)
            EXPECT_TRUE(t.contains(std::string(c.key))) << "missing character name in " << lang << ": " << c.key;
    }
}

TEST(TranslationKeys, TablesHaveTheSameKeysAndKeepTheNames) {
    const auto en = table("en"), zh = table("zh"), ja = table("ja");
    for (const auto& [key, value] : en.items()) {
        EXPECT_TRUE(zh.contains(key)) << "zh lacks " << key;
        EXPECT_TRUE(ja.contains(key)) << "ja lacks " << key;
        const std::string v = value.get<std::string>();
        // When an English text contains either name, the zh and ja texts for the same key must
        // contain it too.
        for (const char* name : {"Tiravel", "Korvath"}) {
            if (v.find(name) == std::string::npos) continue;
            if (zh.contains(key)) EXPECT_NE(zh[key].get<std::string>().find(name), std::string::npos) << key;
            if (ja.contains(key)) EXPECT_NE(ja[key].get<std::string>().find(name), std::string::npos) << key;
        }
    }
    // Every English key is in zh and ja, and JSON object keys are unique, so equal sizes mean all
    // three tables hold exactly the same keys.
    EXPECT_EQ(zh.size(), en.size());
    EXPECT_EQ(ja.size(), en.size());
}
