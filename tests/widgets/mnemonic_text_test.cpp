// Texts for widgets that read "&" as a shortcut marker: a translated or data text is shown as
// it is and makes no shortcut.
#include "widgets/mnemonic_text.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/accessible_name.h"
#include "widgets/expandable_section.h"

using namespace korvath;
using testing_support::accessibleName;

namespace {

TEST(MnemonicText, ATextComesBackAsItWasShown) {
    for (const QString text : {QStringLiteral("推荐视频&专栏"), QStringLiteral("A && B"), QStringLiteral("&"),
                               QStringLiteral("Tom & Jerry & Co"), QStringLiteral("no marker")}) {
        SCOPED_TRACE(text.toStdString());
        const QString escaped = literalAmpersands(text);
        EXPECT_TRUE(QKeySequence::mnemonic(escaped).isEmpty());
        EXPECT_EQ(shownText(escaped), text);
        QCheckBox box(escaped);  // Qt's own reading of what the box shows
        EXPECT_EQ(accessibleName(&box), text);
    }
    // A text with shortcut markers shows without them.
    EXPECT_EQ(shownText(QStringLiteral("&Open")), QStringLiteral("Open"));
    EXPECT_EQ(shownText(QStringLiteral("Cu&t && paste&")), QStringLiteral("Cut & paste"));
}

TEST(MnemonicText, ASectionTitleShowsItsAmpersand) {
    ExpandableSection section(QStringLiteral("Sets & Buffs"));
    auto* header = section.findChild<QToolButton*>("sectionHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(accessibleName(header), QStringLiteral("Sets & Buffs"));
    EXPECT_EQ(section.title(), QStringLiteral("Sets & Buffs"));
    section.setTitle(QStringLiteral("R&D"));
    EXPECT_EQ(accessibleName(header), QStringLiteral("R&D"));
}

}  // namespace
