#include "calculator/ui/my_home_page.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "app/localization.h"
#include "app/settings.h"
#include "app/theme.h"
#include "calculator/ui/custom_gesture_detector.h"
#include "widgets/drag_scroll.h"
#include "calculator/ui/drawer.h"
#include "calculator/ui/navigation.h"
#include "calculator/ui/version_checker.h"
#include "calculator/gesture.h"
#include "calculator/log_text.h"
#include "data/character_table.h"
#include "exchange/ui/http_client.h"
#include "pages/ui/side_pages.h"
#include "screen/build_pass.h"
#include "widgets/shown_text.h"
#include "widgets/theme_colours.h"

namespace korvath {

namespace {
// The app bar's version box: white, rounded, its text in the theme's primary colour (read from
// the palette when painted, so it follows a theme switch). The version text is a setting and
// may be anything: the box keeps one line (a line break shows as a space) and elides at the
// end what does not fit, so it can shrink to its minimum width.
class VersionBox : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(oneLine()) + m.left() + m.right(),
                fontMetrics().height() + m.top() + m.bottom()};
    }
    QSize minimumSizeHint() const override { return {minimumWidth(), sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
        p.setPen(palette().color(QPalette::Highlight));
        p.setFont(font());
        const QRect box = contentsRect();
        p.drawText(box, static_cast<int>(alignment()) | Qt::TextSingleLine,
                   fontMetrics().elidedText(oneLine(), Qt::ElideRight, box.width()));
    }

private:
    // The text on one line, as far as a line is shown (shown_text.h).
    QString oneLine() const {
        QString line = text().left(ShownText::kLongestShownRun + 1);
        for (QChar& c : line)
            if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                c.category() == QChar::Separator_Paragraph)
                c = QLatin1Char(' ');
        return shownText(line, ShownText::Unwrapped);
    }
};
}  // namespace

MyHomePage::MyHomePage(Navigator* navigator, QWidget* parent)
    : QWidget(parent), state_(std::make_unique<MyHomePageState>()), navigator_(navigator) {
    setObjectName("MyHomePage");
    http_ = new HttpClient(this);
    urlOpener = [](const QString& url) { return QDesktopServices::openUrl(QUrl(url)); };
    buildPass_ = runBuildPass;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    appBar_ = new QWidget(this);
    appBar_->setObjectName("appBar");
    // The bar takes the theme's primary colour from the palette, so it follows a theme switch.
    appBar_->setAutoFillBackground(true);
    appBar_->setBackgroundRole(QPalette::Highlight);
    followTheme(appBar_);  // and so does the version box inside it
    auto* bar = new QHBoxLayout(appBar_);
    menuButton_ = new QToolButton(appBar_);
    menuButton_->setObjectName("menuButton");
    menuButton_->setText(QStringLiteral("☰"));
    menuButton_->setAutoRaise(true);
    title_ = new QLabel(appBar_);
    title_->setTextFormat(Qt::PlainText);
    QFont tf = title_->font();
    tf.setPointSizeF(tf.pointSizeF() * 1.3);
    title_->setFont(tf);
    for (QWidget* w : {static_cast<QWidget*>(menuButton_), static_cast<QWidget*>(title_)}) {
        QPalette white = w->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        white.setColor(QPalette::ButtonText, Qt::white);
        w->setPalette(white);
    }
    versionBox_ = new VersionBox(appBar_);
    versionBox_->setObjectName("versionBox");
    versionBox_->setTextFormat(Qt::PlainText);
    versionBox_->setAlignment(Qt::AlignCenter);
    versionBox_->setMinimumWidth(120);
    versionBox_->setContentsMargins(8, 2, 8, 2);
    QFont vf = versionBox_->font();
    vf.setPixelSize(15);
    versionBox_->setFont(vf);
    bar->addWidget(menuButton_);
    bar->addStretch(1);
    bar->addWidget(title_);
    bar->addSpacing(10);
    bar->addWidget(versionBox_);
    bar->addStretch(1);
    column->addWidget(appBar_);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("pageScroll");
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    column->addWidget(scroll_, 1);
    new DragScroll(scroll_);
    rebuildBody();

    DrawerActions actions;
    actions.selectCharacter = [this](const QString& key) { selectCharacter(key); };
    actions.switchLanguage = [](const QString& code) { Localizer::instance().setLanguage(code); };
    actions.openOfficialWebsite = [this] { openOfficialWebsite(); };
    actions.openRecommendedVideo = [this] { navigator_->push(new VideoPage(navigator_)); };
    actions.openDivuzAduv = [this] { navigator_->push(new DivuzAduvPage(navigator_)); };
    actions.openToolbox = [this] { navigator_->push(new WebsitePage(navigator_)); };
    actions.openAppIcon = [this] { navigator_->push(new AppIconPage(navigator_)); };
    actions.openSetupWidget = [this] { navigator_->push(new AppWidgetPage(navigator_)); };
    drawer_ = new Drawer(*state_, [this] { return serverVersion_; }, actions, this);
    snackBar_ = new SnackBar(this);

    connect(menuButton_, &QToolButton::clicked, this, [this] { drawer_->open(); });
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, [this] { requestRedraw(); });
    connect(&Localizer::instance(), &Localizer::languageChanged, this, [this] {
        rebuildBody();
        requestRedraw();
    });
    if (navigator_) navigator_->setOnPopToRoot([this] { drawer_->close(); });

    // A tap on the page background gives up the keyboard focus.
    qApp->installEventFilter(this);
    requestRedraw();
}

MyHomePage::~MyHomePage() {
    dispose();
    qApp->removeEventFilter(this);
    // The snack bar goes first, while the page is still whole: hiding it tells the widgets that
    // watch it (the analysis button places itself by it), and they ask the page about it.
    delete std::exchange(snackBar_, nullptr);
}

void MyHomePage::initState(std::unique_ptr<LinkSource> source) {
    auto* checker = new VersionChecker(AppSettings::contentServer(), http_, AppSettings::appVersion().toStdString(), this);
    connect(checker, &VersionChecker::finished, this, [this, checker](const VersionCheckResult& result) {
        checker->deleteLater();
        // A failed check claims nothing: the flag keeps its value and no redraw follows.
        if (!result.ok()) return;
        serverVersion_ = QString::fromStdString(result.version->serverversion);
        state_->updateavailable = result.version->updateavailable;
        requestRedraw();
    });
    checker->fetchserverversion();

    linkSource_ = source ? std::move(source) : std::make_unique<NoLinkSource>();
    linkHandler_ = std::make_unique<AppLinkHandler>(*this, *linkSource_);
    linkHandler_->initUniLinks();
}

void MyHomePage::dispose() {
    if (linkHandler_) linkHandler_->dispose();
}

void MyHomePage::popToCalculatorPage() {
    if (navigator_) navigator_->popToRoot();
    drawer_->close();
}

void MyHomePage::pushAppWidgetPage() {
    if (navigator_) navigator_->push(new AppWidgetPage(navigator_));
}

void MyHomePage::showUidImportDialog() {
    if (uidImportOpener) uidImportOpener();
}

void MyHomePage::requestRedraw(std::function<void()> fn) {
    if (fn) fn();
    if (redrawPending_) return;
    redrawPending_ = true;
    QMetaObject::invokeMethod(this, [this] { if (redrawPending_) redraw(); }, Qt::QueuedConnection);
}

void MyHomePage::flushRedraw() {
    if (redrawPending_) redraw();
}

void MyHomePage::setLabel(std::optional<std::string> text) {
    if (!text) return;
    requestRedraw([this, t = std::move(*text)] { state_->pagelabel = t; });
}

void MyHomePage::addRefresher(QObject* owner, std::function<void()> refresh) {
    refreshers_.push_back({owner, std::move(refresh)});
}

void MyHomePage::setBodyBuilder(std::function<void(MyHomePage&, QWidget*)> builder) {
    bodyBuilder_ = std::move(builder);
    rebuildBody();
    requestRedraw();
}

void MyHomePage::setBottomRoom(int px) {
    px = std::max(0, px);
    if (px == bottomRoom_) return;
    bottomRoom_ = px;
    if (body_) body_->setContentsMargins(0, 0, 0, px);
}

void MyHomePage::rebuildBody() {
    const int scrollPos = body_ ? scroll_->verticalScrollBar()->value() : 0;
    body_ = new QWidget();
    body_->setObjectName("pageBody");
    if (bodyBuilder_) bodyBuilder_(*this, body_);
    // The hidden gesture: one drag to the right and back to the left over the body.
    new CustomGestureDetector(body_,
                              {std::make_shared<GestureLine>(GestureDirection::right),
                               std::make_shared<GestureLine>(GestureDirection::left)},
                              [this](bool completed) { activateSpoilerMode(completed); });
    body_->setContentsMargins(0, 0, 0, bottomRoom_);
    scroll_->setWidget(body_);  // deletes the previous body and its refreshers' owners
    scroll_->verticalScrollBar()->setValue(scrollPos);
}

void MyHomePage::redraw() {
    redrawPending_ = false;
    ++redrawCount_;
    if (buildPass_) buildPass_(*state_, ThemeSwitcher::instance().number());
    refreshAppBar();
    // A closed drawer is refreshed when it opens.
    if (drawer_ && drawer_->isOpen()) drawer_->refresh();
    std::erase_if(refreshers_, [](const Refresher& r) { return r.owner.isNull(); });
    // Refreshers may register further refreshers: iterate by index over a stable copy size.
    const size_t n = refreshers_.size();
    for (size_t i = 0; i < n; ++i)
        if (!refreshers_[i].owner.isNull()) refreshers_[i].fn();
    emit redrawn();
}

void MyHomePage::refreshAppBar() {
    title_->setText(tx("title"));
    versionBox_->setText(QStringLiteral("ver ") + tx(QString::fromStdString(state_->character)) +
                         AppSettings::appVersion());
}

void MyHomePage::hideKeyboard() {
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus) &&
        (qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QTextEdit*>(focus)))
        focus->clearFocus();
}

void MyHomePage::hideSnackBar() {
    if (snackBar_) snackBar_->hideShown();
}

void MyHomePage::hideSnackBar(NoticeId id) {
    if (snackBar_) snackBar_->hideNotice(id);
}

NoticeId MyHomePage::showSnackBar(const QString& text, const QColor& background) {
    return snackBar_ ? snackBar_->showMessage(text, background) : NoticeId{};
}

void MyHomePage::activateSpoilerMode(bool value) {
    if (!value) return;
    state_->spoilermode = true;
    qInfo().noquote() << "spoilermode:true";
    showSnackBar(tx("Unreleased Content Mode Activated"), QColor(0xF4, 0x43, 0x36));
    requestRedraw();
}

void MyHomePage::selectCharacter(const QString& key) {
    const std::string k = key.toStdString();
    const CharacterInfo* c = findCharacter(k);
    if (!c) return;
    requestRedraw([this, k, color = c->color] {
        state_->character = k;
        ThemeSwitcher::instance().switchTo(color);
    });
}

void MyHomePage::openOfficialWebsite() {
    // The address is a setting; only an http or https address is opened.
    const QString url = AppSettings::website();
    if (!AppSettings::isWebAddress(url)) {
        qWarning().noquote() << "website address is not set or not a web address";
        return;
    }
    if (!urlOpener(url))
        qWarning().noquote() << "could not open" << QString::fromStdString(addressForLog(url.toStdString()));
}

bool MyHomePage::eventFilter(QObject* watched, QEvent* event) {
    // (The page filters the whole application's events.) The body's layout is about to be
    // redone: when the body's height for its width changed, the scroll view sizes it anew. A
    // scroll view that resizes its widget only follows a larger minimum size by itself, so a
    // body that grew past its end or shrank would keep its old height.
    if (watched == body_ && event->type() == QEvent::LayoutRequest) followBodyHeight();
    if (event->type() == QEvent::MouseButtonPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // A press on anything but an input field inside the page hides the keyboard.
        if (w && (w == this || isAncestorOf(w)) && !qobject_cast<QLineEdit*>(w) &&
            !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QTextEdit*>(w) &&
            !(w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            hideKeyboard();
    }
    return false;
}

void MyHomePage::followBodyHeight() {
    if (!body_->layout() || !body_->layout()->hasHeightForWidth()) return;
    const int need = std::max(body_->heightForWidth(body_->width()), scroll_->viewport()->height());
    if (need == body_->height()) return;
    // The scroll view measures its widget again at a layout request of its own.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroll_, &request);
}

void MyHomePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The screen lays itself out for the window's size in a pass like any other.
    requestRedraw();
}

}  // namespace korvath
