#pragma once
// The links page: outside community sites.
#include "pages/ui/side_page.h"

namespace korvath {

class WebsitePage : public SidePage {
public:
    explicit WebsitePage(Navigator* nav);
};

}  // namespace korvath
