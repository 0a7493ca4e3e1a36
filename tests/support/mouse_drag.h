#pragma once
// Mouse drags as a user makes them: a press on a widget, moves of the held left button in
// small steps, and the release, all in the widget's own coordinates.
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QScrollArea>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>

#include "widgets/drag_scroll.h"
#include "widgets/scroll_frame.h"

namespace korvath::testing_support {

// Presses on `w` at `from`, moves by `by` in steps of at most 10 pixels, then releases. The
// pointer moves on the screen: where `w` itself goes meanwhile (scrolled away) does not move it.
inline void mouseDrag(QWidget* w, QPoint from, QPoint by) {
    const QPointF screenStart = w->mapToGlobal(QPointF(from));
    const QPointF localStart(from);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    const int steps = std::max(1, std::max(std::abs(by.x()), std::abs(by.y())) / 10);
    for (int i = 1; i <= steps; ++i) {
        const QPointF offset = QPointF(by) * (static_cast<double>(i) / steps);
        QMouseEvent move(QEvent::MouseMove, localStart + offset, screenStart + offset, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, from + by);
}

// Every scroll area and sideways frame inside `root` scrolls by mouse drags.
inline void expectEveryScrollAreaDrags(const QWidget* root) {
    QList<const QWidget*> areas;
    for (const QScrollArea* area : root->findChildren<QScrollArea*>()) areas << area;
    for (const ScrollFrame* frame : root->findChildren<ScrollFrame*>()) areas << frame;
    EXPECT_FALSE(areas.isEmpty());
    for (const QWidget* area : areas)
        EXPECT_TRUE(DragScroll::isEnabled(area)) << "no drag scrolling in " << area->objectName().toStdString();
}

}  // namespace korvath::testing_support
