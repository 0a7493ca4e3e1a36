#include "widgets/selectable_text.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "app/localization.h"

namespace korvath {

SelectableText::SelectableText(const QString& text, const QColor& color, int pixelSize, QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setText(text);
    setColor(color);
    if (pixelSize > 0) {
        QFont f = font();
        f.setPixelSize(pixelSize);
        setFont(f);
    }
}

void SelectableText::setColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

QColor SelectableText::color() const { return palette().color(QPalette::WindowText); }

QMenu* SelectableText::createMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    QAction* copy = menu->addAction(tx("Copy"));
    copy->setEnabled(hasSelectedText());
    connect(copy, &QAction::triggered, this, &SelectableText::copySelection);
    QAction* all = menu->addAction(tx("Select All"));
    connect(all, &QAction::triggered, this, &SelectableText::selectAll);
    return menu;
}

void SelectableText::copySelection() {
    if (hasSelectedText()) QApplication::clipboard()->setText(selectedText());
}

void SelectableText::selectAll() { setSelection(0, static_cast<int>(text().size())); }

void SelectableText::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace korvath
