#include "screen/ui/slider_row.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "calculator/number_text.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/value_slider.h"
#include "widgets/text_wrap.h"

namespace korvath {

SliderRow makeSliderRow(const PanelContext& ctx, std::string_view handlerName, const QString& label,
                        const SliderRowLook& look, QWidget* parent) {
    SliderRow out;
    out.row = new QWidget(parent);
    auto* layout = new QHBoxLayout(out.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    const HandlerRow& row = handlerRow(handlerName);
    const MyHomePageState& state = ctx.state();
    out.label = boundText(ctx, new QLabel(out.row), [&row, &state, prefix = label + QStringLiteral(": ")] {
        const double v = fieldValue(row.field, state).value_or(0.0);
        return prefix + QString::fromStdString(intText(static_cast<long long>(std::trunc(v))));
    });
    out.label->setObjectName(QString::fromUtf8(handlerName.data(), static_cast<qsizetype>(handlerName.size())) +
                             QStringLiteral("Label"));
    out.label->setMaximumWidth(look.labelMaxWidth);
    QFont f = out.label->font();
    f.setPixelSize(look.labelPixelSize);
    out.label->setFont(f);
    QPalette pal = out.label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    out.label->setPalette(pal);

    out.slider = boundSlider(ctx, handlerName, out.row);
    if (look.fixedSliderWidth) {
        out.slider->setFixedWidth(look.sliderWidth);
        layout->addWidget(out.label);
        layout->addWidget(out.slider);
        return out;
    }
    // Text and slider share the row equally (each up to its own width); a text longer than
    // its share wraps.
    out.label->setWordWrap(true);
    QSizePolicy text(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text.setHeightForWidth(true);
    out.label->setSizePolicy(text);
    // Never narrower than its widest piece that cannot be broken (a word, or one character of
    // Chinese or Japanese), so that the text is wrapped but never cut.
    const int narrowest = narrowestWrapWidth(label + QStringLiteral(": 00"), out.label->font());
    out.label->setMinimumWidth(std::min(narrowest + 2, look.labelMaxWidth));
    out.slider->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    out.slider->setMinimumWidth(60);
    out.slider->setMaximumWidth(look.sliderWidth);
    layout->addStretch(0);
    layout->addWidget(out.label, 1);
    layout->addWidget(out.slider, 1);
    layout->addStretch(0);
    return out;
}

}  // namespace korvath
