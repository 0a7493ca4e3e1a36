#pragma once
// A pager: previous, "page/count" and next in a row of three equal cells. It follows both
// numbers as they change; previous is disabled on page 1, next on the last page, and a press
// moves the page number by one. The row is as wide as asked, or wider when the middle cell's
// text needs it (a page count of nine digits).
#include <QWidget>

class QLabel;
class QPushButton;

namespace korvath {

class ObservableInt;

class Pager : public QWidget {
    Q_OBJECT
public:
    // The pager is `width` wide and 40 high and centres itself in the room it gets.
    Pager(ObservableInt& page, ObservableInt& count, int width, QWidget* parent = nullptr);

    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QString text() const;

private:
    void refresh();

    ObservableInt& page_;
    ObservableInt& count_;
    int width_;
    QWidget* cells_;
    QPushButton* previous_;
    QLabel* label_;
    QPushButton* next_;
};

}  // namespace korvath
