#pragma once
// The look of the themes, drawn from the palette at paint time (over Qt's Fusion style): push
// buttons with a rounded border in the theme's primary colour that fill with it under the mouse,
// buttons marked as primary (property "dataButton") always filled, and sliders whose track is
// the primary colour up to a round handle and its light variant after it. The corner radius
// follows the design: rounder in the newer design. A click on a slider's track puts the handle
// where the click was, as a tap on a touch slider does (not one page step towards it).
//
// Because every colour is read from the palette while painting, a theme switch only hands the
// new colours to the widgets that show them (the style makes the controls it polishes follow the
// theme, theme_colours.h): a repaint of those, not a re-polish of every widget as a style sheet
// would cost. Controls are drawn with the shared palette of their colours (shared_palettes.h), so
// that the pixmaps Fusion keeps for them are found again after a switch.
#include <QProxyStyle>

namespace korvath {

class ThemeStyle : public QProxyStyle {
    Q_OBJECT
public:
    ThemeStyle();

    void setNewerDesign(bool newer) { newerDesign_ = newer; }
    bool newerDesign() const { return newerDesign_; }
    int buttonRadius() const { return newerDesign_ ? 16 : 4; }

    void polish(QWidget* widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    bool newerDesign_ = false;
};

// Whether a push button is drawn filled with the primary colour at all times.
bool isPrimaryButton(const QWidget* widget);

}  // namespace korvath
