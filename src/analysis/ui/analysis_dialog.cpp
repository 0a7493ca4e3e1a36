/*
 * Builds the modal analysis list: a bold title over a scroll area whose column holds one
 * AnalysisCardView per card that analysisCards returns. sizeToCards then fits the window to the
 * widest card and the total scaled card heights, within the parent window. Every card's click goes
 * to onAnalysisCardPressed, which records the result once and accepts. showSimpleDialogC creates
 * the dialog, forwards its result to the host when it finishes, and lets it delete itself.
 */
#include "analysis/ui/analysis_dialog.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/analysis_cards.h"
#include "analysis/ui/analysis_card_view.h"
#include "app/localization.h"
#include "calculator/page_state.h"
#include "calculator/ui/page_host.h"
#include "widgets/dialog_barrier.h"
#include "widgets/drag_scroll.h"

namespace korvath {

namespace {

constexpr int kOptionPaddingX = 24;  // around each card, left and right
constexpr int kOptionPaddingY = 8;   // above and below each card
constexpr int kMinimumWidth = 280;

}  // namespace

AnalysisDialog::AnalysisDialog(const MyHomePageState& state, QWidget* parent) : QDialog(parent) {
    setObjectName("analysisDialog");
    buildAnalysisDialog(state);
    // Sizing has to follow building, because it reads title_ and cards_.
    sizeToCards();
}

void AnalysisDialog::buildAnalysisDialog(const MyHomePageState& state) {
    const QString title = tx("Panel Analysis");
    setWindowTitle(title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 24, 0, 16);
    outer->setSpacing(12);

    title_ = new QLabel(title, this);
    title_->setTextFormat(Qt::PlainText);
    title_->setContentsMargins(24, 0, 24, 0);
    QFont tf = title_->font();
    tf.setPixelSize(20);
    tf.setBold(true);
    title_->setFont(tf);
    outer->addWidget(title_);

    scroll_ = new QScrollArea(this);
    new DragScroll(scroll_);
    // A resizable widget makes the column follow the viewport width, which lets each card view
    // scale through heightForWidth.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll_);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(kOptionPaddingX, 0, kOptionPaddingX, 0);
    // Spacing of twice the vertical padding matches the 2 * kOptionPaddingY that sizeToCards adds
    // for each card.
    column->setSpacing(2 * kOptionPaddingY);
    for (const AnalysisCard& card : analysisCards(state)) {
        auto* view = new AnalysisCardView(card, list);
        connect(view, &QAbstractButton::clicked, this, &AnalysisDialog::onAnalysisCardPressed);
        column->addWidget(view);
        cards_.push_back(view);
    }
    // The stretch keeps the cards at the top when they are shorter than the viewport.
    column->addStretch(1);
    scroll_->setWidget(list);
    outer->addWidget(scroll_, 1);
}

void AnalysisDialog::sizeToCards() {
    // As wide as the widest card, within the window it opens over; narrower room scales the
    // cards down, and cards taller than the room scroll.
    int width = kMinimumWidth;
    // For example, a 300-wide card needs 300 + 48 = 348.
    for (const AnalysisCardView* card : cards_) width = std::max(width, card->cardSize().width() + 2 * kOptionPaddingX);
    QWidget* p = parentWidget();
    // For example, a 400-wide parent caps 348 at max(280, 320) = 320.
    if (p) width = std::min(width, std::max(kMinimumWidth, p->width() - 80));
    // The 24 and 16 are the outer layout's top and bottom margins, and the 12 is its spacing.
    int height = title_->sizeHint().height() + 24 + 16 + 12;
    for (const AnalysisCardView* card : cards_)
        height += std::min(card->cardSize().height(), card->heightForWidth(width - 2 * kOptionPaddingX)) +
                  2 * kOptionPaddingY;
    // The height is capped at 48 below the parent's height, but never below 200.
    if (p) height = std::min(height, std::max(200, p->height() - 48));
    resize(width, height);
}

void AnalysisDialog::onAnalysisCardPressed() {
    // Only the first press sets the result; later clicks before the dialog closes return here.
    if (result_) return;
    result_ = kPressedResult;
    accept();
}

AnalysisDialog* showSimpleDialogC(PageHost& host) {
    auto* dialog = new AnalysisDialog(host.state(), host.dialogParent());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda keeps a reference to host, so the host must outlive the dialog.
    QObject::connect(dialog, &QDialog::finished, dialog, [&host, dialog](int) {
        // A card press hands "user1" on so that the page redraws; a dismissal hands nothing.
        host.setLabel(dialog->result());
    });
    openOverWindow(dialog);
    return dialog;
}

}  // namespace korvath
