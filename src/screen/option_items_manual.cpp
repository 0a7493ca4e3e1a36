// The options card's last sections: "Manual Adjusts", flat amounts added to eleven stats, each
// behind its own switch; and, for the custom character only, its five talent multipliers.
#include "screen/option_items.h"

namespace korvath {

using namespace std::string_view_literals;

namespace {

// Selected and background swatches for every switch chip in this file: the eleven manual switches
// and the five multiplier chips.
constexpr Swatch red300{"red", 300}, red200{"red", 200};

// A switch chip, a 10-wide gap, its field and a 10-wide gap.
OptionItems switchAndField(std::string_view chipHandler, OptionLabel chipText, std::string_view fieldHandler, OptionLabel fieldText,
                 int fieldWidth) {
    // The chip gets the red colours and the field gets the width passed in, 100 or 120 below. The
    // pair comes back chip first, which is the item addRow reaches through front() when it
    // centres.
    return {chip(chipHandler, std::move(chipText)).colours(red300, red200),
            field(fieldHandler, std::move(fieldText), fieldWidth)};
}

// One row: the left pair, then the right pair kept together in a centred row 280 wide.
void addRow(OptionItems& out, bool centred, OptionItems left, OptionItems right, int gapsAfter) {
    // Only the first item of the left pair, its chip, is centred. With centred false, as in the
    // last three rows, the left chip stays as switchAndField built it.
    if (centred) left.front().centre();
    for (OptionItem& item : left) out.push_back(std::move(item));
    // An empty right list, as in the Energy Recharge row, pushes no row frame, so no empty group
    // is added.
    if (!right.empty()) {
        // The right pair is framed by beginRow(280) and endGroup(). Its chip is centred whether or
        // not centred is set.
        out.push_back(beginRow(280));
        right.front().centre();
        for (OptionItem& item : right) out.push_back(std::move(item));
        out.push_back(endGroup());
    }
    // The row's end is marked on whatever item went in last: endGroup() when there is a right
    // pair, else the left field. A gapsAfter of 1 gives gap(1), and 0 or less gives row(). out is
    // never empty here, because every call passes a two-item left pair.
    if (gapsAfter > 0)
        out.back().gap(gapsAfter);
    else
        out.back().row();
}

}  // namespace

// Eleven switch–field pairs in six rows: three centred rows of two pairs, two uncentred rows of
// two pairs with a gap after each, then Energy Recharge alone. Each toggleManualX switch has a
// matching onManualXEdited field.
const OptionItems& manualOptionItems() {
    // The lambda runs once, on the first call, and every later call returns the same vector by
    // reference. C++ makes that first initialisation thread-safe.
    static const OptionItems items = [] {
        OptionItems out;
        addRow(out, true,
               switchAndField("toggleManualatk", label(txkey("ATK")), "onManualatkEdited", label(txkey("Bonus atk"), ":"sv), 100),
               switchAndField("toggleManualCRpercent", label(txkey("Crit Rate"), "%"sv), "onManualCRpercentEdited",
                    label(txkey("Bonus Crit Rate"), "%:"sv), 100),
               0);
        // The Crit Damage field is 120 wide, as are RES debuff, HP % and Energy Recharge; the
        // other seven fields are 100.
        addRow(out, true,
               switchAndField("toggleManualatkpercent", label(txkey("ATK"), "%"sv), "onManualatkpercentEdited",
                    label(txkey("Bonus atk"), "%:"sv), 100),
               switchAndField("toggleManualCDpercent", label(txkey("Crit Damage"), "%"sv), "onManualCDpercentEdited",
                    label(txkey("Bonus Crit Damage"), "%:"sv), 120),
               0);
        addRow(out, true, switchAndField("toggleManualEM", label(txkey("EM")), "onManualEMEdited", label(txkey("Bonus EM"), ":"sv), 100),
               switchAndField("toggleManualDMGpercent", label(txkey("Damage Bonus"), "%"sv), "onManualDMGpercentEdited",
                    label(txkey("Damage Bonus"), "%:"sv), 100),
               0);
        // A gap before the fifth and before the sixth row.
        addRow(out, false,
               switchAndField("toggleManualresdebuff", label(txkey("RES debuff")), "onManualresdebuffEdited",
                    label(txkey("Enemy Res Decrease"), ":"sv), 120),
               switchAndField("toggleManualbasicatk", label(txkey("Basic ATK")), "onManualbasicatkEdited",
                    label(txkey("Bonus basic atk"), ":"sv), 100),
               1);
        addRow(out, false,
               switchAndField("toggleManualhppercent", label(txkey("HP"), "%"sv), "onManualhppercentEdited",
                    label(txkey("Bonus hp"), "%:"sv), 120),
               switchAndField("toggleManualdefpercent", label(txkey("DEF"), "%"sv), "onManualdefpercentEdited",
                    label(txkey("Bonus def"), "%:"sv), 100),
               1);
        // Passing {} as right leaves the Energy Recharge pair on its own, and gapsAfter 0 ends the
        // section with row() on its field.
        addRow(out, false,
               switchAndField("toggleManualERpercent", label(txkey("Energy Recharge"), "%"sv), "onManualERpercentEdited",
                    label(txkey("Bonus ER"), "%:"sv), 120),
               {}, 0);
        return out;
    }();
    return items;
}

// Five chip–field pairs, one per attack kind. Each is a centred chip and a 100-wide field that
// ends its row, built once like the manual items.
const OptionItems& customCharacterOptionItems() {
    static const OptionItems items = [] {
        struct Multiplier {
            std::string_view chip;
            std::string_view field;
            const char* key;
        };
        // The table keeps both handler names beside the translation key, so a new multiplier is
        // one more entry. The loop gives every entry the same colours, width and layout.
        const Multiplier rows[] = {
            {"refreshDiyNormalAttackDMG", "onManualnormalatkEdited", txkey("Normal Attack DMG")},
            {"refreshDiyChargedAttackDMG", "onManualchargedatkEdited", txkey("Charged Attack DMG")},
            {"refreshDiyPlungeDamage", "onManualplungeatkEdited", txkey("Plunge Damage")},
            {"refreshDiyElementalSkillDMG", "onManualelementalskillEdited", txkey("Elemental Skill DMG")},
            {"refreshDiyElementalBurstDMG", "onManualelementalburstEdited", txkey("Elemental Burst DMG")},
        };
        OptionItems out;
        // Chip and field share the label: the key's translation followed by "%".
        for (const Multiplier& m : rows) {
            out.push_back(chip(m.chip, label(m.key, "%"sv)).colours(red300, red200).centre());
            // row() on the field closes each pair, so each multiplier gets a row of its own.
            out.push_back(field(m.field, label(m.key, "%"sv), 100).row());
        }
        return out;
    }();
    return items;
}

}  // namespace korvath
