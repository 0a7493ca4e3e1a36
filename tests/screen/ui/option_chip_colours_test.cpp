// The options card's chips and sliders take the colours their sections name (selected or active
// colour, and the background or inactive one), resolved to the Material palette as it is
// published; a chip whose section names no colour keeps the toolkit's default. Every chip and
// slider of the character, set, buff, manual and custom sections is in the tables below.
#include <gtest/gtest.h>

#include <QColor>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "screen/material_shades.h"
#include "screen/option_items.h"
#include "screen/ui/options_builder.h"

namespace korvath {
namespace {

// A control: its handler, "#n" after it for the nth of several bound to that handler.
struct Colours {
    // Every name in this list shares the row's two colours, so one row can cover chips from
    // several characters or sets; a name must come out of controlName exactly, suffix included.
    std::vector<std::string> controls;
    // Each non-null name, whether a hue and shade, a bare hue or a hex text, goes unchanged to
    // testing::materialColour through expected().
    const char* selected;    // nullptr: the default
    const char* background;  // nullptr: the default
};

// Builds the name the tables use for a control. seen counts the controls met so far for each
// handler, so nth is 0 the first time. A handler met three times gives "h", "h#1" and "h#2", while
// "ignoreSelection" is numbered from its first use: "ignoreSelection#0", "#1", "#2". seen is keyed
// by views of the handlers, so one map serves one pass over one item list.
std::string controlName(const OptionItem& item, std::map<std::string_view, int>& seen) {
    // operator[] inserts 0 for a handler not yet seen, and the post-increment hands that 0 to nth
    // before the count moves on.
    const int nth = seen[item.handler]++;
    std::string name(item.handler);
    // A second "toggleX" becomes "toggleX#1", but the first stays bare, so tables list most
    // handlers without a suffix.
    if (nth > 0 || item.handler == "ignoreSelection") name += "#" + std::to_string(nth);
    return name;
}

// A null name gives a default QColor, which is invalid. A "default" row therefore passes only when
// swatchColour also gives an invalid colour.
QColor expected(const char* name) { return name ? QColor::fromRgba(testing::materialColour(name)) : QColor(); }

// Checks both ways. Each chip or slider that is not a choice must have a row whose colours match,
// and each name in the table must belong to such a control in this item list.
void expectColours(const char* section, const OptionItems& items, const std::vector<Colours>& table) {
    SCOPED_TRACE(section);
    // If a name appears in two rows, the later row wins, because each assignment overwrites the
    // earlier pointer.
    std::map<std::string, const Colours*> byControl;
    for (const Colours& c : table)
        for (const std::string& name : c.controls) byControl[name] = &c;
    // A new map for each call, so numbering starts again in each section's list.
    std::map<std::string_view, int> seen;
    std::set<std::string> found;
    for (const OptionItem& item : items) {
        // Non-control items are skipped before controlName runs, so headings and the like take no
        // number.
        if (item.kind != ItemKind::Control) continue;
        // The name is made before the look and choice test. A list or choice control bound to
        // "ignoreSelection" still uses up a number, and the numbers of the chips after it move on.
        const std::string name = controlName(item, seen);
        // Handlers starting with "pick" count as choice chips and are held to the default colour
        // whatever their look.
        const bool choice = item.handler.starts_with("pick");
        if ((item.look != ControlLook::Chip && item.look != ControlLook::Slider) || choice) {
            // Choice chips, lists, fields and check boxes keep the toolkit's colours.
            EXPECT_FALSE(swatchColour(item.selected).isValid()) << name;
            continue;
        }
        const auto it = byControl.find(name);
        // A chip or slider missing from the table fails, but the loop goes on so that every
        // missing name is reported in one run.
        if (it == byControl.end()) {
            ADD_FAILURE() << name << " has no colours in the table";
            continue;
        }
        // Recorded before the colours are compared, so a name whose colours differ still counts as
        // found in the reverse check.
        found.insert(name);
        EXPECT_EQ(swatchColour(item.selected), expected(it->second->selected)) << name;
        EXPECT_EQ(swatchColour(item.background), expected(it->second->background)) << name;
    }
    // A name in the table that no chip or slider produced fails here. That covers a misspelt
    // handler, a wrong "#n", and a "pick" or non-chip control placed in a colour row.
    for (const auto& [name, colours] : byControl) EXPECT_TRUE(found.contains(name)) << name << " is not a control";
}

// The single "ignoreSelection#0" row is the first inert chip of the character list. Rows with
// nullptr keep the toolkit colour for that side.
TEST(OptionChipColours, CharacterSection) {
    expectColours(
        "character", characterOptionItems(),
        {
            {{"toggleDiyAggravate"}, "purple 500", "purple 200"},
            {{"toggleDiySpread"}, "light green 700", "light green 500"},
            // Talents.
            {{"toggleGanyuUndividedHeart", "toggleGanyuHarmonyBetweenHeaven", "toggleEulaGrimheart1",
              "toggleEulaGrimheart2", "toggleZhongliJadeShield", "toggleZhongliResonantWaves",
              "refreshZhongliDominanceEarth", "toggleHutaoSanguineRouge"},
             "amber 500", "amber 200"},
            {{"toggleHutaoParamitaPapilio"}, "red 500", "red 200"},
            {{"toggleAyakaAmatsumiKunitsumiSanctification", "toggleAyakaKantenSenmyouBlessing"}, "blue 500", "blue 200"},
            {{"ignoreSelection#0"}, "purple 200", "purple 200"},
            {{"toggleIttoRoyalDescent", "toggleIttoBloodlineCrimsonOni"}, nullptr, nullptr},
            {{"toggleXiaoBaneAllEvil", "refreshXiaoConquerorEvil", "refreshXiaoDissolutionEon", "toggleNahidaIllusoryHeart",
              "toggleNahidaCompassionIlluminated", "refreshNahidaAwakeningElucidated"},
             "green 500", nullptr},
            {{"refreshYaeEnlightenedBlessing", "toggleCynoSacredRite", "toggleCynoFeatherfallJudgment",
              "toggleCynoAuthorityOverNine", "toggleKeqingThunderingPenance", "toggleKeqingAristocraticDignity",
              "toggleFischlStellarPredator", "toggleFischlUndoneThySinful"},
             "purple 300", nullptr},
            {{"refreshAyatoNamisen", "toggleAyatoKamisatoArt", "toggleXingqiuBladesAmidstRaindrops",
              "refreshYelanTurnControl", "toggleYelanAdaptEase", "toggleKokomiNereidsAscension", "toggleKokomiSongPearls",
              "toggleWandererJadeClaimedFlowerCryo"},
             "blue 300", nullptr},
            {{"toggleXianglingBewareItsSuper", "toggleWandererJadeClaimedFlowerPyro"}, "red 300", nullptr},
            {{"toggleTighnariKeenSight", "refreshTighnariScholarlyBlade"}, "green 300", nullptr},
            {{"toggleNilouCourtDancingPetals", "toggleNilouDreamyDanceAeons"}, "blue accent 200", nullptr},
            {{"toggleWandererGalesReverie"}, "teal accent 400", nullptr},
            // Talent sliders: active on inactive.
            {{"onYoimiyaTricksTroubleMakerChanged"}, "red 500", "red 200"},
            {{"onRaidenResolveStackChanged"}, "purple 500", "purple 200"},
            {{"onEulaGrimheartStackChanged", "onEulaGlacialIlluminationStackChanged"}, "blue 500", "blue 200"},
            {{"onZhongliResonantWavesStackChanged"}, "amber 500", "amber 200"},
            {{"onYaeSesshouSakuraLVChanged"}, "purple 500", "purple 300"},
            {{"onAyatoNamisenStackChanged", "onYelanDMGBonusChanged"}, "blue 500", "blue 300"},
            // Constellations.
            {{"toggleGanyuC1", "toggleYoimiyaProcessionBonfires", "toggleAyakaC4", "toggleAyakaC6", "toggleRaidenC2",
              "toggleHutaoC2", "toggleHutaoC6", "toggleEulaC1", "toggleEulaC4", "toggleIttoC6"},
             nullptr, nullptr},
            {{"toggleYaeC2", "toggleYaeC4", "toggleYaeC6", "toggleCynoC2", "toggleKeqingC1", "toggleKeqingC4",
              "toggleKeqingC6", "toggleFischlC1", "toggleFischlC2", "toggleFischlC4", "toggleFischlC6"},
             "purple 300", nullptr},
            {{"toggleAyatoC1", "toggleAyatoC2", "toggleAyatoC6", "toggleXingqiuC2", "toggleXingqiuC4", "toggleYelanC2",
              "toggleYelanC4", "toggleYelanC6", "toggleKokomiC1", "toggleKokomiC2", "toggleKokomiC6", "toggleNilouC1",
              "toggleNilouC2", "toggleNilouC4", "toggleNilouC6"},
             "blue 300", nullptr},
            {{"toggleXianglingC1", "toggleXianglingC2", "toggleXianglingC6"}, "red 300", nullptr},
            {{"toggleTighnariC1", "toggleTighnariC2", "toggleTighnariC41", "toggleTighnariC42", "toggleTighnariC6"},
             "light green 700", nullptr},
            {{"toggleNahidaC21", "toggleNahidaC22", "toggleNahidaC4", "toggleNahidaC6"}, "green 500", nullptr},
            {{"toggleWandererC1", "toggleWandererC2", "toggleWandererC6"}, "teal accent 400", nullptr},
            {{"onWandererStackChanged"}, "teal accent 400", "teal accent 200"},
        });
}

// The set numbers run from #0 to #22 over the whole set list. Adding or removing any
// "ignoreSelection" control earlier in that list moves every later number, so the rows are
// renumbered together. Thundersoother's row uses hex texts rather than palette names.
TEST(OptionChipColours, SetSection) {
    // The inert chips, #n, in the order the sets stand.
    expectColours("sets", setOptionItems(),
                  {
                      {{"refreshBlood2pc"}, "grey 300", "grey 200"},
                      {{"refreshViridescent2pc", "refreshDeepwood2pc"}, "green 300", "green 200"},
                      {{"refreshArchaic2pc"}, "brown 300", "brown 200"},
                      {{"refreshTenacity2pc", "refreshTenacity4pc"}, "yellow 300", "yellow 200"},
                      {{"refreshBolide2pc", "refreshBolide4pc"}, "orange 300", "orange 200"},
                      {{"toggleBlizzard2pc", "toggleBlizzard4pcCryo"}, "blue 300", "blue 200"},
                      {{"toggleBlizzard4pcFrozen"}, "blue 400", "blue 300"},
                      {{"toggleTroupe2pc", "toggleTroupe4pc"}, "green 400", "green 300"},
                      {{"refreshGlideddream2pc"}, "brown 400", "brown 300"},
                      {{"toggleGlideddream4pc"}, "blue grey 300", "blue grey 200"},
                      {{"toggleRoyal2pc", "toggleRoyal4pc"}, "blue", "blue 200"},
                      {{"toggleGladiator2pc", "toggleGladiator4pc", "ignoreSelection#0", "ignoreSelection#1",
                        "ignoreSelection#5", "toggleReminiscenceofshime4pc", "ignoreSelection#8", "ignoreSelection#9"},
                       "red 400", "red 300"},
                      {{"ignoreSelection#2", "ignoreSelection#3", "ignoreSelection#4"}, "grey", "grey"},
                      {{"toggleThunderbird2pc", "toggleThunderbird4pc", "ignoreSelection#21"}, "purple 400", "purple 300"},
                      {{"toggleThundersoother4pc"}, "#6446E6", "#6480FF"},
                      {{"ignoreSelection#6", "toggleDesert4pc"}, "light blue 400", "light blue 300"},
                      {{"ignoreSelection#7", "refreshFlower4pc", "ignoreSelection#22"}, "deep purple 400",
                       "deep purple 300"},
                      {{"ignoreSelection#10", "ignoreSelection#11"}, "deep purple 300", "deep purple 200"},
                      {{"ignoreSelection#12", "ignoreSelection#13", "ignoreSelection#14", "ignoreSelection#15"}, "red 600",
                       "red 300"},
                      {{"ignoreSelection#16", "ignoreSelection#17"}, "blue grey 300", "blue grey 200"},
                      {{"ignoreSelection#18"}, "yellow 800", "yellow 600"},
                      {{"ignoreSelection#19"}, "yellow 900", "yellow 700"},
                      {{"ignoreSelection#20", "refreshEcho4pc"}, "light green 400", "light green 300"},
                  });
}

// Three separate expectColours calls, so "#n" numbering and the reverse check apply to each list
// on its own.
TEST(OptionChipColours, BuffManualAndCustomSections) {
    expectColours("usual buffs", usualBuffOptionItems(),
                  {
                      {{"togglePyro2", "toggleBennetq", "toggleBennetc1"}, "red 500", "red 200"},
                      {{"toggleHydro2", "toggleShenheepress", "toggleShenheehold", "toggleShenheq"}, "blue 500",
                       "blue 200"},
                      {{"toggleCryo2"}, "blue 200", "blue 50"},
                      {{"toggleGeo2"}, "yellow 300", "yellow 100"},
                      {{"toggleDendro2", "toggleDendro2p1", "toggleDendro2p2"}, "light green 500", "light green 200"},
                      {{"toggleZhonglie", "toggleTena4p"}, "yellow 500", "yellow 200"},
                      {{"toggleVset", "toggleKazuhat"}, "green 500", "green 200"},
                      {{"toggleDeepwood4"}, "green 300", "green 100"},
                      {{"toggleSuperconduct", "toggleDragonslayer"}, "grey 500", "grey 200"},
                      {{"toggleNob4p", "toggleFreedomswornbuff"}, "blue 400", "blue 200"},
                      {{"toggleNahidaC2Bloom", "toggleNahidaC2Quicken", "toggleElegyfortheendbuff"}, "green 400",
                       "green 200"},
                      {{"toggleKujoe", "toggleKujouc6"}, "purple 500", "purple 200"},
                      {{"toggleMonaq", "toggleRaidene"}, "purple 300", "purple 200"},
                      {{"toggleGoroue1", "toggleGoroue3"}, "yellow 800", "yellow 600"},
                      {{"toggleGoroutalent", "toggleGorouc6"}, "yellow 700", "yellow 500"},
                      {{"toggleYunjinq", "toggleYunjinc2"}, "orange 500", "orange 200"},
                      {{"toggleFaruzanq", "toggleFaruzantalent", "toggleFaruzanc6"}, "teal 500", "teal 200"},
                  });
    // One row covers all eleven manual toggles. Their number fields are not chips or sliders, so
    // only their selected colour is held to the default.
    expectColours("manual", manualOptionItems(),
                  {{{"toggleManualatk", "toggleManualCRpercent", "toggleManualatkpercent", "toggleManualCDpercent",
                     "toggleManualEM", "toggleManualDMGpercent", "toggleManualresdebuff", "toggleManualbasicatk",
                     "toggleManualhppercent", "toggleManualdefpercent", "toggleManualERpercent"},
                    "red 300", "red 200"}});
    // Only the five damage chips of the custom character are coloured. Any other chip or slider in
    // that list would fail as missing from the table.
    expectColours("custom character", customCharacterOptionItems(),
                  {{{"refreshDiyNormalAttackDMG", "refreshDiyChargedAttackDMG", "refreshDiyPlungeDamage",
                     "refreshDiyElementalSkillDMG", "refreshDiyElementalBurstDMG"},
                    "red 300", "red 200"}});
}

}  // namespace
}  // namespace korvath
