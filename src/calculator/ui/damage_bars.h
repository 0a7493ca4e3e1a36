#pragma once
// Damage bars: a label, the three values (no crit, expected, crit) and three overlaid bars,
// crit at the back, expected over it, no crit in front, in a horizontally scrolling frame.
//
// A bar is built once and kept across redraws: a redraw calls refresh() (or setValues for a
// bar whose values the screen computes), the texts change and the bars animate to their
// new widths. The label is a selectable text; the captions and values are the six texts of one
// selectable text row, each selected and copied on its own.
#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "calculator/damage_engine.h"
#include "widgets/scroll_frame.h"
#include "widgets/selectable_text_row.h"

namespace korvath {

struct MyHomePageState;
class AnimatedBar;
class SelectableText;

// A value as the bars show it: rounded to one decimal, shortest form with at least one
// decimal digit (12.34 -> "12.3", 12 -> "12.0", 0 -> "0.0").
QString barValueText(double v);

// Width of a damage bar (and of the labelled stat bar): value / 50 × scale / 10.
double damageBarWidth(double value, int dmgscale);

class DamageBar : public ScrollFrame {
    Q_OBJECT
public:
    struct Colors {
        QColor nonCrit, expected, crit;
    };
    // No crit, expected, crit.
    using Values = std::array<double, 3>;
    using Source = std::function<Values()>;

    DamageBar(const MyHomePageState& state, const QColor& labelColor, const QString& label, const Colors& colors,
              QWidget* parent = nullptr);
    // With its first values shown at once (no animation).
    DamageBar(const MyHomePageState& state, const QColor& labelColor, const QString& label, const Colors& colors,
              const Values& values, QWidget* parent = nullptr);

    // New values (the bar animates to them at the current `dmgscale`).
    void setValues(double nonCrit, double expected, double crit);
    // Values computed afresh at every refresh().
    void setSource(Source source);
    // Re-reads `dmgscale` (and the source's values) and the caption translations.
    void refresh();
    // Puts the bars at their target widths at once (no animation), as for a new bar.
    void settle();

    void setLabel(const QString& text, const QColor& color);
    void setColors(const Colors& colors);
    // Ends the selection of the label and of every caption and value.
    void clearSelection();

    Values values() const { return values_; }
    AnimatedBar* nonCritBar() const { return bars_[0]; }
    AnimatedBar* expectedBar() const { return bars_[1]; }
    AnimatedBar* critBar() const { return bars_[2]; }
    SelectableText* labelText() const { return label_; }
    // The value texts: no crit, expected, crit.
    SelectableTextRow::Piece* valueText(int i) const { return valueTexts_[static_cast<std::size_t>(i)]; }
    SelectableTextRow::Piece* captionText(int i) const { return captions_[static_cast<std::size_t>(i)]; }
    // The row that holds the captions and values.
    SelectableTextRow* valueRow() const { return row_; }

private:
    void show(const Values& v);
    const MyHomePageState* state_;
    Source source_;
    Values values_{0, 0, 0};
    SelectableText* label_;
    SelectableTextRow* row_;
    std::array<SelectableTextRow::Piece*, 3> captions_{};
    std::array<SelectableTextRow::Piece*, 3> valueTexts_{};
    std::array<AnimatedBar*, 3> bars_{};  // no crit, expected, crit
};

// The three values passed in (the screen stores them in the page state first); later
// redraws call setValues, or setSource once.
DamageBar* builddamagebarwithcrit(const MyHomePageState& state, const QColor& labelColor, const QString& label,
                                  const QColor& nonCritColor, const QColor& expectedColor, const QColor& critColor,
                                  double nonCrit, double expected, double crit, QWidget* parent = nullptr);

// calcDMG × multiplier for "nc", "exp", "c" of one hit, recomputed at every refresh();
// colours from the element colour table.
DamageBar* builddamagebarwithcritB(const MyHomePageState& state, const QColor& labelColor, const QString& label,
                                   std::span<const BaseSectionItem> scalings, std::span<const double> extras,
                                   ElementKey element, AttackKindKey kind, double multiplier,
                                   double alonebonusCR = 0.0, QWidget* parent = nullptr);

// The sum over the hit list, in order, for each mode; the label is black.
DamageBar* buildloopdamagebarwithcritB(const MyHomePageState& state, const QString& label,
                                       std::vector<LoopHit> hits, ElementKey element, AttackKindKey kind,
                                       QWidget* parent = nullptr);

}  // namespace korvath
