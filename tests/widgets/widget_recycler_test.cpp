// Widgets kept from a rebuilt block are taken again by kind, in the order kept; what is not taken
// is deleted once the event loop turns. A keyed container keeps its marked children on a rebuild.
#include "widgets/widget_recycler.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

#include "widgets/keyed_container.h"

using namespace korvath;

// Four widgets at the block's top level are marked: three of kind 1 and one of kind 2; inner is
// marked too but travels inside outer, and plain is not marked, so it stays.
TEST(WidgetRecycler, KeepsMarkedWidgetsAndDropsWhatIsNotTaken) {
    QWidget page;
    auto* recycler = new WidgetRecycler(&page);
    auto* block = new QWidget(&page);
    auto* column = new QVBoxLayout(block);
    auto* first = new QLabel("first");
    auto* inner = new QWidget;  // a marked widget inside another is kept with it
    auto* outer = new QWidget;
    inner->setParent(outer);
    auto* second = new QLabel("second");
    auto* other = new QLabel("other kind");
    auto* plain = new QLabel("not marked");
    for (QWidget* w : {static_cast<QWidget*>(first), outer, static_cast<QWidget*>(second), static_cast<QWidget*>(other),
                       static_cast<QWidget*>(plain)})
        column->addWidget(w);
    WidgetRecycler::markRecyclable(first, 1);
    WidgetRecycler::markRecyclable(outer, 1);
    WidgetRecycler::markRecyclable(inner, 1);
    WidgetRecycler::markRecyclable(second, 1);
    WidgetRecycler::markRecyclable(other, 2);

    // Kept widgets leave the block's children and its layout and are hidden.
    recycler->keepFrom(block);
    EXPECT_EQ(recycler->keptCount(), 4);
    EXPECT_EQ(plain->parentWidget(), block);
    EXPECT_NE(first->parentWidget(), block);
    EXPECT_EQ(inner->parentWidget(), outer);
    EXPECT_FALSE(first->isVisibleTo(&page));
    EXPECT_EQ(column->indexOf(first), -1);  // out of its layout

    // Kind 1 is handed out in the order kept, first then outer; kind 3 was never kept, so nothing
    // comes back.
    EXPECT_EQ(recycler->take(1), first);
    EXPECT_EQ(recycler->take(1), outer);
    EXPECT_EQ(recycler->take(3), nullptr);
    QPointer<QWidget> notTaken = second;
    QPointer<QWidget> otherKind = other;
    // Turning the event loop deletes second and other, which were not taken, so a later take of
    // kind 1 finds nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(notTaken.isNull());
    EXPECT_TRUE(otherKind.isNull());
    EXPECT_EQ(recycler->take(1), nullptr);
    // The taken widgets are no longer in the page's tree, so the test deletes them itself.
    delete first;
    delete outer;
}

TEST(WidgetRecycler, AKeyedContainerKeepsItsMarkedChildrenForTheRebuild) {
    QWidget page;
    auto* recycler = new WidgetRecycler(&page);
    QString key = "a";
    std::vector<QPointer<QLabel>> built;
    int reused = 0;
    // Each build takes up to two kind-7 labels from the recycler and makes new ones when none is
    // left.
    auto* block = new KeyedContainer(
        [&key] { return key; },
        [&](KeyedContainer& c) {
            for (int i = 0; i < 2; ++i) {
                auto* label = static_cast<QLabel*>(recycler->take(7));
                if (label) ++reused;
                else label = new QLabel;
                WidgetRecycler::markRecyclable(label, 7);
                label->setText(key + QString::number(i));
                c.column()->addWidget(label);
                built.emplace_back(label);
            }
        },
        &page);
    block->setRecycler(recycler);
    // The first build ran during construction, when the recycler was empty, so both labels then
    // were new.
    const QPointer<QLabel> first = built[0];
    key = "b";
    // The key changes, so the refresh keeps both marked labels and the rebuild takes them back.
    block->refresh();
    EXPECT_EQ(reused, 2);
    EXPECT_EQ(built[2], first);
    EXPECT_EQ(first->text(), "b0");
    EXPECT_EQ(first->parentWidget(), block);
    // Only the two reused labels remain, with no leftover copies.
    EXPECT_EQ(block->findChildren<QLabel*>().size(), 2);
}
