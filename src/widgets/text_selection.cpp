/*
 * Helpers the selectable texts share: word bounds found with a word boundary finder, a two-action
 * context menu and its popup, and handing a mouse selection to the platform's selection clipboard.
 */
#include "widgets/text_selection.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextBoundaryFinder>

#include "app/localization.h"
#include "widgets/mnemonic_text.h"

namespace korvath {

std::pair<int, int> wordAt(const QString& text, int position) {
    // At the end of the text the position steps back one, so the word before the end is found; in
    // an empty text it stays 0.
    if (position >= text.size() && position > 0) --position;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(position);
    // A position on a boundary starts the word; any other position is preceded by the previous
    // boundary.
    int start = finder.isAtBoundary() ? position : static_cast<int>(finder.toPreviousBoundary());
    // Reset because toPreviousBoundary moved the finder.
    finder.setPosition(position);
    int end = static_cast<int>(finder.toNextBoundary());
    // The finder returns −1 when no boundary lies in a direction, and the ends of the text are
    // used then.
    if (start < 0) start = 0;
    if (end < 0) end = static_cast<int>(text.size());
    return {start, end};
}

QMenu* selectionMenu(QWidget* parent, const QObject* receiver, bool hasSelection, std::function<void()> copy,
                     std::function<void()> selectAll) {
    auto* menu = new QMenu(parent);
    QAction* copyAction = menu->addAction(literalAmpersands(tx("Copy")));
    copyAction->setEnabled(hasSelection);
    QObject::connect(copyAction, &QAction::triggered, receiver, std::move(copy));
    QAction* all = menu->addAction(literalAmpersands(tx("Select All")));
    QObject::connect(all, &QAction::triggered, receiver, std::move(selectAll));
    return menu;
}

void popUpSelectionMenu(QMenu* menu, const QPoint& globalPosition) {
    // The menu is deleted when it closes, so the caller must not keep using it afterwards.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

void offerMouseSelection(const QString& selected) {
    QClipboard* clipboard = QApplication::clipboard();
    if (!selected.isEmpty() && clipboard->supportsSelection()) clipboard->setText(selected, QClipboard::Selection);
}

}  // namespace korvath
