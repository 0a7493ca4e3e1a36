#pragma once
// A check box bound to a check-box handler row: a click hands the handler the new ticked state;
// refresh() ticks it from the field without running the handler.
#include <QCheckBox>

#include "calculator/handlers.h"

namespace korvath {

class PageHost;

class BoundCheckBox : public QCheckBox {
    Q_OBJECT
public:
    BoundCheckBox(PageHost& host, const HandlerRow& row, const QString& text, QWidget* parent = nullptr);

    void refresh();
    const HandlerRow& row() const { return row_; }

private:
    PageHost& host_;
    const HandlerRow& row_;
};

}  // namespace korvath
