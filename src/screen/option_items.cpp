/*
 * Turns the option item data into displayed text and visibility. Number helpers wrap a function of
 * the state into a Value label part that is formatted by the number_text functions only when
 * labelText runs, so label numbers follow every redraw. The item builders fill OptionItem fields
 * through the shared control and structure helpers. itemRow and itemShown resolve controls against
 * the handler tables by name through findHandler, letting an item's own condition override its
 * row's.
 */
#include "screen/option_items.h"

#include <cstdlib>

#include "calculator/number_text.h"

namespace korvath {

using S = MyHomePageState;

std::string labelText(const OptionLabel& label, const S& state, const std::function<std::string(std::string_view)>& translate) {
    // Parts are concatenated with no separators. Keys pass through translate, plain texts are
    // copied, and Value parts are evaluated against `state` on each call.
    std::string out;
    for (const OptionLabelPart& part : label) {
        switch (part.kind) {
        case OptionLabelPart::Kind::Key: out += translate(part.text); break;
        case OptionLabelPart::Kind::Plain: out += part.text; break;
        case OptionLabelPart::Kind::Value: out += part.value(state); break;
        }
    }
    return out;
}

bool labelHasNumbers(const OptionLabel& label) {
    // This returns at the first Value part; an empty label gives false.
    for (const OptionLabelPart& part : label)
        if (part.kind == OptionLabelPart::Kind::Value) return true;
    return false;
}

OptionLabelPart whole(std::function<long long(const S&)> f) {
    return OptionLabelPart::number([f = std::move(f)](const S& s) { return intText(f(s)); });
}

OptionLabelPart decimal(std::function<double(const S&)> f) {
    return OptionLabelPart::number([f = std::move(f)](const S& s) { return doubleText(f(s)); });
}

OptionLabelPart fixedDp(std::function<double(const S&)> f, int decimals) {
    return OptionLabelPart::number([f = std::move(f), decimals](const S& s) { return fixedText(f(s), decimals); });
}

OptionLabelPart refWhole(int perRefinement, int base) {
    // The product is formed in long long. For example, refWhole(3, 9) with weaponref 5 gives 3·5 +
    // 9 = 24.
    return whole([perRefinement, base](const S& s) { return static_cast<long long>(perRefinement) * s.weaponref + base; });
}

OptionLabelPart refDecimal(double perRefinement, double base) {
    // For example, refDecimal(-0.5, 4.5) at refinement 1 gives 4.0.
    return decimal([perRefinement, base](const S& s) { return base + perRefinement * s.weaponref; });
}

OptionLabelPart refOneDp(double perRefinement, double base) {
    // For example, refOneDp(0.3, 0.9) at refinement 5 gives 0.9 + 1.5, shown as 2.4.
    return oneDp([perRefinement, base](const S& s) { return base + perRefinement * s.weaponref; });
}

namespace {
OptionItem control(ControlLook look, std::string_view handler, OptionLabel text) {
    OptionItem item;
    item.kind = ItemKind::Control;
    item.look = look;
    item.handler = handler;
    item.text = std::move(text);
    return item;
}

OptionItem structure(ItemKind kind) {
    OptionItem item;
    item.kind = kind;
    return item;
}
}  // namespace

OptionItem chip(std::string_view handler, OptionLabel text) { return control(ControlLook::Chip, handler, std::move(text)); }
// This builds exactly the same item as chip; a choice differs only in its default empty text.
OptionItem choice(std::string_view handler, OptionLabel text) { return control(ControlLook::Chip, handler, std::move(text)); }

OptionItem inert(const InertChip& listed, OptionLabel text) {
    // Inert chips are bound to the shared ignoreSelection handler's name, and their show rule and
    // visibility are copied from the table entry.
    OptionItem item = control(ControlLook::Chip, ignoreSelection().name, std::move(text));
    item.inertShows = listed.shows;
    item.shown = listed.visible;
    return item;
}

OptionItem inertAlways(StatePredicate shown, OptionLabel text) {
    OptionItem item = control(ControlLook::Chip, ignoreSelection().name, std::move(text));
    item.inertShows = ChipShows::always();
    item.shown = shown;
    return item;
}

// A text with its slider or list stands in a centred row.
OptionItem slider(std::string_view handler, OptionLabel text) {
    // The centred flag centres the line that this control opens.
    return control(ControlLook::Slider, handler, std::move(text)).centre();
}
OptionItem listRow(std::string_view handler, OptionLabel text) {
    return control(ControlLook::List, handler, std::move(text)).centre();
}

OptionItem field(std::string_view handler, OptionLabel text, int width) {
    OptionItem item = control(ControlLook::Field, handler, std::move(text));
    item.width = width;
    return item;
}

OptionItem checkBox(std::string_view handler, OptionLabel text) {
    return control(ControlLook::CheckBox, handler, std::move(text));
}

OptionItem heading(OptionLabel text) {
    OptionItem item = structure(ItemKind::Heading);
    item.text = std::move(text);
    return item;
}

OptionItem gapItem(StatePredicate shown) {
    OptionItem item = structure(ItemKind::Gap);
    item.shown = shown;
    return item;
}

OptionItem beginRow(int width) {
    OptionItem item = structure(ItemKind::BeginRow);
    item.width = width;
    return item;
}

OptionItem beginColumn() { return structure(ItemKind::BeginColumn); }
OptionItem endGroup() { return structure(ItemKind::End); }

const InertChip& inertChipOf(std::span<const InertChip> table, std::string_view subject, std::string_view piece,
                             std::string_view text) {
    // The first match wins, and an empty `text` matches any entry's text. When nothing matches,
    // the process aborts rather than returning a reference.
    for (const InertChip& c : table)
        if (c.subject == subject && c.piece == piece && (text.empty() || c.text == text)) return c;
    // The tables are fixed: a subject that is not there is a slip in the option tables.
    std::abort();
}

const HandlerRow* itemRow(const OptionItem& item) {
    // Headings, gaps and group markers have no row, and findHandler may still yield nullptr for a
    // name no table holds.
    if (item.kind != ItemKind::Control) return nullptr;
    return findHandler(item.handler);
}

bool itemShown(const OptionItem& item, const S& state) {
    switch (item.kind) {
    case ItemKind::Control: {
        // A control's own condition takes priority over its row's. A control with neither a
        // condition nor a known row is hidden.
        if (item.shown != nullptr) return item.shown(state);
        const HandlerRow* row = itemRow(item);
        return row != nullptr && controlShown(*row, state);
    }
    case ItemKind::Gap:
        return item.shown == nullptr || item.shown(state);
    // Headings, row and column openers and group ends are always shown.
    default:
        return true;
    }
}

}  // namespace korvath
