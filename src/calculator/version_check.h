#pragma once
// The content server's version check, apart from the request itself: decides from a reply's
// status and body whether a newer version is out. Widget-free; the request is made by
// calculator/ui/version_checker.h.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvath {

// What a successful check found.
struct ServerVersion {
    std::string serverversion;     // the server's version text as given
    bool updateavailable = false;  // the app's version is less than the server's, read as decimals
};

// The result of a check: the version on success; on failure only the error, so that a failed
// check claims nothing (neither a newer version nor being up to date).
// Texts that come from the reply (the version, a JSON error) are escaped for the console
// (calculator/log_text.h) in both the console lines and the error.
struct VersionCheckResult {
    std::optional<ServerVersion> version;
    std::string error;                      // empty on success
    std::vector<std::string> consoleLines;  // what to write to the console, line by line
    bool skipped = false;                   // no check was made: no content server is set

    bool ok() const { return version.has_value(); }
    static VersionCheckResult failure(std::string message);
    // No content server is set: nothing was asked, nothing went wrong ("not configured").
    static VersionCheckResult notConfigured();
};

// The longest version text a server may send; a longer one fails the check.
inline constexpr std::size_t kMaxVersionLength = 40;

// Reads a reply of GET /api/version. In this order: a body that is not JSON (nested too deeply,
// or with a number beyond the range of a double) fails with the decoder's reason; a status
// other than 200 fails with "Failed to load"; a reply without a text at
// data.attributes.version fails; a version text longer than kMaxVersionLength fails; a version
// text (or appversion) that is not a decimal number fails. Otherwise updateavailable says
// whether appversion < the server's version, compared as decimal numbers ("2.10" reads as 2.1).
VersionCheckResult checkServerVersion(int status, const std::string& body, const std::string& appversion);

// The usual decimal notation, whole text only: an optional sign, digits with an optional
// decimal point (at least one digit before or after it), and an optional exponent
// ('e' or 'E', optional sign, digits). No spaces, no hex, no "inf"/"nan". Values beyond the
// double range read as infinity, values below it as zero.
std::optional<double> parseDecimal(const std::string& text);

}  // namespace korvath
