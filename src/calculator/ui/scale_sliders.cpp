/*
 * Builds both display-scale sliders from one class told apart by Scale: a title, a grey QSlider
 * from 1 to 10 and a number label. Dragging updates the number and tooltip and asks the PageHost
 * for a redraw that writes dmgscale or statscale. refresh() pulls the field back from the host
 * state with the slider's signals blocked, so showing a value never requests a redraw.
 */
#include "calculator/ui/scale_sliders.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

#include "app/localization.h"
#include "calculator/number_text.h"
#include "calculator/ui/page_host.h"
#include "data/material_palettes.h"
#include "widgets/focus_wheel.h"

namespace korvath {

void onDmgScaleChanged(PageHost& host, double value) {
    // The lambda holds host by reference and runs inside the redraw request, so the host must
    // outlive the slider; trunc turns 3.0 into 3.
    host.requestRedraw([&host, value] { host.state().dmgscale = static_cast<int>(std::trunc(value)); });
}

void onStatScaleChanged(PageHost& host, double value) {
    host.requestRedraw([&host, value] { host.state().statscale = static_cast<int>(std::trunc(value)); });
}

namespace {
QString greySliderStyle() {
    const MaterialPalette* grey = findPalette("grey");
    const QString main = QColor(QRgb(grey->shade(500))).name();
    const QString light = QColor(QRgb(grey->shade(300))).name();
    // %1 is shade 500 for the filled part and the handle, %2 is shade 300 for the groove; the
    // handle's -6px margin centres its 16 px over the 4 px groove, since (16 - 4) / 2 = 6.
    return QStringLiteral(
               "QSlider::groove:horizontal { height: 4px; background: %2; border-radius: 2px; }"
               "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
               "QSlider::handle:horizontal { background: %1; border-radius: 8px; width: 16px; margin: -6px 0; }")
        .arg(main, light);
}
}  // namespace

ScaleSlider::ScaleSlider(PageHost& host, Scale scale, QWidget* parent)
    : QWidget(parent), host_(host), scale_(scale) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(scale == Scale::dmg ? tx("Dmg scale") : tx("Stat scale"));
    title_->setTextFormat(Qt::PlainText);
    slider_ = new FocusWheel<QSlider>(Qt::Horizontal);
    slider_->setRange(1, 10);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setTickInterval(1);
    slider_->setTickPosition(QSlider::NoTicks);
    slider_->setStyleSheet(greySliderStyle());
    slider_->setMinimumWidth(120);
    value_ = new QLabel;
    value_->setTextFormat(Qt::PlainText);
    // The label is as wide as the two-digit 10, so the slider does not shift when the value goes
    // from 9 to 10.
    value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance(QStringLiteral("10")) + 4);
    row->addWidget(title_);
    row->addWidget(slider_, 1);
    row->addWidget(value_);
    // This runs before connect, so filling the slider from the field cannot request a redraw.
    refresh();
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        // the thumb's label follows the drag; the field is written by the handler
        value_->setText(QString::fromStdString(intText(v)));
        slider_->setToolTip(value_->text());
        if (scale_ == Scale::dmg)
            onDmgScaleChanged(host_, v);
        else
            onStatScaleChanged(host_, v);
    });
}

int ScaleSlider::fieldValue() const {
    return scale_ == Scale::dmg ? host_.state().dmgscale : host_.state().statscale;
}

void ScaleSlider::refresh() {
    // The title is set again so that a refresh after a language change shows the translated text.
    title_->setText(scale_ == Scale::dmg ? tx("Dmg scale") : tx("Stat scale"));
    const int v = fieldValue();
    {
        // The blocker keeps the echoed field value from coming back through valueChanged as a new
        // redraw request.
        const QSignalBlocker block(slider_);
        slider_->setValue(v);
    }
    value_->setText(QString::fromStdString(intText(v)));
    slider_->setToolTip(value_->text());
}

ScaleSlider* buildStatScaleSlider(PageHost& host, QWidget* parent) {
    return new ScaleSlider(host, ScaleSlider::Scale::stat, parent);
}

ScaleSlider* buildDmgScaleSlider(PageHost& host, QWidget* parent) {
    return new ScaleSlider(host, ScaleSlider::Scale::dmg, parent);
}

}  // namespace korvath
