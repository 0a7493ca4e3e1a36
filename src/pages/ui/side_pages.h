#pragma once
// The side pages reachable from the drawer.
#include "pages/ui/side_page.h"

namespace korvath {

class VideoPage : public SidePage {
public:
    explicit VideoPage(Navigator* nav);
};

class DivuzAduvPage : public SidePage {
public:
    explicit DivuzAduvPage(Navigator* nav);
};

class WebsitePage : public SidePage {
public:
    explicit WebsitePage(Navigator* nav);
};

class AppIconPage : public SidePage {
public:
    explicit AppIconPage(Navigator* nav);
};

class AppWidgetPage : public SidePage {
public:
    explicit AppWidgetPage(Navigator* nav);
};

}  // namespace korvath
