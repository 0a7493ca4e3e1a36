/*
 * A horizontal QSlider whose positions are indices into keys_, which refresh() reloads from
 * sliderKeys. A move turns the index back into its key and sends it through fireHandler. refresh()
 * sets the range and position with signals blocked, so only user moves run the handler.
 */
#include "calculator/ui/value_slider.h"

#include <QSignalBlocker>

#include "calculator/ui/handler_binding.h"
#include "calculator/ui/page_host.h"
#include "widgets/focus_wheel.h"

namespace korvath {

void ValueSlider::wheelEvent(QWheelEvent* event) {
    if (takesWheel(this, event)) QSlider::wheelEvent(event);
}

ValueSlider::ValueSlider(PageHost& host, const HandlerRow& row, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), host_(host), row_(row) {
    setObjectName(QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size())));
    wheelNeedsFocus(this);
    setSingleStep(1);
    setPageStep(1);
    setTracking(true);  // the handler runs at every stop the drag passes
    refresh();
    connect(this, &QSlider::valueChanged, this, [this](int index) { moved(index); });
}

void ValueSlider::moved(int index) {
    if (index < 0 || index >= static_cast<int>(keys_.size())) return;
    setToolTip(QString::number(keys_[static_cast<std::size_t>(index)]));
    // For example, a weapon row with keys 1, 5, ... hands 5 to the handler at index 1.
    fireHandler(host_, row_, HandlerArg::at(static_cast<double>(keys_[static_cast<std::size_t>(index)])));
}

void ValueSlider::refresh() {
    const QSignalBlocker block(this);
    keys_ = sliderKeys(row_, host_.state());
    const int last = keys_.empty() ? 0 : static_cast<int>(keys_.size()) - 1;
    // With no keys the range is 0 to 0, and currentKey() then gives 0.
    if (maximum() != last || minimum() != 0) setRange(0, last);
    if (!isSliderDown()) setValue(sliderIndex(row_, host_.state()));
    setToolTip(QString::number(currentKey()));
}

int ValueSlider::currentKey() const {
    const int i = value();
    return i >= 0 && i < static_cast<int>(keys_.size()) ? keys_[static_cast<std::size_t>(i)] : 0;
}

}  // namespace korvath
