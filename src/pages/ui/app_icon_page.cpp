/*
 * Builds the launcher icon page. There is one IconSelector tile per entry of appiconimagetable,
 * laid out two to a row in a scrolling grid. Each tile gets the entry's image and name and the app
 * icon channel it uses when tapped.
 */
#include "pages/ui/app_icon_page.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/localization.h"
#include "data/app_icons.h"
#include "pages/ui/icon_selector.h"
#include "widgets/drag_scroll.h"

namespace korvath {

namespace {
constexpr int kColumns = 2;
constexpr int kGap = 16;  // between the tiles and along each edge of the grid

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
}  // namespace

AppIconPage::AppIconPage(Navigator* nav, const NativeServices& services) : SidePage(txkey("Change App Icon"), nav) {
    setObjectName("AppIconPage");
    auto* scroll = new QScrollArea(this);
    new DragScroll(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* grid = new QWidget();
    grid->setObjectName("iconGrid");
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(kGap, kGap, kGap, kGap);
    layout->setSpacing(kGap);
    int i = 0;
    for (const auto& entry : appiconimagetable) {
        auto* tile = new IconSelector(qs(entry.image), qs(entry.name), services.appIconChannel, grid);
        // Tiles fill the grid row by row: the fifth entry (i = 4) lands at row 2, column 0.
        layout->addWidget(tile, i / kColumns, i % kColumns);
        tiles_ << tile;
        ++i;
    }
    for (int c = 0; c < kColumns; ++c) layout->setColumnStretch(c, 1);
    // A stretching empty row below the last tiles keeps them at the top when the grid is shorter
    // than the view.
    layout->setRowStretch(layout->rowCount(), 1);
    scroll->setWidget(grid);
    body()->setContentsMargins(0, 0, 0, 0);
    body()->addWidget(scroll);
}

}  // namespace korvath
