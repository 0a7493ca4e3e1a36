#pragma once
// The launcher icon page.
#include "pages/ui/side_page.h"

namespace korvath {

class AppIconPage : public SidePage {
public:
    explicit AppIconPage(Navigator* nav);
};

}  // namespace korvath
