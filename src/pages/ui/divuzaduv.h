#pragma once
// The Divuz Aduv page: the builds that players shared on the content server.
#include "pages/ui/side_page.h"

namespace korvath {

class DivuzAduvPage : public SidePage {
public:
    explicit DivuzAduvPage(Navigator* nav);
};

}  // namespace korvath
