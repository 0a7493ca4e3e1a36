#pragma once
// A turning wheel of text rows: the row at the centre is the picked one, shown magnified.
// It turns by dragging, by the mouse wheel, by the arrow keys or by a tap on a row, and
// comes to rest on a whole row. It reports each change of its centre row, also while it
// is still turning.
#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>

namespace korvath {

class WheelPicker : public QWidget {
    Q_OBJECT
public:
    explicit WheelPicker(QStringList rows, QWidget* parent = nullptr);

    void setRowHeight(int pixels);
    void setMagnification(double factor);
    int rowHeight() const { return rowHeight_; }
    const QStringList& rows() const { return rows_; }

    // The row nearest the centre.
    int centreRow() const { return centre_; }
    // Where the wheel stands, in rows: 0 puts the first row at the centre. Kept within the rows.
    double position() const { return position_; }
    void setPosition(double rows);
    // Turns the wheel to a row and lets it rest there.
    void turnTo(int row);
    bool isTurning() const { return animation_.state() == QAbstractAnimation::Running; }

    QSize sizeHint() const override;

signals:
    void centreRowChanged(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int lastRow() const { return qMax(0, static_cast<int>(rows_.size()) - 1); }

    QStringList rows_;
    int rowHeight_ = 44;
    double magnification_ = 1.3;
    double position_ = 0;
    int centre_ = 0;
    QVariantAnimation animation_;
    // a drag in progress
    bool pressed_ = false;
    bool dragged_ = false;
    double pressY_ = 0;
    double pressPosition_ = 0;
    int wheelAngle_ = 0;
};

}  // namespace korvath
