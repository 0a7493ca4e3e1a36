#pragma once
// A picture that fits into a box of a given size: scaled down (never up) to fit while keeping
// its proportions, centred. In a narrow place the box itself shrinks and the picture with it.
#include <QPixmap>
#include <QWidget>

namespace korvath {

class FittedPicture : public QWidget {
    Q_OBJECT
public:
    FittedPicture(QSize box, QWidget* parent = nullptr);

    // A null pixmap draws nothing.
    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return pixmap_; }

    QSize sizeHint() const override { return box_; }
    QSize minimumSizeHint() const override { return box_ / 2; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize box_;
    QPixmap pixmap_;
};

}  // namespace korvath
