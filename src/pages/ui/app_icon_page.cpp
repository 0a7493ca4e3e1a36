#include "pages/ui/app_icon_page.h"

#include "app/localization.h"

namespace korvath {

AppIconPage::AppIconPage(Navigator* nav) : SidePage(txkey("Change App Icon"), nav) { setObjectName("AppIconPage"); }

}  // namespace korvath
