#pragma once
// Texts from outside (a server's reply, an incoming link, a file) made safe to write to the
// console: control characters cannot start a forged log line, move the cursor or make a line
// read reversed, and a web address never shows the user name or password it may carry.
#include <string>
#include <string_view>

namespace korvath {

// Every byte below 0x20, DEL and the backslash itself are written as escapes (\n, \r, \t,
// \\, \xHH); so are the invisible characters that reorder or drive what a console shows, as
// \uXXXX: the C1 controls (U+0080 to U+009F), the bidirectional embeddings and overrides (U+202A
// to U+202E), isolates (U+2066 to U+2069) and marks (U+200E, U+200F, U+061C). Everything else,
// UTF-8 included (and bytes that are no UTF-8), is kept as it is.
std::string escapeForLog(std::string_view text);

// An address for the console: "user:password@" before the host is left out, then the
// text is escaped as above.
std::string addressForLog(std::string_view url);

}  // namespace korvath
