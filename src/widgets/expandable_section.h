#pragma once
// A section with a header line that opens and closes the content below it (an expansion
// tile). Its open/closed state survives redraws: the widget itself is kept across redraws, and
// when a panel is rebuilt (a new character, a new language) a section that remembers itself in
// an OpenStateMemory comes back as the user left it.
//
//   OpenStateMemory& memory = ...;                 // lives as long as the page
//   auto* section = new ExpandableSection(title);
//   section->remember(&memory, "usualBuffs", /*initiallyOpen=*/false);
//   section->contentLayout()->addWidget(chips);
//
// A click on the header toggles the section and emits expandedChanged; setExpanded does the
// same from code. The content is hidden, not destroyed, while the section is closed.
#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>

class QToolButton;
class QVBoxLayout;

namespace korvath {

// Open/closed states by a key the caller chooses.
class OpenStateMemory {
public:
    std::optional<bool> get(const QString& key) const;
    void set(const QString& key, bool open);

private:
    QHash<QString, bool> open_;
};

class ExpandableSection : public QWidget {
    Q_OBJECT
public:
    explicit ExpandableSection(const QString& title, QWidget* parent = nullptr);

    // Takes the state the memory holds for key (initiallyOpen when it holds none) and writes
    // every later change back to it. The memory must outlive the section.
    void remember(OpenStateMemory* memory, const QString& key, bool initiallyOpen);

    QWidget* content() const { return content_; }
    QVBoxLayout* contentLayout() const { return contentLayout_; }
    QToolButton* header() const { return header_; }

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool open);
    void setTitle(const QString& title);
    QString title() const;

signals:
    void expandedChanged(bool open);

private:
    void showState();

    QToolButton* header_;
    QWidget* content_;
    QVBoxLayout* contentLayout_;
    OpenStateMemory* memory_ = nullptr;
    QString key_;
    bool expanded_ = false;
};

}  // namespace korvath
