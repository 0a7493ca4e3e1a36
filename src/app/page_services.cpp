#include "app/page_services.h"

#include "calculator/ui/my_home_page.h"
#include "exchange/ui/uid_import_dialog.h"

namespace korvath {

void installPageServices(MyHomePage& page) {
    page.uidImportOpener = [&page] { openUidImport(page); };
}

}  // namespace korvath
