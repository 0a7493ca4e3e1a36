#pragma once
// The page's card: a rounded box, white at 80 % opacity, with an outer margin of 10 and an inner
// padding of 10 on every side, holding one column that starts with the card's title (selectable
// text, font size 20) and a gap 10 high.
//
//   auto* card = new CardBox(tx("Crit Panel"));
//   card->column()->addWidget(new QLabel(...));   // content goes below the title
//
// Without a title the column starts with the content. The fill, radius, margin and padding can
// be changed for boxes that look alike but differ (a darker header box, a box without margin).
// The box is painted, not styled, so it costs nothing when the application's style sheet
// changes.
#include <QColor>
#include <QWidget>

#include "widgets/backdrop.h"

class QVBoxLayout;

namespace korvath {

class SelectableText;

class CardBox : public QWidget, public Backdrop {
    Q_OBJECT
public:
    static constexpr int kMargin = 10;
    static constexpr int kPadding = 10;
    static constexpr int kRadius = 10;
    static constexpr int kTitlePixelSize = 20;
    static constexpr int kTitleGap = 10;
    // White at 80 % opacity.
    static QColor defaultFill() { return QColor(255, 255, 255, 204); }

    explicit CardBox(const QString& title = {}, QWidget* parent = nullptr);

    // The column the content goes into (below the title and its gap, when there is a title).
    QVBoxLayout* column() const { return column_; }
    // The title text, or nullptr for a card without a title.
    SelectableText* titleText() const { return title_; }

    // The title stands centred over the content (else at the start of the line).
    void setTitleCentred(bool centred);

    void setFill(const QColor& fill);
    QColor fill() const { return fill_; }
    void setRadius(int radius);
    // The space outside the painted box and the space between its edge and the column.
    void setMargin(int margin);
    void setPadding(int padding);
    int margin() const { return margin_; }
    int padding() const { return padding_; }

    // The painted box within the widget.
    QRect boxRect() const;
    // The fill, between the rounded top and bottom strips of the box.
    QColor plainFill(const QRect& rect) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();

    QVBoxLayout* column_;
    SelectableText* title_ = nullptr;
    QColor fill_ = defaultFill();
    int radius_ = kRadius;
    int margin_ = kMargin;
    int padding_ = kPadding;
};

}  // namespace korvath
