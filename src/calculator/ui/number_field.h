#pragma once
// A number text field bound to a text handler row (and through it to the row's TextController).
// The validator admits only the row's input form (whole: digits up to the field's length;
// decimal: at most one point and two decimals), so a refused key press never reaches the text.
// The handler runs when the user edits the text (textEdited), not when refresh() refills it from
// the controller (e.g. after a build import). refresh() leaves a field alone whose text already
// matches, so a field being typed in keeps its focus and caret; a field without a controller
// starts empty and keeps what was typed into it.
#include <QLineEdit>
#include <QValidator>

#include "calculator/handlers.h"

namespace korvath {

class PageHost;

class NumberValidator : public QValidator {
    Q_OBJECT
public:
    NumberValidator(TextForm form, int maxLength, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    TextForm form_;
    int maxLength_;
};

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    NumberField(PageHost& host, const HandlerRow& row, QWidget* parent = nullptr);

    void refresh();
    const HandlerRow& row() const { return row_; }

private:
    PageHost& host_;
    const HandlerRow& row_;
};

}  // namespace korvath
