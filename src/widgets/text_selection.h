#pragma once
// What the selectable texts (SelectableText, SelectableTextRow) share: the word a double-click
// selects, and the context menu of a text.
#include <QString>

#include <functional>
#include <utility>

class QMenu;
class QObject;
class QPoint;
class QWidget;

namespace korvath {

// The bounds [start, end) of the word at `position` of `text`; at the end of the text, the word
// before it.
std::pair<int, int> wordAt(const QString& text, int position);

// The menu of a selectable text as it is shown (the caller owns it): "Copy", enabled while some
// of the text is selected, and "Select All". The actions run while `receiver` lives.
QMenu* selectionMenu(QWidget* parent, const QObject* receiver, bool hasSelection, std::function<void()> copy,
                     std::function<void()> selectAll);

// Shows a text's menu at a global position; the menu deletes itself when it closes.
void popUpSelectionMenu(QMenu* menu, const QPoint& globalPosition);

// A selection just made with the mouse: where the platform has a selection clipboard, it goes
// there (an empty selection does not).
void offerMouseSelection(const QString& selected);

}  // namespace korvath
