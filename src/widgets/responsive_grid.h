#pragma once
// A responsive grid: rows of 12 columns whose items take a number of columns (a span) that
// depends on the width class of the window. Items follow each other left to right; an item that
// no longer fits in the current row starts the next one. Each item takes its own height (a fixed
// height when its minimum and maximum heights agree, else its height for the width it gets);
// a row is as high as its highest item, and items sit at the top of their row.
//
//   ResponsiveGridLayout* grid = new ResponsiveGridLayout(breakpoints, body);
//   grid->addWidget(column, GridSpans{12, 12, 12, 3, 3});   // full width below "large"
//   grid->setClassWidth(window()->width());                  // the class follows the window
//
// The width that decides the class can be set apart from the width the grid lays out in (a
// page decides by the window's width while its grid sits beside a scroll bar); without it the
// grid's own width decides.
#include <QLayout>
#include <QList>

namespace korvath {

enum class WidthClass { ExtraSmall, Small, Medium, Large, ExtraLarge };

// Where each width class starts, in logical pixels; below `small` is extra small.
struct Breakpoints {
    int small = 0;
    int medium = 0;
    int large = 0;
    int extraLarge = 0;
    WidthClass classOf(int width) const;
};

// The number of the 12 columns an item spans in each width class.
struct GridSpans {
    int extraSmall = 12;
    int small = 12;
    int medium = 12;
    int large = 12;
    int extraLarge = 12;
    int at(WidthClass c) const;
};

inline constexpr int kGridColumns = 12;

class ResponsiveGridLayout : public QLayout {
public:
    explicit ResponsiveGridLayout(const Breakpoints& breakpoints, QWidget* parent = nullptr);
    ~ResponsiveGridLayout() override;

    void addWidget(QWidget* widget, const GridSpans& spans);

    // The width that decides the class; 0 lets the grid's own width decide.
    void setClassWidth(int width);
    int classWidth() const { return classWidth_; }
    // The class the grid lays out for at the given width of its own.
    WidthClass widthClassFor(int ownWidth) const;

    // QLayout
    void addItem(QLayoutItem* item) override;  // spans the full width in every class
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        GridSpans spans;
    };
    int doLayout(const QRect& rect, bool apply) const;

    Breakpoints breakpoints_;
    QList<Entry> items_;
    int classWidth_ = 0;
};

}  // namespace korvath
