/*
 * Shows the side drawer as an overlay covering its parent: a dimming scrim painted over the whole
 * parent and a white panel at most 304 wide holding a scrolling list of entries. rebuild() creates
 * the whole list. refresh() calls it only when the structure key (language, spoiler mode,
 * platform) has changed, and then rewrites the header and the update line from the page state.
 * Entries call the DrawerActions handlers, and each handler is checked for emptiness when clicked.
 * open() refreshes and sizes the overlay, an event filter on the parent keeps it sized while
 * visible, and a press outside the panel closes it.
 */
#include "calculator/ui/drawer.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/localization.h"
#include "app/platform.h"
#include "calculator/page_state.h"
#include "calculator/ui/placeholder_image.h"
#include "data/character_table.h"
#include "widgets/drag_scroll.h"
#include "widgets/mnemonic_text.h"
#include "widgets/symbols.h"
#include "widgets/theme_colours.h"

namespace korvath {

namespace {
constexpr int kPanelWidth = 304;

// The size is passed explicitly, so the view need not be null-terminated.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The videos entry is listed only when the translation of "Recommended Video" is exactly this
// text; with any other translation it is left out.
bool videosEntryShown() { return tx("Recommended Video") == QStringLiteral("推荐视频&专栏"); }
}  // namespace

Drawer::Drawer(const MyHomePageState& state, std::function<std::optional<QString>()> serverVersion,
               DrawerActions actions, QWidget* parent)
    : QWidget(parent), state_(state), serverVersion_(std::move(serverVersion)), actions_(std::move(actions)) {
    setObjectName("drawer");
    // Painted and given by palette rather than by style sheets: a style sheet here would fix the
    // palette of everything in the drawer, and the header would keep an old theme's colour.
    panel_ = new QWidget(this);
    panel_->setObjectName("drawerPanel");
    // Only the Window role is set, so the panel fills white and its other roles come from the
    // widgets above it.
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    panel_->setPalette(white);
    panel_->setAutoFillBackground(true);
    auto* col = new QVBoxLayout(panel_);
    col->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(panel_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    new DragScroll(scroll_);
    col->addWidget(scroll_);
    // parent must be non-null. Its resize events let the overlay keep covering it while open.
    parent->installEventFilter(this);
    // Hidden until open(); list_ is still null, so the first refresh builds the list.
    hide();
}

// The key is the language followed by "|s" or "|-" and then "|ios" or "|desk". The translated
// texts, the spoiler characters and the iOS entries depend on these, so any change calls for a
// rebuild.
QString Drawer::structureKey() const {
    return Localizer::instance().language() + (state_.spoilermode ? "|s" : "|-") +
           (Platform::isIOS() ? "|ios" : "|desk");
}

void Drawer::addHeading(const QString& text) {
    auto* l = new QLabel(text, list_);
    l->setObjectName("drawerHeading");
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_StyledBackground);
    l->setStyleSheet("#drawerHeading { background: #EEEEEE; font-weight: bold; padding: 2px 16px; }");
    listLayout_->addWidget(l);
}

void Drawer::addEntry(const QString& text, std::function<void()> handler, const QPixmap* icon) {
    // entryTexts reads the text back through shownText, so it reports the text as translated.
    auto* b = new QPushButton(literalAmpersands(text), list_);
    b->setObjectName("drawerEntry");
    b->setFlat(true);
    b->setStyleSheet("#drawerEntry { text-align: left; padding: 10px 16px; border: none; background: transparent; }"
                     "#drawerEntry:hover { background: #F5F5F5; color: black; }");
    if (icon) {
        b->setIcon(QIcon(*icon));
        b->setIconSize(icon->size());
    }
    // An empty handler makes the click do nothing.
    connect(b, &QPushButton::clicked, this, [h = std::move(handler)] {
        if (h) h();
    });
    listLayout_->addWidget(b);
}

void Drawer::rebuild() {
    builtFor_ = structureKey();
    // The new list has no parent until setWidget at the end. The header, name and update-line
    // pointers are set to its widgets before the old list is deleted.
    list_ = new QWidget();
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(0);

    // 1: header
    auto* header = new QWidget(list_);
    header->setObjectName("drawerHeader");
    // The theme's primary colour, read from the palette when painted (it follows a theme switch).
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Highlight);
    followTheme(header);
    auto* hcol = new QVBoxLayout(header);
    hcol->setContentsMargins(16, 24, 16, 12);
    headerPicture_ = new QLabel(header);
    headerPicture_->setObjectName("drawerPicture");
    headerName_ = new QLabel(header);
    headerName_->setTextFormat(Qt::PlainText);
    headerName_->setStyleSheet("color: white; font-weight: bold;");
    headerEn_ = new QLabel(header);
    headerEn_->setTextFormat(Qt::PlainText);
    headerEn_->setStyleSheet("color: white;");
    hcol->addWidget(headerPicture_);
    hcol->addWidget(headerName_);
    hcol->addWidget(headerEn_);
    listLayout_->addWidget(header);

    // 2: web site with the update line under it
    addEntry(tx("Official Website"), actions_.openOfficialWebsite);
    // Created empty; refresh() fills it in and shows or hides it.
    updateLine_ = new QLabel(list_);
    updateLine_->setObjectName("updateLine");
    updateLine_->setTextFormat(Qt::PlainText);
    updateLine_->setContentsMargins(16, 0, 16, 6);
    listLayout_->addWidget(updateLine_);

    // 3-5: side pages
    if (videosEntryShown()) addEntry(tx("Recommended Video"), actions_.openRecommendedVideo);
    addEntry(tx("Divuz Aduv"), actions_.openDivuzAduv);
    addEntry(tx("Tiravel toolbox"), actions_.openToolbox);

    // 6-7: characters in table order
    addHeading(tx("character"));
    for (const auto& c : charactertable) {
        // Spoiler characters are skipped unless spoiler mode is on, and spoiler mode is part of
        // the structure key, so toggling it rebuilds the list.
        if (c.spoiler && !state_.spoilermode) continue;
        const QString key = qs(c.key);
        // The icon is local to the loop, and addEntry wraps it in a QIcon before the iteration
        // ends.
        const QPixmap icon = placeholderPixmap(qs(c.en), accentColor(key), 28, true);
        addEntry(tx(key), [this, key] {
            if (actions_.selectCharacter) actions_.selectCharacter(key);
        }, &icon);
    }

    // 8-9: languages, always in their own script, each with a language icon
    addHeading(tx("Languages"));
    const QPixmap language = symbolPixmap(Symbol::Language, QColor(0, 0, 0, 138), 28);
    // The language codes are fixed and the names are not translated, so these entries read the
    // same in every language.
    addEntry(QStringLiteral("English"), [this] { if (actions_.switchLanguage) actions_.switchLanguage("en"); }, &language);
    addEntry(QStringLiteral("简体中文"), [this] { if (actions_.switchLanguage) actions_.switchLanguage("zh_CN"); },
             &language);
    addEntry(QStringLiteral("日本語"), [this] { if (actions_.switchLanguage) actions_.switchLanguage("ja"); }, &language);

    // 10-12: settings, iOS only
    addHeading(tx("Settings"));
    // The Settings heading is added on every platform; only its two entries depend on iOS.
    if (Platform::isIOS()) {
        addEntry(tx("App Icon"), actions_.openAppIcon);
        addEntry(tx("Setup Widget"), actions_.openSetupWidget);
    }
    listLayout_->addStretch(1);
    scroll_->setWidget(list_);  // deletes the previous list
}

void Drawer::refresh() {
    // Rebuilds on the first call and whenever the structure key differs from the one recorded in
    // rebuild().
    if (!list_ || builtFor_ != structureKey()) rebuild();
    const QString key = QString::fromStdString(state_.character);
    // An unknown character gives no English name, and the picture then falls back to the key.
    const CharacterInfo* c = findCharacter(state_.character);
    const QString en = c ? qs(c->en) : QString();
    // The character's round picture on a white disc.
    headerPicture_->setPixmap(placeholderOnWhiteDisc(en.isEmpty() ? key : en, accentColor(key), 72));
    headerName_->setText(tx(key));
    headerEn_->setText(en);

    // The update line claims something only after a successful version check.
    const std::optional<QString> server = serverVersion_ ? serverVersion_() : std::nullopt;
    if (!server) {
        updateLine_->clear();
        updateLine_->hide();
    } else if (state_.updateavailable) {
        updateLine_->setText(tx("New version ") + *server + tx(" is available,please update"));
        updateLine_->setStyleSheet("color: #F44336; font-size: 12px;");
        updateLine_->show();
    } else {
        updateLine_->setText(tx("This is the latest version"));
        updateLine_->setStyleSheet("font-size: 12px;");
        updateLine_->show();
    }
}

void Drawer::open() {
    refresh();
    // The overlay covers the parent. The panel is min(304, width) wide: a 250-wide parent gives a
    // 250 panel and an 800-wide one gives 304.
    setGeometry(parentWidget()->rect());
    panel_->setGeometry(0, 0, qMin(kPanelWidth, width()), height());
    show();
    raise();
}

void Drawer::close() { hide(); }

void Drawer::paintEvent(QPaintEvent*) {
    // The dimmed page around the panel.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 90));
}

// A press on the panel's own background propagates here too, and the contains test keeps such a
// press from closing the drawer.
void Drawer::mousePressEvent(QMouseEvent* event) {
    // a tap on the scrim beside the panel closes the drawer
    if (!panel_->geometry().contains(event->position().toPoint())) close();
}

// Returns false so the parent still handles its own resize.
bool Drawer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        setGeometry(parentWidget()->rect());
        panel_->setGeometry(0, 0, qMin(kPanelWidth, width()), height());
    }
    return false;
}

// Walks the list layout in order and reports buttons plus labels named drawerHeading; the header
// widget and the update line are skipped.
QStringList Drawer::entryTexts() const {
    QStringList out;
    if (!list_) return out;
    for (int i = 0; i < listLayout_->count(); ++i) {
        QWidget* w = listLayout_->itemAt(i)->widget();
        if (!w) continue;
        if (auto* b = qobject_cast<QPushButton*>(w)) out << shownText(b->text());
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->objectName() == "drawerHeading") out << l->text();
    }
    return out;
}

// isVisibleTo(list_) reports whether refresh left the line shown, even while the drawer itself is
// closed.
QString Drawer::updateLineText() const { return updateLine_ && updateLine_->isVisibleTo(list_) ? updateLine_->text() : QString(); }
QString Drawer::headerName() const { return headerName_ ? headerName_->text() : QString(); }

}  // namespace korvath
