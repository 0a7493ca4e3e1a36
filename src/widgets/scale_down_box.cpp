#include "widgets/scale_down_box.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace korvath {

namespace {

// How far the factor must be able to rise before the content is scaled up again.
constexpr double kRiseStep = 0.05;

int scaled(int length, double scale) {
    if (length <= 0 || length >= QWIDGETSIZE_MAX) return length;
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

QSize scaled(QSize size, double scale) { return {scaled(size.width(), scale), scaled(size.height(), scale)}; }

}  // namespace

// Boxes waiting for their window's first frame. It watches the application's events only while
// a box waits: when a window is exposed, its boxes are fitted and the layouts that changed are
// redone before the frame is painted.
class FirstFrameFits : public QObject {
public:
    static FirstFrameFits& instance() {
        static FirstFrameFits fits;
        return fits;
    }

    void wait(ScaleDownBox* box) {
        if (std::find(boxes_.begin(), boxes_.end(), box) != boxes_.end()) return;
        if (boxes_.empty()) QCoreApplication::instance()->installEventFilter(this);
        boxes_.emplace_back(box);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed()) return false;
        std::vector<QPointer<ScaleDownBox>> ready;
        std::erase_if(boxes_, [&](const QPointer<ScaleDownBox>& box) {
            if (!box) return true;
            if (box->window()->windowHandle() != window) return false;
            ready.push_back(box);
            return true;
        });
        if (boxes_.empty()) QCoreApplication::instance()->removeEventFilter(this);
        if (ready.empty()) return false;
        for (const QPointer<ScaleDownBox>& box : ready)
            if (box) box->fit();
        // The boxes' new heights are laid out now, so that the frame shows them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return false;
    }

private:
    std::vector<QPointer<ScaleDownBox>> boxes_;
};

ScaleDownBox::ScaleDownBox(QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    setObjectName("scaleDownBox");
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    content_->setParent(this);
    measure();
    content_->installEventFilter(this);
}

void ScaleDownBox::measure() {
    QList<QWidget*> widgets = content_->findChildren<QWidget*>();
    widgets.prepend(content_);
    for (QWidget* w : widgets) {
        WidgetBase base{w, w->font(), w->minimumSize(), w->maximumSize(), 0};
        if (qobject_cast<QAbstractSlider*>(w)) base.sliderHeight = w->sizeHint().height();
        widgets_.push_back(base);
    }
    for (QLayout* l : content_->findChildren<QLayout*>()) layouts_.push_back({l, l->contentsMargins(), l->spacing()});
}

void ScaleDownBox::applyScale(double scale) {
    scale_ = scale;
    for (const WidgetBase& base : widgets_) {
        QWidget* w = base.widget;
        if (!w) continue;
        QFont f = base.font;
        if (f.pixelSize() > 0)
            f.setPixelSize(scaled(f.pixelSize(), scale));
        else if (f.pointSizeF() > 0)
            f.setPointSizeF(std::max(1.0, f.pointSizeF() * scale));
        if (w->font() != f) w->setFont(f);
        QSize minimum = scaled(base.minimum, scale);
        QSize maximum = scaled(base.maximum, scale);
        // A slider's height comes from the style, not from a font: it is set, while scaled.
        if (base.sliderHeight > 0 && base.minimum.height() == 0 && base.maximum.height() == QWIDGETSIZE_MAX &&
            scale < 1.0) {
            minimum.setHeight(scaled(base.sliderHeight, scale));
            maximum.setHeight(minimum.height());
        }
        if (w->minimumSize() != minimum) w->setMinimumSize(minimum);
        if (w->maximumSize() != maximum) w->setMaximumSize(maximum);
    }
    for (const LayoutBase& base : layouts_) {
        QLayout* l = base.layout;
        if (!l) continue;
        const QMargins& m = base.margins;
        const QMargins margins(scaled(m.left(), scale), scaled(m.top(), scale), scaled(m.right(), scale),
                               scaled(m.bottom(), scale));
        if (l->contentsMargins() != margins) l->setContentsMargins(margins);
        if (base.spacing > 0 && l->spacing() != scaled(base.spacing, scale)) l->setSpacing(scaled(base.spacing, scale));
    }
}

QSize ScaleDownBox::contentSize() const {
    QSize s = content_->sizeHint().expandedTo(content_->minimumSize());
    if (content_->hasHeightForWidth()) {
        const int h = content_->heightForWidth(s.width());
        if (h > 0) s.setHeight(h);
    }
    return s;
}

QSize ScaleDownBox::naturalSize() const { return naturalSize(contentSize()); }

QSize ScaleDownBox::naturalSize(QSize content) const {
    return {static_cast<int>(std::ceil(content.width() / scale_)), static_cast<int>(std::ceil(content.height() / scale_))};
}

int ScaleDownBox::heightForWidth(int width) const {
    // At the width the content was fitted to, its real height; at another, the estimate.
    if (width == fittedWidth_ && width == this->width()) return contentSize().height();
    const QSize natural = naturalSize();
    const double scale = natural.width() > width ? static_cast<double>(std::max(width, 1)) / natural.width() : 1.0;
    return static_cast<int>(std::ceil(natural.height() * scale));
}

QSize ScaleDownBox::sizeHint() const { return naturalSize(); }

QSize ScaleDownBox::minimumSizeHint() const {
    // Any width will do: the content scales down to it.
    return {0, 0};
}

void ScaleDownBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

bool ScaleDownBox::eventFilter(QObject* watched, QEvent* event) {
    // The content's size may have changed (a new text): fit it again.
    if (watched == content_ && event->type() == QEvent::LayoutRequest) fit();
    return QWidget::eventFilter(watched, event);
}

bool ScaleDownBox::windowOnScreen() const {
    // A window that was never shown has no handle: nothing will expose it, so it fits at once.
    const QWindow* handle = window()->windowHandle();
    return !handle || handle->isExposed();
}

void ScaleDownBox::fit() {
    if (fitting_ || width() <= 0) return;
    if (!windowOnScreen()) {
        FirstFrameFits::instance().wait(this);
        return;
    }
    fitting_ = true;
    const int available = width();
    // Measured once for each factor tried (a measure lays the content's texts out).
    QSize size = contentSize();
    const QSize natural = naturalSize(size);
    const double wanted = natural.width() > available ? static_cast<double>(available) / natural.width() : 1.0;
    if (size.width() > available || wanted - scale_ >= kRiseStep) {
        applyScale(wanted);
        size = contentSize();
    }
    // Fonts come in whole pixels and some lengths do not scale (a slider's handle, a frame), so
    // a content can still be too wide: it steps down by the part it is too wide (its width
    // follows the factor nearly in proportion), by at least 3 %, until it fits.
    for (int step = 0; step < 20 && size.width() > available && scale_ > 0.05; ++step) {
        applyScale(scale_ * std::min(0.97, static_cast<double>(available) / size.width()));
        size = contentSize();
    }

    const int w = std::min(size.width(), available);
    const QRect place((available - w) / 2, std::max(0, (height() - size.height()) / 2), w, size.height());
    if (content_->geometry() != place) content_->setGeometry(place);
    fittedWidth_ = available;
    fitting_ = false;
    // The box is as high as the content.
    if (height() != size.height()) updateGeometry();
}

}  // namespace korvath
