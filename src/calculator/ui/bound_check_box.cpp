/*
 * Binds a QCheckBox to a handler row named by its object name. A user click fires the row's
 * handler with the ticked state, then refreshes from the page state, so the box shows what the
 * handler stored.
 */
#include "calculator/ui/bound_check_box.h"

#include <QSignalBlocker>

#include "calculator/ui/handler_binding.h"
#include "calculator/ui/page_host.h"
#include "widgets/mnemonic_text.h"

namespace korvath {

BoundCheckBox::BoundCheckBox(PageHost& host, const HandlerRow& row, const QString& text, QWidget* parent)
    : QCheckBox(literalAmpersands(text), parent), host_(host), row_(row) {
    setObjectName(QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size())));
    refresh();
    // clicked is the user's action only; setChecked from refresh() does not emit it.
    connect(this, &QCheckBox::clicked, this, [this](bool ticked) {
        fireHandler(host_, row_, HandlerArg::selected(ticked));
        refresh();
    });
}

void BoundCheckBox::refresh() {
    // With signals blocked, setChecked here notifies no listener of the change.
    const QSignalBlocker block(this);
    setChecked(checkTicked(row_, host_.state()));
}

}  // namespace korvath
