#pragma once
// The sub-stat editor of one artifact slot (1 flower ... 5 circlet): a modal dialog with ten
// rows, one per sub-stat kind, each with a check box (the sub stat's switch), left and right
// arrows, the row's text and a slider. Every control writes the page state at once and hands a
// text to host.setLabel, so the page behind the dialog redraws while the user edits; a tick
// that would switch on a fifth sub stat is refused silently. The dialog closes only by
// dismissal and keeps every change.
#include <QDialog>
#include <array>
#include <string>

#include "calculator/ui/page_host.h"
#include "equipment/sub_stats.h"

class QCheckBox;
class QLabel;
class QSlider;
class QToolButton;

namespace korvath {

class SubStatEditor : public QDialog {
    Q_OBJECT
public:
    // A slider position is its integer value divided by this: hundredths, so that a drag passes
    // positions such as 7.75 and 253.9 and the stored value is rounded or cut from them.
    static constexpr int kSliderScale = 100;

    SubStatEditor(PageHost& host, int slot, QWidget* parent = nullptr);

    int slot() const { return slot_; }

    // The controls of a row, for the tests and for accessibility.
    QWidget* rowWidget(SubStat stat) const { return rows_[index(stat)].row; }
    QCheckBox* checkBox(SubStat stat) const { return rows_[index(stat)].check; }
    QToolButton* leftArrow(SubStat stat) const { return rows_[index(stat)].left; }
    QToolButton* rightArrow(SubStat stat) const { return rows_[index(stat)].right; }
    QLabel* rowText(SubStat stat) const { return rows_[index(stat)].text; }
    QSlider* slider(SubStat stat) const { return rows_[index(stat)].slider; }

    // The handlers of a row's controls. Each changes the page state (see sub_stats.h), redraws
    // the dialog from it and then hands a text to host.setLabel; a refused tick does neither.
    void onSubStatChecked(SubStat stat, bool on);         // the check box, with its new state
    void onSubStatChanged(SubStat stat, double position);  // the slider, at every position
    void onSubStatDecreased(SubStat stat);                 // the left arrow
    void onSubStatIncreased(SubStat stat);                 // the right arrow
    void onSubStatRowPressed(SubStat stat);                // a press on the row outside its controls

    // Shows the slot's switches and values as the page state holds them now.
    void refresh();

private:
    struct Row {
        QWidget* row = nullptr;
        QCheckBox* check = nullptr;
        QToolButton* left = nullptr;
        QToolButton* right = nullptr;
        QLabel* text = nullptr;
        QSlider* slider = nullptr;
    };

    static size_t index(SubStat stat) { return static_cast<size_t>(stat); }
    std::string labelFor(SubStat stat) const;
    void changed(SubStat stat);

    PageHost& host_;
    int slot_;
    std::array<Row, kSubStatRowCount> rows_{};
};

// Opens the editor of `slot` (1 to 5) over the page without waiting. It closes only by
// dismissal, whose empty result goes to host.setLabel (which then does nothing). Returns the
// dialog, which deletes itself once closed.
SubStatEditor* openSubStatEditor(PageHost& host, int slot);

}  // namespace korvath
