#pragma once
// A raised card that can be clicked: a white rounded box with a soft shadow whose depth follows
// its elevation (1 = barely lifted, 3 = clearly raised), holding whatever is put into its
// column. A click anywhere on it (its labels included), or Space, Return or Enter while it has
// the focus, emits clicked().
//
//   auto* card = new CardButton(3);
//   card->column()->addWidget(pictureLabel);
//   QObject::connect(card, &QAbstractButton::clicked, ...);
//
// The shadow is painted inside the widget's own rectangle (the content is inset by the
// elevation), so the card never draws outside itself.
#include <QAbstractButton>

class QVBoxLayout;

namespace korvath {

class CardButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kRadius = 8;

    explicit CardButton(int elevation, QWidget* parent = nullptr);

    QVBoxLayout* column() const { return column_; }
    int elevation() const { return elevation_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVBoxLayout* column_;
    int elevation_;
};

}  // namespace korvath
