#include "pages/ui/videopage.h"

#include "app/localization.h"

namespace korvath {

VideoPage::VideoPage(Navigator* nav) : SidePage(txkey("Recommended Video"), nav) { setObjectName("VideoPage"); }

}  // namespace korvath
