#pragma once
// A source chart on the page: a row of legend entries (a coloured square, the label over the
// value) above a row of bars that together form one stacked bar, both in a frame that scrolls
// sideways when they are wider than the column. The rows come from a chart table of the core
// (screen/source_charts.h), evaluated against the page state at every refresh.
//
// The entries and bars are built when the set of shown rows changes (entries and bars of rows
// that stay keep their widgets, so a bar animates to its new width); otherwise a refresh only
// sets the texts that changed and the bars' new widths.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

#include "screen/source_chart.h"
#include "screen/ui/panel_context.h"
#include "widgets/selectable_text.h"

class QHBoxLayout;
class QVBoxLayout;

namespace korvath {

class StatBar;
class StatRow;

class SourceChartView : public QWidget {
    Q_OBJECT
public:
    // `padding` is the space around the frame (10 for the basic and crit panels' charts).
    SourceChartView(const MyHomePageState& state, const SourceChart& chart, int padding, QWidget* parent = nullptr);

    void refresh();

    // The chart shows only while shown() holds (checked at every refresh). A chart without
    // padding also hides while it has nothing to show, so that it takes no room.
    void setShownWhen(std::function<bool()> shown);

    // The column inside the frame that holds the legend row and the bar row; a panel may add
    // a row of its own under them.
    QVBoxLayout* column() const { return column_; }

    // What it shows, for tests: the legend's labels and values, the bars' values and colours.
    QStringList labels() const;
    QStringList values() const;
    std::vector<double> barValues() const;
    std::vector<StatBar*> bars() const;
    std::vector<StatRow*> entries() const;
    // How many times the set of shown rows changed since it was made (0 after construction).
    int restructureCount() const { return restructures_; }

private:
    struct Entry {
        int row = -1;
        StatRow* widget = nullptr;
        QString head;  // the translated keys
        double value = 0.0;
        double percent = 0.0;
    };
    struct Bar {
        int row = -1;
        StatBar* widget = nullptr;
    };

    bool sameRows() const;
    void updateVisibility();
    void restructure();
    void setTexts(Entry& entry, const LegendItem& item);

    const MyHomePageState* state_;
    const SourceChart* chart_;
    QWidget* frame_;
    QVBoxLayout* column_;
    QHBoxLayout* legendRow_;
    QHBoxLayout* barRow_;
    ChartView view_;
    std::vector<Entry> entries_;
    std::vector<Bar> bars_;
    int restructures_ = 0;
    int padding_;
    std::function<bool()> shown_;
};

// A chart bound to the page: made now and refreshed at every redraw.
SourceChartView* boundChart(const PanelContext& ctx, const SourceChart& chart, int padding, const char* objectName,
                            QWidget* parent = nullptr);

// A header line of a stat panel: selectable text at font size 15, centred, whose text is text()
// at every redraw.
SelectableText* statHeader(const PanelContext& ctx, std::function<QString()> text, const char* objectName,
                           QWidget* parent = nullptr);

// Number texts of the stat panels' headers.
QString oneDecimal(double v);   // 945.0
QString asStored(double v);     // shortest, at least one decimal: 100.0
QString asStored(int v);        // 311

}  // namespace korvath
