/*
 * Draws a square, round-cornered icon tile with a soft shadow and hands its icon name to the
 * launcher channel when it is clicked. The picture is drawn afresh on every paint and sized to
 * cover the cell.
 */
#include "pages/ui/icon_selector.h"

#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "calculator/ui/placeholder_image.h"
#include "pages/ui/app_icon.h"

namespace korvath {

namespace {
constexpr double kCornerRadius = 30;

// The artwork is not shipped: the picture is a stand-in tile named after the icon, in a
// colour of its own.
QPixmap standInPicture(const QString& image, int size) {
    // The last character of the base name, read as a number (0 when it is not a digit), picks the
    // hue: for "icon3" it is 3 × 83 % 360 = 249.
    const QString name = QFileInfo(image).baseName();  // "icon3"
    const int number = name.right(1).toInt();
    const QColor color = QColor::fromHsv((number * 83) % 360, 150, 210);
    return placeholderPixmap(QStringLiteral("Icon ") + name.right(1), color, size, false);
}
}  // namespace

IconSelector::IconSelector(QString image, QString iconname, std::shared_ptr<AppIconChannel> channel, QWidget* parent)
    : QWidget(parent), image_(std::move(image)), iconname_(std::move(iconname)), channel_(std::move(channel)) {
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height for width lets layouts keep the tile square.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(4);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
}

void IconSelector::onIconTileTapped() {
    // A tile made without a channel ignores taps.
    if (channel_) AppIcon::setLauncherIcon(*channel_, iconname_);
}

void IconSelector::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF cell = rect();
    QPainterPath clip;
    clip.addRoundedRect(cell, kCornerRadius, kCornerRadius);
    p.setClipPath(clip);
    // scaled to cover the cell, centred, the overflow cut off
    const int side = qMax(width(), height());
    const QPixmap picture = standInPicture(image_, side);
    p.drawPixmap(QPointF((width() - side) / 2.0, (height() - side) / 2.0), picture);
}

void IconSelector::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release inside the tile counts, so dragging off the tile before letting
    // go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onIconTileTapped();
}

}  // namespace korvath
