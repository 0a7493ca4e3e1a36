#pragma once
// Connects the calculator page's buttons to the subsystems that serve them (panel analysis,
// build exchange, UID import). The app calls it once for its one page.

namespace korvath {

class MyHomePage;

void installPageServices(MyHomePage& page);

}  // namespace korvath
