#include "screen/ui/analysis_button.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "app/localization.h"
#include "calculator/ui/drawer.h"
#include "calculator/ui/my_home_page.h"
#include "screen/ui/data_column.h"
#include "widgets/snack_bar.h"

namespace korvath {

AnalysisButton::AnalysisButton(MyHomePage& page) : QAbstractButton(&page), page_(page) {
    setObjectName("analysisButton");
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tx("Panel Analysis"));
    resize(kSize, kSize);
    connect(this, &QAbstractButton::clicked, this, [this] { runPageHook(page_.analysisOpener, "Panel Analysis"); });
    connect(&Localizer::instance(), &Localizer::languageChanged, this, [this] { setToolTip(tx("Panel Analysis")); });
    page.installEventFilter(this);
    // A notice moves the button above it, and its going moves the button back.
    notices_ = page.snackBar();
    if (notices_) notices_->installEventFilter(this);
    place();
    // Above the page's body, below the drawer when it is open.
    if (page.drawer()) stackUnder(page.drawer());
    show();
}

bool AnalysisButton::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == static_cast<QObject*>(&page_) && (type == QEvent::Resize || type == QEvent::Show)) place();
    if (notices_ && watched == notices_.data() &&
        (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize))
        place();
    return false;
}

void AnalysisButton::place() {
    // The bottom right corner, or above the notice while one shows.
    int bottom = page_.height() - kMargin;
    if (notices_ && !notices_->isHidden()) bottom = std::min(bottom, notices_->y() - kMargin);
    move(page_.width() - kSize - kMargin, bottom - kSize);
    // The page keeps room below its content down from the button's top, so that no control
    // has to stay under the button.
    page_.setBottomRoom(page_.height() - y() + kMargin);
}

void AnalysisButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF disc = QRectF(rect()).adjusted(2, 2, -2, -4);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(disc.translated(0, 2));
    QColor fill = palette().color(QPalette::Highlight);
    if (isDown()) fill = fill.darker(115);
    else if (underMouse()) fill = fill.lighter(110);
    p.setBrush(fill);
    p.drawEllipse(disc);
    // A small bar chart.
    p.setBrush(Qt::white);
    const QPointF c = disc.center();
    const qreal w = 5, gap = 3;
    const qreal heights[] = {10, 18, 13};
    for (int i = 0; i < 3; ++i) {
        const qreal x = c.x() - 1.5 * w - gap + i * (w + gap);
        p.drawRoundedRect(QRectF(x, c.y() + 9 - heights[i], w, heights[i]), 1, 1);
    }
}

}  // namespace korvath
