#pragma once
// Clicks on a horizontal slider's track as a user makes them: at the place where the slider's
// own style draws the handle's centre for a given value.
#include <QPoint>
#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace korvath::testing_support {

// The centre of the handle of `slider` standing at `value`, in the slider's coordinates.
inline QPoint sliderPointFor(const QSlider* slider, int value) {
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_None;
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    opt.upsideDown = slider->invertedAppearance() != (slider->layoutDirection() == Qt::RightToLeft);
    opt.direction = Qt::LeftToRight;  // as QSlider draws itself: upsideDown carries the direction
    opt.sliderPosition = value;
    opt.sliderValue = value;
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    opt.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider).center();
}

// A left click on the track where the handle's centre stands for `value`.
inline void clickSliderAt(QSlider* slider, int value) {
    QTest::mouseClick(slider, Qt::LeftButton, {}, sliderPointFor(slider, value));
}

}  // namespace korvath::testing_support
