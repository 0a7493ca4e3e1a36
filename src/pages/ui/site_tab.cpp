/*
 * Lays out one tab by hand instead of through a layout. place() puts the picture and the button in
 * a centred column inside the style's margins. place() runs on every resize and on every change of
 * the picture's state, so a picture that finishes loading or fails takes or gives up its room at
 * once. fit() turns the picture's pixel size, the width from the tab's rule, and the room left
 * above the button into the size that is shown.
 */
#include "pages/ui/site_tab.h"

#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "pages/ui/network_picture.h"
#include "widgets/mnemonic_text.h"

namespace korvath {

SiteTab::SiteTab(HttpClient* http, const QString& picture, const QString& caption,
                 std::function<int(int windowHeight)> pictureWidth, QWidget* parent)
    : QWidget(parent), pictureWidth_(std::move(pictureWidth)) {
    // While the picture loads, and when it cannot be fetched, its place stays empty.
    picture_ = new NetworkPicture(http, false, this);
    button_ = new QPushButton(literalAmpersands(caption), this);
    QFont f = button_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    button_->setFont(f);
    connect(picture_, &NetworkPicture::stateChanged, this, &SiteTab::place);
    // The state connection is made before load(), so a state change that load() reports straight
    // away still reaches place().
    picture_->load(picture);
}

int SiteTab::margin() const { return style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this); }
// A negative spacing from the style counts as none.
int SiteTab::spacing() const { return std::max(0, style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this)); }

QSize SiteTab::sizeHint() const { return button_->sizeHint() + QSize(2 * margin(), 2 * margin()); }

// Only the button's height is asked for: the tab may get narrower than its button, which then
// narrows too, and the picture takes whatever room is left.
QSize SiteTab::minimumSizeHint() const { return {0, button_->sizeHint().height() + 2 * margin()}; }

QSize SiteTab::fit(QSize image, int width, QSize room) {
    if (image.isEmpty()) return {0, 0};
    // The products are computed in 64 bits so they cannot overflow int. For example, a 1600×900
    // image at width 640 in a room of 800×300 gives w = 640 and h = 360. Since 360 > 300, h
    // becomes 300 and w becomes 300 × 1600 / 900 = 533.
    qint64 w = std::clamp(width, 0, std::max(0, room.width()));
    qint64 h = w * image.height() / image.width();
    if (h > room.height()) {
        h = std::max(0, room.height());
        w = h * image.width() / image.height();
    }
    return {int(w), int(h)};
}

void SiteTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void SiteTab::place() {
    const int m = margin();
    const QRect area = rect().adjusted(m, m, -m, -m);
    QSize button = button_->sizeHint();
    button.setWidth(std::min(button.width(), std::max(0, area.width())));
    const QSize room(area.width(), area.height() - button.height() - spacing());
    // Only a loaded picture has a size. While loading, or after a failure, the image is empty and
    // fit() returns 0×0.
    const QSize image = picture_->state() == NetworkPicture::State::Loaded ? picture_->image().size() : QSize();
    const QSize shown = fit(image, pictureWidth_ ? pictureWidth_(window()->height()) : 0, room);
    // No gap is left under an empty picture, so the button alone is centred.
    const int gap = shown.height() > 0 ? spacing() : 0;
    // The column is centred vertically. If it is taller than the area, its top is held at the
    // area's top rather than going above it.
    const int top = area.top() + std::max(0, (area.height() - shown.height() - gap - button.height()) / 2);
    picture_->setGeometry(area.left() + (area.width() - shown.width()) / 2, top, shown.width(), shown.height());
    button_->setGeometry(area.left() + (area.width() - button.width()) / 2, top + shown.height() + gap,
                         button.width(), button.height());
}

}  // namespace korvath
