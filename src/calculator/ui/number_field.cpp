#include "calculator/ui/number_field.h"

#include <algorithm>

#include "calculator/input_forms.h"
#include "calculator/ui/handler_binding.h"
#include "calculator/ui/page_host.h"

namespace korvath {

NumberValidator::NumberValidator(TextForm form, int maxLength, QObject* parent)
    : QValidator(parent), form_(form), maxLength_(maxLength) {}

QValidator::State NumberValidator::validate(QString& input, int&) const {
    const std::string text = input.toStdString();
    const bool admitted =
        form_ == TextForm::Whole ? wholeTextAdmitted(text, maxLength_) : decimalTextAdmitted(text);
    return admitted ? Acceptable : Invalid;
}

NumberField::NumberField(PageHost& host, const HandlerRow& row, QWidget* parent)
    : QLineEdit(parent), host_(host), row_(row) {
    setObjectName(QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size())));
    // The validator holds typed text to the field's length. No maxLength on the line edit: it
    // would also cut a text that refresh() sets, and an imported value ("1141", "-20") must show
    // whole.
    setValidator(new NumberValidator(row.textForm, row.maxLength, this));
    setInputMethodHints(row.textForm == TextForm::Whole ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);
    refresh();
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { fireHandler(host_, row_, HandlerArg::typed(text.toStdString())); });
}

void NumberField::refresh() {
    const auto held = fieldText(row_, host_.state());
    if (!held) return;  // no controller: the field keeps what was typed into it
    const QString wanted = QString::fromStdString(*held);
    if (wanted == text()) return;
    // setText emits textChanged only, never textEdited: the handler does not run.
    const int caret = cursorPosition();
    setText(wanted);
    if (hasFocus()) setCursorPosition(std::min(caret, static_cast<int>(wanted.size())));
}

}  // namespace korvath
