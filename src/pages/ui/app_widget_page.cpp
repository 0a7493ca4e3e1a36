#include "pages/ui/app_widget_page.h"

#include "app/localization.h"

namespace korvath {

AppWidgetPage::AppWidgetPage(Navigator* nav) : SidePage(txkey("Setup Widget"), nav) { setObjectName("AppWidgetPage"); }

}  // namespace korvath
