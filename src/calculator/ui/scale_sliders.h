#pragma once
// The two display-scale sliders, "Dmg scale" and "Stat scale": grey, 1 to 10 in steps of 1,
// showing the field's value; moving one writes the field in a redraw request.
#include <QWidget>

class QLabel;
class QSlider;

namespace korvath {

class PageHost;

// `dmgscale` := the value cut to a whole number, in a redraw request.
void onDmgScaleChanged(PageHost& host, double value);
// `statscale` := the value cut to a whole number, in a redraw request.
void onStatScaleChanged(PageHost& host, double value);

class ScaleSlider : public QWidget {
    Q_OBJECT
public:
    enum class Scale { dmg, stat };
    ScaleSlider(PageHost& host, Scale scale, QWidget* parent = nullptr);

    // Shows the field's current value (without calling the handler).
    void refresh();

    QSlider* slider() const { return slider_; }
    QLabel* title() const { return title_; }
    QLabel* valueLabel() const { return value_; }

private:
    int fieldValue() const;
    PageHost& host_;
    Scale scale_;
    QLabel* title_;
    QSlider* slider_;
    QLabel* value_;
};

// "Stat scale" goes first in the row of data buttons, then "Dmg scale".
ScaleSlider* buildStatScaleSlider(PageHost& host, QWidget* parent = nullptr);
ScaleSlider* buildDmgScaleSlider(PageHost& host, QWidget* parent = nullptr);

}  // namespace korvath
