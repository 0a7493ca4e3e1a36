/*
 * Builds the frame that every side page shares: a coloured app bar with a back arrow and the
 * translated title, above an empty body layout that subclasses fill. The back arrow asks the
 * navigator to pop. addAppBarAction appends more controls to the bar's row.
 */
#include "pages/ui/side_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/localization.h"
#include "calculator/ui/navigation.h"
#include "widgets/theme_colours.h"

namespace korvath {

namespace {
// Both text roles are set so that labels (WindowText) and buttons (ButtonText) read white against
// the bar's Highlight background.
void whiteOnTheBar(QWidget* w) {
    QPalette white = w->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    white.setColor(QPalette::ButtonText, Qt::white);
    w->setPalette(white);
}
}  // namespace

SidePage::SidePage(const char* titleKey, Navigator* navigator, QWidget* parent)
    : QWidget(parent), titleKey_(QString::fromUtf8(titleKey)), navigator_(navigator) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName("appBar");
    // Like the calculator page's app bar: the theme's primary colour from the palette (so it
    // follows a theme switch), with white text and arrow.
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Highlight);
    followTheme(bar);
    auto* row = appBarRow_ = new QHBoxLayout(bar);
    auto* back = new QToolButton(bar);
    back->setObjectName("backButton");
    back->setArrowType(Qt::LeftArrow);
    back->setAutoRaise(true);
    title_ = new QLabel(tx(titleKey_), bar);
    title_->setTextFormat(Qt::PlainText);
    QFont f = title_->font();
    // The title is 1.3 times the inherited point size, so 10 pt becomes 13 pt.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title_->setFont(f);
    whiteOnTheBar(back);
    whiteOnTheBar(title_);
    row->addWidget(back);
    row->addWidget(title_, 1);
    column->addWidget(bar);
    auto* content = new QWidget(this);
    body_ = new QVBoxLayout(content);
    column->addWidget(content, 1);
    connect(back, &QToolButton::clicked, this, [this] {
        // A page built without a navigator still shows a back arrow, but clicking it does nothing.
        if (navigator_) navigator_->pop();
    });
}

QString SidePage::titleText() const { return title_->text(); }

void SidePage::addAppBarAction(QWidget* action) {
    // The action is moved onto the bar and turned white like the back arrow. It goes after the
    // title, whose stretch of 1 pushes actions to the bar's right end.
    action->setParent(appBarRow_->parentWidget());
    whiteOnTheBar(action);
    appBarRow_->addWidget(action);
}

}  // namespace korvath
