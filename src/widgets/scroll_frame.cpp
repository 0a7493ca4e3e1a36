#include "widgets/scroll_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

#include "widgets/drag_scroll.h"

namespace korvath {

namespace {
bool upAndDown(const QWheelEvent* event) {
    return std::abs(event->angleDelta().y()) >= std::abs(event->angleDelta().x());
}

// The frame's scroll bar: an up-and-down turn over it (which a page scrolled by the wheel
// brings under the pointer) is the page's, not a sideways scroll.
class SidewaysBar : public QScrollBar {
public:
    explicit SidewaysBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (upAndDown(event)) {
            event->ignore();
            return;
        }
        QScrollBar::wheelEvent(event);
    }
};
}  // namespace

ScrollFrame::ScrollFrame(QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (content->layout()) content->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    content->setParent(this);
    content->setAutoFillBackground(false);
    // The content stands at the top left and keeps what it shows when it widens (a bar that
    // grows beyond the frame): only what comes into sight is painted.
    content->setAttribute(Qt::WA_StaticContents);
    content->installEventFilter(this);
    new DragScroll(this);
    // Focused by tab or click like any scroll area; the arrow keys then scroll it sideways.
    setFocusPolicy(Qt::StrongFocus);
}

int ScrollFrame::scrollBarHeight(const QWidget* styled) {
    // As high as a horizontal QScrollBar asks to be; measured once per style.
    static QPointer<QStyle> measuredFor;
    static int height = 0;
    QStyle* style = styled->style();
    if (measuredFor != style) {
        QScrollBar probe(Qt::Horizontal);
        probe.setStyle(style);
        height = probe.sizeHint().height();
        measuredFor = style;
    }
    return height;
}

QSize ScrollFrame::naturalSize() const {
    // Its layout's minimum size (set on it, or still to be set); for content without a layout,
    // the size it is held to.
    return content_->minimumSizeHint().expandedTo(content_->minimumSize()).expandedTo(QSize(0, 0));
}

QSize ScrollFrame::sizeHint() const {
    const QSize content = naturalSize();
    shownHeight_ = content.height() + scrollBarHeight(this);  // what the layouts around know
    return {content.width(), shownHeight_};
}

QSize ScrollFrame::minimumSizeHint() const { return {0, sizeHint().height()}; }

int ScrollFrame::scrollMaximum() const { return std::max(0, naturalSize().width() - width()); }

void ScrollFrame::resizeEvent(QResizeEvent*) { place(); }

bool ScrollFrame::event(QEvent* event) {
    // The content's size changed (its updateGeometry, posted to the parent once its layout has
    // set its new minimum size).
    if (event->type() == QEvent::LayoutRequest) contentChanged();
    return QWidget::event(event);
}

void ScrollFrame::contentChanged() {
    // Only a change of height concerns the layouts around the frame: its width follows the
    // space it is given (a longer bar only lengthens what scrolls). So a bar that grows or
    // shrinks does not lay out the whole page.
    const int known = shownHeight_;
    if (sizeHint().height() != known) updateGeometry();
    place();
}

void ScrollFrame::place() {
    const QSize natural = naturalSize();
    const int maximum = std::max(0, natural.width() - width());
    const int barHeight = scrollBarHeight(this);
    if (maximum > 0 && !bar_) {
        bar_ = new SidewaysBar(this);
        bar_->setSingleStep(20);
        connect(bar_, &QScrollBar::valueChanged, this, [this](int v) { scrollTo(v); });
        bar_->show();
    } else if (maximum == 0 && bar_) {
        bar_->hide();
        bar_->deleteLater();
        bar_ = nullptr;
    }
    offset_ = std::min(offset_, maximum);
    const int viewHeight = height() - (bar_ ? barHeight : 0);
    content_->setGeometry(-offset_, 0, std::max(width(), natural.width()), std::max(viewHeight, natural.height()));
    if (bar_) {
        bar_->setGeometry(0, height() - barHeight, width(), barHeight);
        const QSignalBlocker quiet(bar_);
        bar_->setRange(0, maximum);
        bar_->setPageStep(width());
        bar_->setValue(offset_);
    }
}

void ScrollFrame::setScrollPosition(int position) {
    if (bar_) bar_->setValue(position);  // which moves the content
    else scrollTo(position);
}

void ScrollFrame::scrollTo(int offset) {
    offset = std::clamp(offset, 0, scrollMaximum());
    if (offset == offset_) return;
    offset_ = offset;
    content_->move(-offset_, 0);
}

void ScrollFrame::keyPressEvent(QKeyEvent* event) {
    // As a scroll area takes its keys: left and right scroll sideways; up, down and the page
    // keys have nothing to scroll here but are taken all the same.
    const bool rightToLeft = isRightToLeft();
    switch (event->key()) {
        case Qt::Key_Left:
            if (bar_) bar_->triggerAction(rightToLeft ? QScrollBar::SliderSingleStepAdd : QScrollBar::SliderSingleStepSub);
            break;
        case Qt::Key_Right:
            if (bar_) bar_->triggerAction(rightToLeft ? QScrollBar::SliderSingleStepSub : QScrollBar::SliderSingleStepAdd);
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            break;
        default:
            event->ignore();
            return;
    }
    event->accept();
}

void ScrollFrame::wheelEvent(QWheelEvent* event) {
    // Nothing to scroll up or down here: such a turn is the page's, as over any other row.
    if (upAndDown(event) || !bar_) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(bar_, event);
}

bool ScrollFrame::eventFilter(QObject* watched, QEvent* event) {
    // The content's layout is about to take its children's new sizes.
    if (watched == content_ && event->type() == QEvent::LayoutRequest) contentChanged();
    return QWidget::eventFilter(watched, event);
}

}  // namespace korvath
