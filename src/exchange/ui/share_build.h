#pragma once
// "Share Build": uploads the current build to the content server as a new shared build and
// shows the link of its share page.
#include <string>

namespace korvath {

class MyHomePage;

// The button's handler: the build text of the current set-up and the current character go
// to uploadBuild.
void shareBuild(MyHomePage& page);

// Uploads a build text under a character key and returns at once. Without a content server
// address (https) or an upload token in the settings it sends nothing and says so in the red
// bar. Otherwise the blue "Loading....." bar is asked for (it waits behind a notice already
// shown) and its reply hides that bar, shown or waiting: a status of 200 opens the
// share-link dialog with the new build's id; any other status shows "Failed to post " and the
// status in the red bar; a request that does not complete (no connection, past the time
// limit) or a 200 reply that cannot be read shows a red "Error: " bar. The token is never
// written to the console.
void uploadBuild(MyHomePage& page, const std::string& character, const std::string& buildtext);

}  // namespace korvath
