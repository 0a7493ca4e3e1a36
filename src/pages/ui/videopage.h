#pragma once
// The recommended videos page.
#include "pages/ui/side_page.h"

namespace korvath {

class VideoPage : public SidePage {
public:
    explicit VideoPage(Navigator* nav);
};

}  // namespace korvath
