#pragma once
// Lets a mouse drag scroll a scroll area (or a sideways ScrollFrame) as a finger would. One call
// per area:
//
//     new DragScroll(area);
//
// (the helper is a child of the area and goes away with it). A drag that has moved a few pixels
// scrolls the innermost such area under the pointer that can scroll along the drag's main
// direction (up and down, or sideways), and the press it started with is taken back from the
// widget under the pointer, so that a button or tile that a drag started on does not click.
// A drag that no such area can follow is left alone (the page's hidden gesture sees it), and
// so is every drag that starts on a control that uses the mouse itself: a slider or scroll
// bar, a text field, a spin box, a drop-down list, selectable text.
//
// All areas share one watcher of the application's mouse events; the helper itself watches
// nothing, so an area being torn down is never asked anything.
#include <QObject>

class QWidget;

namespace korvath {

class DragScroll : public QObject {
    Q_OBJECT
public:
    // `area` is a QAbstractScrollArea or a ScrollFrame.
    explicit DragScroll(QWidget* area);

    // Whether mouse drags scroll `area`.
    static bool isEnabled(const QWidget* area);

    // Movement below this many pixels decides nothing yet: a press that moves less is a tap.
    static constexpr double kSlop = 8.0;
};

}  // namespace korvath
