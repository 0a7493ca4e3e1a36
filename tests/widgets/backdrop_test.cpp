// What lies behind a widget as plain colours (cards over columns), and bars that paint it
// themselves while they move: opaque then, so that Qt repaints them alone, and drawn as the
// widgets behind them would draw them.
#include "widgets/backdrop.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

#include "widgets/animated_bar.h"
#include "widgets/card_box.h"

using namespace korvath;

namespace {

// A column painted one opaque colour, as the page's columns are.
class PlainColumn : public QWidget, public Backdrop {
public:
    explicit PlainColumn(QColor colour) : colour_(colour) {}
    QColor plainFill(const QRect& rect) const override { return this->rect().contains(rect) ? colour_ : QColor(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        for (const QRect& r : event->region()) p.fillRect(r, colour_);
    }

private:
    QColor colour_;
};

const QColor kColumn(0xFF, 0xEB, 0xEE);

// A window holding a column, a card in it and `content` in the card's column, inside a plain
// holder.
struct Scene {
    explicit Scene(QWidget* content) {
        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        column = new PlainColumn(kColumn);
        outer->addWidget(column);
        auto* columnLayout = new QVBoxLayout(column);
        card = new CardBox(QStringLiteral("Card"));
        columnLayout->addWidget(card);
        holder = new QWidget;
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        holderLayout->addWidget(content, 0, Qt::AlignLeft);
        card->column()->addWidget(holder);
        window.resize(320, 160);
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    PlainColumn* column;
    CardBox* card;
    QWidget* holder;
};

QPropertyAnimation& driven(AnimatedBar& bar) { return const_cast<QPropertyAnimation&>(bar.animation()); }

}  // namespace

TEST(Backdrop, TheColoursBehindAWidgetFromTheFirstOpaqueOneUp) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        QList<QColor> expected;
    };
    const QColor white = CardBox::defaultFill();
    const Case cases[] = {
        {"a card over a column", [](Scene&) {}, {kColumn, white}},
        {"an opaque card", [](Scene& s) { s.card->setFill(Qt::yellow); }, {QColor(Qt::yellow)}},
        {"a holder filling its own background", [](Scene& s) { s.holder->setAutoFillBackground(true); }, {}},
        {"a styled holder", [](Scene& s) { s.holder->setAttribute(Qt::WA_StyledBackground); }, {}},
        // The widget reaches into the card's rounded top strip.
        {"the card's rounded edge", [](Scene& s) { s.card->setRadius(60); }, {}},
        // Nothing opaque behind the card: the window is no backdrop.
        {"no opaque colour", [](Scene& s) { s.card->setParent(&s.window); s.card->show(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* content = new QWidget;
        content->setFixedSize(100, 20);
        Scene scene(content);
        c.change(scene);
        QCoreApplication::processEvents();
        EXPECT_EQ(backdropBehind(content), c.expected);
    }
}

// A bar is opaque from its first frame to its end and draws then what the card and column behind
// it would: the window looks as with a bar standing at rest at the same width. A bar without a
// plain backdrop stays as it is.
TEST(Backdrop, AMovingBarPaintsWhatLiesBehindItAsTheWidgetsBehindWould) {
    struct Kind {
        const char* what;
        std::function<QWidget*(AnimatedBar*&)> make;  // the widget placed, and the bar that moves
    };
    const Kind kinds[] = {
        {"a bar alone", [](AnimatedBar*& bar) { return bar = new AnimatedBar(Qt::red, 40); }},
        {"a bar in a stack",
         [](AnimatedBar*& bar) {
             auto* stack = new BarStack;
             stack->addBar(new AnimatedBar(Qt::blue, 60));
             stack->addBar(bar = new AnimatedBar(Qt::red, 40));
             return stack;
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        AnimatedBar* moving = nullptr;
        QWidget* placed = k.make(moving);
        Scene scene(placed);
        auto opaque = [&] { return placed->testAttribute(Qt::WA_OpaquePaintEvent); };

        moving->setTargetWidth(200);
        QCoreApplication::processEvents();
        EXPECT_FALSE(opaque());  // the change's own repaint is the page's
        driven(*moving).setCurrentTime(260);
        QCoreApplication::processEvents();
        EXPECT_TRUE(opaque());
        const qreal midway = moving->barWidth();
        ASSERT_GT(midway, 40);
        ASSERT_LT(midway, 200);
        const QImage drawn = scene.window.grab().toImage();

        AnimatedBar* still = nullptr;
        QWidget* other = k.make(still);
        Scene reference(other);
        still->setTargetWidth(200);
        still->jumpTo(midway);
        QCoreApplication::processEvents();
        EXPECT_FALSE(other->testAttribute(Qt::WA_OpaquePaintEvent));
        EXPECT_EQ(drawn, reference.window.grab().toImage());

        driven(*moving).setCurrentTime(kBarAnimationMs);
        QCoreApplication::processEvents();
        EXPECT_FALSE(opaque());  // at rest

        // Over a card that fills its own background's holder, the bar stays as it is.
        scene.holder->setAutoFillBackground(true);
        moving->setTargetWidth(60);
        driven(*moving).setCurrentTime(260);
        EXPECT_FALSE(opaque());
    }
}
