#pragma once
// The companion settings page's state, and what its loading makes of the stored values.
// Widget-free: the page (pages/ui/app_widget_page.h) reads the stores and shows the state.
#include <optional>
#include <string>

#include "data/game_servers.h"

namespace korvath {

// What the stores held when the page asked; nothing for a key without a value.
struct StoredCompanionSettings {
    // The protected credential store's "cookie"; nothing too when that store could not be read.
    std::optional<std::string> protectedCookie;
    // "cookie" in the preferences, where older versions kept it.
    std::optional<std::string> preferencesCookie;
    // The preferences' "server".
    std::optional<std::string> server;
};

// What the loading writes into the page's state.
struct LoadedCompanionSettings {
    std::string cookie;
    // Nothing when the stored server cannot be used: the page then keeps the server it has.
    std::optional<int> serverindex;
};

// The stored "server" text as a position in serverlist: nothing stored gives 0, a whole decimal
// number from 0 to 5 gives that number; any other text (letters, blanks, a number outside the
// list) gives nothing.
std::optional<int> storedServerIndex(const std::optional<std::string>& text);

// The cookie from the protected store, else the one the preferences still hold, else the empty
// text, taken unchanged (line breaks kept); the server as storedServerIndex reads it.
LoadedCompanionSettings loadCompanionSettings(const StoredCompanionSettings& stored);

// The page's values while it is open. selectedserver is always the row of serverlist at
// serverindex.
struct AppWidgetPageState {
    std::string cookie;
    int serverindex = 0;
    TiravelServer selectedserver = serverlist[0];

    void onCookieEdited(std::string text) { cookie = std::move(text); }
    // A position of the server wheel; one outside the list changes nothing.
    void onServerSelected(int position);
    // The cookie always; the server only when the stored one was usable.
    void applyLoaded(const LoadedCompanionSettings& loaded);
};

}  // namespace korvath
