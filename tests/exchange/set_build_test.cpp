// The build record's reader: a record read back gives every field exactly, a refused text
// changes nothing and names its key, and what the reader accepts beyond the writer's own form.
#include "exchange/set_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../equipment/changed_fields.h"
#include "calculator/handler_tables.h"
#include "calculator/handlers.h"
#include "calculator/page_state.h"
#include "data/build_record_members.h"
#include "data/character_table.h"
#include "equipment/artifact_stat_control.h"
#include "equipment/sub_stats.h"
#include "equipment/weapon_stat_control.h"
#include "exchange/build_text.h"
#include "screen/build_pass.h"

using namespace korvath;
using korvath::testing_support::changedFields;
using Json = nlohmann::ordered_json;
using S = MyHomePageState;

namespace {

// A state in which every member of the record differs from its initial value, with the weapon's
// tables, the set switches and the sub-stat counts made to follow, as the pickers would.
MyHomePageState scrambledState() {
    // The fill runs in the record's member order with n counting from 1. Int members get 1000 + n,
    // so member 141 "bennetbasicatk" gets 1141. Double members get n + 0.1 + 0.2, added left to
    // right in doubles.
    MyHomePageState s;
    int n = 0;
    for (const RecordMember& m : buildrecordmembers) {
        ++n;
        // The generic lambda is instantiated for each alternative of the variant, and if constexpr
        // keeps only the assignment that fits the field's type. String members match none of the
        // three and keep their defaults until set below.
        std::visit(
            [&](auto S::*field) {
                using T = std::remove_reference_t<decltype(s.*field)>;
                if constexpr (std::is_same_v<T, bool>) s.*field = true;
                if constexpr (std::is_same_v<T, int>) s.*field = 1000 + n;
                if constexpr (std::is_same_v<T, double>) s.*field = n + 0.1 + 0.2;
            },
            m.field);
    }
    // Values from the fill would be refused by the reader's name and range checks. So every member
    // with a known name or table is set here by hand, to a value that passes and differs from the
    // default.
    s.character = "hutao";
    s.level = 90;
    s.normalatklv = 11;
    s.eskilllv = 1;
    s.eburstlv = 15;
    s.cons = 6;
    s.weapon = "skywardharp";  // a bow on a polearm user: taken as it is
    s.weaponlv = 85;
    s.weaponref = 5;
    s.artifactAselect = "troupe";
    s.artifactBselect = "gladiator";
    s.fstar = 4;
    s.flv = 16;
    s.pstar = 4;
    s.plv = 1;
    s.sstar = 4;
    s.slv = 4;
    s.gstar = 4;
    s.glv = 8;
    s.cstar = 4;
    s.clv = 12;
    s.artifact3mainstatcat = 5;
    s.artifact4mainstatcat = 12;
    s.artifact5mainstatcat = 7;
    s.enemylv = 100;
    s.enemytype = 138;
    s.manualresdebuff = -20;
    // These doubles overwrite the fill to exercise the exponent and small-decimal forms the writer
    // must keep on the way back.
    s.stat2atkpercent = 1.5e-7;
    s.stat2hppercent = 1e21;
    s.stat3CRpercent = 0.000001;
    s.manualnormalatk = 100.0;
    // Each of these talent-level ints is set to 13, one value that the reader accepts for all of
    // them.
    for (int S::*lv : {&S::bennetqlv, &S::kujoelv, &S::raidenelv, &S::gorouelv, &S::shenheelv, &S::shenheqlv,
                       &S::yunjinqlv, &S::monaqlv, &S::faruzanqlv})
        s.*lv = 13;
    s.yunjinpartynum = 4;
    s.elegyfortheendref = 5;
    s.freedomswornref = 2;
    // These run last so they see the final weapon, sets and switches. Run earlier, the assignments
    // above would leave the dependent fields out of step with the record.
    weaponstatcontrol(s, s.weapon);
    artifactstatcontrol(s, "", "");
    for (int slot = 1; slot <= 5; ++slot) syncSubStatCount(s, slot);
    return s;
}

// The input-box fields that an import fills from the typed values. A round trip is expected to
// change exactly these fields plus manualset.
const char* const kTypedValues[] = {
    "bennetbasicatkcontroller", "kujobasicatkcontroller", "kazuhaemcontroller", "shenheatkcontroller",
    "yunjindefcontroller", "faruzanbasicatkcontroller", "manualatkcontroller", "manualbasicatkcontroller",
    "manualatkpercentcontroller", "manualhppercentcontroller", "manualdefpercentcontroller",
    "manualERpercentcontroller", "manualCRpercentcontroller", "manualCDpercentcontroller", "manualEMcontroller",
    "manualDMGpercentcontroller", "manualresdebuffcontroller", "manualnormalatkcontroller",
    "manualchargedatkcontroller", "manualplungeatkcontroller", "manualelementalskillcontroller",
    "manualelementalburstcontroller"};

// The found field is dereferenced directly, so the name must be one that findField resolves.
std::string controllerText(const S& s, const char* name) { return findField<TextController>(s, name)->text; }

// With ordered_json, a replaced key keeps its place and a new key goes last. dump writes with no
// blanks.
std::string withMember(const std::string& text, const char* key, const Json& value) {
    Json record = Json::parse(text);
    record[key] = value;
    return record.dump();
}

// Erasing a key that is absent leaves the record as it was.
std::string withoutMember(const std::string& text, const char* key) {
    Json record = Json::parse(text);
    record.erase(key);
    return record.dump();
}

}  // namespace

TEST(SetBuild, ARecordReadBackGivesEveryFieldExactly) {
    // The scrambled state makes every member differ from a fresh target, so any member the reader
    // skipped would show up in the byte comparison below.
    const S source = scrambledState();
    const std::string text = buildText(source);

    S target;
    const SetBuildResult result = setbuild(target, text);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(*result.theme, 4);  // Hu Tao's theme
    EXPECT_EQ(buildText(target), text);  // byte for byte: key order and int / double kinds kept

    // Besides the record's fields, only the import's own marks differ: `manualset` and the input
    // boxes, which the import fills with the typed values.
    std::vector<std::string> expected = {"manualset"};
    for (const char* c : kTypedValues) expected.emplace_back(c);
    // Both lists are sorted before the comparison, so the order in which changedFields reports
    // makes no difference.
    std::vector<std::string> changed = changedFields(source, target);
    std::sort(expected.begin(), expected.end());
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, expected);
    EXPECT_TRUE(target.manualset);
    // The box text is the int's plain decimal form: 1141 is 1000 + 141, bennetbasicatk being
    // member 141.
    EXPECT_EQ(controllerText(target, "bennetbasicatkcontroller"), "1141");
    EXPECT_EQ(controllerText(target, "manualresdebuffcontroller"), "-20");
    EXPECT_EQ(controllerText(target, "manualnormalatkcontroller"), "100.0");
    // Member 206 gives 206 + 0.1 + 0.2, whose shortest exact form is 206.29999999999998. The box
    // shows the double's own digits, not a rounded value.
    EXPECT_EQ(controllerText(target, "manualchargedatkcontroller"), "206.29999999999998");
    // The import logs three values in this order: the level, the first set and bennetbasicatk.
    EXPECT_EQ(result.consoleLines, (std::vector<std::string>{"90", "troupe", "1141"}));

    // The redraw that follows keeps the imported weapon on the imported character.
    runBuildPass(target, *result.theme);
    EXPECT_EQ(target.character, "hutao");
    EXPECT_EQ(target.weapon, "skywardharp");
}

// Each case starts from a scrambled state and keeps a copy, so that a single field written before
// the refusal shows up as a change.
TEST(SetBuild, ARefusedTextChangesNothingAndNamesWhatIsWrong) {
    const std::string good = buildText(S());
    struct Case {
        std::string text;
        std::string message;  // a part of the failure message
    };
    // The messages are matched as parts of the whole error. "8e1" decodes to the double 80.0
    // although it holds no point, and the message names the kind that was decoded, not the digits
    // that were typed.
    const Case cases[] = {
        {"{\"character\":", "the text is cut short: it ends at line 1, column 14"},
        {"", "the text is empty"},
        {"[1,2]", "the text is not a build: it is a list, not a record in braces { }"},
        {"42", "it is a single number, not a record"},
        {withoutMember(good, "stat3CRpercent"), "\"stat3CRpercent\" is missing from the build"},
        {withoutMember(good, "character"), "\"character\" is missing from the build"},
        {withMember(good, "level", nullptr), "the build's \"level\" is empty (null)"},
        {withMember(good, "level", 80.0), "\"level\" should be a whole number (no decimal point), not 80.0"},
        {withMember(good, "weaponlv", Json::parse("8e1")), "\"weaponlv\" should be a whole number (no decimal point), not 80.0"},
        {withMember(good, "stat1atkOn", "true"), "\"stat1atkOn\" should be true or false, not \"true\""},
        {withMember(good, "pyro2On", 1), "\"pyro2On\" should be true or false, not 1"},
        {withMember(good, "weapon", 7), "\"weapon\" should be a text in quotes, not 7"},
        {withMember(good, "stat2CDpercent", "5.8"), "\"stat2CDpercent\" should be a number, not \"5.8\""},
        {withMember(good, "manualnormalatk", "100"), "\"manualnormalatk\" should be a number, not \"100\""},
        {withMember(good, "enemylv", "90"), "\"enemylv\" should be a whole number (no decimal point), not \"90\""},
        {withMember(good, "stat1hp", 3000000000LL), "\"stat1hp\" is 3000000000, which is out of range"},
        {withMember(good, "character", "nobody"), "\"character\" is \"nobody\", which is not a known character"},
        {withMember(good, "weapon", "excalibur"), "\"weapon\" is \"excalibur\", which is not a known weapon"},
        {withMember(good, "artifactBselect", "Blizzard"), "\"artifactBselect\" is \"Blizzard\", which is not a known artifact set"},
        {withMember(good, "level", 85), "\"level\" is 85, which is not a character level"},
        {withMember(good, "eburstlv", 16), "\"eburstlv\" is 16, which is not a talent level"},
        {withMember(good, "Constellation", 7), "\"Constellation\" is 7, which is not a constellation"},
        {withMember(good, "weaponlv", 83), "\"weaponlv\" is 83, which is not a weapon level"},
        {withMember(good, "weaponref", 0), "\"weaponref\" is 0, which is not a refinement"},
        {withMember(good, "fstar", 3), "\"fstar\" is 3, which is not an artifact star"},
        {withMember(good, "clv", 5), "\"clv\" is 5, which is not an artifact level"},
        {withMember(good, "artifact3mainstatcat", 6), "\"artifact3mainstatcat\" is 6, which is not a main stat of the sands"},
        {withMember(good, "artifact4mainstatcat", 13), "\"artifact4mainstatcat\" is 13, which is not a main stat of the goblet"},
        {withMember(good, "artifact5mainstatcat", 0), "\"artifact5mainstatcat\" is 0, which is not a main stat of the circlet"},
        {withMember(good, "enemylv", 101), "\"enemylv\" is 101, which is not an enemy level"},
        {withMember(good, "enemytype", 139), "\"enemytype\" is 139, which is not an enemy type"},
        {withMember(good, "bennetqlv", 0), "\"bennetqlv\" is 0, which is not a talent level"},
        {withMember(good, "yunjinpartynum", 5), "\"yunjinpartynum\" is 5, which is not a number of elemental types"},
        {withMember(good, "elegyfortheendref", 6), "\"elegyfortheendref\" is 6, which is not a refinement"},
    };
    for (const Case& c : cases) {
        S state = scrambledState();
        const S before = state;
        const SetBuildResult result = setbuild(state, c.text);
        EXPECT_FALSE(result.ok()) << c.message;
        EXPECT_NE(result.error.find(c.message), std::string::npos) << "got: " << result.error;
        // An empty change list means the reader checks every member before it writes any field.
        EXPECT_TRUE(changedFields(before, state).empty()) << c.message;
        // A refused import logs nothing, not even the values it read before the refusal.
        EXPECT_TRUE(result.consoleLines.empty());
    }
}

TEST(SetBuild, TextsShownInAMessageAreEscapedAndCut) {
    S state;
    // The quoted name is 63 characters, a newline among them. The message shows the newline as \n
    // and keeps the first 40 characters, "a", the newline, "b" and 37 x's, then adds "...".
    const std::string text = withMember(buildText(state), "character", "a\nb" + std::string(60, 'x'));
    const BuildReadResult result = readBuildText(text);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error,
              "the build's \"character\" is \"a\\nb" + std::string(37, 'x') + "...\", which is not a known character");

    // A text that does not decode is placed, not quoted.
    const BuildReadResult broken = readBuildText("{\"character\":\"" + std::string(5000, 'y'));
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error, "the text is cut short: it ends at line 1, column 5015 before the build is complete");
}

TEST(SetBuild, DoublesTakeIntegersAndTheKeysAfterThePiecesMayBeLeftOut) {
    S state;
    // These fields are given values off their defaults, so that keys left out of the record can be
    // seen to keep what the state already had.
    state.enemylv = 95;
    state.pyro2On = true;
    state.bennetbasicatk = 650;
    state.bennetbasicatkcontroller.text = "650";
    state.manualnormalatk = 150.5;
    state.manualnormalatkcontroller.text = "150.5";
    Json record = Json::parse(buildText(S()));
    record["stat1atkpercent"] = 5;
    record["stat1hppercent"] = 5.8;
    // From "enemylv" on: left out, or null.
    bool optional = false;
    for (const auto& m : buildrecordmembers) {
        if (m.key == "enemylv") optional = true;
        if (!optional) continue;
        if (m.key == "bennetbasicatk" || m.key == "vsetOn") record[std::string(m.key)] = nullptr;
        else record.erase(std::string(m.key));
    }
    record["manualchargedatk"] = 250;  // a whole number without a point, as another writer may put it
    // An unknown member, whatever its kind, is passed over without a refusal.
    record["extra"] = Json::array({1, "two"});
    const S before = state;
    const SetBuildResult result = setbuild(state, record.dump());
    ASSERT_TRUE(result.ok()) << result.error;
    // An integer 5 is taken for a double member as 5.0.
    EXPECT_EQ(state.stat1atkpercent, 5.0);
    EXPECT_EQ(state.stat1hppercent, 5.8);
    EXPECT_EQ(state.enemylv, 95);
    EXPECT_TRUE(state.pyro2On);
    EXPECT_EQ(state.bennetbasicatk, 650);
    EXPECT_EQ(state.bennetbasicatkcontroller.text, "650");
    EXPECT_EQ(state.manualnormalatk, 150.5);
    EXPECT_EQ(state.manualnormalatkcontroller.text, "150.5");
    EXPECT_EQ(state.manualchargedatk, 250.0);
    // The box for a double is filled from the double's own form, so the integer 250 shows as
    // "250.0".
    EXPECT_EQ(state.manualchargedatkcontroller.text, "250.0");
    // bennetbasicatk was null, and its console line, the last of the three, says so.
    EXPECT_EQ(result.consoleLines.back(), "null");
    // Only the members that the record supplied, plus manualset and the one filled box, may differ
    // from before.
    for (const std::string& f : changedFields(before, state))
        EXPECT_TRUE(f == "manualset" || f == "stat1atkpercent" || f == "stat1hppercent" || f == "manualchargedatk" ||
                    f == "manualchargedatkcontroller")
            << f;
}

TEST(SetBuild, MembersAreFoundByKeyInAnyOrder) {
    const S source = scrambledState();
    const Json record = Json::parse(buildText(source));
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [key, value] : record.items()) members.emplace_back(key, value);
    // Reversing the members and inserting them into a new ordered_json puts the last key first.
    // The reader looks members up by key, and the writer then restores its own order, so the texts
    // match.
    std::reverse(members.begin(), members.end());
    Json reversed = Json::object();
    for (const auto& [key, value] : members) reversed[key] = value;
    S target;
    ASSERT_TRUE(setbuild(target, reversed.dump()).ok());
    EXPECT_EQ(buildText(target), buildText(source));
}

TEST(SetBuild, SlotCountsFollowTheImportedSwitches) {
    Json record = Json::parse(buildText(S()));
    // With all switches off by default, this leaves three on in slot 2 and five on in slot 5.
    for (const char* on : {"stat2atkpercentOn", "stat2CRpercentOn", "stat2hpOn", "stat5atkOn", "stat5hpOn",
                           "stat5defOn", "stat5EMOn", "stat5ERpercentOn"})
        record[on] = true;
    S state;
    state.stat1count = 3;  // out of step with its switches, as a sub-stat editor might have left it
    ASSERT_TRUE(setbuild(state, record.dump()).ok());
    // The counts are recomputed from the imported switches, so the stale 3 of slot 1 drops to 0.
    EXPECT_EQ(state.stat1count, 0);
    EXPECT_EQ(state.stat2count, 3);
    EXPECT_EQ(state.stat3count, 0);
    EXPECT_EQ(state.stat5count, 5);
}

TEST(SetBuild, TheSameSetInBothSlotsSwitchesOnBothBonuses) {
    Json record = Json::parse(buildText(S()));
    record["artifactAselect"] = "gladiator";
    record["artifactBselect"] = "gladiator";
    S state;
    ASSERT_TRUE(setbuild(state, record.dump()).ok());
    // With the same set named in both slots, both its 2-piece and 4-piece bonuses are on, and the
    // default set's bonuses are off.
    EXPECT_TRUE(state.gladiator2pc);
    EXPECT_TRUE(state.gladiator4pc);
    EXPECT_FALSE(state.blizzard2pc);
    EXPECT_FALSE(state.blizzard4pcextra);
}

// Whatever the controls can put into the state, the writer's record of it passes the reader:
// every default weapon, and every stop of every slider and list that writes a member.
TEST(SetBuild, RecordsOfWhatTheControlsWriteAlwaysPass) {
    for (const CharacterInfo& c : charactertable) {
        S state;
        // The build pass with each character's color gives that character's default weapon and
        // other defaults, which must then read back without error.
        runBuildPass(state, c.color);
        const BuildReadResult r = readBuildText(buildText(state));
        EXPECT_TRUE(r.ok()) << c.key << ": " << r.error;
    }
    int checked = 0;
    // Only sliders and lists that write an int member of the record are exercised. Others are
    // skipped and not counted.
    for (const HandlerRow* row : allHandlers()) {
        const auto* field = std::get_if<int S::*>(&row->field);
        if (field == nullptr || (row->kind != HandlerKind::Slider && row->kind != HandlerKind::List)) continue;
        const bool inRecord = std::any_of(buildrecordmembers.begin(), buildrecordmembers.end(), [&](const RecordMember& m) {
            const auto* f = std::get_if<int S::*>(&m.field);
            return f != nullptr && *f == *field;
        });
        if (!inRecord) continue;
        std::vector<HandlerArg> args;
        if (row->kind == HandlerKind::Slider) {
            const SliderRange r = row->range;
            // The slider's steps are used when it has some; otherwise there is one stop per whole
            // number. For example, min 1 and max 10 without steps give 9 stops, so positions 1.0,
            // 2.0, ... 10.0 are tried.
            const int stops = r.steps > 0 ? r.steps : r.max - r.min;
            for (int i = 0; i <= stops; ++i) args.push_back(HandlerArg::at(r.min + (r.max - r.min) * double(i) / stops));
        } else if (row->items != nullptr) {
            for (const ListItem& item : row->items()) args.push_back(HandlerArg::chosen(item.value));
        } else {
            for (int v = row->firstItem; v <= row->lastItem; ++v) args.push_back(HandlerArg::chosen(v));
        }
        for (const HandlerArg& arg : args) {
            // A fresh state for each stop keeps one handler run from carrying over into the next.
            S state;
            runHandler(*row, state, arg);
            const BuildReadResult r = readBuildText(buildText(state));
            EXPECT_TRUE(r.ok()) << row->name << ": " << r.error;
        }
        ++checked;
    }
    // Requiring at least 30 handlers keeps the test from passing with nothing checked if the
    // filters above came to skip every row.
    EXPECT_GE(checked, 30);
}
