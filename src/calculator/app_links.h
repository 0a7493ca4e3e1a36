#pragma once
// Incoming app links: which links the app answers and what they carry. Widget-free; the
// Qt layer (calculator/ui/app_links_ui.h) receives the links and acts on the decision.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvath {

inline constexpr const char* kAppWidgetLink = "zirevevizar://widget/open";
inline constexpr const char* kImportLinkPrefix = "nimbusden://app/import";
// A longer link is ignored unread.
inline constexpr std::size_t kMaxLinkLength = 4096;

enum class LinkAction {
    none,               // nothing to do (no link, a link that is too long, or an import link
                        // without a usable uid)
    openAppWidgetPage,  // the companion-settings link
    importUid,          // an import link with a non-empty uid
    noHandler,          // a link the app does not answer
};

struct LinkDecision {
    LinkAction action = LinkAction::none;
    std::string link;                       // the lower-cased link ("" when there was none)
    std::string uid;                        // for importUid: the decoded uid
    std::vector<std::string> consoleLines;  // what to write to the console, line by line
};

// Classifies a link: absent or empty gives nothing, and so does a link longer than
// kMaxLinkLength (logged by its length only); otherwise the link is lower-cased (ASCII
// letters), logged as "handle link:" and the link (made safe for the console: control
// characters escaped, no user part), and matched against the companion link (exact) and the
// import link (prefix). An import link counts only with a uid of 1 to 10 digits.
LinkDecision classifyLink(const std::optional<std::string>& link);

// The decoded value of the "uid" query parameter of an import link when it is a UID of 1 to
// 10 digits; nothing when the link has no such parameter, its value is malformed (a bad
// percent escape or a value that does not decode to UTF-8) or is not such a UID.
std::optional<std::string> importUidFromLink(const std::string& link);

// Query parsing: the decoded value of the first parameter `name` in the query part of a URI
// (between the first '?' and the following '#'). Parameters are separated by '&'; a parameter
// without '=' has the empty value. Keys and values are percent-decoded, '+' reads as a space.
// Nothing when the parameter is absent, and also when its value is malformed (reported
// through `malformed` when given); other parameters are not looked at.
std::optional<std::string> uriQueryParameter(const std::string& uri, const std::string& name,
                                             bool* malformed = nullptr);

// Percent-decoding of one query component ('+' reads as a space). Nothing for a '%' that is
// not followed by two hex digits or for a result that is not valid UTF-8.
std::optional<std::string> decodeQueryComponent(const std::string& text);

// ASCII lower case.
std::string lowerAscii(std::string text);

}  // namespace korvath
