#pragma once
// A box that shows its content at the content's natural size, centred, or, where the box is
// narrower than that, scaled down to fit its width: every font, set size, spacing and margin
// inside the content is multiplied by one factor, so a row stays one row (smaller) instead of
// wrapping, and its controls keep working at the smaller size. The box is as high as the content
// at that scale.
//
//   auto* row = new QWidget;
//   auto* line = new QHBoxLayout(row);
//   line->addWidget(label);
//   line->addWidget(slider);
//   column->addWidget(new ScaleDownBox(row));
//
// The factor follows the box's width and the content's natural width (a longer text can lower
// it); it rises again only by a noticeable step, so a number that changes while a slider is
// dragged does not make the row tremble. The content's widgets are measured when the box is
// made: build the content first. A box in a window that is not on screen yet is fitted once,
// just before the window's first frame, at the width it has then: a window is often laid out
// at a few sizes before it shows (shown, then maximised), and each factor tried costs fonts.
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <vector>

namespace korvath {

class ScaleDownBox : public QWidget {
    Q_OBJECT
public:
    explicit ScaleDownBox(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return content_; }
    // The factor the content is shown at (1 while it fits).
    double scale() const { return scale_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct WidgetBase {
        QPointer<QWidget> widget;
        QFont font;
        QSize minimum;
        QSize maximum;
        int sliderHeight = 0;  // a slider's natural height, which no font sets
    };
    struct LayoutBase {
        QPointer<QLayout> layout;
        QMargins margins;
        int spacing = -1;
    };

    void measure();
    void applyScale(double scale);
    // The content's size at the factor it has now, and estimated at factor 1.
    QSize contentSize() const;
    QSize naturalSize() const;
    QSize naturalSize(QSize content) const;  // from the content's size at the factor it has now
    void fit();
    bool windowOnScreen() const;
    friend class FirstFrameFits;

    QWidget* content_;
    std::vector<WidgetBase> widgets_;
    std::vector<LayoutBase> layouts_;
    double scale_ = 1.0;
    int fittedWidth_ = -1;
    bool fitting_ = false;
};

}  // namespace korvath
