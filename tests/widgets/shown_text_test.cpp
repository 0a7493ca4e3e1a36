// The part of a text that a widget lays out: each overlong line (on unwrapped lines) or piece that
// cannot be broken (on wrapped lines) kept to its first characters, everything else as it is, and
// positions found again on both sides of a cut.
#include "widgets/shown_text.h"

#include <gtest/gtest.h>

using namespace korvath;

namespace {

constexpr qsizetype kRun = ShownText::kLongestShownRun;

QString times(qsizetype n, char c) { return QString(n, QLatin1Char(c)); }

}  // namespace

TEST(ShownText, ATextWithoutAnOverlongLineOrPieceIsShownAsItIs) {
    const QString words = QStringLiteral("Tiravel ").repeated(1000);  // 8,000 characters
    const QString lines = (times(kRun, 'a') + QLatin1Char('\n')).repeated(3);
    const struct {
        QString text;
        ShownText::Wrapping wrapping;
    } cases[] = {
        {QStringLiteral("Crit 1350.0 DMG"), ShownText::Unwrapped},
        {times(kRun, 'a'), ShownText::Wrapped},
        {lines, ShownText::Unwrapped},
        {lines, ShownText::Wrapped},
        {words, ShownText::Wrapped},
        {QString::fromUtf8("赤鬼之血").repeated(2000), ShownText::Wrapped},  // breaks between the characters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        const ShownText shown(c.text, c.wrapping);
        EXPECT_TRUE(shown.isWhole());
        EXPECT_TRUE(shown.text() == c.text);
        EXPECT_EQ(shown.text().constData(), c.text.constData());  // the same text, not a copy
        for (int p : {0, 5, static_cast<int>(c.text.size())}) {
            EXPECT_EQ(shown.shownPosition(p), p);
            EXPECT_EQ(shown.textPosition(p), p);
        }
    }
}

// On unwrapped lines each line is cut, whatever it holds; the line breaks and the lines after a
// cut stay.
TEST(ShownText, UnwrappedEachOverlongLineIsCutAndTheLinesAfterItStay) {
    const QString text = times(5000, 'a') + QStringLiteral("\nshort\r\n") + QStringLiteral("two words ").repeated(500);
    const ShownText shown(text, ShownText::Unwrapped);
    EXPECT_FALSE(shown.isWhole());
    EXPECT_TRUE(shown.text() == times(kRun, 'a') + QStringLiteral("\nshort\r\n") +
                                    QStringLiteral("two words ").repeated(500).left(kRun));
    // "short" and where it is in each.
    const int inText = 5001;
    const int inShown = static_cast<int>(kRun) + 1;
    EXPECT_EQ(shown.shownPosition(inText), inShown);
    EXPECT_EQ(shown.textPosition(inShown), inText);
    EXPECT_EQ(shown.text().mid(inShown, 5), "short");
    // A position inside the part left out is where that part was; the cut is where the part begins.
    EXPECT_EQ(shown.shownPosition(4500), static_cast<int>(kRun));
    EXPECT_EQ(shown.textPosition(static_cast<int>(kRun)), static_cast<int>(kRun));
    // The end of the text is the end of what is shown, which is where the last line was cut.
    EXPECT_EQ(shown.shownPosition(static_cast<int>(text.size())), static_cast<int>(shown.text().size()));
    EXPECT_EQ(shown.textPosition(static_cast<int>(shown.text().size())), 5008 + static_cast<int>(kRun));
}

// On wrapped lines only a piece that cannot be broken is cut: the words around it, and the space
// that keeps it apart from the next, stay.
TEST(ShownText, WrappedOnlyAnOverlongPieceIsCutAndTheWordsAroundItStay) {
    const QString text = QStringLiteral("before ") + times(5000, 'x') + QStringLiteral(" after ") +
                         times(kRun + 1, 'y') + QStringLiteral("\nlast");
    const ShownText shown(text, ShownText::Wrapped);
    EXPECT_TRUE(shown.text() == QStringLiteral("before ") + times(kRun, 'x') + QStringLiteral(" after ") +
                                    times(kRun, 'y') + QStringLiteral("\nlast"));
    const int lastInText = static_cast<int>(text.size()) - 4;
    const int lastInShown = static_cast<int>(shown.text().size()) - 4;
    EXPECT_EQ(shown.shownPosition(lastInText), lastInShown);
    EXPECT_EQ(shown.textPosition(lastInShown), lastInText);
    EXPECT_EQ(shown.textPosition(7 + static_cast<int>(kRun) + 1), 7 + 5000 + 1);  // "after"
}

// A cut never parts the two halves of a character beyond the first 65,536 (here an emoji).
TEST(ShownText, ACutKeepsACharacterOfTwoHalvesWhole) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    for (const QString& text : {QStringLiteral("a") + emoji.repeated(3000), emoji.repeated(3000)}) {
        const ShownText shown(text, ShownText::Unwrapped);
        SCOPED_TRACE(shown.text().size());
        EXPECT_LE(shown.text().size(), kRun);
        EXPECT_GE(shown.text().size(), kRun - 1);
        EXPECT_TRUE(shown.text().back().isLowSurrogate());
        EXPECT_TRUE(text.startsWith(shown.text()));
    }
}
