// The kept measures of texts: the most recently used are kept, a long text counting as many
// labels, so that a few long texts never keep as much as the thousands of labels a page has.
#include "widgets/recent_measures.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

using namespace korvath;

namespace {

// Measures `text` through `kept`; true when it had to be measured (it was not kept).
bool measured(RecentMeasures<int>& kept, const QString& text) {
    bool ran = false;
    kept.keptOr(TextKey{text, QApplication::font(), 0, 0}, [&] {
        ran = true;
        return 1;
    });
    return ran;
}

}  // namespace

TEST(RecentMeasures, ALongTextCountsAsOneEntryForEachStretchOfItsCharacters) {
    RecentMeasures<int> kept(1024);
    // A thousand labels are all kept.
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(measured(kept, QStringLiteral("label %1").arg(i)));
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(measured(kept, QStringLiteral("label %1").arg(i)));
    // Texts of 4,096 characters count as 64 labels each: of twenty, the last fifteen or so stay.
    auto longText = [](int i) { return QString(4096 - 4, QLatin1Char('a')) + QStringLiteral("%1").arg(i, 4); };
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(measured(kept, longText(i)));
    EXPECT_FALSE(measured(kept, longText(19)));
    EXPECT_TRUE(measured(kept, longText(0)));
    EXPECT_TRUE(measured(kept, QStringLiteral("label 999")));  // the labels made room long ago
}

// A cache that goes before the application ends is not emptied then: the application's end
// would reach into freed memory (which the sanitizer build reports as the test process ends).
TEST(RecentMeasures, ACacheThatGoesBeforeTheApplicationEndsIsNotEmptiedThen) {
    auto kept = std::make_unique<RecentMeasures<int>>(16);
    EXPECT_TRUE(measured(*kept, QStringLiteral("label")));
    kept.reset();
}
