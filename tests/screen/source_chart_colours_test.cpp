// The source charts' rows in their order, each with its label key and its colour as the stat
// panels name them (the Material palette by hue and shade; the character red, the weapon blue,
// the five pieces yellow, pink, blue grey, purple and teal, manual adjustments red 300).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "material_shades.h"
#include "source_chart_entries.h"

namespace korvath {
namespace {

using testing::group;
using testing::materialColour;
using testing::reaction;

// Pins the order, label key and colour of every row in every source chart. expectRows walks a
// chart's rows beside a list of Row pairs and turns each colour name into a colour through
// materialColour before comparing, so a reordered, added or recoloured row fails at its own
// position. The three tests cover the basic stat panels, the crit, mastery and reaction panels,
// and the damage bonus groups fetched by header through group(). Reaction charts are checked
// through a section table whose order must also match reactionSections().
struct Row {
    // Compared with the row's label key, not with the text the legend shows. A key may repeat (the
    // ATK chart has three a3 rows), and repeats are told apart only by their position.
    std::string key;
    // A palette name as materialColour reads it: a hue alone, or a hue plus a shade such as "blue
    // grey 700" or "teal accent 200". One row in the all-damage group gives a hex text here
    // instead.
    const char* colour;
};

// Compares one chart with its expected rows, one by one in order; name serves only to label
// failures.
void expectRows(const SourceChart& chart, const std::vector<Row>& expected, const std::string& name) {
    // Every failure inside carries the chart's name, since the same row keys recur across many
    // charts.
    SCOPED_TRACE(name);
    // ASSERT rather than EXPECT: on a length mismatch the loop below would index past the end of
    // chart.rows, so the check stops here.
    ASSERT_EQ(chart.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SourceRow& row = chart.rows[i];
        // Messages count rows from 1, so "row 4" in the ATK chart is its "Basic ATK" row.
        EXPECT_EQ(row.label.key, expected[i].key) << "row " << i + 1;
        // The expected name goes through materialColour so that both sides have the same colour
        // type. The message repeats the key and the palette name, which the raw colour value would
        // not show.
        EXPECT_EQ(row.colour, materialColour(expected[i].colour))
            << "row " << i + 1 << " (" << expected[i].key << ") should be " << expected[i].colour;
    }
}

// The six basic stat panels. Each chart must match in full, so a new source row also needs its
// entry in the matching list here.
TEST(SourceChartColours, BasicPanelCharts) {
    // ATK has the longest list. After level, weapon and level come Basic ATK and a second weapon
    // row, then the five pieces: a1 and a2 have a plain shade and a 700 shade, and a3 to a5 have
    // two plain rows and a 700 shade. Set, weapon and character rows follow, and Manual appears
    // twice in the middle, not last.
    expectRows(atkSources(),
               {{"level", "red"}, {"weapon", "blue"}, {"level", "red"}, {"Basic ATK", "pink 900"},
                {"weapon", "green"}, {"a1", "yellow"}, {"a1", "yellow 700"}, {"a2", "pink"}, {"a2", "pink 700"},
                {"a3", "blue grey"}, {"a3", "blue grey"}, {"a3", "blue grey 700"}, {"a4", "purple"}, {"a4", "purple"},
                {"a4", "purple 700"}, {"a5", "teal"}, {"a5", "teal"}, {"a5", "teal 700"}, {"2 Pyro", "red"},
                {"Tenacity4", "yellow 400"}, {"Noblesse4", "blue 400"}, {"Gladiator2", "red"},
                {"Echoes2", "light green 400"}, {"Vermillion2", "purple 400"}, {"Vermillion4", "deep purple 400"},
                {"Reminiscence2", "red"}, {"Noblesse4", "blue"}, {"Unreturning", "teal accent"},
                {"Gladiator", "teal accent"}, {"Gladiator", "teal accent"}, {"Eagle Spear of Justice", "teal accent"},
                {"Dragon Slayers", "grey"}, {"Bennet(burst)", "red"}, {"Kujo(skill)", "purple"}, {"Manual", "red 300"},
                {"Manual", "red 300"}, {"Rule by Thunder1", "purple"}, {"Press the Advantage", "black"},
                {"Protector's Virtue", "green"}, {"Timeless Dream%(", "purple 300"}, {"Reckless Cinnabar1", "red"},
                {"Reckless Cinnabar2", "amber"}, {"Paramita Papilio", "red"},
                {"Rebel's Banner-Hymn1", "light blue accent"}, {"Rebel's Banner-Hymn2", "teal accent"},
                {"pale4", "blue grey 300"}, {"Wolfish Tracker1", "red 300"}, {"Wolfish Tracker2", "red 400"},
                {"Whiteblind", "blue 300"}, {"Golden Majesty", "yellow"}, {"Golden Majesty", "yellow"},
                {"Polar Star", "blue 300"}, {"Royal Descent:Behold, Itto the Evil", "yellow"}, {"The Widsith", "grey"},
                {"Beware,It's Super Hot", "red"}, {"Elegy for the End", "blue 600"}, {"Freedom-Sworn", "blue 600"},
                {"Millennial Movement", "blue 600"}, {"glided4", "blue grey"},
                {"Staff of the Scarlet Sands", "yellow 400"}, {"Wandering Evenstar", "teal"},
                {"Keqing(Constellation4)", "purple 300"}, {"Jade-Claimed Flower(Pyro)", "red 300"}},
               "ATK");
    // HP opens like ATK but without Basic ATK or the second weapon row. a1 has three rows here,
    // and the chart ends with a single Manual row.
    expectRows(hpSources(),
               {{"level", "red"}, {"weapon", "blue"}, {"level", "red"}, {"a1", "yellow"}, {"a1", "yellow 700"},
                {"a1", "yellow"}, {"a2", "pink"}, {"a2", "pink 700"}, {"a3", "blue grey"}, {"a3", "blue grey"},
                {"a3", "blue grey 700"}, {"a4", "purple"}, {"a4", "purple"}, {"a4", "purple 700"}, {"a5", "teal"},
                {"a5", "teal"}, {"a5", "teal 700"}, {"Protector's Virtue", "green"}, {"Reckless Cinnabar1", "red"},
                {"Tenacity2", "yellow 300"}, {"Ayato Constellation2", "blue 300"}, {"Aqua Simulacra", "indigo 200"},
                {"Turn Control", "blue 300"}, {"Turn Control", "blue 300"}, {"Yelan Constellation4", "blue 600"},
                {"2 Hydro", "blue"}, {"Key of Khaj-Nisut", "yellow 400"}, {"Manual", "red 300"}},
               "HP");
    // DEF opens with one level row, not two, before the weapon and the piece rows.
    expectRows(defSources(),
               {{"level", "red"}, {"weapon", "blue"}, {"a1", "yellow"}, {"a1", "yellow 700"}, {"a2", "pink"},
                {"a2", "pink 700"}, {"a3", "blue grey"}, {"a3", "blue grey"}, {"a3", "blue grey 700"},
                {"a4", "purple"}, {"a4", "purple"}, {"a4", "purple 700"}, {"a5", "teal"}, {"a5", "teal"},
                {"a5", "teal 700"}, {"Gladiator", "teal accent"}, {"Gokadaiou Otogibanashi", "brown 200"},
                {"Whiteblind", "blue 300"}, {"husk2", "yellow 800"}, {"husk4", "yellow 900"},
                {"Grimheart", "yellow 900"}, {"Gorou(skill:1 geo)", "yellow 800"}, {"Gorou(talent)", "yellow 700"},
                {"Manual", "red 300"}},
               "DEF");
    // ER opens with baseER instead of level. Its a1 and a2 rows take the 700 shades, a3 has two
    // rows and every other piece has one.
    expectRows(erSources(),
               {{"baseER", "red"}, {"weapon", "blue"}, {"a1", "yellow 700"}, {"a2", "pink 700"}, {"a3", "blue grey"},
                {"a3", "blue grey"}, {"a4", "purple"}, {"a5", "teal"}, {"Emblem of Severed Fate", "deep purple"},
                {"Timeless Dream", "amber"}, {"Aristocratic Dignity", "purple 300"}, {"Manual", "red 300"}},
               "ER");
    // The shield chart holds five named sources only, with no level, weapon or piece rows.
    expectRows(shieldSources(),
               {{"Tenacity4", "yellow 300"}, {"Bolide2", "orange 300"}, {"Golden Majesty", "yellow"},
                {"2 Geo", "yellow 300"}, {"Resonant Waves", "amber"}},
               "shield");
    // Healing has one piece row, a5 in teal, placed between named sources rather than at the top.
    expectRows(healingSources(),
               {{"kokomi", "blue 300"}, {"Maiden2", "pink 300"}, {"Ocean2", "blue 700"}, {"moonglow", "purple 300"},
                {"a5", "teal"}, {"Maiden4", "pink 400"}},
               "healing");
}

TEST(SourceChartColours, CritAndReactionPanelCharts) {
    // Crit rate's weapon row is blue 700, while crit damage's weapon row below is plain blue. Each
    // piece has one row except a5, which has two.
    expectRows(critRateSources(),
               {{"character", "red"}, {"weapon", "blue 700"}, {"a1", "yellow 700"}, {"a2", "pink 700"},
                {"a3", "blue grey"}, {"a4", "purple"}, {"a5", "teal"}, {"a5", "teal"}, {"Undevided Heart", "amber"},
                {"Sky-piercing Fang", "amber"}, {"Black Wing", "amber"},
                {"Blizzard Strayer 4 set(cryo)", "blue 300"}, {"Blizzard Strayer 4 set(frozen)", "blue 400"},
                {"2 Cryo", "blue 200"}, {"hutao C6", "grey"}, {"Harbinger of Dawn", "grey 300"},
                {"kokomi", "blue 300"}, {"Nilou(Constellation6)", "blue accent"},
                {"Aristocratic Dignity", "purple 300"}, {"Jade-Claimed Flower(Cryo)", "blue 300"},
                {"Manual", "red 300"}},
               "crit rate");
    expectRows(critDamageSources(),
               {{"character", "red"}, {"weapon", "blue"}, {"a1", "yellow 700"}, {"a2", "pink 700"},
                {"a3", "blue grey"}, {"a4", "purple"}, {"a5", "teal"}, {"a5", "teal"},
                {"Echoing Ballad1", "teal accent"}, {"Kujo(C6)", "purple"}, {"Gorou(C6)", "yellow"},
                {"Faruzan(C6)", "teal"}, {"Nilou(Constellation6)", "blue accent"}, {"Manual", "red 300"}},
               "crit damage");
    // The catch chart has a single row, so the size assertion alone rules out any extra source.
    expectRows(catchSources(), {{"The Catch", "light blue"}}, "catch");
    // In EM, Manual sits in the middle rather than last. Key of Khaj-Nisut appears twice with
    // different colours, so position alone decides which colour each occurrence must have.
    expectRows(emSources(),
               {{"baseEM", "red"}, {"weapon", "blue"}, {"a1", "yellow"}, {"a2", "pink"}, {"a3", "blue grey"},
                {"a3", "blue grey"}, {"a4", "purple"}, {"a4", "purple"}, {"a5", "teal"}, {"a5", "teal"},
                {"Troupe's Dawnlight 2 set", "green 400"}, {"The Widsith", "grey"}, {"Manual", "red 300"},
                {"Elegy for the End", "blue 600"}, {"Keen Sight", "green 300"},
                {"Tighnari(Constellation4-1)", "light green 700"}, {"Tighnari(Constellation4-2)", "light green 900"},
                {"Court of Dancing Petals", "blue accent"}, {"2 Dendro", "light green"}, {"glided2", "brown 400"},
                {"Flower2", "deep purple 400"}, {"glided4", "blue grey"}, {"Key of Khaj-Nisut", "yellow 400"},
                {"Key of Khaj-Nisut", "brown 200"}, {"Wolf’s Swiftness", "purple 300"}, {"atfd", "green 300"},
                {"Compassion Illuminated", "green 600"}, {"Nahida(Constellation4)", "green 900"}},
               "EM");

    // Rows shared by the reaction sections, so a set named in several sections must carry the same
    // key and colour in each. em comes first in every section.
    const Row em{"EM", "amber 400"}, witch{"Crimson Witch of Flames 4 Set", "red 600"},
        fury{"Thundering Fury 4 Set", "purple 400"}, flower{"Flower4", "deep purple 400"};
    // Header and expected rows for each reaction section, in the order reactionSections() must
    // list them. The loop below compares by index, so reordering either side fails.
    const std::pair<const char*, std::vector<Row>> sections[] = {
        {"Vaporize Damage Plus", {em, witch}},          {"Melt Damage Plus", {em, witch}},
        {"Aggravate Damage Plus", {em, fury}},          {"Spread Damage Plus", {em}},
        {"Superconduct Damage Plus", {em, fury}},       {"Overloaded Damage Plus", {em, fury, witch}},
        {"Bloom Damage Plus", {em, flower}},            {"Hyperbloom Damage Plus", {em, fury, flower}},
        {"Burgeon Damage Plus", {em, witch, flower}},   {"Electro-Charge Damage Plus", {em, fury}},
        {"Shattered Damage Plus", {em}},                {"Swirl Damage Plus", {em}},
    };
    // Checked first so the indexed loop never reads past the end of reactionSections().
    ASSERT_EQ(reactionSections().size(), std::size(sections));
    for (std::size_t i = 0; i < std::size(sections); ++i) {
        // The header at each index must equal the table's text exactly; reaction() below is handed
        // that same text to find the section.
        EXPECT_EQ(reactionSections()[i].header, sections[i].first) << "section " << i + 1;
        expectRows(reaction(sections[i].first).chart, sections[i].second, sections[i].first);
    }
}

// Damage bonus groups fetched by header through group(). Each group's chart must match in full.
TEST(SourceChartColours, DamageBonusGroups) {
    expectRows(group("Normal Attack Damage").chart,
               {{"Strong Willed1", "purple 300"}, {"Strong Willed2", "blue 300"}, {"Rule by Thunder2", "amber"},
                {"Rapid Firing", "teal 300"}, {"Reminiscence4", "red"}, {"Desert4", "light blue 300"},
                {"amatsumi", "blue"}, {"Gladiator", "red"}, {"Justice", "black"}, {"Shenhe(skill:hold)", "blue"},
                {"Yun Jin(Constellation2)", "orange"}, {"Bane of All Evil", "green 700"}, {"Bolide4", "orange 300"},
                {"HOD4", "red 400"}, {"Hamayumi", "purple 200"}, {"White Tassel", "grey"},
                {"Haran Geppaku Futsu", "indigo 300"}, {"Kamisato Art:Suiyuu", "blue 300"},
                {"Freedom-Sworn", "blue 600"}, {"Slingshot", "grey"}, {"Tulaytullah’s Remembrance", "cyan"}},
               "normal");
    // Charged attack shares most of its rows with normal attack but in another order (Desert4
    // comes before Rapid Firing here), so each list is written out in full.
    expectRows(group("Charged Attack Damage").chart,
               {{"Strong Willed1", "purple 300"}, {"Strong Willed2", "blue 300"},
                {"Troupe's Dawnlight 4 set", "green 400"}, {"Reminiscence4", "red"}, {"Desert4", "light blue 300"},
                {"Rapid Firing", "teal 300"}, {"amatsumi", "blue"}, {"Justice", "black"},
                {"ayakaconstellation6", "grey"}, {"Shenhe(skill:hold)", "blue"}, {"Bane of All Evil", "green 700"},
                {"Bolide4", "orange 300"}, {"HOD4", "red 400"}, {"Hamayumi", "purple 200"},
                {"Freedom-Sworn", "blue 600"}, {"Scholarly Blade", "green 300"}, {"Slingshot", "grey"}},
               "charged");
    expectRows(group("Plunge Damage").chart,
               {{"Reminiscence4", "red"}, {"Desert4", "light blue 300"}, {"Shenhe(skill:hold)", "blue"},
                {"Bane of All Evil", "green 700"}, {"Freedom-Sworn", "blue 600"}},
               "plunge");
    // Physical starts with the character, weapon and a4 rows that the element groups also begin
    // with, then lists its own rows.
    expectRows(group("Physical Damage").chart,
               {{"character", "red"}, {"weapon", "blue"}, {"a4", "purple"}, {"pale2", "blue grey 300"},
                {"Constellation1", "grey"}, {"blood2", "grey 400"}},
               "physical");

    // The seven elements: the shared entries C, W, A, M1, M2, K, H, U around their own.
    const Row C{"character", "red"}, W{"weapon", "blue"}, A{"a4", "purple"}, M1{"mistsplitteredge1", "purple"},
        M2{"mistsplitteredge2", "amber"}, K{"Kazuha(talent)", "green"}, H{"Haran Geppaku Futsu", "indigo 300"},
        U{"Hunter’s Path", "green 300"};
    // Pyro puts two of its own rows between A and M1, so the shared rows do not form one fixed
    // block.
    expectRows(group("Pyro Damage").chart,
               {C, W, A, {"Tricks of the Trouble-Maker", "red"}, {"A Procession of Bonfires", "amber"}, M1, M2,
                {"witch2", "red 600"}, {"Sanguine Rouge", "amber"}, K, H, U, {"Condensed Pyronado", "red 400"}},
               "pyro");
    expectRows(group("Hydro Damage").chart,
               {C, W, A, M1, M2, K, H, U, {"HOD2", "red 400"}, {"Blades Amidst Raindrops", "blue 400"},
                {"Kokomi(Constellation6)", "blue 400"}},
               "hydro");
    expectRows(group("Cryo Damage").chart,
               {C, W, A, {"Blizzard2", "blue 300"}, {"Harmony between Heaven and Earth", "amber"}, {"katen", "blue"}, M1,
                M2, K, {"Shenhe(burst)", "blue"}, H, U},
               "cryo");
    expectRows(group("Electro Damage").chart,
               {C, W, A, {"Thundering Fury 2 Set", "purple 400"}, M1, M2, {"Enlightened One", "purple 400"}, K,
                {"Yae(Constellation4)", "purple 400"}, H, U, {"Cyno(Constellation2)", "purple 300"},
                {"Keqing(Constellation6)", "purple 300"}},
               "electro");
    // Anemo, like Geo and Dendro, has no K row; Pyro, Hydro, Cryo and Electro do.
    expectRows(group("Anemo Damage").chart,
               {C, W, A, M1, M2, {"VV2", "green 300"}, {"Desert2", "light blue 300"}, H, U, {"Faruzan(burst)", "teal"}},
               "anemo");
    expectRows(group("Geo Damage").chart,
               {C, W, A, M1, M2, {"husk4", "yellow 900"}, {"Gorou(skill:3 geo)", "yellow 800"},
                {"Archaic2", "brown 300"}, H, U},
               "geo");
    expectRows(group("Dendro Damage").chart,
               {C, W, A, M1, M2, H, U, {"Deepwood2", "green 300"}, {"Tighnari(Constellation2)", "light green 700"}},
               "dendro");

    // The skill group has no level, weapon or piece rows. Shenhe's press row is shared with the
    // burst group below, while her hold row appears in the attack groups.
    expectRows(group("Elemental Skill Damage").chart,
               {{"Shenhe(skill:press)", "blue"}, {"Polar Star", "blue 300"}, {"Dissolution Eon", "green"},
                {"Enlightened Blessing", "purple 300"}, {"Kagura's Verity", "purple 200"}, {"The Stringless", "blue"}},
               "skill");
    expectRows(group("Elemental Burst Damage").chart,
               {{"Noblesse Oblige 2 Set", "blue"}, {"Emblem of Severed Fate", "deep purple"},
                {"The Catch", "light blue"}, {"Polar Star", "blue 300"}, {"Transcendence", "purple"},
                {"Raiden(skill)", "purple"}, {"Oceanic Victory", "blue grey"}, {"Shenhe(skill:press)", "blue"},
                {"The Stringless", "blue"}, {"Scholarly Blade", "green 300"}},
               "burst");
    // The all-damage group holds the one hex colour text, passed through materialColour like the
    // palette names. Freedom-Sworn is plain blue here but blue 600 in ATK and in the attack
    // groups.
    expectRows(group("Damage Bonus").chart,
               {{"Mona(burst)", "purple 300"}, {"Thundersoother 4 Set", "#6480FF"},
                {"Eagle Spear of Justice", "green accent 200"}, {"Bane of Flame and Water", "red 700"},
                {"Manual", "red 300"}, {"Sky-ripping Dragon Spine1", "teal accent 200"},
                {"Lost Prayer to the Sacred Winds", "blue"}, {"Skyward Atlas", "teal accent 200"},
                {"Wavesplitter", "grey"}, {"2 Geo", "yellow 300"}, {"Conqueror of Evil", "green"},
                {"Kagura's Verity", "purple 200"}, {"The Widsith", "grey"}, {"Aqua Simulacra", "indigo 200"},
                {"Adapt With Ease", "blue 300"}, {"Freedom-Sworn", "blue"}, {"Iron Sting", "grey 400"},
                {"atfd", "green 300"}, {"Magic Guide", "blue grey 300"}, {"Lion's Roar", "red 700"}},
               "all damage");
}

}  // namespace
}  // namespace korvath
