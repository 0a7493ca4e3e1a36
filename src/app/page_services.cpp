#include "app/page_services.h"

#include "analysis/ui/analysis_dialog.h"
#include "calculator/ui/my_home_page.h"

namespace korvath {

void installPageServices(MyHomePage& page) {
    page.analysisOpener = [&page] { showSimpleDialogC(page); };
}

}  // namespace korvath
