/*
 * Keeps open/closed states in a hash keyed by caller-chosen strings and builds a section whose
 * tool-button header toggles a content widget. The constructor lays out header and content and
 * calls showState, so a new section starts closed with its right arrow shown. remember and
 * setExpanded both write the state into the memory when one is set; only setExpanded emits
 * expandedChanged.
 */
#include "widgets/expandable_section.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/mnemonic_text.h"

namespace korvath {

std::optional<bool> OpenStateMemory::get(const QString& key) const {
    const auto it = open_.constFind(key);
    if (it == open_.constEnd()) return std::nullopt;
    return *it;
}

void OpenStateMemory::set(const QString& key, bool open) { open_.insert(key, open); }

ExpandableSection::ExpandableSection(const QString& title, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    header_ = new QToolButton(this);
    header_->setObjectName("sectionHeader");
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setAutoRaise(true);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header_->setText(literalAmpersands(title));
    QFont f = header_->font();
    f.setPixelSize(16);
    header_->setFont(f);
    content_ = new QWidget(this);
    content_->setObjectName("sectionContent");
    contentLayout_ = new QVBoxLayout(content_);
    contentLayout_->setContentsMargins(8, 0, 8, 4);
    column->addWidget(header_);
    column->addWidget(content_);
    connect(header_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
    showState();
}

void ExpandableSection::remember(OpenStateMemory* memory, const QString& key, bool initiallyOpen) {
    memory_ = memory;
    key_ = key;
    const bool open = memory_ ? memory_->get(key_).value_or(initiallyOpen) : initiallyOpen;
    // Writing the chosen state back stores a default for a new key, so a later rebuild with
    // another initiallyOpen still comes back as first shown.
    if (memory_) memory_->set(key_, open);
    // The state is taken over silently: no expandedChanged is emitted here.
    if (open != expanded_) {
        expanded_ = open;
        showState();
    }
}

void ExpandableSection::setExpanded(bool open) {
    // A repeated value returns early, so listeners hear only of real changes.
    if (open == expanded_) return;
    expanded_ = open;
    if (memory_) memory_->set(key_, open);
    showState();
    emit expandedChanged(open);
}

void ExpandableSection::setTitle(const QString& title) {
    if (title != this->title()) header_->setText(literalAmpersands(title));
}

QString ExpandableSection::title() const { return shownText(header_->text()); }

void ExpandableSection::showState() {
    header_->setArrowType(expanded_ ? Qt::DownArrow : Qt::RightArrow);
    content_->setVisible(expanded_);
}

}  // namespace korvath
