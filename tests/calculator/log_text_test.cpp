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

// Bidirectional controls and marks (and the C1 controls) are invisible and can make a line read
// reversed or drive a terminal; they are written as \uXXXX. The rest of UTF-8, right-to-left
// letters included, stays as it is, and so do bytes that merely look like the start of one.
TEST(LogText, BidiControlsMarksAndC1ControlsAreEscaped) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"Could not launch https://\u202Eexe.txt", "Could not launch https://\\u202eexe.txt"},
        {"\u202A\u202B\u202C\u202D\u202E", "\\u202a\\u202b\\u202c\\u202d\\u202e"},
        {"\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
        {"a\u200Eb\u200Fc\u061Cd", "a\\u200eb\\u200fc\\u061cd"},
        {"csi\u009B31m nel\u0085 \u0080", "csi\\u009b31m nel\\u0085 \\u0080"},
        // Neighbours of the escaped ranges are ordinary text.
        {"\u2065\u206A\u200D\u2010\u202F\u2030\u061B\u061D\u00A0\u00AE", "\u2065\u206A\u200D\u2010\u202F\u2030\u061B\u061D\u00A0\u00AE"},
        {"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u4E2D\u6587 \U0001F600",
         "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u4E2D\u6587 \U0001F600"},
        // Cut or stray bytes are no character and pass unchanged; a whole sequence after them is one.
        {"\xE2\x80", "\xE2\x80"},
        {"\xE2\x80" "x", "\xE2\x80" "x"},
        {"\xC2", "\xC2"},
        {"\xD8", "\xD8"},
        {"\x80\xAE", "\x80\xAE"},
        {"\xE0\xE2\x80\xAE", "\xE0\\u202e"},
        {"\xE2\xE2\x80\xAE", "\xE2\\u202e"},
    };
    for (const auto& c : cases) EXPECT_EQ(escapeForLog(c.in), c.out) << c.in;
    EXPECT_EQ(addressForLog("https://u:p@host/\u202Egnp.exe"), "https://…@host/\\u202egnp.exe");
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
