#pragma once
// A collapsible list whose header is any widget (or a column of widgets) and whose body is a
// column of widgets, collapsed when first shown, with no padding. An arrow at the header's right
// end opens and closes the body; a click on the header outside its own interactive children
// does the same. The body is hidden, not destroyed, while the tile is closed.
//
//   auto* tile = new ExpansionTile;
//   tile->headerColumn()->addWidget(headerBar);
//   tile->bodyColumn()->addWidget(bar);
//   tile->remember(&memory, "normal/ganyu/0");   // optional: comes back as the user left it
//
// Its open/closed state lives in the widget (which a redraw keeps) and, once remembered, in the
// OpenStateMemory (which outlives a rebuilt panel).
#include <QString>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace korvath {

class OpenStateMemory;

class ExpansionTile : public QWidget {
    Q_OBJECT
public:
    explicit ExpansionTile(QWidget* parent = nullptr);

    QVBoxLayout* headerColumn() const { return headerColumn_; }
    QVBoxLayout* bodyColumn() const { return bodyColumn_; }
    QWidget* body() const { return body_; }
    QToolButton* arrow() const { return arrow_; }

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool open);

    // Takes the state the memory holds for key (closed when it holds none) and writes every
    // later change back to it. The memory must outlive the tile.
    void remember(OpenStateMemory* memory, const QString& key);

signals:
    void expandedChanged(bool open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();

    QWidget* header_;
    QVBoxLayout* headerColumn_;
    QToolButton* arrow_;
    QWidget* body_;
    QVBoxLayout* bodyColumn_;
    OpenStateMemory* memory_ = nullptr;
    QString key_;
    bool expanded_ = false;
};

}  // namespace korvath
