// Palettes of the same colours are drawn as one palette object, so that what the style keeps for
// a palette is found again; other colours make another one.
#include "app/shared_palettes.h"

#include <QApplication>
#include <QLinearGradient>
#include <gtest/gtest.h>

using namespace korvath;

TEST(SharedPalettes, OnePaletteObjectForEachSetOfColours) {
    auto paletteOf = [](QColor primary) {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Highlight, primary);  // a new object each time
        return p;
    };
    const QPalette blue1 = paletteOf(QColor(0x2196F3));
    const QPalette blue2 = paletteOf(QColor(0x2196F3));
    const QPalette red = paletteOf(QColor(0xF44336));
    ASSERT_NE(blue1.cacheKey(), blue2.cacheKey());
    const QPalette shared = sharedPalette(blue1);
    EXPECT_EQ(sharedPalette(blue2).cacheKey(), shared.cacheKey());
    EXPECT_EQ(sharedPalette(shared).cacheKey(), shared.cacheKey());
    EXPECT_EQ(sharedPalette(blue2), blue2);  // the same colours
    EXPECT_NE(sharedPalette(red).cacheKey(), shared.cacheKey());
    EXPECT_EQ(sharedPalette(red).color(QPalette::Highlight), QColor(0xF44336));

    // A palette with a brush that is no plain colour is drawn as it is.
    QPalette gradient = paletteOf(QColor(0x2196F3));
    gradient.setBrush(QPalette::Window, QLinearGradient(0, 0, 1, 1));
    EXPECT_EQ(sharedPalette(gradient).cacheKey(), gradient.cacheKey());
}
