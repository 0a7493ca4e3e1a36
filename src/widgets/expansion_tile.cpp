/*
 * Builds a tile whose header row holds a caller-filled column beside an arrow button, and whose
 * body column shows only while the tile is open. The arrow's click and a left press that the
 * header's filter sees both call setExpanded with the opposite state, which writes the memory when
 * one is set, refreshes the arrow and body, and emits expandedChanged. remember loads and stores
 * the state without the signal.
 */
#include "widgets/expansion_tile.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/expandable_section.h"

namespace korvath {

ExpansionTile::ExpansionTile(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    header_ = new QWidget(this);
    header_->setObjectName("tileHeader");
    auto* headerRow = new QHBoxLayout(header_);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(4);
    headerColumn_ = new QVBoxLayout;
    headerColumn_->setContentsMargins(0, 0, 0, 0);
    headerColumn_->setSpacing(0);
    // Stretch factor 1 gives the header column all spare width, keeping the arrow at the row's
    // right end.
    headerRow->addLayout(headerColumn_, 1);
    arrow_ = new QToolButton(header_);
    arrow_->setObjectName("tileArrow");
    arrow_->setAutoRaise(true);
    headerRow->addWidget(arrow_, 0, Qt::AlignVCenter);
    header_->installEventFilter(this);

    body_ = new QWidget(this);
    body_->setObjectName("tileBody");
    bodyColumn_ = new QVBoxLayout(body_);
    bodyColumn_->setContentsMargins(0, 0, 0, 0);
    bodyColumn_->setSpacing(0);

    column->addWidget(header_);
    column->addWidget(body_);
    connect(arrow_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
    // Run once so the tile starts closed, its body hidden under a down arrow.
    showState();
}

void ExpansionTile::setExpanded(bool open) {
    if (open == expanded_) return;
    expanded_ = open;
    if (memory_) memory_->set(key_, open);
    showState();
    emit expandedChanged(open);
}

void ExpansionTile::remember(OpenStateMemory* memory, const QString& key) {
    memory_ = memory;
    key_ = key;
    // A null memory detaches the tile and keeps its current state.
    if (!memory_) return;
    const bool open = memory_->get(key_).value_or(false);
    memory_->set(key_, open);
    if (open != expanded_) {
        expanded_ = open;
        showState();
    }
}

bool ExpansionTile::eventFilter(QObject* watched, QEvent* event) {
    // A click that reaches the header itself (not taken by a child) toggles the tile.
    if (watched == header_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        setExpanded(!expanded_);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ExpansionTile::showState() {
    arrow_->setArrowType(expanded_ ? Qt::UpArrow : Qt::DownArrow);
    body_->setVisible(expanded_);
}

}  // namespace korvath
