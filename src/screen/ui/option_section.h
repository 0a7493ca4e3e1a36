#pragma once
// An expandable section of the options card whose content refreshes only while it can be seen.
//
// The content is built the first time the section is open and shown, not before; what it
// registers through context() runs at a redraw only while the section is open and not hidden,
// and opening the section (or showing it again) runs it once, so the content is current whenever
// it is on screen. A section of a hundred controls that was never opened has no widgets at all,
// and a closed one costs a redraw one test.
//
//   auto* section = new OptionSection(ctx, tx("Usual Buffs"), "usualBuffs", /*initiallyOpen=*/false);
//   section->setContent([](const PanelContext& inner, QVBoxLayout* column) {
//       column->addWidget(boundChip(inner, "togglePyro2", ...));
//   });
#include <QPointer>

#include <functional>
#include <vector>

#include "screen/ui/panel_context.h"
#include "widgets/expandable_section.h"

class QVBoxLayout;

namespace korvath {

class OptionSection : public ExpandableSection {
    Q_OBJECT
public:
    // Registers the section's own refresh with `outer`; the open state is kept in the page's
    // section memory under `memoryKey`.
    OptionSection(const PanelContext& outer, const QString& title, const QString& memoryKey, bool initiallyOpen,
                  QWidget* parent = nullptr);

    // How the content is built (into contentLayout(), with the section's context); runs now when
    // the section is open and shown, else when it first is.
    using ContentBuilder = std::function<void(const PanelContext& inner, QVBoxLayout* column)>;
    void setContent(ContentBuilder build);
    bool contentBuilt() const { return built_; }

    // The section is shown only while shown() holds (checked now and at every redraw, before the
    // content refreshes).
    void setShownWhen(std::function<bool()> shown);

    // Runs the content's closures, when the section is open and not hidden.
    void refresh();
    // How many times the content was refreshed (for tests).
    int refreshCount() const { return refreshCount_; }

private:
    struct Refresher {
        QPointer<QObject> owner;
        std::function<void()> fn;
    };
    PanelContext inner_;
    ContentBuilder build_;
    bool built_ = false;
    std::function<bool()> shown_;
    std::vector<Refresher> refreshers_;
    int refreshCount_ = 0;
};

}  // namespace korvath
