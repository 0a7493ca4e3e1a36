/*
 * Fills the calculator page's action slots with callbacks, each forwarding to one exchange,
 * analysis or import routine with the same page.
 */
#include "app/page_services.h"

#include "analysis/ui/analysis_dialog.h"
#include "calculator/ui/my_home_page.h"
#include "exchange/ui/build_file.h"
#include "exchange/ui/paste_build.h"
#include "exchange/ui/share_build.h"
#include "exchange/ui/uid_import_dialog.h"

namespace korvath {

void installPageServices(MyHomePage& page) {
    // Each lambda holds the page by reference, so the page must outlive every slot filled here.
    page.analysisOpener = [&page] { showSimpleDialogC(page); };
    page.pasteBuildAction = [&page] { pasteBuild(page); };
    page.importBuildFileAction = [&page] { importBuildFile(page); };
    page.exportBuildFileAction = [&page] { exportBuildFile(page); };
    page.shareBuildAction = [&page] { shareBuild(page); };
    page.uidImportOpener = [&page] { openUidImport(page); };
}

}  // namespace korvath
