// The page's layout kit on real widgets: the flow layout wraps and aligns its lines, the keyed
// container rebuilds only for a new key, the expandable section keeps its state across rebuilds,
// the card box insets its column, the responsive grid places items by width class, the column
// scroll is as high as its content unless its height is fixed, and the scale-down box keeps a
// row one line by scaling it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "widgets/card_box.h"
#include "widgets/column_scroll.h"
#include "widgets/expandable_section.h"
#include "widgets/flow_layout.h"
#include "widgets/keyed_container.h"
#include "widgets/responsive_grid.h"
#include "widgets/scale_down_box.h"
#include "widgets/selectable_text.h"

namespace korvath {
namespace {

// A widget of a fixed size, so that the expected geometry can be worked out by hand.
QWidget* box(int w, int h, QWidget* parent) {
    auto* b = new QWidget(parent);
    b->setFixedSize(w, h);
    return b;
}

TEST(FlowLayout, WrapsWhereTheNextItemNoLongerFitsAndAlignsEachLine) {
    QWidget host;
    auto* flow = new FlowLayout(&host, 10, 5);
    QWidget* a = box(100, 20, &host);
    QWidget* b = box(100, 30, &host);
    QWidget* c = box(100, 20, &host);
    for (QWidget* w : {a, b, c}) flow->addWidget(w);

    // 100 + 10 + 100 = 210 fits in 250, the third does not: two lines, 30 + 5 + 20 high.
    EXPECT_EQ(flow->heightForWidth(250), 55);
    host.resize(250, 55);
    flow->setGeometry(QRect(0, 0, 250, 55));
    EXPECT_EQ(a->geometry(), QRect(0, 5, 100, 20));  // centred in its 30-high line
    EXPECT_EQ(b->geometry(), QRect(110, 0, 100, 30));
    EXPECT_EQ(c->geometry(), QRect(0, 35, 100, 20));

    flow->setLineAlignment(Qt::AlignRight);
    flow->setGeometry(QRect(0, 0, 250, 55));
    EXPECT_EQ(b->geometry().right(), 249);
    EXPECT_EQ(c->geometry().x(), 150);

    flow->setLineAlignment(Qt::AlignHCenter);
    flow->setGeometry(QRect(0, 0, 250, 55));
    EXPECT_EQ(c->geometry().x(), 75);

    // Wide enough for all three on one line; a hidden item takes no room.
    EXPECT_EQ(flow->heightForWidth(320), 30);
    b->hide();
    EXPECT_EQ(flow->heightForWidth(210), 20);
}

TEST(KeyedContainer, RefreshesWithoutRebuildingUntilTheKeyChanges) {
    QString key = "ganyu";
    int refreshes = 0;
    QPointer<QLabel> built;
    KeyedContainer c([&] { return key; },
                     [&](KeyedContainer& self) {
                         auto* label = new QLabel(key);
                         self.column()->addWidget(label);
                         self.onRefresh(label, [&refreshes] { ++refreshes; });
                         built = label;
                     });
    EXPECT_EQ(c.buildCount(), 1);
    QLabel* first = built;

    c.refresh();
    c.refresh();
    EXPECT_EQ(c.buildCount(), 1);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(built.data(), first);

    QPointer<QLabel> old = first;
    key = "hutao";
    c.refresh();
    EXPECT_EQ(c.buildCount(), 2);
    EXPECT_TRUE(old.isNull());  // the old children are gone
    ASSERT_FALSE(built.isNull());
    EXPECT_EQ(built->text(), "hutao");
    EXPECT_EQ(c.key(), "hutao");
    // Only the new build's closure ran for this refresh (the old one was dropped).
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(c.column()->count(), 1);
}

TEST(KeyedContainer, NestedBlocksFollowTheOuterKeyFirst) {
    QString outer = "a", inner = "1";
    int innerBuilds = 0;
    KeyedContainer top([&] { return outer; },
                       [&](KeyedContainer& self) {
                           auto* nested = new KeyedContainer([&] { return inner; },
                                                             [&](KeyedContainer&) { ++innerBuilds; });
                           self.column()->addWidget(nested);
                           self.onRefresh(nested, [nested] { nested->refresh(); });
                       });
    EXPECT_EQ(innerBuilds, 1);
    inner = "2";
    top.refresh();  // the outer key stands, the inner block rebuilds
    EXPECT_EQ(top.buildCount(), 1);
    EXPECT_EQ(innerBuilds, 2);
    outer = "b";
    top.refresh();  // a new outer block builds a new inner one, which is not built again
    EXPECT_EQ(top.buildCount(), 2);
    EXPECT_EQ(innerBuilds, 3);
}

// A block rebuilt on a shown page: the new children are shown, laid out and focusable like the
// old ones, the block stays where it was, a focus in the old children is given up (not passed
// to a neighbour), and a block hidden on purpose stays hidden.
TEST(KeyedContainer, ARebuildOnAShownPageShowsTheNewChildrenInPlace) {
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* before = new QLineEdit(&page);
    column->addWidget(before);
    QString key = "a";
    QPointer<QLineEdit> field;
    auto* block = new KeyedContainer([&] { return key; },
                                     [&](KeyedContainer& self) {
                                         for (int i = 0; i < 3; ++i) {
                                             auto* f = new QLineEdit(key);
                                             f->setFixedHeight(30);
                                             self.column()->addWidget(f);
                                             if (i == 0) field = f;
                                         }
                                     });
    column->addWidget(block);
    auto* after = new QLineEdit(&page);
    column->addWidget(after);
    page.resize(300, 300);
    page.show();
    QApplication::setActiveWindow(&page);
    QApplication::processEvents();
    const QRect place = block->geometry();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());

    key = "b";
    block->refresh();
    EXPECT_TRUE(block->isVisible());
    ASSERT_FALSE(field.isNull());
    EXPECT_EQ(field->text(), "b");
    EXPECT_TRUE(field->isVisible());
    EXPECT_FALSE(before->hasFocus());
    EXPECT_FALSE(after->hasFocus());
    QApplication::processEvents();
    EXPECT_EQ(block->geometry(), place);
    EXPECT_EQ(field->height(), 30);
    EXPECT_GE(field->y() + field->height(), 30);

    block->hide();
    key = "c";
    block->refresh();
    EXPECT_TRUE(block->isHidden());
    EXPECT_EQ(field->text(), "c");
    block->show();
    EXPECT_TRUE(field->isVisible());
}

TEST(ExpandableSection, KeepsItsOpenStateAcrossARebuild) {
    OpenStateMemory memory;
    auto section = std::make_unique<ExpandableSection>("Usual");
    section->remember(&memory, "usual", false);
    section->show();
    EXPECT_FALSE(section->isExpanded());
    EXPECT_TRUE(section->content()->isHidden());

    QTest::mouseClick(section->header(), Qt::LeftButton);
    EXPECT_TRUE(section->isExpanded());
    EXPECT_FALSE(section->content()->isHidden());
    EXPECT_EQ(memory.get("usual"), true);

    // The panel is rebuilt: a new section under the same key opens as the user left it, and a
    // section under another key starts as its caller says.
    section = std::make_unique<ExpandableSection>("Usual");
    section->remember(&memory, "usual", false);
    EXPECT_TRUE(section->isExpanded());
    ExpandableSection other("Other");
    other.remember(&memory, "other", true);
    EXPECT_TRUE(other.isExpanded());
    other.setExpanded(false);
    EXPECT_EQ(memory.get("other"), false);
}

TEST(CardBox, InsetsItsColumnByMarginAndPaddingAndStartsWithItsTitle) {
    CardBox card("Crit Panel");
    auto* content = new QLabel("x");
    card.column()->addWidget(content);
    card.resize(300, 200);
    card.show();
    QApplication::processEvents();
    ASSERT_NE(card.titleText(), nullptr);
    EXPECT_EQ(card.titleText()->text(), "Crit Panel");
    EXPECT_EQ(card.titleText()->font().pixelSize(), 20);
    EXPECT_EQ(card.titleText()->geometry().topLeft(), QPoint(20, 20));
    // Below the title and its 10-high gap.
    EXPECT_GE(content->y(), card.titleText()->geometry().bottom() + 10);
    EXPECT_EQ(card.boxRect(), QRect(10, 10, 280, 180));
    EXPECT_EQ(card.fill(), QColor(255, 255, 255, 204));

    CardBox untitled;
    auto* first = new QLabel("y");
    untitled.column()->addWidget(first);
    untitled.resize(200, 100);
    untitled.show();
    QApplication::processEvents();
    EXPECT_EQ(untitled.titleText(), nullptr);
    EXPECT_EQ(first->pos(), QPoint(20, 20));
}

// The card's box drawn whole, as the reference for its painting in parts.
QImage wholeBox(const CardBox& card) {
    QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x20, 0x60, 0xA0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(card.fill());
    p.drawRoundedRect(QRectF(card.boxRect()), CardBox::kRadius, CardBox::kRadius);
    return image;
}

TEST(CardBox, PaintsTheSameRoundedBoxWholeOrInParts) {
    for (QSize size : {QSize(300, 200), QSize(41, 40), QSize(500, 45), QSize(120, 1200)}) {
        SCOPED_TRACE(size.width() * 10000 + size.height());
        CardBox card;
        card.resize(size);
        const QImage want = wholeBox(card);
        QImage got(size, QImage::Format_ARGB32_Premultiplied);
        got.fill(QColor(0x20, 0x60, 0xA0));
        card.render(&got, {}, {}, QWidget::DrawChildren);
        EXPECT_EQ(got, want);
        // A repaint of a few bands, one at a time, gives the same picture.
        QImage parts(size, QImage::Format_ARGB32_Premultiplied);
        parts.fill(QColor(0x20, 0x60, 0xA0));
        for (int y = 0; y < size.height(); y += 7)
            card.render(&parts, QPoint(0, y), QRegion(0, y, size.width(), 7), QWidget::DrawChildren);
        EXPECT_EQ(parts, want);
    }
}

TEST(ResponsiveGrid, PlacesItemsByTheSpansOfTheWidthClass) {
    const Breakpoints bp{.small = 600, .medium = 800, .large = 1000, .extraLarge = 1400};
    struct Case {
        int width;
        WidthClass cls;
    };
    for (const Case& c : {Case{599, WidthClass::ExtraSmall}, Case{600, WidthClass::Small},
                          Case{999, WidthClass::Medium}, Case{1000, WidthClass::Large},
                          Case{1400, WidthClass::ExtraLarge}})
        EXPECT_EQ(bp.classOf(c.width), c.cls) << c.width;

    QWidget host;
    auto* grid = new ResponsiveGridLayout(bp, &host);
    const GridSpans quarter{.extraSmall = 12, .small = 12, .medium = 12, .large = 3, .extraLarge = 3};
    const GridSpans half{.extraSmall = 12, .small = 12, .medium = 12, .large = 6, .extraLarge = 6};
    std::vector<QWidget*> cols;
    for (int i = 0; i < 4; ++i) {
        auto* w = new QWidget(&host);
        w->setFixedHeight(100 + 10 * i);
        grid->addWidget(w, quarter);
        cols.push_back(w);
    }
    auto* data = new QWidget(&host);
    data->setFixedHeight(50);
    grid->addWidget(data, half);

    // Large: four quarters in one row as high as its highest item, the half below.
    grid->setGeometry(QRect(0, 0, 1200, grid->heightForWidth(1200)));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cols[i]->geometry(), QRect(300 * i, 0, 300, 100 + 10 * i)) << i;
    EXPECT_EQ(data->geometry(), QRect(0, 130, 600, 50));
    EXPECT_EQ(grid->heightForWidth(1200), 180);

    // Medium: one under the other, full width.
    grid->setGeometry(QRect(0, 0, 900, grid->heightForWidth(900)));
    int y = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cols[i]->geometry(), QRect(0, y, 900, 100 + 10 * i)) << i;
        y += 100 + 10 * i;
    }
    EXPECT_EQ(data->geometry(), QRect(0, y, 900, 50));

    // The class can follow another width than the grid's own (the window's).
    grid->setClassWidth(1300);
    grid->setGeometry(QRect(0, 0, 900, grid->heightForWidth(900)));
    EXPECT_EQ(cols[1]->geometry(), QRect(225, 0, 225, 110));
}

TEST(ColumnScroll, IsAsHighAsItsContentUnlessItsHeightIsFixed) {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* column = new ColumnScroll;
    for (int i = 0; i < 5; ++i) column->addWidget(box(100, 100, nullptr));
    layout->addWidget(column);
    EXPECT_EQ(column->heightForWidth(300), 500);

    column->setFixedHeight(200);
    layout->addStretch(1);
    host.resize(300, 600);
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(column->height(), 200);
    EXPECT_GT(column->verticalScrollBar()->maximum(), 0);  // it scrolls on its own
}

// A ScaleDownBox around `row` at the top of `host`'s column, the rest of the column empty.
ScaleDownBox* boxAtTopOf(QWidget& host, QWidget* row) {
    auto* column = new QVBoxLayout(&host);
    column->setContentsMargins(0, 0, 0, 0);
    auto* box = new ScaleDownBox(row);
    column->addWidget(box);
    column->addStretch(1);
    return box;
}

// A row of texts and a slider wider than its box is scaled down as a whole: one line, every font
// and set size by the same factor, the box exactly as high as the scaled row; given room again,
// the row comes back at its own size, centred.
TEST(ScaleDownBox, ScalesARowDownToFitItsWidthAndBackUp) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(20);
    std::vector<QLabel*> labels;
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(QStringLiteral("Column %1").arg(i));
        QFont f = label->font();
        f.setPixelSize(30);
        label->setFont(f);
        line->addWidget(label);
        labels.push_back(label);
    }
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setFixedWidth(200);
    line->addWidget(slider);

    QWidget host;
    ScaleDownBox* scaled = boxAtTopOf(host, row);
    const int natural = row->sizeHint().width();
    host.resize(natural / 2, 600);
    host.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

    EXPECT_NEAR(scaled->scale(), 0.5, 0.06);
    EXPECT_LE(row->width(), scaled->width());
    EXPECT_EQ(scaled->height(), row->height());
    EXPECT_EQ(row->y(), 0);
    for (QLabel* label : labels) {
        EXPECT_EQ(label->y(), labels.front()->y());  // one line
        EXPECT_NEAR(label->font().pixelSize(), 30 * scaled->scale(), 1);
    }
    EXPECT_NEAR(slider->width(), 200 * scaled->scale(), 1);
    EXPECT_LT(slider->height(), slider->sizeHint().height() + 1);

    host.resize(natural + 100, 600);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(scaled->scale(), 1.0);
    EXPECT_EQ(labels.front()->font().pixelSize(), 30);
    EXPECT_EQ(slider->width(), 200);
    EXPECT_EQ(row->width(), natural);
    EXPECT_EQ(row->x(), (scaled->width() - natural) / 2);
    EXPECT_EQ(scaled->height(), row->height());
}

// A window laid out at several widths before it shows (shown, then maximised) has its rows
// fitted for the width it shows at, and its first frame already shows them fitted: one line,
// inside the box, the box as high as the row.
TEST(ScaleDownBox, FirstFrameShowsTheRowFittedToTheWidthTheWindowShowsAt) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* first = new QLabel(QStringLiteral("Enemy resistance"));
    auto* last = new QLabel(QStringLiteral("Defence reduction"));
    for (QLabel* label : {first, last}) {
        QFont f = label->font();
        f.setPixelSize(24);
        label->setFont(f);
        line->addWidget(label);
    }
    QWidget host;
    ScaleDownBox* scaled = boxAtTopOf(host, row);
    const int natural = row->sizeHint().width();

    struct FirstPaint : QObject {
        ScaleDownBox* box;
        QWidget* row;
        QLabel* a;
        QLabel* b;
        bool seen = false;
        double scale = 0;
        bool inside = false, oneLine = false, boxFitsRow = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && !seen) {
                seen = true;
                scale = box->scale();
                inside = row->geometry().right() < box->width() && row->x() >= 0;
                oneLine = a->y() == b->y();
                boxFitsRow = box->height() == row->height();
            }
            return false;
        }
    } probe;
    probe.box = scaled;
    probe.row = row;
    probe.a = first;
    probe.b = last;
    host.installEventFilter(&probe);

    host.resize(natural * 3 / 4, 400);
    host.show();
    host.resize(natural / 2, 400);  // before the window is on screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    for (int i = 0; i < 5 && !probe.seen; ++i) QCoreApplication::processEvents();

    ASSERT_TRUE(probe.seen);
    EXPECT_NEAR(probe.scale, 0.5, 0.06);
    EXPECT_TRUE(probe.inside);
    EXPECT_TRUE(probe.oneLine);
    EXPECT_TRUE(probe.boxFitsRow);
    EXPECT_DOUBLE_EQ(scaled->scale(), probe.scale);  // nothing refitted after the first frame
}

}  // namespace
}  // namespace korvath
