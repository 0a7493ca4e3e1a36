#include "pages/ui/websitepage.h"

#include "app/localization.h"

namespace korvath {

WebsitePage::WebsitePage(Navigator* nav) : SidePage(txkey("Tiravel toolbox"), nav) { setObjectName("WebsitePage"); }

}  // namespace korvath
