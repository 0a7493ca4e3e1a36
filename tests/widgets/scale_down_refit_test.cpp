// A row scaled down to fit its box is fitted again whenever it would no longer fit: when its
// text grows, and when whole-pixel fonts and lengths that do not scale (a slider's handle)
// leave it too wide at the first factor tried; a slider in it shrinks with it, in height too.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "widgets/scale_down_box.h"

namespace korvath {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

QLabel* labelOfPixelSize(const QString& text, int pixels) {
    auto* label = new QLabel(text);
    QFont f = label->font();
    f.setPixelSize(pixels);
    label->setFont(f);
    return label;
}

// A shown window `width` wide whose column holds the box around `row` at its top.
struct Host {
    Host(QWidget* row, int width) : window(std::make_unique<QWidget>()) {
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        box = new ScaleDownBox(row);
        column->addWidget(box);
        column->addStretch(1);
        window->resize(width, 400);
        window->show();
        settle();
    }
    std::unique_ptr<QWidget> window;
    ScaleDownBox* box = nullptr;
};

// A level text and a slider 200 wide, as in a card's slider row.
QWidget* levelRow(const QString& text, QLabel** label = nullptr) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    QLabel* l = labelOfPixelSize(text, 20);
    line->addWidget(l);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setFixedWidth(200);
    line->addWidget(slider);
    if (label) *label = l;
    return row;
}

// The row fits its box at the factor it is shown at, and no widget in it is squeezed below its
// own width at that factor.
void expectFitted(const ScaleDownBox* box) {
    const QWidget* row = box->content();
    EXPECT_LE(row->sizeHint().width(), box->width());
    EXPECT_LE(row->minimumSizeHint().width(), box->width());
    EXPECT_TRUE(box->rect().contains(row->geometry()));
    EXPECT_EQ(box->height(), row->height());
    for (const QWidget* w : row->findChildren<QWidget*>())
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
}

TEST(ScaleDownRefit, ARowWhoseNumberGrowsIsFittedAgain) {
    const int natural = std::unique_ptr<QWidget>(levelRow(QStringLiteral("Lv: 1")))->sizeHint().width();
    for (const double share : {1.2, 0.8, 0.5}) {
        SCOPED_TRACE(share);
        const int width = static_cast<int>(natural * share);
        QLabel* label = nullptr;
        Host host(levelRow(QStringLiteral("Lv: 1"), &label), width);
        label->setText(QStringLiteral("Lv: 100000"));
        settle();
        expectFitted(host.box);
        EXPECT_GE(label->width(), label->sizeHint().width());

        // As a row made with the longer text at that width.
        Host fresh(levelRow(QStringLiteral("Lv: 100000")), width);
        EXPECT_NEAR(host.box->scale(), fresh.box->scale(), 0.02);
    }
}

TEST(ScaleDownRefit, ARowStillTooWideAtTheFirstFactorStepsDownUntilItFits) {
    // Texts in fonts of 13 pixels (a font scaled to 6.5 pixels is drawn at 7) around a slider of
    // no set width, whose length and handle do not follow any font.
    const auto mixed = [] {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(4);
        line->addWidget(labelOfPixelSize(QStringLiteral("Physical RES"), 13));
        line->addWidget(new QSlider(Qt::Horizontal));
        line->addWidget(labelOfPixelSize(QStringLiteral("Cryo RES - 25%"), 13));
        return row;
    };
    const int natural = std::unique_ptr<QWidget>(mixed())->sizeHint().width();
    for (const double share : {0.5, 0.45, 0.4}) {
        SCOPED_TRACE(share);
        Host host(mixed(), static_cast<int>(natural * share));
        expectFitted(host.box);
    }
}

TEST(ScaleDownRefit, ASliderShrinksWithItsRowInHeightAndWidth) {
    const int sliderHeight = QSlider(Qt::Horizontal).sizeHint().height();
    const int natural = std::unique_ptr<QWidget>(levelRow(QStringLiteral("Refinement: 5")))->sizeHint().width();
    for (const double share : {0.75, 0.5}) {
        SCOPED_TRACE(share);
        Host host(levelRow(QStringLiteral("Refinement: 5")), static_cast<int>(natural * share));
        const double scale = host.box->scale();
        ASSERT_LT(scale, 1.0);
        auto* slider = host.box->content()->findChild<QSlider*>();
        EXPECT_NEAR(slider->width(), 200 * scale, 1.0);
        EXPECT_NEAR(slider->height(), sliderHeight * scale, 1.0);
        EXPECT_TRUE(host.box->content()->rect().contains(slider->geometry()));
        expectFitted(host.box);
    }
}

}  // namespace
}  // namespace korvath
