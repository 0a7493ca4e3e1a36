// Wrapping as the chips and labels of the page measure it: English breaks between words,
// Chinese and Japanese between characters (they have no spaces to split at), and a piece wider
// than the line breaks inside it rather than standing out of it.
#include "widgets/text_wrap.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace korvath;

namespace {

QFont pageFont() {
    QFont f = QApplication::font();
    f.setPixelSize(14);
    return f;
}

TEST(TextWrap, TheNarrowestWidthIsTheWidestPieceThatCannotBeBroken) {
    const QFont font = pageFont();
    const QFontMetrics fm(font);
    struct Case {
        const char* what;
        QString text;
        QString widestPiece;  // as wide as the narrowest width (within rounding)
    };
    const Case cases[] = {
        {"English words", QStringLiteral("Elemental Skill DMG Bonus"), QStringLiteral("Elemental")},
        {"one long word", QStringLiteral("Hydro"), QStringLiteral("Hydro")},
        // Itto's talent chip: no spaces, yet breakable after (almost) every character.
        {"Chinese", QStringLiteral("赤鬼之血：荒泷逆袈裟伤害提升，数值相当于一斗防御力的35%"), QStringLiteral("35%")},
        {"Japanese", QStringLiteral("赤鬼の血：荒瀧逆袈裟のダメージが一斗の防御力35%分アップ"), QStringLiteral("35%")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int narrowest = narrowestWrapWidth(c.text, font);
        EXPECT_LE(narrowest, fm.horizontalAdvance(c.text));
        // Closing punctuation stays with the character before it, so a piece may be a little
        // wider than one character; never as wide as two pieces.
        EXPECT_GE(narrowest, fm.horizontalAdvance(c.widestPiece) - 1);
        EXPECT_LT(narrowest, 2 * fm.horizontalAdvance(c.widestPiece));
    }
}

TEST(TextWrap, ALongChineseTextTakesMoreLinesInANarrowerWidth) {
    const QFont font = pageFont();
    const QString text = QStringLiteral("6命：运筹帷幄状态下，夜兰的普通攻击转为特殊的破局矢");
    const int oneLine = wrappedTextSize(text, font, 10000).height();
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    EXPECT_EQ(wrappedTextSize(text, font, natural + 1).height(), oneLine);
    int lastHeight = oneLine;
    for (const int width : {natural * 2 / 3, natural / 3, natural / 6}) {
        SCOPED_TRACE(width);
        const QSize size = wrappedTextSize(text, font, width);
        EXPECT_LE(size.width(), width);  // every line fits
        EXPECT_GT(size.height(), lastHeight);
        lastHeight = size.height();
    }
}

TEST(TextWrap, APieceWiderThanTheLineBreaksInsideIt) {
    const QFont font = pageFont();
    const QString word = QStringLiteral("Supercalifragilistic");
    const int width = narrowestWrapWidth(word, font) / 2;
    const QSize size = wrappedTextSize(word, font, width);
    EXPECT_LE(size.width(), width);
    EXPECT_GT(size.height(), wrappedTextSize(word, font, 10000).height());
}

TEST(TextWrap, TheMeasuredSizeIsWhereDrawTextPutsTheLines) {
    // Drawn with the same option into a box of the measured size, nothing falls outside it.
    const QFont font = pageFont();
    const QString text = QStringLiteral("岩元素共鸣: 伤害 +15% 敌人岩元素抗性 -20%");
    const QSize size = wrappedTextSize(text, font, 120);
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, 120, 300), text, wrappingOption());
    }
    int right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, 0);
    EXPECT_LT(right, size.width() + 1);
    EXPECT_LT(bottom, size.height());
    EXPECT_GT(bottom, size.height() - QFontMetrics(font).height());  // the last line is the last drawn
}

}  // namespace
