#include "calculator/page_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "data/weapon_catalogue.h"

namespace korvath {
namespace {

enum class Kind { Bool, Int, Double, Text, Controller, Table, Other };

template <class T>
constexpr Kind kindOf() {
    if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
    else if constexpr (std::is_same_v<T, int>) return Kind::Int;
    else if constexpr (std::is_same_v<T, double>) return Kind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return Kind::Text;
    else if constexpr (std::is_same_v<T, TextController>) return Kind::Controller;
    else if constexpr (std::is_same_v<T, IntTable> || std::is_same_v<T, DoubleTable> ||
                       std::is_same_v<T, IntStarTable> || std::is_same_v<T, DoubleStarTable>)
        return Kind::Table;
    else return Kind::Other;
}

struct FieldInfo {
    std::string name;
    Kind kind;
};

std::vector<FieldInfo> fieldList(const MyHomePageState& state) {
    std::vector<FieldInfo> fields;
    forEachField(state, [&](std::string_view name, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        fields.push_back({std::string(name), kindOf<T>()});
    });
    return fields;
}

std::size_t indexOf(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return i;
    return fields.size();
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

TEST(PageStateFields, FamiliesTileTheRecordInOrderWithTheirCounts) {
    const MyHomePageState state;
    const auto fields = fieldList(state);
    EXPECT_EQ(fields.size(), 1319u);
    EXPECT_EQ(kPageStateFieldCount, 1319u);

    struct Family {
        const char* first;
        const char* last;
        std::size_t count;
    };
    const Family families[] = {
        {"linksubscription", "updateavailable", 3},          // page shell, head
        {"level", "weaponref", 7},                           // selection and levels
        {"levelatkpercent", "levelhppercent", 2},            // character level stats, first part
        {"character", "spoilermode", 3},                     // current character
        {"levelatk", "basicatk", 91},                        // level stats, weapon tables, totals
        {"weapon", "artifactBselect", 3},                    // chosen equipment
        {"fstar", "a5HBmaintable", 202},                     // artifact slots
        {"enemylv", "enemyGeoresv", 20},                     // enemy
        {"hit1dmgpercent", "blackwingdmgc", 627},            // talent multipliers and results
        {"overloadDMGpercent", "oceanbubbleDMG", 36},        // reactions
        {"ganyuundividedheartOn", "wandererc6On", 102},      // character options
        {"blizzard2pc", "flowerstack", 53},                  // artifact-set switches
        {"amospassive1", "hpbelow50On", 52},                 // weapon passive switches
        {"vsetOn", "freedomswornref", 68},                   // resonance, team and weapon buffs
        {"manualatkOn", "manualresdebuffcontroller", 35},    // manual adjustments with the UID import
        {"manualnormalatk", "manualelementalburstcontroller", 10},  // custom multipliers
        {"pagelabel", "statscale", 5},                       // page shell, tail
    };
    std::size_t next = 0;
    for (const Family& family : families) {
        SCOPED_TRACE(family.first);
        const std::size_t first = indexOf(fields, family.first);
        const std::size_t last = indexOf(fields, family.last);
        ASSERT_LT(first, fields.size());
        ASSERT_LT(last, fields.size());
        EXPECT_EQ(first, next) << "a family starts right after the one before it";
        EXPECT_EQ(last - first + 1, family.count);
        next = last + 1;
    }
    EXPECT_EQ(next, fields.size());

    // The fields of fixed places inside other families.
    EXPECT_EQ(indexOf(fields, "reactionbaseDMGbylevel"), indexOf(fields, "weaponatkpercentbylevel") + 1);
    EXPECT_EQ(indexOf(fields, "lvldef"), indexOf(fields, "reactionbaseDMGbylevel") + 1);
    EXPECT_EQ(indexOf(fields, "uid"), indexOf(fields, "manualCRpercentcontroller") + 1);
    EXPECT_EQ(indexOf(fields, "uidcontroller"), indexOf(fields, "uid") + 1);
    EXPECT_EQ(indexOf(fields, "manualCDpercentOn"), indexOf(fields, "uidcontroller") + 1);
    EXPECT_EQ(indexOf(fields, "faruzanbasicatkcontroller") + 1, indexOf(fields, "faruzanbasicatk"));
    EXPECT_EQ(indexOf(fields, "a5HBmain") + 1, indexOf(fields, "a5HBmaintable"));
}

TEST(PageStateFields, NamesAreUniqueAndTheSharedSwitchesExistOnce) {
    const MyHomePageState state;
    const auto fields = fieldList(state);
    std::set<std::string> seen;
    for (const auto& field : fields) EXPECT_TRUE(seen.insert(field.name).second) << field.name;

    // Fields that two groups of controls write: one field each, not one per group.
    for (const char* name : {"zhonglieOn", "hpbelow50On", "nahidaconstellation2On1", "nahidaconstellation2On2"}) {
        EXPECT_EQ(std::count_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == name; }), 1)
            << name;
        EXPECT_NE(findField<bool>(state, name), nullptr) << name;
    }
    // Names kept letter for letter.
    for (const char* name : {"cyrohit1dmgc", "addtionalexquisitethrowdmgnc", "lighyfallswordperstackdmgpercent",
                             "basicquikenpercent", "bennetbasicatk", "kujouc6On", "kujoebylevel",
                             "dragonspinenc", "dragonspineicec", "crescentpikeexp"})
        EXPECT_LT(indexOf(fields, name), fields.size()) << name;
    // Three weapon stems store their results without "dmg".
    for (const char* name : {"dragonspinedmgnc", "crescentpikedmgc", "dragonspineicedmgexp"})
        EXPECT_EQ(indexOf(fields, name), fields.size()) << name;
}

TEST(PageStateFields, KindsFollowTheNamingRules) {
    const MyHomePageState state;
    int controllers = 0;
    for (const auto& field : fieldList(state)) {
        const std::string& n = field.name;
        SCOPED_TRACE(n);
        const bool isSwitch = endsWith(n, "On") || endsWith(n, "On1") || endsWith(n, "On2") || endsWith(n, "2pc") ||
                              endsWith(n, "4pc") || endsWith(n, "4pcextra") ||
                              (n.find("passive") != std::string::npos);
        if (isSwitch) EXPECT_EQ(field.kind, Kind::Bool);
        if (endsWith(n, "stack") || endsWith(n, "count") || endsWith(n, "lv") || n == "yelanpartynum" ||
            n == "yunjinpartynum")
            EXPECT_EQ(field.kind, Kind::Int);
        if (endsWith(n, "bylevel") || endsWith(n, "table") || endsWith(n, "Maintable") || n == "yunjinbypartynum")
            EXPECT_EQ(field.kind, Kind::Table);
        if (endsWith(n, "controller")) {
            EXPECT_EQ(field.kind, Kind::Controller);
            ++controllers;
        }
        if (endsWith(n, "dmgnc") || endsWith(n, "dmgc") || endsWith(n, "dmgexp") || endsWith(n, "dmgpercent"))
            EXPECT_EQ(field.kind, Kind::Double);
    }
    EXPECT_EQ(controllers, 23);  // 22 of the input fields and the UID field
}

TEST(PageStateFields, EveryTalentFieldStartsAtZero) {
    const MyHomePageState state;
    const auto fields = fieldList(state);
    const std::size_t first = indexOf(fields, "hit1dmgpercent");
    const std::size_t last = indexOf(fields, "blackwingdmgc");
    std::size_t i = 0;
    int ints = 0;
    forEachField(state, [&](std::string_view name, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if (i >= first && i <= last) {
            if constexpr (std::is_same_v<T, double>) {
                EXPECT_EQ(field, 0.0) << name;
            } else if constexpr (std::is_same_v<T, int>) {
                EXPECT_EQ(name, "icetideresdecreasepercent");
                EXPECT_EQ(field, 0);
                ++ints;
            } else {
                ADD_FAILURE() << name << " is neither double nor int";
            }
        }
        ++i;
    });
    EXPECT_EQ(ints, 1);
}

TEST(PageStateInitialValues, SampledScalarsAcrossTheRecord) {
    const MyHomePageState s;
    struct IntCase { const char* name; int value; };
    const IntCase ints[] = {
        {"level", 80}, {"cons", 0}, {"normalatklv", 8}, {"eskilllv", 8}, {"eburstlv", 8}, {"weaponlv", 80},
        {"weaponref", 1}, {"levelatk", 0}, {"lvlhp", 0}, {"basicatk", 0}, {"allEM", 0},
        {"fstar", 5}, {"flv", 20}, {"pstar", 5}, {"plv", 20}, {"sstar", 5}, {"slv", 20}, {"gstar", 5},
        {"glv", 20}, {"cstar", 5}, {"clv", 20}, {"artifact3mainstatcat", 2}, {"artifact4mainstatcat", 8},
        {"artifact5mainstatcat", 6}, {"stat3EM", 0}, {"stat5count", 0}, {"a1hp", 0}, {"a5EMmain", 0},
        {"enemylv", 80}, {"enemytype", 1}, {"enemydefinput", 0}, {"enemydefdebuff", 0},
        {"enemyPhysicalresv", 10}, {"enemyDendroresv", 10}, {"enemyGeoresv", 10},
        {"icetideresdecreasepercent", 0},
        {"eulagrimheartstack", 1}, {"xiaoconquerorpercent", 25}, {"zhongliresonantwavesstack", 1},
        {"yaesesshousakuralv", 1}, {"ayatonamisenstack", 4}, {"yelanpartynum", 1}, {"yelanc4stack", 1},
        {"cynoc2stack", 1}, {"nahidaseedscount", 1}, {"teamMaxEM", 0}, {"keqingc6stack", 1},
        {"wandererc2stack", 0}, {"witchstack", 0}, {"palestack", 2}, {"huskstack", 4}, {"vermillionstack", 4},
        {"glideddreamstack", 1}, {"flowerstack", 4}, {"amosstack", 1}, {"thunderingpulsestack", 2},
        {"atfdstack", 1}, {"mistsplitterreforgedstack", 3}, {"tulaytullahstack", 10}, {"haranstack", 2},
        {"blackclifflongswordstack", 1}, {"widsithbuff", 1}, {"khajstack", 3}, {"scarletsandstack", 3},
        {"ironstingstack", 2}, {"serpentstack", 5}, {"kagurastack", 3}, {"primordialjadewingedspearstack", 1},
        {"memoryofduststack", 5}, {"vortexstack", 5}, {"polarstarstack", 4}, {"lostprayerstack", 4},
        {"whiteblindstack", 4}, {"bennetbasicatk", 500}, {"kujobasicatk", 869}, {"bennetqlv", 8},
        {"kujoelv", 8}, {"kazuhaem", 800}, {"raidenelv", 9}, {"gorouelv", 8}, {"shenheatk", 2700},
        {"shenheelv", 8}, {"shenheqlv", 8}, {"yunjinqlv", 8}, {"yunjindef", 2000}, {"yunjinpartynum", 3},
        {"monaqlv", 8}, {"faruzanqlv", 8}, {"faruzanbasicatk", 761}, {"elegyfortheendref", 1},
        {"freedomswornref", 1}, {"manualatk", 0}, {"manualresdebuff", 0}, {"dmgscale", 10}, {"statscale", 10},
    };
    for (const auto& c : ints) {
        const int* field = findField<int>(s, c.name);
        ASSERT_NE(field, nullptr) << c.name << " is not an int field";
        EXPECT_EQ(*field, c.value) << c.name;
    }

    struct DoubleCase { const char* name; double value; };
    const DoubleCase doubles[] = {
        {"levelatkpercent", 0.0}, {"baseCR", 5.0}, {"baseCD", 50.0}, {"allCR", 0.0}, {"allCD", 0.0},
        {"allatk", 0.0}, {"allHP", 0.0}, {"alldef", 0.0}, {"allER", 0.0}, {"baseER", 0.0},
        {"weaponatkpercent", 0.0}, {"bonusDendroDMGpercent", 0.0}, {"incomingbonushealing", 0.0},
        {"stat1atkpercent", 0.0}, {"stat4CDpercent", 0.0}, {"a3percentERMain", 0.0}, {"a5HBmain", 0.0},
        {"enemyPhysicalres", 10.0}, {"enemyCryores", 10.0}, {"enemyGeores", 10.0},
        {"hutaohit1dmgexp", 0.0}, {"kyougenfiveceremonialplaysdmgpercent", 0.0},
        {"basicquikenpercent", 0.0}, {"oceanbubbleDMG", 0.0}, {"yelanadaptDMGpercent", 1.0},
        {"manualnormalatk", 100.0}, {"manualchargedatk", 200.0}, {"manualplungeatk", 200.0},
        {"manualelementalskill", 300.0}, {"manualelementalburst", 500.0},
    };
    for (const auto& c : doubles) {
        const double* field = findField<double>(s, c.name);
        ASSERT_NE(field, nullptr) << c.name << " is not a double field";
        EXPECT_EQ(*field, c.value) << c.name;
    }

    struct BoolCase { const char* name; bool value; };
    const BoolCase bools[] = {
        {"manualset", false}, {"updateavailable", false}, {"spoilermode", false},
        {"stat1atkpercentOn", false}, {"stat5defOn", false}, {"aggravateOn", false}, {"spreadOn", false},
        {"ganyuc1On", false}, {"hutaoparamitaOn", false}, {"ayakac6On", false},
        {"xianglingchiliOn", true}, {"xianglingc6On", true}, {"xingqiutalentOn", true}, {"xingqiuc4On", true},
        {"niloucourtOn", true}, {"niloudreamydanceOn", true}, {"cynosacredriteOn", true},
        {"cynoauthorityOn", true}, {"nahidaillusoryheartOn", true}, {"nahidaEMashighestOn", true},
        {"nahidaconstellation2On1", false}, {"nahidaconstellation2On2", false}, {"keqinginfusionOn", true},
        {"keqingaristocraticOn", true}, {"keqingc1On", false}, {"fischlc1On", true}, {"fischlc6On", true},
        {"wanderergalesOn", true}, {"wandererc6On", false}, {"tighnaric4On1", false},
        {"blizzard2pc", true}, {"blizzard4pc", true}, {"blizzard4pcextra", true}, {"troupe2pc", false},
        {"thundersoother4pc", false}, {"deepwood2pc", false}, {"deepwood4On", false}, {"flower4pc", false},
        {"memoryofdustshieldOn", true}, {"vortexshieldOn", true}, {"hamayumienergyOn", true},
        {"hpbelow50On", false}, {"vsetOn", false}, {"zhonglieOn", false}, {"dendro2p2On", false},
        {"kujouc6On", false}, {"freedomswornbuffOn", false}, {"manualatkOn", false},
        {"manualresdebuffOn", false},
    };
    for (const auto& c : bools) {
        const bool* field = findField<bool>(s, c.name);
        ASSERT_NE(field, nullptr) << c.name << " is not a bool field";
        EXPECT_EQ(*field, c.value) << c.name;
    }

    struct TextCase { const char* name; const char* value; };
    const TextCase texts[] = {{"character", "ganyu"}, {"lastcharacter", ""}, {"weapon", "amos"},
                              {"artifactAselect", "blizzard"}, {"artifactBselect", "blizzard"},
                              {"uid", ""}, {"pagelabel", ""}};
    for (const auto& c : texts) {
        const std::string* field = findField<std::string>(s, c.name);
        ASSERT_NE(field, nullptr) << c.name << " is not a text field";
        EXPECT_EQ(*field, c.value) << c.name;
    }

    EXPECT_FALSE(s.linksubscription.has_value());
    EXPECT_FALSE(s.showcasedata.has_value());
    ASSERT_EQ(s.showcasecharacters.size(), 8u);
    for (const auto& entry : s.showcasecharacters) EXPECT_FALSE(entry.has_value());
}

TEST(PageStateInitialValues, NoSubStatIsSwitchedOn) {
    const MyHomePageState s;
    forEachField(s, [&](std::string_view name, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, bool>) {
            if (name.rfind("stat", 0) == 0) EXPECT_FALSE(field) << name;
        }
    });
}

// Equipping "amos" turns its own two switches on and every other weapon's passive switch
// off; the record starts as if it had been equipped.
TEST(PageStateInitialValues, WeaponSwitchesAreThoseOfAmos) {
    const MyHomePageState s;
    for (const WeaponPassiveSwitch& sw : weaponpassiveswitches) {
        EXPECT_EQ(s.*sw.member, sw.weapon == "amos") << sw.field;
        EXPECT_EQ(findField<bool>(s, sw.field), &(s.*sw.member)) << sw.field;
    }
    EXPECT_FALSE(s.hunterpassive1);
    EXPECT_FALSE(s.khajpassive1);
    EXPECT_FALSE(s.brokenpinespassive1);
    EXPECT_TRUE(s.amospassive1);
    EXPECT_TRUE(s.amospassive2);
}

TEST(PageStateInitialValues, TextControllersHoldTheirFieldsValue) {
    const MyHomePageState s;
    struct Case { const char* name; const char* text; };
    const Case cases[] = {
        {"bennetbasicatkcontroller", "500"}, {"kujobasicatkcontroller", "869"}, {"kazuhaemcontroller", "800"},
        {"shenheatkcontroller", "2700"}, {"yunjindefcontroller", "2000"}, {"faruzanbasicatkcontroller", "761"},
        {"manualatkcontroller", "0"}, {"manualbasicatkcontroller", "0"}, {"manualatkpercentcontroller", "0"},
        {"manualhppercentcontroller", "0"}, {"manualdefpercentcontroller", "0"},
        {"manualERpercentcontroller", "0"}, {"manualCRpercentcontroller", "0"},
        {"manualCDpercentcontroller", "0"}, {"manualEMcontroller", "0"}, {"manualDMGpercentcontroller", "0"},
        {"manualresdebuffcontroller", "0"}, {"manualnormalatkcontroller", "100"},
        {"manualchargedatkcontroller", "200"}, {"manualplungeatkcontroller", "200"},
        {"manualelementalskillcontroller", "300"}, {"manualelementalburstcontroller", "500"},
        {"uidcontroller", ""},
    };
    for (const auto& c : cases) {
        const TextController* controller = findField<TextController>(s, c.name);
        ASSERT_NE(controller, nullptr) << c.name;
        EXPECT_EQ(controller->text, c.text) << c.name;
    }

    // Every controller shows its field's initial value as a whole number.
    forEachField(s, [&](std::string_view name, const auto& controller) {
        using T = std::remove_cvref_t<decltype(controller)>;
        if constexpr (std::is_same_v<T, TextController>) {
            const std::string fieldName(name.substr(0, name.size() - std::string_view("controller").size()));
            if (const int* i = findField<int>(s, fieldName)) {
                EXPECT_EQ(controller.text, std::to_string(*i)) << name;
            } else if (const double* d = findField<double>(s, fieldName)) {
                EXPECT_EQ(controller.text, std::to_string(static_cast<int>(*d))) << name;
            } else {
                const std::string* text = findField<std::string>(s, fieldName);
                ASSERT_NE(text, nullptr) << name << " has no field";
                EXPECT_EQ(controller.text, *text);
            }
        }
    });
}

TEST(PageStateTables, WeaponTablesHoldAmosAndTheOthersAreEmpty) {
    const MyHomePageState s;
    ASSERT_EQ(s.weaponatkbylevel.size(), 19u);
    ASSERT_EQ(s.weaponatkpercentbylevel.size(), 19u);
    std::vector<int> keys;
    for (const auto& [key, value] : s.weaponatkbylevel) keys.push_back(key);
    EXPECT_EQ(keys, std::vector<int>(weaponlevels.begin(), weaponlevels.end()));

    struct Case { int level; int atk; double percent; };
    const Case cases[] = {{1, 46, 10.8}, {5, 62, 12.5}, {25, 173, 21.3}, {45, 287, 30.0},
                          {80, 532, 45.3}, {90, 608, 49.6}};
    for (const auto& c : cases) {
        EXPECT_EQ(s.weaponatkbylevel.at(c.level), c.atk) << c.level;
        EXPECT_EQ(s.weaponatkpercentbylevel.at(c.level), c.percent) << c.level;
    }

    for (const DoubleTable* table :
         {&s.weapondefpercentbylevel, &s.weaponERpercentbylevel, &s.weaponPhysicalDMGpercentbylevel,
          &s.weaponPyroDMGpercentbylevel, &s.weaponHydroDMGpercentbylevel, &s.weaponCryoDMGpercentbylevel,
          &s.weaponElectroDMGpercentbylevel, &s.weaponAnemoDMGpercentbylevel, &s.weaponGeoDMGpercentbylevel,
          &s.weaponDendroDMGpercentbylevel, &s.weaponHPpercentbylevel, &s.weaponCRbylevel, &s.weaponCDbylevel,
          &s.levelPhysicalDMGpercentbylevel, &s.levelPyroDMGpercentbylevel, &s.levelCryoDMGpercentbylevel,
          &s.levelElectroDMGpercentbylevel, &s.levelAnemoDMGpercentbylevel})
        EXPECT_TRUE(table->empty());
    EXPECT_TRUE(s.weaponEMbylevel.empty());
}

TEST(PageStateTables, ReactionBaseDamageByLevel) {
    const MyHomePageState s;
    ASSERT_EQ(s.reactionbaseDMGbylevel.size(), 90u);
    EXPECT_EQ(s.reactionbaseDMGbylevel.begin()->first, 1);
    EXPECT_EQ(s.reactionbaseDMGbylevel.rbegin()->first, 90);
    struct Case { int level; double value; };
    const Case cases[] = {{1, 8.0}, {2, 9.0}, {3, 9.0}, {10, 17.0}, {20, 40.0}, {30, 68.0}, {40, 104.0},
                          {45, 128.0}, {50, 162.0}, {55, 199.0}, {60, 246.0}, {70, 383.0}, {74, 439.0},
                          {80, 538.0}, {85, 627.0}, {90, 723.0}};
    for (const auto& c : cases) EXPECT_EQ(s.reactionbaseDMGbylevel.at(c.level), c.value) << c.level;
    // The table only grows with the level.
    double previous = 0.0;
    for (const auto& [level, value] : s.reactionbaseDMGbylevel) {
        EXPECT_GE(value, previous) << level;
        EXPECT_EQ(value, std::floor(value)) << level;
        previous = value;
    }
}

TEST(PageStateTables, ArtifactMainStatTables) {
    const MyHomePageState s;
    struct Case { const char* table; int star; int level; double value; };
    const Case cases[] = {
        {"a1hptable", 5, 20, 4780}, {"a1hptable", 4, 20, 3571}, {"a1hptable", 4, 16, 3571},
        {"a1hptable", 4, 1, 828}, {"a2atktable", 5, 20, 311}, {"a2atktable", 4, 8, 137},
        {"a3HPpercentMaintable", 5, 20, 46.6}, {"a3atkpercentMaintable", 5, 1, 9.0},
        {"a4elementDMGpercentMaintable", 4, 12, 27.7}, {"a5atkpercentMaintable", 5, 16, 38.7},
        {"a3defpercentMaintable", 5, 20, 58.3}, {"a4PhysicalDMGpercentMaintable", 5, 20, 58.3},
        {"a5defpercentMaintable", 4, 4, 16.8}, {"a3ERpercentMaintable", 5, 20, 51.8},
        {"a3ERpercentMaintable", 5, 16, 43.0}, {"a3ERpercentMaintable", 4, 1, 9.0},
        {"a3EMmaintable", 5, 20, 187}, {"a4EMmaintable", 4, 20, 139}, {"a5EMmaintable", 5, 8, 91},
        {"a5CRmaintable", 5, 1, 6.0}, {"a5CRmaintable", 4, 4, 9.0}, {"a5CRmaintable", 5, 20, 31.1},
        {"a5CDmaintable", 5, 20, 62.2}, {"a5CDmaintable", 5, 12, 41.0}, {"a5CDmaintable", 5, 1, 12.0},
        {"a5HBmaintable", 5, 20, 35.9}, {"a5HBmaintable", 4, 12, 21.3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.star) + "/" + std::to_string(c.level));
        double value = -1.0;
        if (const IntStarTable* t = findField<IntStarTable>(s, c.table)) {
            EXPECT_TRUE(lookupInto(*t, c.star, c.level, value));
        } else {
            const DoubleStarTable* d = findField<DoubleStarTable>(s, c.table);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(lookupInto(*d, c.star, c.level, value));
        }
        EXPECT_EQ(value, c.value);
    }

    // Twenty tables, each star 4 and 5 over the six artifact levels; a 4-star piece stops at 16.
    int tables = 0;
    forEachField(s, [&](std::string_view name, const auto& table) {
        using T = std::remove_cvref_t<decltype(table)>;
        if constexpr (std::is_same_v<T, IntStarTable> || std::is_same_v<T, DoubleStarTable>) {
            ++tables;
            ASSERT_EQ(table.size(), 2u) << name;
            for (int star : {4, 5}) {
                std::vector<int> levels;
                for (const auto& [level, value] : table.at(star)) levels.push_back(level);
                EXPECT_EQ(levels, (std::vector<int>{1, 4, 8, 12, 16, 20})) << name;
            }
            EXPECT_EQ(table.at(4).at(20), table.at(4).at(16)) << name;
            EXPECT_GT(table.at(5).at(20), table.at(5).at(16)) << name;
        }
    });
    EXPECT_EQ(tables, 20);
}

TEST(PageStateTables, TablesWithTheSameValuesAreSeparate) {
    MyHomePageState s;
    s.a3atkpercentMaintable[5][20] = 1.0;
    EXPECT_EQ(s.a4atkpercentMaintable.at(5).at(20), 46.6);
    EXPECT_EQ(s.a5HPpercentMaintable.at(5).at(20), 46.6);
    const MyHomePageState fresh;
    EXPECT_EQ(fresh.a3atkpercentMaintable.at(5).at(20), 46.6);
}

TEST(PageStateTables, TeamBuffTables) {
    const MyHomePageState s;
    struct Case { const char* table; int key; double value; };
    const Case cases[] = {
        {"raidenebylevel", 1, 0.22}, {"raidenebylevel", 8, 0.29}, {"raidenebylevel", 9, 0.3},
        {"raidenebylevel", 15, 0.3}, {"bennetqbylevel", 1, 56}, {"bennetqbylevel", 8, 89.6},
        {"bennetqbylevel", 15, 133}, {"kujoebylevel", 8, 68.74}, {"kujoebylevel", 15, 102.03},
        {"gorouebylevel", 1, 206}, {"gorouebylevel", 8, 330}, {"gorouebylevel", 15, 490},
        {"shenheebylevel", 8, 73.05}, {"shenheebylevel", 15, 108.43}, {"shenheqbylevel", 1, 6},
        {"shenheqbylevel", 9, 14}, {"yunjinqbylevel", 8, 51.46}, {"yunjinqbylevel", 11, 61.1},
        {"monaqbylevel", 1, 42}, {"monaqbylevel", 9, 58}, {"faruzanqbylevel", 8, 28.8},
        {"faruzanqbylevel", 15, 42.8}, {"yunjinbypartynum", 1, 2.5}, {"yunjinbypartynum", 3, 7.5},
        {"yunjinbypartynum", 4, 11.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.key));
        double value = -1.0;
        if (const IntTable* t = findField<IntTable>(s, c.table)) {
            EXPECT_TRUE(lookupInto(*t, c.key, value));
        } else {
            const DoubleTable* d = findField<DoubleTable>(s, c.table);
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(lookupInto(*d, c.key, value));
        }
        EXPECT_EQ(value, c.value);
    }
    for (int level = 10; level <= 15; ++level) {
        EXPECT_EQ(s.shenheqbylevel.at(level), 15) << level;
        EXPECT_EQ(s.monaqbylevel.at(level), 60) << level;
    }
    for (const IntTable* table : {&s.gorouebylevel, &s.shenheqbylevel, &s.monaqbylevel}) {
        ASSERT_EQ(table->size(), 15u);
        EXPECT_EQ(table->begin()->first, 1);
    }
    for (const DoubleTable* table : {&s.raidenebylevel, &s.bennetqbylevel, &s.kujoebylevel, &s.shenheebylevel,
                                     &s.yunjinqbylevel, &s.faruzanqbylevel}) {
        ASSERT_EQ(table->size(), 15u);
        EXPECT_EQ(table->begin()->first, 1);
    }
    EXPECT_EQ(s.yunjinbypartynum.size(), 4u);
}

TEST(PageStateTables, MissingKeysFindNothingAndKeepThePreviousValue) {
    const MyHomePageState s;
    struct Miss { const char* what; bool found; };
    double d = 123.5;
    int i = 77;
    const Miss misses[] = {
        {"weaponatkbylevel at 81", lookupInto(s.weaponatkbylevel, 81, i)},
        {"weaponatkbylevel at 0", lookupInto(s.weaponatkbylevel, 0, i)},
        {"weaponatkpercentbylevel at 81", lookupInto(s.weaponatkpercentbylevel, 81, d)},
        {"weaponCRbylevel at 80", lookupInto(s.weaponCRbylevel, 80, d)},
        {"levelCryoDMGpercentbylevel at 80", lookupInto(s.levelCryoDMGpercentbylevel, 80, d)},
        {"levelPyroDMGpercentbylevel at 90", lookupInto(s.levelPyroDMGpercentbylevel, 90, d)},
        {"reactionbaseDMGbylevel at 0", lookupInto(s.reactionbaseDMGbylevel, 0, d)},
        {"reactionbaseDMGbylevel at 91", lookupInto(s.reactionbaseDMGbylevel, 91, d)},
        {"a1hptable 5/0", lookupInto(s.a1hptable, 5, 0, i)},
        {"a1hptable 5/10", lookupInto(s.a1hptable, 5, 10, i)},
        {"a5CRmaintable 3/20", lookupInto(s.a5CRmaintable, 3, 20, d)},
        {"a5CRmaintable 5/21", lookupInto(s.a5CRmaintable, 5, 21, d)},
        {"yunjinbypartynum at 0", lookupInto(s.yunjinbypartynum, 0, d)},
        {"yunjinbypartynum at 5", lookupInto(s.yunjinbypartynum, 5, d)},
        {"bennetqbylevel at 16", lookupInto(s.bennetqbylevel, 16, d)},
        {"gorouebylevel at 0", lookupInto(s.gorouebylevel, 0, i)},
    };
    for (const auto& m : misses) EXPECT_FALSE(m.found) << m.what;
    EXPECT_EQ(d, 123.5);
    EXPECT_EQ(i, 77);

    // A hit converts to the reader's type: an int table into a double field.
    EXPECT_TRUE(lookupInto(s.weaponatkbylevel, 80, d));
    EXPECT_EQ(d, 532.0);
    EXPECT_TRUE(lookupInto(s.a5EMmaintable, 4, 1, d));
    EXPECT_EQ(d, 32.0);
}

TEST(PageStateAccess, FindFieldChecksNameAndTypeAndWritesThrough) {
    MyHomePageState s;
    EXPECT_EQ(findField<int>(s, "nosuchfield"), nullptr);
    EXPECT_EQ(findField<double>(s, "level"), nullptr);  // level is an int
    EXPECT_EQ(findField<int>(s, "Level"), nullptr);     // names are exact
    int* level = findField<int>(s, "level");
    ASSERT_NE(level, nullptr);
    *level = 90;
    EXPECT_EQ(s.level, 90);
    std::string* weapon = findField<std::string>(s, "weapon");
    ASSERT_NE(weapon, nullptr);
    *weapon = "homa";
    EXPECT_EQ(s.weapon, "homa");
    EXPECT_EQ(findField<bool>(s, "stat5defOn"), &s.stat5defOn);
    EXPECT_EQ(findField<TextController>(s, "uidcontroller"), &s.uidcontroller);
}

}  // namespace
}  // namespace korvath
