/*
 * Turns the stored companion settings into the page's values. The cookie is picked from two stores
 * in order of priority. The stored server text is parsed into a position in serverlist.
 * applyLoaded then hands that position to onServerSelected, so selectedserver and serverindex only
 * ever change together.
 */
#include "pages/app_widget_state.h"

#include <charconv>

namespace korvath {

std::optional<int> storedServerIndex(const std::optional<std::string>& text) {
    // Nothing stored gives the first server. Stored text that cannot be used gives nullopt, and
    // the page then keeps its current server.
    if (!text) return 0;
    std::string_view digits = *text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    // Only digits may follow the optional sign, so text with blanks or letters, such as "1 " or
    // "x2", is refused here.
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    // A whole number too long for an int is outside the list as well.
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // The sign is applied after parsing: "-0" gives 0 and "+3" gives 3, while "-2" becomes
    // negative and is refused just below.
    if (negative) value = -value;
    if (value < 0 || value >= static_cast<int>(serverlist.size())) return std::nullopt;
    return value;
}

LoadedCompanionSettings loadCompanionSettings(const StoredCompanionSettings& stored) {
    LoadedCompanionSettings loaded;
    if (stored.protectedCookie)
        loaded.cookie = *stored.protectedCookie;
    else if (stored.preferencesCookie)
        loaded.cookie = *stored.preferencesCookie;
    loaded.serverindex = storedServerIndex(stored.server);
    return loaded;
}

void AppWidgetPageState::onServerSelected(int position) {
    // Refusing out-of-range positions keeps selectedserver equal to the serverlist row at
    // serverindex.
    if (position < 0 || position >= static_cast<int>(serverlist.size())) return;
    selectedserver = serverlist[static_cast<size_t>(position)];
    serverindex = position;
}

void AppWidgetPageState::applyLoaded(const LoadedCompanionSettings& loaded) {
    cookie = loaded.cookie;
    if (loaded.serverindex) onServerSelected(*loaded.serverindex);
}

}  // namespace korvath
