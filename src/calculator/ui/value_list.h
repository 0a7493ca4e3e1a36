#pragma once
// A drop-down list bound to a list handler row: one entry per item of the row (its translated
// name and untranslated suffix, or its value as a number), choosing one hands the handler the
// item's value. refresh() shows the item whose value equals the field, without running the
// handler (a field holding no item's value shows no current item). The item texts follow the
// language.
//
// The closed list shows its current text whole where it can: on one line, or, in a list made
// high enough, on the lines it holds (widgets/text_fit.h); where neither holds it, the text is
// cut with an ellipsis and the list's tooltip shows it whole.
#include <QComboBox>

#include "calculator/handlers.h"

namespace korvath {

class PageHost;

class ValueList : public QComboBox {
    Q_OBJECT
public:
    ValueList(PageHost& host, const HandlerRow& row, QWidget* parent = nullptr);

    void refresh();
    const HandlerRow& row() const { return row_; }
    // The value of the item shown, or nullopt when none is.
    std::optional<int> currentValue() const;
    // The current text where the closed list shows it cut, else empty: what its tooltip shows.
    QString cutTextTip() const;

protected:
    // The wheel changes the item only while the list has the focus (widgets/focus_wheel.h).
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fillTexts();
    // Where the style draws the current text.
    QRect textRect(const QStyleOptionComboBox& option) const;

    PageHost& host_;
    const HandlerRow& row_;
    std::vector<ListItem> items_;
};

}  // namespace korvath
