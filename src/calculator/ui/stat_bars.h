#pragma once
// Stat bars: one bar beside a stat's name, scaled by the "Stat scale" slider (plain and HP
// bars), not scaled (percent bars), or by the "Dmg scale" slider under a label line
// (labelled bar). Built once; a redraw calls setValue or refresh and the bar animates.
#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace korvath {

struct MyHomePageState;
class AnimatedBar;
class SelectableText;

enum class StatBarKind {
    plain,     // value / 7 × statscale / 10
    hp,        // value / 75 × statscale / 10
    percent,   // value × 2
    withstat,  // value / 50 × dmgscale / 10, under a black label line
};

double statBarWidth(StatBarKind kind, double value, const MyHomePageState& state);

class StatBar : public QWidget {
    Q_OBJECT
public:
    StatBar(const MyHomePageState& state, StatBarKind kind, const QColor& color, double value,
            const QString& label = {}, QWidget* parent = nullptr);

    void setValue(double value);
    // The value is read afresh at every refresh().
    void setSource(std::function<double()> source);
    // Re-reads the scale (and the source) and animates to the new width.
    void refresh();
    void setColor(const QColor& color);

    double value() const { return value_; }
    StatBarKind kind() const { return kind_; }
    AnimatedBar* bar() const { return bar_; }
    SelectableText* labelText() const { return label_; }  // nullptr but for withstat

private:
    const MyHomePageState* state_;
    StatBarKind kind_;
    double value_;
    std::function<double()> source_;
    AnimatedBar* bar_;
    SelectableText* label_ = nullptr;
};

StatBar* buildstatbar(const MyHomePageState& state, const QColor& color, double value, QWidget* parent = nullptr);
StatBar* buildstatbarhp(const MyHomePageState& state, const QColor& color, double value, QWidget* parent = nullptr);
StatBar* buildstatbarpercent(const MyHomePageState& state, const QColor& color, double value,
                             QWidget* parent = nullptr);
StatBar* buildstatbarwithstat(const MyHomePageState& state, const QString& label, const QColor& color, double value,
                              QWidget* parent = nullptr);

// A legend row: a 10 × 10 square in the colour, then the two texts one under the other in
// small type (font size 10).
class StatRow : public QWidget {
    Q_OBJECT
public:
    StatRow(const QColor& color, const QString& first, const QString& second, QWidget* parent = nullptr);
    void setTexts(const QString& first, const QString& second);
    QWidget* square() const { return square_; }
    SelectableText* firstText() const { return first_; }
    SelectableText* secondText() const { return second_; }

private:
    QWidget* square_;
    SelectableText* first_;
    SelectableText* second_;
};

StatRow* buildStatRow(const QColor& color, const QString& first, const QString& second, QWidget* parent = nullptr);

}  // namespace korvath
