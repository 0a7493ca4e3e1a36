#pragma once
// Texts from outside (a server's reply, an incoming link, a file) made safe to write to the
// console: control characters cannot start a forged log line or move the cursor, and a web
// address never shows the user name or password it may carry.
#include <string>
#include <string_view>

namespace korvath {

// Every byte below 0x20, DEL and the backslash itself are written as escapes (\n, \r, \t,
// \\, \xHH); everything else, UTF-8 included, is kept as it is.
std::string escapeForLog(std::string_view text);

// An address for the console: "user:password@" before the host is left out, then the
// text is escaped as above.
std::string addressForLog(std::string_view url);

}  // namespace korvath
