// A dialog opened over a window: the window's controls are out of reach while it is open, a
// press outside the dialog dismisses it, and the window works again once it has closed.
#include "widgets/dialog_barrier.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace korvath;

namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct DialogBarrierTest : ::testing::Test {
    void SetUp() override {
        window.resize(400, 300);
        button = new QPushButton("under", &window);
        button->setGeometry(10, 10, 120, 40);
        window.show();
        dialog = new QDialog(button);  // opened from a control deep in the window
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->resize(100, 80);
    }
    DialogBarrier* barrier() const { return window.findChild<DialogBarrier*>(); }

    QWidget window;
    QPushButton* button = nullptr;
    QPointer<QDialog> dialog;
};

TEST_F(DialogBarrierTest, APressOnTheWindowDismissesTheDialogAndReachesNoControl) {
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    openOverWindow(dialog);
    ASSERT_NE(barrier(), nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(barrier()->geometry(), window.rect());

    // Sent to the window, as the window system's presses are, so it reaches whatever lies on top.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    settle();
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Rejected);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(barrier(), nullptr);

    // With the dialog gone the same press reaches the button.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(DialogBarrierTest, WhileOpenTheBarrierFollowsTheWindowAndHoldsItsKeys) {
    openOverWindow(dialog);
    DialogBarrier* b = barrier();
    ASSERT_NE(b, nullptr);
    window.resize(700, 500);
    settle();
    EXPECT_EQ(b->geometry(), window.rect());
    // A control added to the window later stays under the barrier.
    auto* later = new QPushButton("later", &window);
    later->show();
    settle();
    EXPECT_EQ(window.childAt(later->geometry().center()), b);

    // Tab cannot walk out of the barrier to a control of the window; Escape dismisses.
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Tab);
    EXPECT_FALSE(button->hasFocus());
    QTest::keyClick(b, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(DialogBarrierTest, ClosingTheDialogItselfTakesTheBarrierAway) {
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    openOverWindow(dialog);
    dialog->accept();
    settle();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);
    EXPECT_EQ(barrier(), nullptr);
}

TEST(DialogBarrier, ADialogWithoutAParentOpensApplicationModal) {
    QDialog dialog;
    openOverWindow(&dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    dialog.reject();
}

}  // namespace
