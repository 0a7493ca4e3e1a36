// Texts of any length in the text widgets: a widget lays out, measures, keeps and draws only as
// much of a long unbroken line as can be seen, so a text of a million letters without a space or
// a line break (a name or a title from a server, a paste, a setting) costs about what a screenful
// of text costs, not hundreds of megabytes and seconds; and what is cut away is still selected and
// copied with the rest.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "calculator/ui/handler_binding.h"
#include "calculator/ui/chip.h"
#include "calculator/ui/page_host.h"
#include "pages/dbuild.h"
#include "pages/ui/build_card.h"
#include "support/work_cost.h"
#include "widgets/scale_down_box.h"
#include "widgets/selectable_text.h"
#include "widgets/selectable_text_row.h"
#include "widgets/shown_text.h"
#include "widgets/text_wrap.h"

namespace korvath {
namespace {

using testing_support::costOf;
using testing_support::WorkCost;

// A million letters without a space or a line break.
const QString& millionLetters() {
    static const QString text = [] {
        QString t;
        t.reserve(1'000'000);
        while (t.size() < 1'000'000) t += QStringLiteral("Tiravel");
        t.truncate(1'000'000);
        return t;
    }();
    return text;
}

const std::string& millionLettersUtf8() {
    static const std::string text = millionLetters().toStdString();
    return text;
}

// As wide as the first kLongestShownRun letters in the application's font: a widget showing the
// long text on one line has no use for much more (the widgets below use fonts near that size).
int seenWidth() {
    return QFontMetrics(QApplication::font()).horizontalAdvance(millionLetters().left(ShownText::kLongestShownRun));
}

class FakeHost : public PageHost {
public:
    MyHomePageState& state() override { return state_; }
    void requestRedraw(std::function<void()> fn) override {
        if (fn) fn();
    }
    void setLabel(std::optional<std::string>) override {}
    QWidget* dialogParent() override { return nullptr; }
    MyHomePageState state_;
};

// A verified build's card with one of its server's texts set.
QWidget* buildCard(std::optional<std::string> DBuild::*field, const char* shownBy, const std::string& text,
                   QWidget* parent) {
    DBuild record;
    record.id = "7";
    record.character = "hutao";
    record.weapon = "homa";
    record.artifactAselect = "witch";
    record.artifactBselect = "witch";
    if (field) record.*field = text;
    else record.id = text;
    QWidget* card = buildvPanelCard(record, {}, parent);
    return card->findChild<QWidget*>(QString::fromLatin1(shownBy));
}

// One kind of text widget: build(column, text, host) adds a widget that shows the text to the
// column and returns the widget that measures it.
struct Kind {
    const char* name;
    std::function<QWidget*(QVBoxLayout& column, bool longText, FakeHost& host)> build;
};

QString textOf(bool longText) { return longText ? millionLetters() : QStringLiteral("Tiravel"); }

const Kind kKinds[] = {
    {"a selectable text on one line",
     [](QVBoxLayout& column, bool longText, FakeHost&) -> QWidget* {
         auto* t = new SelectableText(textOf(longText));
         column.addWidget(t);
         return t;
     }},
    {"a selectable text that wraps",
     [](QVBoxLayout& column, bool longText, FakeHost&) -> QWidget* {
         auto* t = new SelectableText(textOf(longText));
         t->setWordWrap(true);
         column.addWidget(t);
         return t;
     }},
    {"a row of selectable texts",
     [](QVBoxLayout& column, bool longText, FakeHost&) -> QWidget* {
         auto* row = new SelectableTextRow;
         row->addPiece(QStringLiteral("Name:"), Qt::black);
         row->addPiece(textOf(longText), Qt::red, 15, 4);
         column.addWidget(row);
         return row;
     }},
    {"a row scaled down to fit",
     [](QVBoxLayout& column, bool longText, FakeHost&) -> QWidget* {
         auto* row = new QWidget;
         auto* line = new QHBoxLayout(row);
         line->addWidget(new QLabel(QStringLiteral("Lv:")));
         line->addWidget(new SelectableText(textOf(longText)));
         auto* box = new ScaleDownBox(row);
         column.addWidget(box);
         return box->content();  // (the box's own hint is the content's divided by its factor)
     }},
    {"a chip",
     [](QVBoxLayout& column, bool longText, FakeHost& host) -> QWidget* {
         auto* chip = new Chip(host, handlerRow("togglePyro2"), textOf(longText));
         column.addWidget(chip);
         return chip;
     }},
    {"a build card's title",
     [](QVBoxLayout& column, bool longText, FakeHost&) -> QWidget* {
         auto* holder = new QWidget;
         column.addWidget(holder);
         return buildCard(&DBuild::cntitle, "titleBar", longText ? millionLettersUtf8() : "Tiravel", holder);
     }},
    {"a build card's text",
     [](QVBoxLayout& column, bool longText, FakeHost&) -> QWidget* {
         auto* holder = new QWidget;
         column.addWidget(holder);
         return buildCard(&DBuild::cninfo, "infoText", longText ? millionLettersUtf8() : "Tiravel", holder);
     }},
    {"a build card's number",
     [](QVBoxLayout& column, bool longText, FakeHost&) -> QWidget* {
         auto* holder = new QWidget;
         column.addWidget(holder);
         return buildCard(nullptr, "idText", longText ? millionLettersUtf8() : "7", holder);
     }},
};

// Builds the kind in a window of 400 × 600, shows it and paints it as the screen would; returns
// what that cost (the window and the widget stay while it is read) and the widget.
std::pair<WorkCost, QWidget*> shown(const Kind& kind, bool longText, std::unique_ptr<QWidget>& window,
                                    FakeHost& host) {
    window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    window->setFixedSize(400, 600);
    QWidget* measured = nullptr;
    const WorkCost cost = costOf([&] {
        measured = kind.build(*column, longText, host);
        column->addStretch(1);
        window->show();
        QCoreApplication::processEvents();
        window->grab();
    });
    return {cost, measured};
}

TEST(LongText, EachTextWidgetShowsAMillionLettersAtTheCostOfWhatItShows) {
    millionLetters();
    millionLettersUtf8();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        FakeHost host;
        std::unique_ptr<QWidget> window;
        shown(kind, false, window, host);  // fonts, styles and the window system made ready
        const auto [cost, widget] = shown(kind, true, window, host);
        ASSERT_NE(widget, nullptr);
        // Built, laid out and drawn in well under a second, keeping a few MB at most (about a
        // screenful's layout; the text itself is held by the caller); and measured no wider than
        // the part that can be seen.
        EXPECT_LT(cost.cpuMs, 1000);
        EXPECT_LT(cost.keptMb, 6);
        EXPECT_LT(widget->sizeHint().width(), 2 * seenWidth());
        EXPECT_LT(widget->minimumSizeHint().width(), 2 * seenWidth());
    }
}

// The measures of wrapped texts (a chip's) take the part of a long piece that can be seen: the
// same as for that part alone, whatever follows it.
TEST(LongText, WrappedMeasuresTakeWhatCanBeSeenOfALongPiece) {
    const QFont font = QApplication::font();
    const QString seen = millionLetters().left(ShownText::kLongestShownRun);
    const WorkCost cost = costOf([&] {
        EXPECT_EQ(narrowestWrapWidth(millionLetters(), font), narrowestWrapWidth(seen, font));
        EXPECT_EQ(wrappedTextSize(millionLetters(), font, 200), wrappedTextSize(seen, font, 200));
        EXPECT_EQ(lineAdvance(millionLetters(), font), lineAdvance(seen, font));
    });
    EXPECT_LT(cost.cpuMs, 1000);
    // What follows a long piece is measured: here a word on a line of its own.
    const QString twoLines = millionLetters() + QStringLiteral("\nTiravel");
    EXPECT_EQ(wrappedTextSize(twoLines, font, 1e6).height(),
              wrappedTextSize(seen + QStringLiteral("\nTiravel"), font, 1e6).height());
}

// A selectable text whose first line is far too long to be laid out whole: the second line is
// shown, selected and highlighted where it stands, and "Select All" copies the whole text.
TEST(LongText, TheTextAfterALineCutShortIsSelectedWhereItIsShown) {
    const QString text = millionLetters() + QStringLiteral("\nsecond line");
    const int end = static_cast<int>(text.size());
    SelectableText label(text);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(400, 100);
    label.show();
    QCoreApplication::processEvents();
    const QFontMetrics metrics(label.font());
    const QRect lineWord(metrics.horizontalAdvance("second "), metrics.lineSpacing(), metrics.horizontalAdvance("line"),
                         metrics.height());
    // A double-click on "line" (after "second ").
    QTest::mouseDClick(&label, Qt::LeftButton, {}, lineWord.center());
    EXPECT_EQ(label.selectedText(), "line");
    EXPECT_EQ(label.selectionStart(), end - 4);
    EXPECT_EQ(label.positionAt(QPoint(metrics.horizontalAdvance("second"), lineWord.center().y())), end - 5);
    // The highlight is behind "line", and only there.
    const QImage drawn = label.grab().toImage();
    const QColor highlight = label.palette().color(QPalette::Active, QPalette::Highlight);
    auto highlighted = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += drawn.pixelColor(x, y) == highlight;
        return n;
    };
    EXPECT_GT(highlighted(lineWord), lineWord.width() * lineWord.height() / 4);
    EXPECT_EQ(highlighted(QRect(0, 0, 400, metrics.lineSpacing())), 0);
    label.selectAll();
    label.copySelection();
    EXPECT_TRUE(QApplication::clipboard()->text() == text);
}

}  // namespace
}  // namespace korvath
