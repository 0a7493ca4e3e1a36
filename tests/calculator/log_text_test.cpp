#include "calculator/log_text.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(LogText, ControlCharactersAndBackslashesAreEscaped) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"1.2", "1.2"},
        {"2.4\nWARNING forged line", "2.4\\nWARNING forged line"},
        {"a\r\tb", "a\\r\\tb"},
        {std::string("\x1b[31mred\x1b[0m"), "\\x1b[31mred\\x1b[0m"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"C:\\path\\n", "C:\\\\path\\\\n"},
        {"中文 ja かな", "中文 ja かな"},
    };
    for (const auto& c : cases) EXPECT_EQ(escapeForLog(c.in), c.out) << c.in;
}

TEST(LogText, AddressesLoseTheirUserPart) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"https://example.org/a?b=c", "https://example.org/a?b=c"},
        {"https://user:secret@example.org/a", "https://…@example.org/a"},
        {"http://a@b@host:8080", "http://…@host:8080"},
        {"https://host/path@not-a-user", "https://host/path@not-a-user"},
        {"https://host?q=x@y", "https://host?q=x@y"},
        {"user:pw@host", "…@host"},
        {"https://u:p@h/\nforged", "https://…@h/\\nforged"},
    };
    for (const auto& c : cases) EXPECT_EQ(addressForLog(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace korvath
