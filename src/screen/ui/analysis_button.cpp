#include "screen/ui/analysis_button.h"

#include <QEvent>
#include <QPainter>

#include "app/localization.h"
#include "calculator/ui/drawer.h"
#include "calculator/ui/my_home_page.h"
#include "screen/ui/data_column.h"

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
    place();
    // Above the page's body, below the drawer and the snack bar when they show.
    if (page.drawer()) stackUnder(page.drawer());
    show();
}

bool AnalysisButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &page_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) place();
    return false;
}

void AnalysisButton::place() {
    move(page_.width() - kSize - kMargin, page_.height() - kSize - kMargin);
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
