/*
 * Paints the themed controls over Fusion, reading every colour from the style option's palette
 * while painting. Each draw entry point first puts the shared palette of the option's colours into
 * the option through a scope object, which puts the original back when the call returns.
 * Command-button panels, labels of filled push buttons and horizontal sliders are drawn here;
 * everything else is drawn by Fusion. Polishing turns on hover tracking for push buttons and
 * sliders and makes colour-showing controls follow the theme.
 */
#include "app/theme_style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QTextEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

#include "app/shared_palettes.h"
#include "widgets/theme_colours.h"

namespace korvath {

namespace {

// A button is filled while it is primary, hovered or pressed.
bool filled(const QStyleOption* option, const QWidget* widget) {
    return isPrimaryButton(widget) || (option->state & (QStyle::State_MouseOver | QStyle::State_Sunken));
}

// Controls drawn with the theme's colours (by this style, by Fusion or by themselves): buttons
// and chips, sliders and scroll bars, text fields and their selections, lists, menus, tabs.
bool showsThemeColours(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QMenu*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QProgressBar*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// Draws with the shared palette of the option's colours (shared_palettes.h), so that the
// pixmaps the style keeps for a control are found again whatever palette object it holds.
class SharedPaletteScope {
public:
    // The option is const for the caller, but its palette is swapped for the length of one draw
    // call and restored afterwards, so the caller sees its option unchanged. A null option is left
    // alone.
    explicit SharedPaletteScope(const QStyleOption* option) : option_(const_cast<QStyleOption*>(option)) {
        if (!option_) return;
        saved_ = option_->palette;
        option_->palette = sharedPalette(saved_);
    }
    ~SharedPaletteScope() {
        if (option_) option_->palette = saved_;
    }
    // Not copyable, so the restore happens exactly once.
    SharedPaletteScope(const SharedPaletteScope&) = delete;
    SharedPaletteScope& operator=(const SharedPaletteScope&) = delete;

private:
    QStyleOption* option_;
    QPalette saved_;
};

}  // namespace

// False for a null widget and for a widget without the property, whose empty value converts to
// false.
bool isPrimaryButton(const QWidget* widget) { return widget && widget->property("dataButton").toBool(); }

// The proxy takes ownership of the Fusion style made here.
ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void ThemeStyle::polish(QWidget* widget) {
    // Fusion's own polishing runs first; the settings below come on top of it.
    QProxyStyle::polish(widget);
    // Buttons change colour under the mouse.
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QSlider*>(widget)) widget->setAttribute(Qt::WA_Hover);
    // Qt's scroll bars draw with the button colour only (not the primary colour): they repaint
    // only for a theme whose button colour differs.
    if (qobject_cast<QScrollBar*>(widget)) followTheme(widget, themeRole(QPalette::Button));
    else if (showsThemeColours(widget) && !followsThemeWhenShown(widget)) followTheme(widget);
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const SharedPaletteScope shared(option);
    // Only the command-button panel is custom; every other primitive is Fusion's, still with the
    // shared palette.
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool flat = button && (button->features & QStyleOptionButton::Flat);
    const bool on = filled(option, widget);
    // A flat button shows no panel until it is hovered, pressed or primary.
    if (flat && !on) return;
    const QPalette& pal = option->palette;
    QColor fill = on ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button);
    // Pressed darkens by a factor of 1.2; hover darkens a primary button a little, because a
    // primary button is already filled.
    if (option->state & State_Sunken) fill = fill.darker(120);
    else if (isPrimaryButton(widget) && (option->state & State_MouseOver)) fill = fill.darker(110);
    // A disabled button keeps its colour at about half opacity (120 of 255).
    if (!(option->state & State_Enabled)) fill.setAlpha(120);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(pal.color(QPalette::Highlight), 1));
    painter->setBrush(fill);
    // The radius is capped at half the height: in the newer design (16), a 24-pixel button gets
    // 12, a full pill.
    const int r = std::min(buttonRadius(), option->rect.height() / 2);
    // Inset by half a pixel so the one-pixel border lies on pixel centres.
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    painter->restore();
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const SharedPaletteScope shared(option);
    // On a filled button the label takes the HighlightedText colour so it reads against the
    // Highlight fill. It is changed on a copy, leaving the option as it was.
    if (element == CE_PushButtonLabel && filled(option, widget)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton copy(*button);
            copy.palette.setColor(QPalette::ButtonText, option->palette.color(QPalette::HighlightedText));
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ThemeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
    const SharedPaletteScope shared(option);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Vertical sliders and every other complex control go to Fusion unchanged.
    if (control != CC_Slider || !slider || slider->orientation != Qt::Horizontal) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    const QPalette& pal = slider->palette;
    QColor active = pal.color(QPalette::Highlight);
    // A disabled slider is drawn in the disabled text colour.
    if (!(slider->state & State_Enabled)) active = pal.color(QPalette::Disabled, QPalette::WindowText);
    QColor inactive = active;
    // The part of the track after the handle is the same colour at alpha 70.
    inactive.setAlpha(70);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const qreal cy = groove.center().y() + 0.5;
    // The track is 4 pixels high, centred on the groove's middle line.
    const QRectF track(groove.left(), cy - 2, groove.width(), 4);
    painter->setBrush(inactive);
    painter->drawRoundedRect(track, 2, 2);
    // The filled part runs from the track's left end to the handle's centre; its width never goes
    // below zero.
    const qreal split = handle.center().x() + 0.5;
    painter->setBrush(active);
    painter->drawRoundedRect(QRectF(track.left(), track.top(), std::max(0.0, split - track.left()), 4), 2, 2);
    // The knob is 2 pixels smaller than the handle's shorter side: a 16-pixel handle gives a knob
    // of radius 7.
    const qreal d = std::min(handle.width(), handle.height()) - 2;
    QColor knob = active;
    if (slider->state & State_Sunken) knob = knob.darker(115);
    painter->setBrush(knob);
    painter->drawEllipse(QPointF(split, cy), d / 2, d / 2);
    // Focus adds a translucent ring 3 pixels wider than the knob: radius 10 for that knob, 20
    // pixels across.
    if (slider->state & State_HasFocus) {
        QColor halo = active;
        halo.setAlpha(60);
        painter->setBrush(halo);
        painter->drawEllipse(QPointF(split, cy), d / 2 + 3, d / 2 + 3);
    }
    painter->restore();
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // Handle length and control thickness are 16 and the slider's thickness is 20; other metrics
    // are Fusion's.
    switch (metric) {
        case PM_SliderLength:
        case PM_SliderControlThickness:
            return 16;
        case PM_SliderThickness:
            return 20;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ThemeStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    // The left button sets a slider to the place pressed (the press then holds the handle for
    // a drag); the middle button does so in Fusion already.
    if (hint == SH_Slider_AbsoluteSetButtons) return Qt::LeftButton | Qt::MiddleButton;
    // Every other hint is Fusion's.
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace korvath
