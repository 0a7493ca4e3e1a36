/*
 * Writes text to the application clipboard and reports success by reading it back unchanged.
 */
#include "widgets/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace korvath {

bool writeClipboardText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(text);
    return clipboard->text() == text;
}

}  // namespace korvath
