// Nahida's "Compassion Illuminated" chip: its label shows a quarter of the team's highest EM
// (rounded, at most 250) only while she is the character and both Illusory Heart and Compassion
// Illuminated are on; in every other case it shows 0.
#include <gtest/gtest.h>

#include <string>

#include "screen/option_items.h"

namespace korvath {
namespace {

std::string identity(std::string_view key) { return std::string(key); }

std::string compassionLabel(const MyHomePageState& s) {
    for (const OptionItem& item : characterOptionItems())
        if (item.kind == ItemKind::Control && item.handler == "toggleNahidaCompassionIlluminated")
            return labelText(item.text, s, identity);
    ADD_FAILURE() << "no Compassion Illuminated chip";
    return {};
}

TEST(CompassionLabel, ShowsItsNumberOnlyWhileNahidaHasBothSwitchesOn) {
    struct Case {
        const char* character;
        bool illusoryHeart;
        bool compassion;
        int teamMaxEM;
        const char* text;
    };
    const Case cases[] = {
        {"nahida", true, true, 600, "Compassion Illuminated:EM + 150"},
        {"nahida", true, true, 997, "Compassion Illuminated:EM + 249"},
        {"nahida", true, true, 998, "Compassion Illuminated:EM + 250"},
        {"nahida", true, true, 1200, "Compassion Illuminated:EM + 250"},
        {"nahida", false, true, 1200, "Compassion Illuminated:EM + 0"},
        {"nahida", true, false, 1200, "Compassion Illuminated:EM + 0"},
        {"nahida", false, false, 1200, "Compassion Illuminated:EM + 0"},
        {"tighnari", true, true, 1200, "Compassion Illuminated:EM + 0"},
    };
    for (const Case& c : cases) {
        MyHomePageState s;
        s.character = c.character;
        s.nahidaillusoryheartOn = c.illusoryHeart;
        s.nahidacompassionOn = c.compassion;
        s.teamMaxEM = c.teamMaxEM;
        EXPECT_EQ(compassionLabel(s), c.text) << c.character << " heart " << c.illusoryHeart << " compassion "
                                              << c.compassion << " EM " << c.teamMaxEM;
    }
}

}  // namespace
}  // namespace korvath
