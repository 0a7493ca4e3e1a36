/*
 * Shows a source chart, evaluated against the page state, as a legend row of StatRow entries above
 * a row of StatBar bars inside a ScrollFrame. evaluateChart fills view_, and restructure lays both
 * rows out again from it, keeping the widgets of rows that remain. refresh evaluates again and
 * restructures only when the set or order of rows changed. After that it updates the entries'
 * texts and the bars' values index by index. updateVisibility then hides what is empty; boundChart
 * and statHeader tie a view or a header to a PanelContext's redraws.
 */
#include "screen/ui/source_chart_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <map>

#include "app/localization.h"
#include "calculator/number_text.h"
#include "calculator/ui/stat_bars.h"
#include "widgets/scroll_frame.h"
#include "widgets/selectable_text.h"

namespace korvath {

namespace {

StatBarKind barKind(BarScale scale) {
    switch (scale) {
        case BarScale::stat: return StatBarKind::plain;
        case BarScale::hp: return StatBarKind::hp;
        case BarScale::percent: return StatBarKind::percent;
    }
    // Reached only for a value outside the three cases; it is then drawn as a plain bar.
    return StatBarKind::plain;
}

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The translated keys of a label: tr(key), and ":" tr(key2) when there is a second key.
QString labelHead(const SourceLabel& label) {
    QString head = tx(fromView(label.key));
    // With key "A" and key2 "B" the head is tr("A") + ":" + tr("B"); with an empty key2 it is
    // tr("A") alone.
    if (!label.key2.empty()) head += QLatin1Char(':') + tx(fromView(label.key2));
    return head;
}

}  // namespace

SourceChartView::SourceChartView(const MyHomePageState& state, const SourceChart& chart, int padding, QWidget* parent)
    : QWidget(parent), state_(&state), chart_(&chart), padding_(padding) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(padding, padding, padding, padding);
    outer->setSpacing(0);

    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(2);
    legendRow_ = new QHBoxLayout;
    legendRow_->setSpacing(8);
    legendRow_->addStretch(1);
    barRow_ = new QHBoxLayout;
    barRow_->setSpacing(0);
    barRow_->addStretch(1);
    column_->addLayout(legendRow_);
    column_->addLayout(barRow_);
    // The bottom stretch keeps the two rows packed at the top of the content.
    column_->addStretch(1);
    frame_ = new ScrollFrame(content);
    outer->addWidget(frame_);
    // Fixed vertically, so the view is given no more height than it asks for.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The view is filled before the first redraw, since a new view has no entries or bars yet.
    evaluateChart(*chart_, *state_, view_);
    restructure();
    // Resets the count, so restructures_ counts only the restructures that refreshes cause.
    restructures_ = 0;
    updateVisibility();
}

void SourceChartView::setShownWhen(std::function<bool()> shown) {
    shown_ = std::move(shown);
    updateVisibility();
}

void SourceChartView::updateVisibility() {
    // Empty means neither a legend entry nor a bar.
    const bool empty = entries_.empty() && bars_.empty();
    // An empty chart is only its padding.
    setVisibleIfChanged(frame_, !empty);
    // (Not before it has a parent: a widget without one would open as a window.)
    if (parentWidget() != nullptr)
        setVisibleIfChanged(this, (!shown_ || shown_()) && (padding_ > 0 || !empty));
}

bool SourceChartView::sameRows() const {
    // Compares the sizes and then the row indices in order, so the same rows in a new order also
    // count as a change: a legend of rows 0, 2 against one of 0, 3 gives false.
    if (view_.legend.size() != entries_.size() || view_.bars.size() != bars_.size()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].row != view_.legend[i].row) return false;
    for (std::size_t i = 0; i < bars_.size(); ++i)
        if (bars_[i].row != view_.bars[i].row) return false;
    return true;
}

void SourceChartView::restructure() {
    ++restructures_;
    const auto rows = chart_->rows;

    // Entries and bars of rows that stay are kept (the bars then animate); the rest go.
    std::map<int, Entry> oldEntries;
    // Widgets are looked up by row index, so a row found in both the old and the new view keeps
    // its widget.
    for (Entry& e : entries_) oldEntries.emplace(e.row, e);
    std::map<int, StatBar*> oldBars;
    for (Bar& b : bars_) oldBars.emplace(b.row, b.widget);
    while (legendRow_->count() > 0) delete legendRow_->takeAt(0);
    while (barRow_->count() > 0) delete barRow_->takeAt(0);

    entries_.clear();
    for (const LegendItem& item : view_.legend) {
        const auto found = oldEntries.find(item.row);
        if (found != oldEntries.end()) {
            entries_.push_back(found->second);
            oldEntries.erase(found);
        } else {
            // item.row indexes the chart's rows, so it must lie within them.
            const SourceRow& row = rows[static_cast<std::size_t>(item.row)];
            Entry e;
            e.row = item.row;
            e.head = labelHead(row.label);
            // Made where it goes (a widget made without a parent is brought in from a window
            // of its own, which costs a walk over all it holds).
            e.widget = buildStatRow(QColor::fromRgba(row.colour), e.head, QString(), legendRow_->parentWidget());
            e.value = item.value;
            e.percent = item.percent;
            setTexts(e, item);
            entries_.push_back(e);
        }
        // Whether reused or new, the entry is placed in order again, because the clearing above
        // removed every layout item.
        legendRow_->addWidget(entries_.back().widget, 0, Qt::AlignTop);
    }
    legendRow_->addStretch(1);

    bars_.clear();
    const StatBarKind kind = barKind(chart_->scale);
    for (const BarItem& item : view_.bars) {
        StatBar* bar = nullptr;
        const auto found = oldBars.find(item.row);
        if (found != oldBars.end()) {
            bar = found->second;
            oldBars.erase(found);
        } else {
            // A new bar starts at the item's value; a reused bar keeps its widget, and the
            // caller's setValue moves it.
            bar = new StatBar(*state_, kind, QColor::fromRgba(rows[static_cast<std::size_t>(item.row)].colour),
                              item.value, QString(), barRow_->parentWidget());
        }
        bars_.push_back(Bar{item.row, bar});
        barRow_->addWidget(bar);
    }
    barRow_->addStretch(1);

    // Only the widgets of rows no longer shown are left in the two maps.
    for (auto& [row, e] : oldEntries) delete e.widget;
    for (auto& [row, bar] : oldBars) delete bar;
}

void SourceChartView::setTexts(Entry& entry, const LegendItem& item) {
    const SourceRow& row = chart_->rows[static_cast<std::size_t>(item.row)];
    entry.value = item.value;
    entry.percent = item.percent;
    // The first text is the translated head plus the row's tail; the second is the legend's value
    // text.
    entry.widget->setTexts(entry.head + QString::fromStdString(labelTail(row, item)),
                           QString::fromStdString(legendValueText(row, item)));
}

void SourceChartView::refresh() {
    evaluateChart(*chart_, *state_, view_);
    // Once restructured, entries_ and bars_ line up index by index with view_.legend and
    // view_.bars, and both loops below depend on it.
    if (!sameRows()) restructure();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const LegendItem& item = view_.legend[i];
        Entry& e = entries_[i];
        // Texts are formed again only when a number changed (NaN never compares equal).
        if (e.value != item.value || e.percent != item.percent) setTexts(e, item);
    }
    // Each bar is given its value at every refresh, not only when it changes.
    for (std::size_t i = 0; i < bars_.size(); ++i) bars_[i].widget->setValue(view_.bars[i].value);
    updateVisibility();
}

QStringList SourceChartView::labels() const {
    QStringList out;
    // The first text of each entry in legend order; values() reads the second text the same way.
    for (const Entry& e : entries_) out << e.widget->firstText()->text();
    return out;
}

QStringList SourceChartView::values() const {
    QStringList out;
    for (const Entry& e : entries_) out << e.widget->secondText()->text();
    return out;
}

std::vector<double> SourceChartView::barValues() const {
    std::vector<double> out;
    for (const Bar& b : bars_) out.push_back(b.widget->value());
    return out;
}

std::vector<StatBar*> SourceChartView::bars() const {
    std::vector<StatBar*> out;
    for (const Bar& b : bars_) out.push_back(b.widget);
    return out;
}

std::vector<StatRow*> SourceChartView::entries() const {
    std::vector<StatRow*> out;
    for (const Entry& e : entries_) out.push_back(e.widget);
    return out;
}

SourceChartView* boundChart(const PanelContext& ctx, const SourceChart& chart, int padding, const char* objectName,
                            QWidget* parent) {
    // The view reads the page state through the context.
    auto* view = new SourceChartView(ctx.state(), chart, padding, parent);
    view->setObjectName(QString::fromLatin1(objectName));
    // The view owns the closure, so its refreshes stop when it is destroyed.
    ctx.onRedraw(view, [view] { view->refresh(); });
    return view;
}

SelectableText* statHeader(const PanelContext& ctx, std::function<QString()> text, const char* objectName,
                           QWidget* parent) {
    auto* header = new SelectableText(QString(), Qt::black, 15, parent);
    header->setObjectName(QString::fromLatin1(objectName));
    header->setAlignment(Qt::AlignHCenter);
    header->setWordWrap(true);
    // boundText sets plain text and fills the header now, then sets it again at each redraw.
    boundText(ctx, header, std::move(text));
    return header;
}

// Both helpers turn the number texts of number_text.h into QStrings.
QString oneDecimal(double v) { return QString::fromStdString(fixedText(v, 1)); }
QString asStored(double v) { return QString::fromStdString(doubleText(v)); }
QString asStored(int v) { return QString::number(v); }

}  // namespace korvath
