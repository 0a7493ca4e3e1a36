#include "pages/ui/divuzaduv.h"

#include "app/localization.h"

namespace korvath {

DivuzAduvPage::DivuzAduvPage(Navigator* nav) : SidePage(txkey("Divuz Aduv"), nav) { setObjectName("DivuzAduvPage"); }

}  // namespace korvath
