// A row of selectable texts in one widget: each text stands and is drawn where a SelectableText
// sized to it would be in a row of such labels, and each is selected, copied and offered its
// menu on its own.
#include "widgets/selectable_text_row.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/localization.h"
#include "support/mouse_drag.h"
#include "support/selection_menu.h"
#include "widgets/selectable_text.h"

using namespace korvath;
using testing_support::mouseDrag;

namespace {

struct Text {
    QString text;
    QColor color;
    int pixelSize;
    int gapBefore;
};

// "Non-Crit:" 1000.0  "Crit:" 2000.0 as a damage bar shows them.
const Text kTexts[] = {{QStringLiteral("Non-Crit:"), Qt::black, 0, 0},
                       {QStringLiteral("1000.0"), QColor(0x9C27B0), 15, 4},
                       {QStringLiteral("Crit:"), Qt::black, 0, 12},
                       {QStringLiteral("12345.6"), QColor(0x4A148C), 15, 4}};

struct ShownRow {
    ShownRow() {
        window = std::make_unique<QWidget>();
        row = new SelectableTextRow(window.get());
        for (const Text& t : kTexts) row->addPiece(t.text, t.color, t.pixelSize, t.gapBefore);
        window->resize(400, 60);
        window->show();
        QCoreApplication::processEvents();
    }
    SelectableTextRow::Piece* piece(int i) const { return row->piece(i); }
    // x in the row of the boundary before character i of piece p.
    int xAt(int p, int i) const {
        return piece(p)->geometry().x() + QFontMetrics(piece(p)->font()).horizontalAdvance(piece(p)->text().left(i));
    }
    int midY(int p) const { return piece(p)->geometry().center().y(); }
    std::unique_ptr<QWidget> window;
    SelectableTextRow* row = nullptr;
};

}  // namespace

// The same places and pixels as a row of labels sized to their texts: 4 between a caption and its
// value, 12 between the pairs, each text centred in the row's height.
TEST(SelectableTextRow, StandsAndDrawsAsARowOfLabelsSizedToTheirTexts) {
    QWidget labels;
    auto* line = new QHBoxLayout(&labels);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    std::vector<SelectableText*> texts;
    for (const Text& t : kTexts) {
        if (t.gapBefore > 4) line->addSpacing(t.gapBefore - 4);
        auto* l = new SelectableText(t.text, t.color, t.pixelSize);
        l->setSizedToText(true);
        line->addWidget(l);
        texts.push_back(l);
    }
    line->addStretch(1);
    SelectableTextRow row;
    for (const Text& t : kTexts) row.addPiece(t.text, t.color, t.pixelSize, t.gapBefore);
    labels.resize(row.sizeHint().width() + 50, row.sizeHint().height());
    labels.show();
    QCoreApplication::processEvents();
    row.resize(row.sizeHint());
    EXPECT_EQ(row.sizeHint().height(), labels.height());
    for (int i = 0; i < row.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row.piece(i)->geometry(), texts[static_cast<std::size_t>(i)]->geometry());
        EXPECT_EQ(row.piece(i)->font(), texts[static_cast<std::size_t>(i)]->font());
    }
    EXPECT_EQ(row.grab().toImage(), labels.grab(QRect(QPoint(0, 0), row.size())).toImage());

    // A new text of another width moves the texts after it, as the row of labels would.
    row.piece(1)->setText(QStringLiteral("1000000.0"));
    texts[1]->setText(QStringLiteral("1000000.0"));
    QCoreApplication::processEvents();
    row.resize(row.sizeHint());
    EXPECT_EQ(row.piece(3)->geometry(), texts[3]->geometry());
    EXPECT_EQ(row.grab().toImage(), labels.grab(QRect(QPoint(0, 0), row.size())).toImage());
}

TEST(SelectableTextRow, ADragSelectsWithinTheTextItStartedOn) {
    ShownRow s;
    // Inside "1000.0", from its second character to past its end, over the next caption.
    mouseDrag(s.row, {s.xAt(1, 1) + 1, s.midY(1)}, {s.xAt(2, 3) - s.xAt(1, 1), 0});
    EXPECT_EQ(s.piece(1)->selectedText(), "000.0");
    EXPECT_EQ(s.piece(1)->selectionStart(), 1);
    EXPECT_FALSE(s.piece(2)->hasSelectedText());
    // Another text keeps its own selection, and the first keeps its own.
    mouseDrag(s.row, {s.xAt(2, 0) + 1, s.midY(2)}, {s.xAt(2, 4) - s.xAt(2, 0), 0});
    EXPECT_EQ(s.piece(2)->selectedText(), "Crit");
    EXPECT_EQ(s.piece(1)->selectedText(), "000.0");
    // A new text ends that text's selection only.
    s.piece(1)->setText(QStringLiteral("1100.0"));
    EXPECT_FALSE(s.piece(1)->hasSelectedText());
    EXPECT_EQ(s.piece(2)->selectedText(), "Crit");
    // A press between two texts selects nothing.
    const int gap = s.piece(2)->geometry().left() - 4;
    QTest::mouseClick(s.row, Qt::LeftButton, {}, {gap, s.midY(2)});
    EXPECT_EQ(s.piece(2)->selectedText(), "Crit");
    EXPECT_EQ(s.row->pieceAt({gap, s.midY(2)}), -1);
}

TEST(SelectableTextRow, ADoubleClickSelectsAWordOfTheText) {
    ShownRow s;
    QTest::mouseDClick(s.row, Qt::LeftButton, {}, {s.xAt(0, 5), s.midY(0)});
    EXPECT_EQ(s.piece(0)->selectedText(), "Crit");
    EXPECT_FALSE(s.piece(1)->hasSelectedText());
}

TEST(SelectableTextRow, EachTextHasItsCopyAndSelectAllMenu) {
    ShownRow s;
    testing_support::expectCopyAndSelectAllMenu([&s] { return s.piece(3)->createMenu(); },
                                                [&s] { return s.piece(3)->selectedText(); }, "12345.6");
    EXPECT_FALSE(s.piece(1)->hasSelectedText());  // that text only

    // The menu shows over a text, not between two.
    QContextMenuEvent over(QContextMenuEvent::Mouse, s.piece(1)->geometry().center(),
                           s.row->mapToGlobal(s.piece(1)->geometry().center()));
    QApplication::sendEvent(s.row, &over);
    EXPECT_TRUE(over.isAccepted());
    QMenu* shown = s.row->findChild<QMenu*>();
    ASSERT_NE(shown, nullptr);
    shown->actions()[1]->trigger();
    EXPECT_EQ(s.piece(1)->selectedText(), "1000.0");
    shown->close();
    const QPoint between(s.piece(1)->geometry().right() + 2, s.midY(1));
    QContextMenuEvent gap(QContextMenuEvent::Mouse, between, s.row->mapToGlobal(between));
    QApplication::sendEvent(s.row, &gap);
    EXPECT_FALSE(gap.isAccepted());
}
