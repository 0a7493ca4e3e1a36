/*
 * Each side page's constructor hands its title key and navigator to SidePage and gives the page an
 * object name that matches its class.
 */
#include "pages/ui/side_pages.h"

#include "app/localization.h"

namespace korvath {

VideoPage::VideoPage(Navigator* nav) : SidePage(txkey("Recommended Video"), nav) { setObjectName("VideoPage"); }
DivuzAduvPage::DivuzAduvPage(Navigator* nav) : SidePage(txkey("Divuz Aduv"), nav) { setObjectName("DivuzAduvPage"); }
WebsitePage::WebsitePage(Navigator* nav) : SidePage(txkey("Tiravel toolbox"), nav) { setObjectName("WebsitePage"); }
AppIconPage::AppIconPage(Navigator* nav) : SidePage(txkey("Change App Icon"), nav) { setObjectName("AppIconPage"); }
AppWidgetPage::AppWidgetPage(Navigator* nav) : SidePage(txkey("Setup Widget"), nav) { setObjectName("AppWidgetPage"); }

}  // namespace korvath
