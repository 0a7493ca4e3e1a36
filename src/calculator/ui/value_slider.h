#pragma once
// A slider bound to a slider handler row. The QSlider's integer positions are indices into the
// row's stops (sliderKeys: character level 1, 10, ... 90; weapon level 1, 5, ... 90; artifact
// level 1, 4, ... 20; every whole number for a continuous slider), so a stop maps to its table key
// exactly. Moving to a stop hands the handler that key as the position.
//
// refresh() re-reads the range (a constellation may widen it) and the position from the state
// without running the handler; while the user drags, the thumb is left where the drag holds it.
#include <QSlider>

#include "calculator/handlers.h"

namespace korvath {

class PageHost;

class ValueSlider : public QSlider {
    Q_OBJECT
public:
    ValueSlider(PageHost& host, const HandlerRow& row, QWidget* parent = nullptr);

    void refresh();
    const HandlerRow& row() const { return row_; }
    // The stored value at the thumb's current stop.
    int currentKey() const;

protected:
    // The wheel moves the slider only while it has the focus (widgets/focus_wheel.h).
    void wheelEvent(QWheelEvent* event) override;

private:
    void moved(int index);

    PageHost& host_;
    const HandlerRow& row_;
    std::vector<int> keys_;
};

}  // namespace korvath
