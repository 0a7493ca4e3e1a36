/*
 * Ties a QComboBox to a list handler row. The items come once from listItems, and each entry
 * stores the item's value as its data. A user activation passes that value to fireHandler and then
 * re-reads the field. refresh() selects by value through findData with signals blocked, so only a
 * user choice reaches the handler. The tooltip and the painting measure the same text rectangle
 * with fitText, so the tooltip appears exactly when the painted text is elided.
 */
#include "calculator/ui/value_list.h"

#include <QEvent>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include "app/localization.h"
#include "calculator/number_text.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/page_host.h"
#include "widgets/focus_wheel.h"
#include "widgets/text_fit.h"
#include "widgets/text_wrap.h"

namespace korvath {

void ValueList::wheelEvent(QWheelEvent* event) {
    if (takesWheel(this, event)) QComboBox::wheelEvent(event);
}

namespace {
QString entryText(const ListItem& item) {
    // Only the key is translated; the suffix is appended as stored.
    if (item.key.empty()) return QString::fromStdString(intText(item.value));
    return tx(QString::fromUtf8(item.key.data(), static_cast<int>(item.key.size()))) +
           QString::fromUtf8(item.suffix.data(), static_cast<int>(item.suffix.size()));
}
}  // namespace

ValueList::ValueList(PageHost& host, const HandlerRow& row, QWidget* parent)
    : QComboBox(parent), host_(host), row_(row), items_(listItems(row)) {
    setObjectName(QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size())));
    wheelNeedsFocus(this);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    {
        const QSignalBlocker block(this);
        // Signals are blocked while filling, so adding the first item, which makes it current,
        // raises no signal before refresh() picks the field's item.
        for (const ListItem& item : items_) addItem(entryText(item), item.value);
    }
    refresh();
    // activated is the user's choice only; programmatic changes emit currentIndexChanged.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(items_.size())) return;
        fireHandler(host_, row_, HandlerArg::chosen(items_[static_cast<std::size_t>(index)].value));
        // The field is re-read after the handler because it may end up holding a value other than
        // the one chosen, or none.
        refresh();
    });
    // Only the texts are redone on a language change; the items, their values and the current
    // index stay as they are.
    connect(&Localizer::instance(), &Localizer::languageChanged, this, [this] { fillTexts(); });
}

void ValueList::fillTexts() {
    for (int i = 0; i < count() && i < static_cast<int>(items_.size()); ++i)
        setItemText(i, entryText(items_[static_cast<std::size_t>(i)]));
}

void ValueList::refresh() {
    const QSignalBlocker block(this);
    // A field that matches no item gives -1, which clears the shown item.
    const int index = findData(listCurrentValue(row_, host_.state()));
    if (index != currentIndex()) setCurrentIndex(index);
}

QRect ValueList::textRect(const QStyleOptionComboBox& option) const {
    // The edit field less a pixel at each side, as QCommonStyle draws CE_ComboBoxLabel.
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).adjusted(1, 0, -1, 0);
}

QString ValueList::cutTextTip() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const bool cut = fitText(option.currentText, font(), textRect(option).size()).form == TextFit::Form::elided;
    return cut ? option.currentText : QString();
}

bool ValueList::event(QEvent* event) {
    // Worked out only when the pointer rests on the list: resizes and refreshes measure nothing.
    if (event->type() == QEvent::ToolTip) {
        const QString tip = cutTextTip();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // Returning true keeps QComboBox from handling the tooltip; when the text is not cut,
            // any tooltip already showing is hidden.
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        }
        return true;
    }
    return QComboBox::event(event);
}

void ValueList::paintEvent(QPaintEvent* event) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect box = textRect(option);
    const TextFit fit = fitText(option.currentText, font(), box.size());
    // There are three forms. oneLine falls back to the stock painting. elided redraws the label
    // with the shortened text. The remaining form draws fit.text wrapped over the lines of the
    // same rectangle.
    if (fit.form == TextFit::Form::oneLine) {
        QComboBox::paintEvent(event);
        return;
    }
    // As QComboBox paints itself, with the text that fits.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    // The frame and arrow are drawn first, so the text drawn afterwards lies on top of them.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (fit.form == TextFit::Form::elided) {
        option.currentText = fit.text;
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return;
    }
    painter.setPen(option.palette.color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(QRectF(box), fit.text, wrappingOption(Qt::AlignLeft | Qt::AlignVCenter));
}

std::optional<int> ValueList::currentValue() const {
    const int i = currentIndex();
    if (i < 0 || i >= static_cast<int>(items_.size())) return std::nullopt;
    return items_[static_cast<std::size_t>(i)].value;
}

}  // namespace korvath
