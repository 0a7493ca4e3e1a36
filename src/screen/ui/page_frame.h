#pragma once
// The calculator page's frame: the page body's grid of five pieces and the floating analysis
// button.
//
//   1 character column   the character card                         always h high
//   2 equipment column   the weapon card, the set pickers and the    h high and scrolling on its
//                        artifact cards                              own on a wide window, else as
//   3 stats column       the stat panels and the options card        high as its content
//   4 damage column      the damage panels                           (page_breakpoints.h)
//   5 data column        the data buttons, the scale sliders and the credit line
//
// The stats and damage columns take their panels from their slot lists (panel_slots.h). Every
// redraw (a resize of the window causes one) sets the grid's width class from the window's
// width and the columns' heights from the window's height.
#include <QWidget>

#include <optional>

#include "widgets/backdrop.h"

namespace korvath {

class MyHomePage;
class OpenStateMemory;
class ColumnScroll;

// Installs the calculator screen into the page: its body builder and the analysis button.
void installCalculatorScreen(MyHomePage& page);

// Builds the body's grid into `body` (the page calls it again when the language changes).
// `sections` keeps the open/closed states of the expandable sections across such rebuilds.
void buildPageBody(MyHomePage& page, QWidget* body, OpenStateMemory* sections);

// A content column (2 to 4): its background colour and a vertical scroll view of its own.
class ContentColumn : public QWidget, public Backdrop {
    Q_OBJECT
public:
    ContentColumn(const QColor& background, QWidget* parent = nullptr);
    ColumnScroll* scroll() const { return scroll_; }
    // Adds a widget at the end of the column (a null widget is left out).
    void addPanel(QWidget* panel);
    // A fixed height makes the column scroll on its own; without one (nullopt) it is as high as
    // its content and never shows a vertical scroll bar (which would narrow the content and
    // make it taller than the height it was given).
    void setHeightRule(std::optional<int> height);
    // The column's background, everywhere.
    QColor plainFill(const QRect& rect) const override { return this->rect().contains(rect) ? background_ : QColor(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    ColumnScroll* scroll_;
};

}  // namespace korvath
