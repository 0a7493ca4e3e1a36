// Mouse drags scroll the areas that ask for it: up and down, sideways, the innermost area
// that can follow the drag, never a control that uses the mouse itself, and a tap still clicks.
#include "widgets/drag_scroll.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

#include "support/mouse_drag.h"
#include "widgets/scroll_frame.h"
#include "widgets/selectable_text.h"
#include "widgets/selectable_text_row.h"

using namespace korvath;
using testing_support::mouseDrag;

namespace {

// A 300 × 200 window with a vertical scroll area over a column of 20 tall buttons (the
// first counts its clicks), a slider and, at the top, a sideways scrolling frame holding a
// wide strip.
struct DragScrollFixture : ::testing::Test {
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* outer = new QVBoxLayout(window.get());
        outer->setContentsMargins(0, 0, 0, 0);
        area = new QScrollArea(window.get());
        area->setWidgetResizable(true);
        outer->addWidget(area);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);

        auto* stripContent = new QWidget;
        auto* stripColumn = new QVBoxLayout(stripContent);
        strip = new QWidget(stripContent);
        strip->setFixedSize(1200, 40);
        stripColumn->addWidget(strip);
        frame = new ScrollFrame(stripContent);
        column->addWidget(frame);

        slider = new QSlider(Qt::Horizontal, content);
        slider->setRange(0, 100);
        slider->setFixedHeight(40);
        column->addWidget(slider);
        for (int i = 0; i < 20; ++i) {
            auto* b = new QPushButton(QStringLiteral("entry %1").arg(i), content);
            b->setFixedHeight(50);
            column->addWidget(b);
            if (i == 0) {
                first = b;
                QObject::connect(b, &QPushButton::clicked, [this] { ++clicks; });
            }
        }
        area->setWidget(content);
        new DragScroll(area);
        window->resize(300, 200);
        window->show();
        QCoreApplication::processEvents();
    }
    int vertical() const { return area->verticalScrollBar()->value(); }
    int sideways() const { return frame->horizontalScrollBar()->value(); }

    std::unique_ptr<QWidget> window;
    QScrollArea* area = nullptr;
    ScrollFrame* frame = nullptr;
    QWidget* strip = nullptr;
    QSlider* slider = nullptr;
    QPushButton* first = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(DragScrollFixture, ADragOnAButtonScrollsAndTheButtonDoesNotClick) {
    ASSERT_EQ(vertical(), 0);
    ASSERT_GT(area->verticalScrollBar()->maximum(), 200);
    mouseDrag(first, {60, 25}, {0, -120});
    EXPECT_EQ(vertical(), 120);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(first->isDown());

    // Dragging down again goes back; the area stops at its start.
    QPushButton* later = area->widget()->findChildren<QPushButton*>().at(3);
    mouseDrag(later, {60, 25}, {0, 200});
    EXPECT_EQ(vertical(), 0);
}

TEST_F(DragScrollFixture, ATapOrAShortWobbleStillClicks) {
    QTest::mouseClick(first, Qt::LeftButton, {}, {60, 25});
    mouseDrag(first, {60, 25}, {3, -5});  // less than the slop: a tap
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(vertical(), 0);
}

TEST_F(DragScrollFixture, TheInnermostAreaThatCanFollowTheDragTakesIt) {
    ASSERT_TRUE(DragScroll::isEnabled(frame));  // every sideways frame scrolls by mouse
    // Sideways on the strip: the frame scrolls, the page does not.
    mouseDrag(strip, {200, 20}, {-150, 0});
    EXPECT_EQ(sideways(), 150);
    EXPECT_EQ(vertical(), 0);
    // Up and down on the strip: the frame cannot follow, the area around it does.
    mouseDrag(strip, {200, 20}, {0, -60});
    EXPECT_EQ(sideways(), 150);
    EXPECT_EQ(vertical(), 60);
    // Sideways on a button: nothing scrolls sideways there, so nothing moves.
    mouseDrag(first, {60, 25}, {-100, 0});
    EXPECT_EQ(vertical(), 60);
    EXPECT_EQ(sideways(), 150);
}

TEST_F(DragScrollFixture, AControlThatUsesTheMouseKeepsItsDrag) {
    const QRect groove = slider->rect();
    mouseDrag(slider, {5, groove.center().y()}, {0, -80});
    EXPECT_EQ(vertical(), 0);

    auto* text = new QLabel(QStringLiteral("selectable"), area->widget());
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    area->widget()->layout()->addWidget(text);
    QCoreApplication::processEvents();
    mouseDrag(text, {5, 5}, {0, -80});
    EXPECT_EQ(vertical(), 0);

    // The app's selectable text selects with the drag instead of scrolling.
    auto* own = new SelectableText(QStringLiteral("selectable too"), Qt::black, 0, area->widget());
    area->widget()->layout()->addWidget(own);
    QCoreApplication::processEvents();
    // From the end of the text upwards: past the top, the selection reaches the start.
    mouseDrag(own, {own->fontMetrics().horizontalAdvance(own->text()), 5}, {0, -80});
    EXPECT_EQ(vertical(), 0);
    EXPECT_TRUE(own->hasSelectedText());

    // A row of texts: a drag on one of its texts selects, one between its texts scrolls.
    auto* row = new SelectableTextRow(area->widget());
    row->addPiece(QStringLiteral("Crit:"), Qt::black);
    row->addPiece(QStringLiteral("1350.0"), Qt::red, 15, 12);
    area->widget()->layout()->addWidget(row);
    QCoreApplication::processEvents();
    const QRect value = row->piece(1)->geometry();
    mouseDrag(row, {value.right(), value.center().y()}, {0, -80});
    EXPECT_EQ(vertical(), 0);
    EXPECT_TRUE(row->piece(1)->hasSelectedText());
    mouseDrag(row, {value.left() - 6, value.center().y()}, {0, -80});
    EXPECT_EQ(vertical(), 80);
}

TEST_F(DragScrollFixture, AnAreaWithoutTheHelperIsLeftAlone) {
    QScrollArea plain;
    auto* tall = new QWidget;
    tall->setFixedSize(200, 2000);
    plain.setWidget(tall);
    plain.resize(250, 200);
    plain.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(DragScroll::isEnabled(&plain));
    mouseDrag(tall, {50, 150}, {0, -100});
    EXPECT_EQ(plain.verticalScrollBar()->value(), 0);
}

TEST_F(DragScrollFixture, AnAreaGoingAwayDuringADragEndsItQuietly) {
    QTest::mousePress(first, Qt::LeftButton, {}, {60, 25});
    for (int y = 15; y >= -35; y -= 10) {
        QMouseEvent move(QEvent::MouseMove, QPointF(60, y), first->mapToGlobal(QPointF(60, y)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(first, &move);
    }
    EXPECT_GT(vertical(), 0);
    window.reset();  // the area, its bar and the pressed button go away mid-drag
    QWidget other;
    other.resize(100, 100);
    other.show();
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), other.mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&other, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), other.mapToGlobal(QPointF(10, 10)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&other, &release);
    SUCCEED();
}
