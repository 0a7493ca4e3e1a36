/*
 * Keeps a section's content current only while it can be seen. The constructor hooks the section
 * into the outer redraw and into its own expandedChanged signal, and both call refresh(). The
 * content is built by build_ only on the first refresh that finds the section open and shown.
 * Closures that the content registers through inner_ are kept in refreshers_ and run by refresh().
 */
#include "screen/ui/option_section.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace korvath {

OptionSection::OptionSection(const PanelContext& outer, const QString& title, const QString& memoryKey,
                             bool initiallyOpen, QWidget* parent)
    : ExpandableSection(title, parent),
      inner_(outer.host(),
             [this](QObject* owner, std::function<void()> fn) { refreshers_.push_back({owner, std::move(fn)}); },
             outer.sectionMemory()) {
    setObjectName(memoryKey);
    QFont f = header()->font();
    f.setPixelSize(15);
    header()->setFont(f);
    contentLayout()->setContentsMargins(0, 0, 0, 0);
    remember(outer.sectionMemory(), QStringLiteral("options/") + memoryKey, initiallyOpen);
    connect(this, &ExpandableSection::expandedChanged, this, [this](bool open) {
        if (open) refresh();
    });
    outer.onRedraw(this, [this] {
        // Visibility is set before refresh(), so refresh's isHidden() test sees the new state.
        if (shown_) setVisibleIfChanged(this, shown_());
        refresh();
    });
}

void OptionSection::setShownWhen(std::function<bool()> shown) {
    shown_ = std::move(shown);
    setVisible(shown_());
}

void OptionSection::setContent(ContentBuilder build) {
    build_ = std::move(build);
    built_ = false;
    refresh();
}

void OptionSection::refresh() {
    // A closed or hidden section costs one test here, and it builds nothing.
    if (!isExpanded() || isHidden()) return;
    if (!built_ && build_) {
        built_ = true;
        build_(inner_, contentLayout());
    }
    ++refreshCount_;
    // Closures whose owner was destroyed are dropped first.
    std::erase_if(refreshers_, [](const Refresher& r) { return r.owner.isNull(); });
    // A closure may register further closures (a keyed block rebuilding): by index.
    const size_t n = refreshers_.size();
    for (size_t i = 0; i < n; ++i)
        if (!refreshers_[i].owner.isNull()) refreshers_[i].fn();
}

}  // namespace korvath
