/*
 * Builds the page's data column. A flow layout holds one push button per kDataButtons entry,
 * followed by the two scale sliders, with a credit line below. Each button keeps a pointer to a
 * MyHomePage hook member and dereferences it only when clicked, through runPageHook, so a hook
 * assigned after construction is still the one that runs. The sliders refresh at each context
 * redraw. paintEvent fills the part being repainted with a grey ground.
 */
#include "screen/ui/data_column.h"

#include <QDebug>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/localization.h"
#include "app/settings.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/scale_sliders.h"
#include "data/material_palettes.h"
#include "widgets/flow_layout.h"
#include "widgets/selectable_text.h"
#include "widgets/mnemonic_text.h"

namespace korvath {

namespace {

// One value per icon shape that drawnIcon can draw.
enum class DataIcon { import, exportOut, share, person, paste };

struct DataButton {
    const char* objectName;
    const char* text;
    DataIcon icon;
    // A pointer to a std::function member of the page, read from the page at click time rather
    // than copied when the button is built.
    std::function<void()> MyHomePage::*hook;
};

// The order here sets both the order of the row and the indexes that button() accepts.
const DataButton kDataButtons[] = {
    {"importDataButton", txkey("Import Data"), DataIcon::import, &MyHomePage::importBuildFileAction},
    {"exportDataButton", txkey("Export Data"), DataIcon::exportOut, &MyHomePage::exportBuildFileAction},
    {"shareBuildButton", txkey("Share Build"), DataIcon::share, &MyHomePage::shareBuildAction},
    {"uidImportButton", txkey("Import from uid"), DataIcon::person, &MyHomePage::uidImportOpener},
    {"pasteBuildButton", txkey("Paste Build"), DataIcon::paste, &MyHomePage::pasteBuildAction},
};

// The buttons' small white line icons, drawn for the primary-coloured ground.
QIcon drawnIcon(DataIcon kind) {
    // 32 × 32 pixels with a device pixel ratio of 2, so the icon shows as 16 × 16 logical pixels
    // at double resolution.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);  // drawn on a 16 × 16 grid
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
        case DataIcon::import:
        case DataIcon::exportOut: {
            p.drawPolyline(QPolygonF({QPointF(2, 10), QPointF(2, 14), QPointF(14, 14), QPointF(14, 10)}));
            p.drawLine(QPointF(8, 2), QPointF(8, 10));
            // Import and export share the tray and the shaft. Import's arrowhead closes at the
            // shaft's lower end (y 10) pointing down, and export's at its top (y 2) pointing up.
            if (kind == DataIcon::import)
                p.drawPolyline(QPolygonF({QPointF(5, 7), QPointF(8, 10), QPointF(11, 7)}));
            else
                p.drawPolyline(QPolygonF({QPointF(5, 5), QPointF(8, 2), QPointF(11, 5)}));
            break;
        }
        case DataIcon::share:
            p.drawLine(QPointF(4.5, 8), QPointF(11.5, 3.5));
            p.drawLine(QPointF(4.5, 8), QPointF(11.5, 12.5));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(4, 8), 2, 2);
            p.drawEllipse(QPointF(12, 3.5), 2, 2);
            p.drawEllipse(QPointF(12, 12.5), 2, 2);
            break;
        case DataIcon::person:
            p.drawEllipse(QPointF(8, 5), 3, 3);
            // Qt arc angles are in sixteenths of a degree, so this is the upper half of the
            // ellipse: the shoulders under the head.
            p.drawArc(QRectF(2.5, 9.5, 11, 10), 0, 180 * 16);
            break;
        case DataIcon::paste:
            p.drawRoundedRect(QRectF(3, 3, 10, 12), 1.5, 1.5);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(5.5, 1.5, 5, 3), 1, 1);
            p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
            p.drawLine(QPointF(5.5, 11), QPointF(10.5, 11));
            break;
    }
    p.end();
    // The painter is ended before the pixmap's ratio is set and before the pixmap is wrapped in
    // the icon.
    pm.setDevicePixelRatio(2);
    return QIcon(pm);
}

}  // namespace

void runPageHook(const std::function<void()>& hook, const char* what) {
    if (hook) {
        hook();
        return;
    }
    // noquote prints what (the untranslated key) without quotation marks.
    qInfo().noquote() << what << "pressed: nothing serves it in this build";
}

DataColumn::DataColumn(MyHomePage& page, const PanelContext& ctx, QWidget* parent) : QWidget(parent) {
    setObjectName("dataColumn");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);

    auto* controls = new QWidget(this);
    auto* flow = new FlowLayout(controls, 10, 10);
    flow->setLineAlignment(Qt::AlignRight);
    // The click lambdas hold this raw page pointer, so the page must outlive the column's buttons.
    MyHomePage* p = &page;
    for (const DataButton& b : kDataButtons) {
        auto* button = new QPushButton(drawnIcon(b.icon), literalAmpersands(tx(b.text)), controls);
        button->setObjectName(b.objectName);
        button->setProperty("dataButton", true);
        button->setCursor(Qt::PointingHandCursor);
        // what is the untranslated key from the table, which is what the log line names.
        connect(button, &QPushButton::clicked, this, [p, hook = b.hook, what = b.text] { runPageHook(p->*hook, what); });
        flow->addWidget(button);
        buttons_.push_back(button);
    }
    statScale_ = buildStatScaleSlider(ctx.host(), controls);
    dmgScale_ = buildDmgScaleSlider(ctx.host(), controls);
    // Both sliders get the same fixed width and a 15-pixel title font, and each registers its own
    // refresh at redraw.
    for (ScaleSlider* s : {statScale_, dmgScale_}) {
        s->setFixedWidth(kScaleBoxWidth);
        QFont f = s->title()->font();
        f.setPixelSize(15);
        s->title()->setFont(f);
        ctx.onRedraw(s, [s] { s->refresh(); });
        flow->addWidget(s);
    }
    column->addWidget(controls);

    credit_ = new SelectableText(QString(), Qt::black, 0, this);
    credit_->setObjectName("creditLine");
    credit_->setAlignment(Qt::AlignCenter);
    // One line as wide as the column: an address longer than that is cut at the column's
    // edges instead of widening the page.
    credit_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const QString site = AppSettings::website();
    credit_->setText(tx("Provided by ") + site);
    // The credit line is hidden when no website is set.
    credit_->setVisible(!site.isEmpty());
    column->addWidget(credit_);
}

QPushButton* DataColumn::button(int index) const {
    // Valid indexes run from 0 to 4; any other index gives nullptr.
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)] : nullptr;
}

void DataColumn::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QColor grey(QRgb(findPalette("grey")->shade(200)));
    // Only the rectangles of the repaint region are filled, not the whole widget.
    for (const QRect& r : event->region()) p.fillRect(r, grey);  // only what the repaint covers
}

}  // namespace korvath
