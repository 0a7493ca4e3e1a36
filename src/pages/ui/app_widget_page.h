#pragma once
// The home-screen companion's settings page.
#include "pages/ui/side_page.h"

namespace korvath {

class AppWidgetPage : public SidePage {
public:
    explicit AppWidgetPage(Navigator* nav);
};

}  // namespace korvath
