// The "Talents" handler table: every handler fires by the rule of its kind, writes only its own
// fields and asks for one redraw; each block shows for its character only; the handlers that
// share a field or write a second one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "calculator/input_forms.h"
#include "handler_test_support.h"

using namespace korvath;
using namespace korvath::testing_support;
using S = MyHomePageState;

namespace {

// Lists the 63 rows the talent handler table must hold, in screen order: each with its kind, the
// character whose block shows it, the fields it may write and, for Choice chips, the stored value
// and form. The one display-only chip whose selection follows a field, refreshXiaoConquerorEvil,
// also names that field. The tests first compare this list with talentHandlerRows() and fire every
// row of a kind through the shared check helpers. They then trace single handlers on a default
// MyHomePageState, comparing a copy taken before with changedFields so each test proves which
// fields were written. The last test walks all four option tables together to keep handler names
// unique and patterned by kind.
const std::vector<ExpectedRow> kExpected = {
    {"toggleGanyuUndividedHeart", HandlerKind::Switch, "ganyu", {"ganyuundividedheartOn"}},
    {"toggleGanyuHarmonyBetweenHeaven", HandlerKind::Switch, "ganyu", {"ganyuharmonyOn"}},
    {"onYoimiyaTricksTroubleMakerChanged", HandlerKind::Slider, "yoimiya", {"yoimiyatricksstack"}},
    {"toggleAyakaAmatsumiKunitsumiSanctification", HandlerKind::Switch, "ayaka", {"ayakaamatsumiOn"}},
    {"toggleAyakaKantenSenmyouBlessing", HandlerKind::Switch, "ayaka", {"ayakakantenOn"}},
    {"onRaidenResolveStackChanged", HandlerKind::Slider, "raiden", {"raidenresolvestack"}},
    {"toggleHutaoSanguineRouge", HandlerKind::Switch, "hutao", {"hpbelow50On"}},
    {"toggleHutaoParamitaPapilio", HandlerKind::Switch, "hutao", {"hutaoparamitaOn"}},
    {"toggleEulaGrimheart1", HandlerKind::Switch, "eula", {"eulagrimheart1On"}},
    {"toggleEulaGrimheart2", HandlerKind::Switch, "eula", {"eulagrimheart2On"}},
    {"onEulaGrimheartStackChanged", HandlerKind::Slider, "eula", {"eulagrimheartstack"}},
    {"onEulaGlacialIlluminationStackChanged", HandlerKind::Slider, "eula", {"eulaglacialstack"}},
    {"toggleIttoRoyalDescent", HandlerKind::Switch, "itto", {"ittoroyaldescentOn"}},
    {"toggleIttoBloodlineCrimsonOni", HandlerKind::Switch, "itto", {"ittobloodlineOn"}},
    {"toggleXiaoBaneAllEvil", HandlerKind::Switch, "xiao", {"xiaobaneofallevilOn"}},
    {"refreshXiaoConquerorEvil", HandlerKind::DisplayOnly, "xiao", {}, 0, ChoiceForm::Set, "xiaobaneofallevilOn"},
    {"pickXiaoConquerorEvilAt5", HandlerKind::Choice, "xiao", {"xiaoconquerorpercent"}, 5, ChoiceForm::Set},
    {"pickXiaoConquerorEvilAt10", HandlerKind::Choice, "xiao", {"xiaoconquerorpercent"}, 10, ChoiceForm::Set},
    {"pickXiaoConquerorEvilAt15", HandlerKind::Choice, "xiao", {"xiaoconquerorpercent"}, 15, ChoiceForm::Set},
    {"pickXiaoConquerorEvilAt20", HandlerKind::Choice, "xiao", {"xiaoconquerorpercent"}, 20, ChoiceForm::Set},
    {"pickXiaoConquerorEvilAt25", HandlerKind::Choice, "xiao", {"xiaoconquerorpercent"}, 25, ChoiceForm::Set},
    {"refreshXiaoDissolutionEon", HandlerKind::DisplayOnly, "xiao", {}},
    {"pickXiaoDissolutionEonAt0", HandlerKind::Choice, "xiao", {"xiaodissolutionpercent"}, 0, ChoiceForm::Set},
    {"pickXiaoDissolutionEonAt15", HandlerKind::Choice, "xiao", {"xiaodissolutionpercent"}, 15, ChoiceForm::Set},
    {"pickXiaoDissolutionEonAt30", HandlerKind::Choice, "xiao", {"xiaodissolutionpercent"}, 30, ChoiceForm::Set},
    {"pickXiaoDissolutionEonAt45", HandlerKind::Choice, "xiao", {"xiaodissolutionpercent"}, 45, ChoiceForm::Set},
    {"toggleZhongliJadeShield", HandlerKind::Switch, "zhongli", {"zhonglieOn"}},
    {"toggleZhongliResonantWaves", HandlerKind::Switch, "zhongli", {"zhonglieOn"}},
    {"onZhongliResonantWavesStackChanged", HandlerKind::Slider, "zhongli", {"zhongliresonantwavesstack"}},
    {"refreshZhongliDominanceEarth", HandlerKind::DisplayOnly, "zhongli", {}},
    {"refreshYaeEnlightenedBlessing", HandlerKind::DisplayOnly, "yae", {}},
    {"onYaeSesshouSakuraLVChanged", HandlerKind::Slider, "yae", {"yaesesshousakuralv"}},
    {"refreshAyatoNamisen", HandlerKind::DisplayOnly, "ayato", {}},
    {"onAyatoNamisenStackChanged", HandlerKind::Slider, "ayato", {"ayatonamisenstack"}},
    {"toggleAyatoKamisatoArt", HandlerKind::Switch, "ayato", {"ayatosuiyuuOn"}},
    {"toggleXianglingBewareItsSuper", HandlerKind::Switch, "xiangling", {"xianglingchiliOn"}},
    {"toggleXingqiuBladesAmidstRaindrops", HandlerKind::Switch, "xingqiu", {"xingqiutalentOn"}},
    {"refreshYelanTurnControl", HandlerKind::DisplayOnly, "yelan", {}},
    {"onYelanPartyElementalTypesSelected", HandlerKind::List, "yelan", {"yelanpartynum"}},
    {"toggleYelanAdaptEase", HandlerKind::Switch, "yelan", {"yelanadaptwitheaseOn"}},
    {"onYelanDMGBonusChanged", HandlerKind::Slider, "yelan", {"yelanadaptseconds", "yelanadaptDMGpercent"}},
    {"toggleKokomiNereidsAscension", HandlerKind::Switch, "kokomi", {"kokominereidsascensionOn"}},
    {"toggleKokomiSongPearls", HandlerKind::Switch, "kokomi", {"kokominereidsascensionOn"}},
    {"toggleTighnariKeenSight", HandlerKind::Switch, "tighnari", {"tighnarikeensightOn"}},
    {"refreshTighnariScholarlyBlade", HandlerKind::DisplayOnly, "tighnari", {}},
    {"toggleNilouCourtDancingPetals", HandlerKind::Switch, "nilou", {"niloucourtOn"}},
    {"toggleNilouDreamyDanceAeons", HandlerKind::Switch, "nilou", {"niloudreamydanceOn"}},
    {"toggleCynoSacredRite", HandlerKind::Switch, "cyno", {"cynosacredriteOn"}},
    {"toggleCynoFeatherfallJudgment", HandlerKind::Switch, "cyno", {"cynofeatherfallOn"}},
    {"toggleCynoAuthorityOverNine", HandlerKind::Switch, "cyno", {"cynoauthorityOn"}},
    {"toggleNahidaIllusoryHeart", HandlerKind::Switch, "nahida", {"nahidaillusoryheartOn"}},
    {"onNahidaPartyPyroCharaSelected", HandlerKind::List, "nahida", {"nahidapyrocount"}},
    {"toggleNahidaCompassionIlluminated", HandlerKind::Switch, "nahida", {"nahidacompassionOn"}},
    {"onNahidaUseNahidasEMChecked", HandlerKind::CheckBox, "nahida", {"nahidaEMashighestOn"}},
    {"onNahidaPartyHighestEMEdited", HandlerKind::Text, "nahida", {"partyhighestEM"}},
    {"refreshNahidaAwakeningElucidated", HandlerKind::DisplayOnly, "nahida", {}},
    {"toggleKeqingThunderingPenance", HandlerKind::Switch, "keqing", {"keqinginfusionOn"}},
    {"toggleKeqingAristocraticDignity", HandlerKind::Switch, "keqing", {"keqingaristocraticOn"}},
    {"toggleFischlStellarPredator", HandlerKind::Switch, "fischl", {"fischlstellarpredatorOn"}},
    {"toggleFischlUndoneThySinful", HandlerKind::Switch, "fischl", {"fischlsinfulhexOn"}},
    {"toggleWandererJadeClaimedFlowerPyro", HandlerKind::Switch, "wanderer", {"wandererpyroOn"}},
    {"toggleWandererJadeClaimedFlowerCryo", HandlerKind::Switch, "wanderer", {"wanderercryoOn"}},
    {"toggleWandererGalesReverie", HandlerKind::Switch, "wanderer", {"wanderergalesOn"}},
};

// Every lookup in this file goes through the talent table only, so a name from another table has
// to be fetched with rowNamed on that table, as the Hu Tao and Homa test does.
const HandlerRow& row(std::string_view name) { return rowOrFail(talentHandlerRows(), name); }

// Runs one check function over every row of one kind, pairing each table row with its kExpected
// entry; checkEachOfKind does the pairing and iteration.
void fireEach(HandlerKind kind, void (*check)(const HandlerRow&, const ExpectedRow&)) {
    checkEachOfKind(talentHandlerRows(), kExpected, kind, check);
}

// Beyond matching kExpected row by row, the per-kind counts add up to 34 + 8 + 9 + 8 + 2 + 1 + 1 =
// 63, the size of kExpected, so no row can have a kind outside these seven.
TEST(TalentHandlers, TableHoldsEveryHandlerInScreenOrder) {
    expectSameRows(talentHandlerRows(), kExpected);
    const auto n = kindCounts(talentHandlerRows());
    EXPECT_EQ(n.at(HandlerKind::Switch), 34);
    EXPECT_EQ(n.at(HandlerKind::DisplayOnly), 8);
    EXPECT_EQ(n.at(HandlerKind::Choice), 9);
    EXPECT_EQ(n.at(HandlerKind::Slider), 8);
    EXPECT_EQ(n.at(HandlerKind::List), 2);
    EXPECT_EQ(n.at(HandlerKind::Text), 1);
    EXPECT_EQ(n.at(HandlerKind::CheckBox), 1);
}

// Each of these four tests hands one kind's rule to the shared helper; kinds with fixed item lists
// or text input are checked by hand below instead.
TEST(TalentHandlers, SwitchesFlipTheirFieldAndNothingElse) { fireEach(HandlerKind::Switch, checkSwitch); }
TEST(TalentHandlers, DisplayOnlyChipsWriteNothingAndKeepShowing) { fireEach(HandlerKind::DisplayOnly, checkDisplayOnly); }
TEST(TalentHandlers, ChoiceChipsStoreTheirValue) { fireEach(HandlerKind::Choice, checkChoice); }
TEST(TalentHandlers, SlidersStoreTheWholePartOfThePosition) { fireEach(HandlerKind::Slider, checkSlider); }

// The item lists differ per handler, so each list row is matched by name and given its own items:
// Yelan's party count runs 1 to 4, Nahida's Pyro count 0 to 2.
TEST(TalentHandlers, ListsStoreTheChosenItem) {
    for (const ExpectedRow& e : kExpected) {
        if (e.name == "onYelanPartyElementalTypesSelected") checkList(row(e.name), e, {1, 2, 3, 4});
        if (e.name == "onNahidaPartyPyroCharaSelected") checkList(row(e.name), e, {0, 1, 2});
    }
}

// The text field is a whole number of at most four characters, so 1200 is admitted and the
// five-character 12000 is not.
TEST(TalentHandlers, PartyHighestEMReadsDigitsUpToFourAndEmptyAsZero) {
    const HandlerRow& r = row("onNahidaPartyHighestEMEdited");
    EXPECT_EQ(r.textForm, TextForm::Whole);
    EXPECT_EQ(r.maxLength, 4);
    EXPECT_TRUE(wholeTextAdmitted("1200", r.maxLength));
    EXPECT_FALSE(wholeTextAdmitted("12000", r.maxLength));
    S s;
    const S before = s;
    // Typing writes only partyhighestEM and the run is expected to return true, as every handler
    // row here does.
    EXPECT_TRUE(runHandler(r, s, HandlerArg::typed("1200")));
    EXPECT_EQ(s.partyhighestEM, 1200);
    EXPECT_EQ(changedFields(before, s), Names{"partyhighestEM"});
    // An empty box stores 0 rather than keeping the earlier 1200.
    runHandler(r, s, HandlerArg::typed(""));
    EXPECT_EQ(s.partyhighestEM, 0);
    // Setting 1200 first makes the typed "0" produce a visible change back to 0, so this step is
    // not passing on the value left by the empty text.
    runHandler(r, s, HandlerArg::typed("1200"));
    runHandler(r, s, HandlerArg::typed("0"));
    EXPECT_EQ(s.partyhighestEM, 0);
}

// The check box starts ticked in a default state; the test relies on that with ASSERT so the
// untick below is a real change.
TEST(TalentHandlers, NahidasEMCheckBoxStoresTheTickedState) {
    const HandlerRow& r = row("onNahidaUseNahidasEMChecked");
    S s;
    ASSERT_TRUE(checkTicked(r, s));
    const S before = s;
    // Unticking stores false, writes no other field, and checkTicked then reads the new value from
    // the state.
    EXPECT_TRUE(runHandler(r, s, HandlerArg::selected(false)));
    EXPECT_FALSE(s.nahidaEMashighestOn);
    EXPECT_FALSE(checkTicked(r, s));
    EXPECT_EQ(changedFields(before, s), Names{"nahidaEMashighestOn"});
}

// For every row, the block shows when the state's character equals the row's subject and hides for
// the other four names tried.
TEST(TalentHandlers, EachBlockIsShownOnlyForItsCharacter) {
    for (const ExpectedRow& e : kExpected) {
        const HandlerRow& r = row(e.name);
        S s;
        s.character = std::string(e.subject);
        EXPECT_TRUE(controlShown(r, s)) << e.name;
        // tartaglia and diy have no block in this table, while ganyu and wanderer do, so the loop
        // covers both a foreign block and no block at all.
        for (const char* other : {"tartaglia", "diy", "ganyu", "wanderer"}) {
            // A row whose own subject is in the list is skipped for that name, since it must show
            // there.
            if (e.subject == other) continue;
            s.character = other;
            EXPECT_FALSE(controlShown(r, s)) << e.name << " with " << other;
        }
    }
}

// Conqueror of Evil's chip is display-only but its selection mirrors xiaobaneofallevilOn, whereas
// Dissolution Eon's chip is selected in every state tried here.
TEST(TalentHandlers, ConquerorOfEvilShowsTheBurstStateAndDissolutionEonIsAlwaysSelected) {
    const HandlerRow& bane = row("toggleXiaoBaneAllEvil");
    const HandlerRow& conqueror = row("refreshXiaoConquerorEvil");
    const HandlerRow& dissolution = row("refreshXiaoDissolutionEon");
    S s;
    // In a default state the burst switch is off, so Conqueror starts unselected while Dissolution
    // is already selected.
    EXPECT_FALSE(chipSelected(conqueror, s));
    EXPECT_TRUE(chipSelected(dissolution, s));
    // Turning the burst switch on is the only thing that selects the Conqueror chip; the chip
    // itself writes nothing.
    runHandler(bane, s, HandlerArg::selected(true));
    EXPECT_TRUE(chipSelected(conqueror, s));
    const S before = s;
    // Tapping the display-only chip off still returns true yet changes no field, so the chip stays
    // selected because the switch stays on.
    EXPECT_TRUE(runHandler(conqueror, s, HandlerArg::selected(false)));
    EXPECT_EQ(changedFields(before, s), Names{});
    EXPECT_TRUE(chipSelected(conqueror, s));
    // Turning the switch off again clears the Conqueror chip and leaves Dissolution selected.
    runHandler(bane, s, HandlerArg::selected(false));
    EXPECT_FALSE(chipSelected(conqueror, s));
    EXPECT_TRUE(chipSelected(dissolution, s));
}

// Conqueror percent chips use the Set form: deselecting the chosen chip keeps its value instead of
// clearing it.
TEST(TalentHandlers, ConquerorOfEvilNeverClears) {
    S s;
    // The default state starts at 25, so the 25 chip is the selected one.
    ASSERT_EQ(s.xiaoconquerorpercent, 25);
    const HandlerRow& at25 = row("pickXiaoConquerorEvilAt25");
    EXPECT_TRUE(chipSelected(at25, s));
    // Deselecting 25 leaves 25 stored and the 25 chip selected, and a neighbouring chip such as 20
    // stays unselected.
    runHandler(at25, s, HandlerArg::selected(false));
    EXPECT_EQ(s.xiaoconquerorpercent, 25);
    EXPECT_TRUE(chipSelected(at25, s));
    EXPECT_FALSE(chipSelected(row("pickXiaoConquerorEvilAt20"), s));
}

// Two switch rows can share one bool field; each pair is tapped in turn through a pointer to the
// shared member.
TEST(TalentHandlers, TwinChipsFlipOneFieldTogether) {
    struct Twins {
        const char* a;
        const char* b;
        // Pointer to the bool both switches of the pair read and write, dereferenced as
        // s.*t.field.
        bool S::*field;
    };
    // Zhongli's two switches share zhonglieOn and Kokomi's two share kokominereidsascensionOn,
    // matching the single field both rows list in kExpected.
    for (const Twins& t : {Twins{"toggleZhongliJadeShield", "toggleZhongliResonantWaves", &S::zhonglieOn},
                           Twins{"toggleKokomiNereidsAscension", "toggleKokomiSongPearls", &S::kokominereidsascensionOn}}) {
        SCOPED_TRACE(t.a);
        const HandlerRow& a = row(t.a);
        const HandlerRow& b = row(t.b);
        S s;
        // A tap sends the negation of the chip's current selection, so from the default off state
        // this turns the field on.
        runHandler(a, s, HandlerArg::selected(!chipSelected(a, s)));
        EXPECT_TRUE(s.*t.field);
        EXPECT_TRUE(chipSelected(b, s));
        // Tapping the twin then turns the same field off, and the first chip shows unselected with
        // it.
        runHandler(b, s, HandlerArg::selected(!chipSelected(b, s)));
        EXPECT_FALSE(s.*t.field);
        EXPECT_FALSE(chipSelected(a, s));
    }
}

// Hu Tao's talent switch and Homa's second passive switch both write hpbelow50On, so the two chips
// always agree.
TEST(TalentHandlers, SanguineRougeAndRecklessCinnabarShowOneSwitch) {
    const HandlerRow& hutao = row("toggleHutaoSanguineRouge");
    // Homa's row lives in the weapon table, so it is fetched with rowNamed, and the test stops if
    // that returns null.
    const HandlerRow* homa = rowNamed(weaponHandlerRows(), "toggleHomaRecklessCinnabar2");
    ASSERT_NE(homa, nullptr);
    S s;
    // Turning the talent switch on also shows the Homa chip as selected.
    runHandler(hutao, s, HandlerArg::selected(!chipSelected(hutao, s)));
    EXPECT_TRUE(s.hpbelow50On);
    EXPECT_TRUE(chipSelected(*homa, s));
    // Tapping the Homa chip off then clears the talent chip through the shared field.
    runHandler(*homa, s, HandlerArg::selected(!chipSelected(*homa, s)));
    EXPECT_FALSE(chipSelected(hutao, s));
}

// This slider writes two fields: the whole seconds and a bonus derived from them.
TEST(TalentHandlers, YelanDMGBonusStoresSecondsThenTheBonus) {
    const HandlerRow& r = row("onYelanDMGBonusChanged");
    S s;
    const S before = s;
    // At 14.0 the stored seconds are 14 and the bonus 50.0; the three expected pairs fit 1 + 3.5 ×
    // the whole seconds, here 1 + 49 = 50.
    EXPECT_TRUE(runHandler(r, s, HandlerArg::at(14.0)));
    EXPECT_EQ(s.yelanadaptseconds, 14);
    EXPECT_DOUBLE_EQ(s.yelanadaptDMGpercent, 50.0);
    EXPECT_EQ(changedFields(before, s), (Names{"yelanadaptseconds", "yelanadaptDMGpercent"}));
    // 7.9 is cut to 7, not rounded to 8, so the bonus is 1 + 24.5 = 25.5.
    runHandler(r, s, HandlerArg::at(7.9));
    EXPECT_EQ(s.yelanadaptseconds, 7);
    EXPECT_DOUBLE_EQ(s.yelanadaptDMGpercent, 25.5);
    // At the left end the seconds are 0 and the bonus still 1.0, so it never falls below 1.
    runHandler(r, s, HandlerArg::at(0.0));
    EXPECT_EQ(s.yelanadaptseconds, 0);
    EXPECT_DOUBLE_EQ(s.yelanadaptDMGpercent, 1.0);
}

// sliderKeys lists the value each slider stop stores; some ranges shift when a constellation
// switch is on.
TEST(TalentHandlers, SliderRangesFollowTheTextAndTheConstellations) {
    S s;
    const HandlerRow& yae = row("onYaeSesshouSakuraLVChanged");
    const HandlerRow& ayato = row("onAyatoNamisenStackChanged");
    // Without C2, Yae's level stops store 1 to 3 and Ayato's Namisen stops 0 to 4.
    EXPECT_EQ(sliderKeys(yae, s), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sliderKeys(ayato, s), (std::vector<int>{0, 1, 2, 3, 4}));
    // With the C2 switches on, Yae's whole range moves up by one to 2 to 4, while Ayato's range
    // gains a sixth stop storing 5.
    s.yaec2On = true;
    s.ayatoc2On = true;
    EXPECT_EQ(sliderKeys(yae, s), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(sliderKeys(ayato, s), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Grimheart: 30 stops store 1, the right end stores 2.
    const auto grimheart = sliderKeys(row("onEulaGrimheartStackChanged"), s);
    // The Grimheart slider has 31 stops, and every one but the last stores 1.
    ASSERT_EQ(grimheart.size(), 31u);
    EXPECT_EQ(std::count(grimheart.begin(), grimheart.end(), 1), 30);
    EXPECT_EQ(grimheart.back(), 2);
    // Zhongli's Resonant Waves stops run from 1 up to 5.
    const auto waves = sliderKeys(row("onZhongliResonantWavesStackChanged"), s);
    EXPECT_EQ(waves.front(), 1);
    EXPECT_EQ(waves.back(), 5);
    // Raiden's Resolve stack slider reaches 60 at its right end.
    EXPECT_EQ(sliderKeys(row("onRaidenResolveStackChanged"), s).back(), 60);
    // Yelan's slider has 15 stops, storing 0 to 14 whole seconds as in the Yelan test above.
    EXPECT_EQ(sliderKeys(row("onYelanDMGBonusChanged"), s).size(), 15u);
}

// Across the four option tables: names are unique, follow their kind's naming, and clash with no
// handler of the other tables (the registry finds each name once).
TEST(OptionHandlerNames, UniqueAndNamedByKind) {
    // Collects names from all four tables; insert fails on a name seen before, which flags a
    // duplicate across tables as well as within one.
    std::set<std::string_view> seen;
    for (auto table : {talentHandlerRows(), constellationHandlerRows(), weaponHandlerRows(), setHandlerRows()}) {
        for (const HandlerRow& r : table) {
            const std::string_view n = r.name;
            EXPECT_TRUE(seen.insert(n).second) << "duplicate " << n;
            // findHandler may return null for a name, but if it finds one it must be this very
            // row, so the registry never maps the name to a different handler.
            const HandlerRow* registered = findHandler(n);
            EXPECT_TRUE(registered == nullptr || registered == &r) << n << " names another handler";
            // Every row needs a visibility function, since the per-block tests call it for every
            // state.
            EXPECT_NE(r.visible, nullptr) << n;
            // Each kind has its own name pattern, for example a Slider must start with on and end
            // with Changed.
            switch (r.kind) {
            case HandlerKind::Switch: EXPECT_TRUE(n.starts_with("toggle")) << n; break;
            case HandlerKind::DisplayOnly: EXPECT_TRUE(n.starts_with("refresh")) << n; break;
            case HandlerKind::Choice: EXPECT_TRUE(n.starts_with("pick")) << n; break;
            case HandlerKind::Slider: EXPECT_TRUE(n.starts_with("on") && n.ends_with("Changed")) << n; break;
            case HandlerKind::List: EXPECT_TRUE(n.starts_with("on") && n.ends_with("Selected")) << n; break;
            case HandlerKind::Text: EXPECT_TRUE(n.starts_with("on") && n.ends_with("Edited")) << n; break;
            case HandlerKind::CheckBox: EXPECT_TRUE(n.starts_with("on") && n.ends_with("Checked")) << n; break;
            // A row of the Inert kind in any of these tables fails the test outright.
            case HandlerKind::Inert: ADD_FAILURE() << n << ": inert chips use the shared row"; break;
            }
        }
    }
    // The four terms follow the loop order of the tables; since every name must be unique, the sum
    // is also the total row count, and 63 and 149 match the talent and weapon table sizes checked
    // in these files.
    EXPECT_EQ(seen.size(), 63u + 62u + 149u + 47u);
}

}  // namespace
