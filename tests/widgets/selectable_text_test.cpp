// The selectable text on real mouse events: a drag selects, a double-click takes a word, a new
// text ends the selection, the context menu copies, and the label draws and measures as a plain
// label (no text document behind it).
#include "widgets/selectable_text.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

#include "app/localization.h"
#include "support/mouse_drag.h"

using namespace korvath;
using testing_support::mouseDrag;

namespace {

// x of the boundary before character `i` of the label's text (left aligned, no margins).
int xAt(const SelectableText& t, int i) { return t.fontMetrics().horizontalAdvance(t.text().left(i)); }

// Sets a plain label up to draw what `mine` shows (its text, font and colour), and both alike.
void setUpAlike(SelectableText& mine, QLabel& plain, Qt::Alignment alignment, int margin, bool wrap) {
    plain.setTextFormat(Qt::PlainText);
    plain.setText(mine.text());
    plain.setFont(mine.font());
    QPalette colored = plain.palette();
    colored.setColor(QPalette::WindowText, mine.color());
    plain.setPalette(colored);
    for (QLabel* l : {static_cast<QLabel*>(&mine), &plain}) {
        l->setAlignment(alignment);
        l->setMargin(margin);
        l->setWordWrap(wrap);
    }
}

struct ShownText {
    ShownText() : text(std::make_unique<SelectableText>(QStringLiteral("Crit 1350.0 DMG"))) {
        text->resize(300, 30);
        text->show();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<SelectableText> text;
};

TEST(SelectableText, ADragSelectsTheCharactersBetweenPressAndRelease) {
    ShownText s;
    SelectableText& t = *s.text;
    EXPECT_FALSE(t.hasSelectedText());
    EXPECT_EQ(t.selectionStart(), -1);
    // From inside "1" (its left half) to the middle of the space after "1350.0".
    const int y = t.height() / 2;
    mouseDrag(&t, {xAt(t, 5) + 1, y}, {xAt(t, 11) + 1 - (xAt(t, 5) + 1), 0});
    EXPECT_EQ(t.selectedText(), "1350.0");
    EXPECT_EQ(t.selectionStart(), 5);
    // Right to left gives the same text.
    mouseDrag(&t, {xAt(t, 4) + 1, y}, {-(xAt(t, 4) + 1) + 1, 0});
    EXPECT_EQ(t.selectedText(), "Crit");
    // A press without a move leaves nothing selected.
    QTest::mouseClick(&t, Qt::LeftButton, {}, {xAt(t, 2), y});
    EXPECT_FALSE(t.hasSelectedText());
    // Past the bottom of the text the selection runs to its end.
    mouseDrag(&t, {xAt(t, 12) + 1, y}, {0, 40});
    EXPECT_EQ(t.selectedText(), "DMG");
}

TEST(SelectableText, ADoubleClickSelectsTheWordAndANewTextEndsTheSelection) {
    ShownText s;
    SelectableText& t = *s.text;
    QTest::mouseDClick(&t, Qt::LeftButton, {}, {xAt(t, 13), t.height() / 2});
    EXPECT_EQ(t.selectedText(), "DMG");
    t.setText(QStringLiteral("Crit 1400.0 DMG"));
    EXPECT_FALSE(t.hasSelectedText());
    EXPECT_EQ(t.selectedText(), QString());
    std::unique_ptr<QMenu> menu(t.createMenu());
    EXPECT_FALSE(menu->actions()[0]->isEnabled());  // nothing to copy
}

TEST(SelectableText, TheMenuCopiesTheSelectionOrSelectsAll) {
    ShownText s;
    SelectableText& t = *s.text;
    t.setSelection(5, 6);
    std::unique_ptr<QMenu> menu(t.createMenu());
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), tx("Copy"));
    EXPECT_EQ(menu->actions()[1]->text(), tx("Select All"));
    ASSERT_TRUE(menu->actions()[0]->isEnabled());
    menu->actions()[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "1350.0");
    menu->actions()[1]->trigger();
    EXPECT_EQ(t.selectedText(), "Crit 1350.0 DMG");
    // A selection out of range is cut to the text.
    t.setSelection(12, 100);
    EXPECT_EQ(t.selectedText(), "DMG");
}

TEST(SelectableText, MeasuresAndDrawsAsAPlainLabelWithoutATextDocument) {
    ShownText s;
    SelectableText& t = *s.text;
    // The same hints as a plain label's, for any text, margin, alignment and pixel size.
    struct Case {
        QString text;
        int margin;
        Qt::Alignment alignment;
        int pixelSize;
    };
    const Case cases[] = {
        {QStringLiteral("Crit 1350.0 DMG"), 0, Qt::AlignLeft | Qt::AlignVCenter, 0},
        {QString(), 0, Qt::AlignLeft | Qt::AlignVCenter, 0},
        {QStringLiteral("two\nlines"), 3, Qt::AlignRight | Qt::AlignVCenter, 0},
        {QStringLiteral("tab\there"), 0, Qt::AlignCenter, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        SelectableText mine(c.text, Qt::black, c.pixelSize);
        QLabel plain(c.text);
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(mine.font());
        for (QLabel* l : {static_cast<QLabel*>(&mine), &plain}) {
            l->setMargin(c.margin);
            l->setAlignment(c.alignment);
        }
        EXPECT_EQ(mine.sizeHint(), plain.sizeHint());
        EXPECT_EQ(mine.minimumSizeHint(), plain.minimumSizeHint());
        // and again after a new text and a new font
        mine.setText(c.text + QStringLiteral(" more"));
        plain.setText(c.text + QStringLiteral(" more"));
        QFont bigger = mine.font();
        bigger.setPixelSize(31);
        mine.setFont(bigger);
        plain.setFont(bigger);
        EXPECT_EQ(mine.sizeHint(), plain.sizeHint());
        EXPECT_EQ(mine.minimumSizeHint(), plain.minimumSizeHint());
    }
    t.selectAll();
    t.repaint();  // the selection is painted over the text
    EXPECT_EQ(t.findChild<QTextDocument*>(), nullptr);
    // A wrapped text selects over its lines.
    SelectableText wrapped(QStringLiteral("alpha beta gamma delta"));
    wrapped.setWordWrap(true);
    wrapped.resize(wrapped.fontMetrics().horizontalAdvance(QStringLiteral("alpha beta")) + 4, 80);
    wrapped.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wrapped.show();
    QCoreApplication::processEvents();
    const int lineHeight = wrapped.fontMetrics().height();
    mouseDrag(&wrapped, {1, lineHeight / 2}, {wrapped.fontMetrics().horizontalAdvance(QStringLiteral("gamma")), lineHeight});
    EXPECT_EQ(wrapped.selectedText(), "alpha beta gamma");
}

TEST(SelectableText, AWrappedTextMeasuresAsAPlainLabelForEveryWidth) {
    SelectableText mine(QStringLiteral("Elemental Skill DMG Bonus and a long wrapped title"), Qt::black, 20);
    mine.setWordWrap(true);
    // Compared with a plain label set up the same way (a new one each time: a QLabel keeps its
    // hints across a change of its size limits).
    const auto sameSizes = [&] {
        QLabel plain(mine.text());
        plain.setTextFormat(Qt::PlainText);
        plain.setWordWrap(true);
        plain.setFont(mine.font());
        plain.setMargin(mine.margin());
        plain.setMinimumSize(mine.minimumSize());
        plain.setMaximumSize(mine.maximumSize());
        // Asked in an order that mixes what is remembered with what is not.
        const int natural = plain.fontMetrics().horizontalAdvance(plain.text());
        for (int w : {0, 1, 30, 80, 81, 150, 151, 400, 2000, 80, natural - 1, natural, natural + 1}) {
            SCOPED_TRACE(w);
            EXPECT_EQ(mine.heightForWidth(w), plain.heightForWidth(w));
        }
        EXPECT_EQ(mine.sizeHint(), plain.sizeHint());
        EXPECT_EQ(mine.minimumSizeHint(), plain.minimumSizeHint());
        EXPECT_TRUE(mine.hasHeightForWidth());
    };
    sameSizes();
    // A new text, a margin, size limits, a new font, a short text: each answered anew.
    mine.setText(QStringLiteral("two\nlines, the second wraps"));
    sameSizes();
    mine.setMargin(4);
    sameSizes();
    mine.setMinimumSize(120, 70);
    sameSizes();
    mine.setMinimumSize(0, 0);
    mine.setMaximumWidth(140);
    sameSizes();
    QFont small = mine.font();
    small.setPixelSize(11);
    mine.setFont(small);
    sameSizes();
    mine.setText(QStringLiteral("Crit Panel"));
    sameSizes();
    mine.setText(QStringLiteral("A long sentence of a good many words that wraps over several lines in a narrow column"));
    sameSizes();
}

TEST(SelectableText, DrawsItsTextAsAPlainLabelDoes) {
    struct Case {
        QString text;
        Qt::Alignment alignment;
        int margin;
        QSize size;  // empty: the label's own size hint
        bool wrap = false;
    };
    const Case cases[] = {
        {QStringLiteral("Expectation: 5029.8"), Qt::AlignLeft | Qt::AlignVCenter, 0, {}},
        {QStringLiteral("Crit: 12345.6"), Qt::AlignRight | Qt::AlignVCenter, 2, {260, 40}},
        {QStringLiteral("two\nlines of text"), Qt::AlignCenter, 0, {200, 60}},
        {QStringLiteral("bottom"), Qt::AlignLeft | Qt::AlignBottom, 1, {120, 50}},
        {QStringLiteral("a text wider than its label"), Qt::AlignLeft | Qt::AlignVCenter, 0, {60, 20}},
        {QStringLiteral("with\ttabs"), Qt::AlignLeft | Qt::AlignVCenter, 0, {}},
        {QStringLiteral("a long title in a narrow column"), Qt::AlignLeft | Qt::AlignVCenter, 0, {90, 70}, true},
        {QStringLiteral("centred and wrapped over lines"), Qt::AlignCenter, 3, {100, 90}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        SelectableText mine(c.text, QColor(0x03, 0xA9, 0xF4), 15);
        QLabel plain;
        setUpAlike(mine, plain, c.alignment, c.margin, c.wrap);
        for (QLabel* l : {static_cast<QLabel*>(&mine), &plain}) l->resize(c.size.isEmpty() ? plain.sizeHint() : c.size);
        const QImage drawn = mine.grab().toImage();
        EXPECT_EQ(drawn, plain.grab().toImage());
        QLabel blank;
        blank.setPalette(plain.palette());
        blank.resize(plain.size());
        EXPECT_NE(drawn, blank.grab().toImage());  // some text was drawn
    }
}

// A wrapped label is measured before it is drawn (a layout asks its hints first); where its
// lines fit in its width it is drawn from the lines it was measured with. Drawn in a width where
// the text fits, where it must wrap, and where it fits again, it draws as a plain label does.
TEST(SelectableText, AMeasuredWrappedTextDrawsAsAPlainLabelWhetherItFitsOrWraps) {
    struct Case {
        QString text;
        Qt::Alignment alignment;
        int margin;
    };
    const Case cases[] = {
        {QStringLiteral("Expectation: 5029.8"), Qt::AlignLeft | Qt::AlignVCenter, 0},
        {QStringLiteral("ATK: 827 + 1071.0 = 1898.0"), Qt::AlignHCenter | Qt::AlignTop, 2},
        {QStringLiteral("Crit: 12345.6"), Qt::AlignRight | Qt::AlignVCenter, 0},
        {QStringLiteral("two\nlines, the second one longer"), Qt::AlignCenter, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        SelectableText mine(c.text, QColor(0x03, 0xA9, 0xF4), 15);
        QLabel plain;
        setUpAlike(mine, plain, c.alignment, c.margin, true);
        (void)mine.sizeHint();
        (void)mine.minimumSizeHint();
        const int natural = plain.fontMetrics().horizontalAdvance(c.text.section(QLatin1Char('\n'), -1));
        for (int width : {natural + 40, natural / 2, natural + 2 * c.margin + 1, natural + 2 * c.margin}) {
            SCOPED_TRACE(width);
            for (QLabel* l : {static_cast<QLabel*>(&mine), &plain}) l->resize(width, plain.heightForWidth(width));
            (void)mine.heightForWidth(width);
            EXPECT_EQ(mine.grab().toImage(), plain.grab().toImage());
        }
    }
}

// Counts the layout requests a widget receives.
struct LayoutRequests : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};

TEST(SelectableText, SizedToItsTextItLaysOutOnlyForANewSize) {
    QWidget row;
    auto* line = new QHBoxLayout(&row);
    auto* value = new SelectableText(QStringLiteral("1350.0"));
    value->setSizedToText(true);
    line->addWidget(value);
    line->addStretch(1);
    row.resize(400, 40);
    row.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(value->size(), value->sizeHint());
    QLabel plain(value->text());
    plain.setTextFormat(Qt::PlainText);
    EXPECT_EQ(value->size(), plain.sizeHint());  // the same size as a plain label's

    LayoutRequests requests;
    row.installEventFilter(&requests);
    // The same characters in another order: as wide as before (unless the font kerns them,
    // which a plain label's measure tells), so no layout follows, only a repaint.
    value->setText(QStringLiteral("0531.0"));
    QCoreApplication::processEvents();
    plain.setText(value->text());
    EXPECT_EQ(value->size(), plain.sizeHint());
    if (plain.sizeHint() == value->size()) EXPECT_EQ(requests.count, 0);

    // A longer text: the label grows and the row lays out again.
    value->setText(QStringLiteral("1234567.8"));
    QCoreApplication::processEvents();
    plain.setText(value->text());
    EXPECT_EQ(value->size(), plain.sizeHint());
    EXPECT_GE(requests.count, 1);

    // A text set through QLabel is followed when the label is painted.
    static_cast<QLabel*>(value)->setText(QStringLiteral("9"));
    value->repaint();
    QCoreApplication::processEvents();
    plain.setText(QStringLiteral("9"));
    EXPECT_EQ(value->size(), plain.sizeHint());

    // Unsized again: the layout decides.
    value->setSizedToText(false);
    EXPECT_EQ(value->minimumSize(), QSize(0, 0));
    EXPECT_EQ(value->sizeHint(), plain.sizeHint());
    row.removeEventFilter(&requests);
}

}  // namespace
