#pragma once
// A read-only text the user can select and copy: plain text, selectable by mouse, and a
// context menu that offers only "Copy" and "Select All".
#include <QColor>
#include <QLabel>

class QMenu;

namespace korvath {

class SelectableText : public QLabel {
    Q_OBJECT
public:
    explicit SelectableText(const QString& text = {}, const QColor& color = Qt::black, int pixelSize = 0,
                            QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const;

    // The context menu as it is shown (the caller owns it): "Copy" (enabled while some text
    // is selected) and "Select All".
    QMenu* createMenu(QWidget* parent = nullptr);

    void copySelection();
    void selectAll();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace korvath
