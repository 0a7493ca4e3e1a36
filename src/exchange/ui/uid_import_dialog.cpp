#include "exchange/ui/uid_import_dialog.h"

#include <QAbstractButton>
#include <QDebug>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "app/localization.h"
#include "app/theme.h"
#include "calculator/log_text.h"
#include "calculator/ui/my_home_page.h"
#include "calculator/ui/placeholder_image.h"
#include "data/character_table.h"
#include "exchange/ui/http_client.h"
#include "widgets/dialog_barrier.h"
#include "widgets/drag_scroll.h"

namespace korvath {

namespace {

constexpr const char* kUidSetting = "uid";
constexpr int kIconSize = 100;
constexpr int kFieldWidth = 100;
constexpr int kFieldPixelSize = 15;  // the UID field's text size, where ten digits fit at it
constexpr int kFieldSmallestPixelSize = 12;

// Digits only, then at most ten of them: every other character typed or pasted is dropped,
// and an edit that would go past ten digits is cut to ten.
class UidDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        QString digits;
        int newPos = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) continue;
            digits += c;
            if (i < pos) ++newPos;
        }
        digits.truncate(static_cast<int>(kShowcaseUidMaxDigits));
        input = digits;
        pos = std::min(newPos, static_cast<int>(digits.size()));
        return Acceptable;
    }
};

// The largest text size up to kFieldPixelSize at which ten digits fit the room a field of
// kFieldWidth draws its text in: its contents (inside the frame) less the text margins, the
// 2 pixels QLineEdit keeps at each side, a pixel and the cursor after the text.
int tenDigitPixelSize(const QLineEdit* field) {
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.rect = QRect(0, 0, kFieldWidth, field->sizeHint().height());
    frame.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field);
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field).marginsRemoved(field->textMargins());
    const int room = contents.width() - 2 * 2 - 1 - field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
    QFont font = field->font();
    int size = kFieldPixelSize;
    for (; size > kFieldSmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(QStringLiteral("0123456789")) <= room) break;
    }
    return size;
}

QColor primaryColor() { return themePalette(ThemeSwitcher::instance().number()).color(QPalette::Highlight); }
QColor darkPrimaryColor() { return themePalette(ThemeSwitcher::instance().number()).color(QPalette::Link); }

// A character's icon: its stand-in picture with corners of radius 10.
QPixmap characterIcon(const CharacterInfo& c) {
    const QString key = QString::fromUtf8(c.key.data(), static_cast<int>(c.key.size()));
    const QString name = QString::fromUtf8(c.en.data(), static_cast<int>(c.en.size()));
    const QPixmap picture = placeholderPixmap(name, accentColor(key), kIconSize, false);
    QPixmap icon(kIconSize, kIconSize);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, kIconSize, kIconSize), 10, 10);
    p.setClipPath(clip);
    p.drawPixmap(0, 0, picture);
    return icon;
}

}  // namespace

UidImportDialog::UidImportDialog(MyHomePage& page) : QDialog(page.dialogParent()), page_(page) {
    setObjectName("uidImportDialog");
    setWindowTitle(tx("Import from uid"));
    http_ = new HttpClient(this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* title = new QLabel(tx("Import from uid"), this);
    title->setTextFormat(Qt::PlainText);
    title->setContentsMargins(24, 20, 24, 4);
    QFont tf = title->font();
    tf.setPixelSize(20);
    title->setFont(tf);
    outer->addWidget(title);

    auto* columnBox = new QWidget(this);
    auto* column = new QVBoxLayout(columnBox);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignHCenter);

    // 1. The UID field, in a box 100 by 50.
    auto* fieldBox = new QWidget(columnBox);
    fieldBox->setFixedSize(kFieldWidth, 50);
    auto* fieldColumn = new QVBoxLayout(fieldBox);
    fieldColumn->setContentsMargins(0, 0, 0, 0);
    fieldColumn->setSpacing(0);
    auto* fieldLabel = new QLabel(QStringLiteral("UID:"), fieldBox);
    fieldLabel->setTextFormat(Qt::PlainText);
    uidField_ = new QLineEdit(fieldBox);
    uidField_->setObjectName("uidField");
    uidField_->setValidator(new UidDigitsValidator(uidField_));
    uidField_->setInputMethodHints(Qt::ImhDigitsOnly);
    // Ten digits show whole in the narrow field: no text margin at the sides (the frame keeps
    // its own), and a text a size smaller where the font's digits are wide.
    uidField_->setTextMargins(0, 5, 0, 5);
    uidField_->setFixedWidth(kFieldWidth);
    QFont ff = uidField_->font();
    ff.setPixelSize(tenDigitPixelSize(uidField_));
    uidField_->setFont(ff);
    uidField_->setText(QString::fromStdString(page_.state().uidcontroller.text));
    connect(uidField_, &QLineEdit::textEdited, this, [this](const QString& text) { onUidEdited(text); });
    fieldColumn->addWidget(fieldLabel);
    fieldColumn->addWidget(uidField_);
    column->addWidget(fieldBox, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    // 2. The countdown button.
    auto* caption = new QLabel(tx("import"));
    caption->setTextFormat(Qt::PlainText);
    caption->setStyleSheet("color: white;");
    QFont cf = caption->font();
    cf.setPixelSize(18);
    cf.setWeight(QFont::Light);
    caption->setFont(cf);
    importButton_ = new ArgonTimerButton(
        caption, primaryColor(), countdownLoader,
        [this](const ArgonTimerButton::StartFunction& start, ButtonState state) { fetchShowcase(start, state); },
        ArgonTimerSettings{}, nullptr, columnBox);
    importButton_->setObjectName("importButton");
    column->addWidget(importButton_, 0, Qt::AlignHCenter);
    column->addSpacing(10);

    // 3. The icon row, scrolling sideways under a scrollbar that is always shown.
    iconScroll_ = new QScrollArea(columnBox);
    new DragScroll(iconScroll_);
    iconScroll_->setObjectName("showcaseIcons");
    iconScroll_->setFrameShape(QFrame::NoFrame);
    iconScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    iconScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    iconScroll_->setWidgetResizable(true);
    iconRow_ = new QWidget(iconScroll_);
    iconLayout_ = new QHBoxLayout(iconRow_);
    iconLayout_->setContentsMargins(4, 4, 4, 4);
    iconLayout_->setSpacing(8);
    iconLayout_->addStretch(1);
    iconScroll_->setWidget(iconRow_);
    column->addWidget(iconScroll_);
    column->addSpacing(10);

    // 4. The notice, one key of four lines.
    notice_ = new QLabel(
        tx("Uid begins with 2 or 5 are not supported.\r\nPlease make sure you have made your profiles public in the game.\r\nOnly characters fully equiped and support by this app will be shown.\r\nOnly characters and artifacts mainsstat and substats will be set.\r\n"),
        columnBox);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    column->addWidget(notice_);
    column->addSpacing(10);

    // 5. The hint, while a showcase is held.
    hint_ = new QLabel(tx("Click the character icon to set the stats"), columnBox);
    hint_->setObjectName("showcaseHint");
    hint_->setTextFormat(Qt::PlainText);
    hint_->setWordWrap(true);
    QFont hf = hint_->font();
    hf.setPixelSize(15);
    hint_->setFont(hf);
    column->addWidget(hint_);
    outer->addWidget(columnBox);

    // The banner across the dialog's width.
    banner_ = new QLabel(this);
    banner_->setObjectName("uidBanner");
    banner_->setFixedHeight(50);
    banner_->setAlignment(Qt::AlignCenter);
    banner_->setAutoFillBackground(true);
    outer->addWidget(banner_);

    resize(420, 1);  // fitHeight gives it the height its content needs
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, [this] { refresh(); });
    connect(this, &QDialog::finished, this, [this] {
        closed_ = true;
        // A request still on its way is dropped with the dialog: its "Loading....." bar goes too.
        for (NoticeId loading : loadingNotices_) page_.hideSnackBar(loading);
        loadingNotices_.clear();
    });
    refresh();
}

UidImportDialog::~UidImportDialog() = default;

void UidImportDialog::setDialogState(const std::function<void()>& step) {
    if (step) step();
    refresh();
}

void UidImportDialog::refresh() {
    const MyHomePageState& s = page_.state();
    const QString text = QString::fromStdString(s.uidcontroller.text);
    if (uidField_->text() != text) {
        const QSignalBlocker block(uidField_);
        uidField_->setText(text);
    }
    if (!iconsBuilt_ || shownSlots_ != s.showcasecharacters) rebuildIcons();
    hint_->setVisible(s.showcasedata.has_value());
    fitHeight();

    const QColor primary = primaryColor();
    importButton_->setColor(primary);
    hint_->setStyleSheet(QStringLiteral("#showcaseHint { color: %1; }").arg(darkPrimaryColor().name()));
    QPalette bp = banner_->palette();
    if (bp.color(QPalette::Window) != primary) {
        bp.setColor(QPalette::Window, primary);
        banner_->setPalette(bp);
        // The banner picture (a stand-in for the app's artwork), scaled to the banner's height.
        banner_->setPixmap(placeholderPixmap(QStringLiteral("Korvath"), primary.lighter(125), 46, true));
    }
}

void UidImportDialog::rebuildIcons() {
    const MyHomePageState& s = page_.state();
    while (iconLayout_->count() > 1) {
        QLayoutItem* item = iconLayout_->takeAt(0);
        if (QWidget* w = item->widget()) {
            w->hide();  // off the screen now, not only once it is deleted
            w->deleteLater();
        }
        delete item;
    }
    int at = 0;
    for (std::size_t i = 0; i < s.showcasecharacters.size(); ++i) {
        const auto& key = s.showcasecharacters[i];
        if (!key) continue;
        const CharacterInfo* c = findCharacter(*key);
        if (!c) continue;
        auto* card = new QFrame(iconRow_);
        card->setObjectName("showcaseCard");
        card->setStyleSheet("#showcaseCard { background: white; border-radius: 10px; }");
        auto* shadow = new QGraphicsDropShadowEffect(card);
        shadow->setBlurRadius(6);
        shadow->setOffset(0, 1.5);
        shadow->setColor(QColor(0, 0, 0, 90));
        card->setGraphicsEffect(shadow);
        auto* cardLayout = new QHBoxLayout(card);
        cardLayout->setContentsMargins(0, 0, 0, 0);
        auto* icon = new QToolButton(card);
        const int slot = static_cast<int>(i);
        icon->setObjectName(QStringLiteral("showcaseSlot%1").arg(slot));
        icon->setProperty("slot", slot);
        icon->setFixedSize(kIconSize, kIconSize);
        icon->setIconSize(QSize(kIconSize, kIconSize));
        icon->setIcon(characterIcon(*c));
        icon->setToolTip(tx(QString::fromUtf8(c->key.data(), static_cast<int>(c->key.size()))));
        icon->setStyleSheet("QToolButton { border: none; border-radius: 10px; background: transparent; }"
                            "QToolButton:pressed { background: rgba(33, 150, 243, 30); }");
        connect(icon, &QToolButton::clicked, this, [this, slot] { selectShowcaseSlot(slot); });
        cardLayout->addWidget(icon);
        iconLayout_->insertWidget(at++, card);
    }
    shownSlots_ = s.showcasecharacters;
    iconsBuilt_ = true;
    // An empty row takes no room at all (not even its scroll bar's).
    const int bar = iconScroll_->horizontalScrollBar()->sizeHint().height();
    iconScroll_->setFixedHeight(kIconSize + 8 + 4 + bar);
    iconScroll_->setVisible(at > 0);
}

bool UidImportDialog::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // The layout has just been redone after a change inside (icons, the hint, a wrapped text):
    // the dialog takes the height that its content now needs.
    if (event->type() == QEvent::LayoutRequest) fitHeight();
    return handled;
}

void UidImportDialog::fitHeight() {
    // Wrapped texts need the height their width gives them; the dialog is exactly that high.
    layout()->activate();
    const int needed = layout()->totalHeightForWidth(width());
    if (needed <= 0) return;
    if (needed != minimumHeight()) setMinimumHeight(needed);
    if (height() != needed) resize(width(), needed);
}

QList<QAbstractButton*> UidImportDialog::iconButtons() const {
    QList<QAbstractButton*> out;
    for (int i = 0; i < iconLayout_->count(); ++i) {
        QWidget* card = iconLayout_->itemAt(i)->widget();
        if (!card) continue;
        if (auto* b = card->findChild<QAbstractButton*>()) out << b;
    }
    return out;
}

void UidImportDialog::showFailureBar(const QString& text) { page_.showSnackBar(text, QColor(0xF4, 0x43, 0x36)); }

UidImportDialog* showSimpleDialogu(MyHomePage& page) {
    MyHomePageState& s = page.state();
    if (s.uid.empty()) {
        // Only a UID of 1 to 10 digits is taken from the store.
        std::string stored = QSettings().value(kUidSetting).toString().toStdString();
        if (!stored.empty() && !isShowcaseUid(stored)) {
            qWarning().noquote() << "The saved UID is not 1 to 10 digits and is not used:"
                                 << QString::fromStdString(escapeForLog(stored.substr(0, 64)));
            stored.clear();
        }
        s.uidcontroller.text = stored;
        s.uid = stored;
    } else {
        s.uidcontroller.text = s.uid;
    }
    auto* dialog = new UidImportDialog(page);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, &page, [&page](int) {
        // The dialog closes only by dismissal: no result, so no redraw.
        page.setLabel(std::nullopt);
    });
    openOverWindow(dialog);
    return dialog;
}

void openUidImport(MyHomePage& page) { showSimpleDialogu(page); }

QWidget* countdownLoader(int secondsLeft) {
    auto* disc = new QLabel(QString::number(secondsLeft));
    disc->setObjectName("countdownLoader");
    disc->setTextFormat(Qt::PlainText);
    disc->setAlignment(Qt::AlignCenter);
    disc->setFixedSize(30, 30);
    QFont f = disc->font();
    f.setPixelSize(15);
    f.setWeight(QFont::Light);
    disc->setFont(f);
    disc->setStyleSheet("#countdownLoader { background: white; border-radius: 13px; margin: 2px; }");
    return disc;
}

}  // namespace korvath
