#pragma once
// A labelled slider of the cards: the text tr(label) + ": " + the field's value beside the
// slider bound to a handler row. Both follow the page state at every redraw.
#include <QString>

#include <string_view>

#include "screen/ui/panel_context.h"

class QLabel;
class QWidget;

namespace korvath {

class ValueSlider;

struct SliderRowLook {
    int labelPixelSize = 20;
    int labelMaxWidth = 240;  // the text wraps within it
    int sliderWidth = 200;
    bool fixedSliderWidth = false;  // else at most sliderWidth, the two sharing the row equally
};

struct SliderRow {
    QWidget* row = nullptr;
    QLabel* label = nullptr;
    ValueSlider* slider = nullptr;
};

// `label` is the translated name ("Lv", "Refinement", ...); the row's text is label + ": " +
// the whole-number value of the handler's field.
SliderRow makeSliderRow(const PanelContext& ctx, std::string_view handlerName, const QString& label,
                        const SliderRowLook& look = {}, QWidget* parent = nullptr);

}  // namespace korvath
