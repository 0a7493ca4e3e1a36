#include "calculator/ui/value_list.h"

#include <QSignalBlocker>

#include "app/localization.h"
#include "calculator/number_text.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/page_host.h"
#include "widgets/focus_wheel.h"

namespace korvath {

void ValueList::wheelEvent(QWheelEvent* event) {
    if (takesWheel(this, event)) QComboBox::wheelEvent(event);
}

namespace {
QString entryText(const ListItem& item) {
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
        for (const ListItem& item : items_) addItem(entryText(item), item.value);
    }
    refresh();
    // activated is the user's choice only; programmatic changes emit currentIndexChanged.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(items_.size())) return;
        fireHandler(host_, row_, HandlerArg::chosen(items_[static_cast<std::size_t>(index)].value));
        refresh();
    });
    connect(&Localizer::instance(), &Localizer::languageChanged, this, [this] { fillTexts(); });
}

void ValueList::fillTexts() {
    for (int i = 0; i < count() && i < static_cast<int>(items_.size()); ++i)
        setItemText(i, entryText(items_[static_cast<std::size_t>(i)]));
}

void ValueList::refresh() {
    const QSignalBlocker block(this);
    const int index = findData(listCurrentValue(row_, host_.state()));
    if (index != currentIndex()) setCurrentIndex(index);
}

std::optional<int> ValueList::currentValue() const {
    const int i = currentIndex();
    if (i < 0 || i >= static_cast<int>(items_.size())) return std::nullopt;
    return items_[static_cast<std::size_t>(i)].value;
}

}  // namespace korvath
