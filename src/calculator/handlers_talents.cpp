// Handlers of the options panel's "Talents" group: for the current character, whether a
// talent's effect is active, how many stacks it holds, how many party members meet its condition.
#include <array>

#include "calculator/handler_row_helpers.h"
#include "calculator/handlers_options.h"

namespace korvath {

using S = MyHomePageState;

namespace {

// Yae's Sesshou Sakura slider: levels 1 to 3, or 2 to 4 with her second constellation.
SliderRange yaeSesshouSakuraRange(const S& s) {
    return s.yaec2On ? SliderRange{2, 4, 2} : SliderRange{1, 3, 2};
}

// Ayato's Namisen slider: 0 to 4 stacks, or 0 to 5 with his second constellation.
SliderRange ayatoNamisenRange(const S& s) {
    return s.ayatoc2On ? SliderRange{0, 5, 5} : SliderRange{0, 4, 4};
}

// Adapt With Ease: 1% at first, 3.5% more for every whole second.
void storeYelanAdaptBonus(S& s, const HandlerArg&) {
    s.yelanadaptDMGpercent = 1.0 + s.yelanadaptseconds * 3.5;
}

// Each block is shown only while its character is the current one.
using namespace shown_for;

constexpr std::array kRows{
    // ganyu
    toggle("toggleGanyuUndividedHeart", &S::ganyuundividedheartOn).shownWhen(ganyu),
    toggle("toggleGanyuHarmonyBetweenHeaven", &S::ganyuharmonyOn).shownWhen(ganyu),

    // yoimiya
    slider("onYoimiyaTricksTroubleMakerChanged", &S::yoimiyatricksstack, 0, 10, 10).shownWhen(yoimiya),

    // ayaka
    toggle("toggleAyakaAmatsumiKunitsumiSanctification", &S::ayakaamatsumiOn).shownWhen(ayaka),
    toggle("toggleAyakaKantenSenmyouBlessing", &S::ayakakantenOn).shownWhen(ayaka),

    // raiden
    slider("onRaidenResolveStackChanged", &S::raidenresolvestack, 0, 60, 60).shownWhen(raiden),

    // hutao
    // hpbelow50On is also the switch of the "homa" chip "Reckless Cinnabar2": both chips flip it.
    toggle("toggleHutaoSanguineRouge", &S::hpbelow50On).shownWhen(hutao),
    toggle("toggleHutaoParamitaPapilio", &S::hutaoparamitaOn).shownWhen(hutao),

    // eula
    toggle("toggleEulaGrimheart1", &S::eulagrimheart1On).shownWhen(eula),
    toggle("toggleEulaGrimheart2", &S::eulagrimheart2On).shownWhen(eula),
    slider("onEulaGrimheartStackChanged", &S::eulagrimheartstack, 1, 2, 30).shownWhen(eula),
    slider("onEulaGlacialIlluminationStackChanged", &S::eulaglacialstack, 0, 30, 30).shownWhen(eula),

    // itto
    toggle("toggleIttoRoyalDescent", &S::ittoroyaldescentOn).shownWhen(itto),
    toggle("toggleIttoBloodlineCrimsonOni", &S::ittobloodlineOn).shownWhen(itto),

    // xiao
    // "Conqueror of Evil" shows the burst state that "Bane of All Evil" switches.
    toggle("toggleXiaoBaneAllEvil", &S::xiaobaneofallevilOn).shownWhen(xiao),
    refresh("refreshXiaoConquerorEvil").showing(&S::xiaobaneofallevilOn).shownWhen(xiao),
    pick("pickXiaoConquerorEvilAt5", &S::xiaoconquerorpercent, 5, ChoiceForm::Set).shownWhen(xiao),
    pick("pickXiaoConquerorEvilAt10", &S::xiaoconquerorpercent, 10, ChoiceForm::Set).shownWhen(xiao),
    pick("pickXiaoConquerorEvilAt15", &S::xiaoconquerorpercent, 15, ChoiceForm::Set).shownWhen(xiao),
    pick("pickXiaoConquerorEvilAt20", &S::xiaoconquerorpercent, 20, ChoiceForm::Set).shownWhen(xiao),
    pick("pickXiaoConquerorEvilAt25", &S::xiaoconquerorpercent, 25, ChoiceForm::Set).shownWhen(xiao),
    refresh("refreshXiaoDissolutionEon").shownWhen(xiao),
    pick("pickXiaoDissolutionEonAt0", &S::xiaodissolutionpercent, 0, ChoiceForm::Set).shownWhen(xiao),
    pick("pickXiaoDissolutionEonAt15", &S::xiaodissolutionpercent, 15, ChoiceForm::Set).shownWhen(xiao),
    pick("pickXiaoDissolutionEonAt30", &S::xiaodissolutionpercent, 30, ChoiceForm::Set).shownWhen(xiao),
    pick("pickXiaoDissolutionEonAt45", &S::xiaodissolutionpercent, 45, ChoiceForm::Set).shownWhen(xiao),

    // zhongli
    // Both Jade Shield chips switch zhonglieOn, which the shield buff chip switches as well.
    toggle("toggleZhongliJadeShield", &S::zhonglieOn).shownWhen(zhongli),
    toggle("toggleZhongliResonantWaves", &S::zhonglieOn).shownWhen(zhongli),
    slider("onZhongliResonantWavesStackChanged", &S::zhongliresonantwavesstack, 1, 5, 30).shownWhen(zhongli),
    refresh("refreshZhongliDominanceEarth").shownWhen(zhongli),

    // yae
    // The level slider moves from 1-3 to 2-4 while constellation 2 is on.
    refresh("refreshYaeEnlightenedBlessing").shownWhen(yae),
    slider("onYaeSesshouSakuraLVChanged", &S::yaesesshousakuralv, 1, 3, 2).withRange(yaeSesshouSakuraRange).shownWhen(yae),

    // ayato
    // The stack slider reaches 5 instead of 4 while constellation 2 is on.
    refresh("refreshAyatoNamisen").shownWhen(ayato),
    slider("onAyatoNamisenStackChanged", &S::ayatonamisenstack, 0, 4, 4).withRange(ayatoNamisenRange).shownWhen(ayato),
    toggle("toggleAyatoKamisatoArt", &S::ayatosuiyuuOn).shownWhen(ayato),

    // xiangling
    toggle("toggleXianglingBewareItsSuper", &S::xianglingchiliOn).shownWhen(xiangling),

    // xingqiu
    toggle("toggleXingqiuBladesAmidstRaindrops", &S::xingqiutalentOn).shownWhen(xingqiu),

    // yelan
    // The DMG Bonus slider stores whole seconds, then the bonus they give.
    refresh("refreshYelanTurnControl").shownWhen(yelan),
    list("onYelanPartyElementalTypesSelected", &S::yelanpartynum, 1, 4).shownWhen(yelan),
    toggle("toggleYelanAdaptEase", &S::yelanadaptwitheaseOn).shownWhen(yelan),
    slider("onYelanDMGBonusChanged", &S::yelanadaptseconds, 0, 14, 14).then(storeYelanAdaptBonus).shownWhen(yelan),

    // kokomi
    // Both chips switch the one burst state.
    toggle("toggleKokomiNereidsAscension", &S::kokominereidsascensionOn).shownWhen(kokomi),
    toggle("toggleKokomiSongPearls", &S::kokominereidsascensionOn).shownWhen(kokomi),

    // tighnari
    toggle("toggleTighnariKeenSight", &S::tighnarikeensightOn).shownWhen(tighnari),
    refresh("refreshTighnariScholarlyBlade").shownWhen(tighnari),

    // nilou
    toggle("toggleNilouCourtDancingPetals", &S::niloucourtOn).shownWhen(nilou),
    toggle("toggleNilouDreamyDanceAeons", &S::niloudreamydanceOn).shownWhen(nilou),

    // cyno
    toggle("toggleCynoSacredRite", &S::cynosacredriteOn).shownWhen(cyno),
    toggle("toggleCynoFeatherfallJudgment", &S::cynofeatherfallOn).shownWhen(cyno),
    toggle("toggleCynoAuthorityOverNine", &S::cynoauthorityOn).shownWhen(cyno),

    // nahida
    toggle("toggleNahidaIllusoryHeart", &S::nahidaillusoryheartOn).shownWhen(nahida),
    list("onNahidaPartyPyroCharaSelected", &S::nahidapyrocount, 0, 2).shownWhen(nahida),
    toggle("toggleNahidaCompassionIlluminated", &S::nahidacompassionOn).shownWhen(nahida),
    check("onNahidaUseNahidasEMChecked", &S::nahidaEMashighestOn).shownWhen(nahida),
    wholeText("onNahidaPartyHighestEMEdited", &S::partyhighestEM, 4).shownWhen(nahida),
    refresh("refreshNahidaAwakeningElucidated").shownWhen(nahida),

    // keqing
    toggle("toggleKeqingThunderingPenance", &S::keqinginfusionOn).shownWhen(keqing),
    toggle("toggleKeqingAristocraticDignity", &S::keqingaristocraticOn).shownWhen(keqing),

    // fischl
    toggle("toggleFischlStellarPredator", &S::fischlstellarpredatorOn).shownWhen(fischl),
    toggle("toggleFischlUndoneThySinful", &S::fischlsinfulhexOn).shownWhen(fischl),

    // wanderer
    toggle("toggleWandererJadeClaimedFlowerPyro", &S::wandererpyroOn).shownWhen(wanderer),
    toggle("toggleWandererJadeClaimedFlowerCryo", &S::wanderercryoOn).shownWhen(wanderer),
    toggle("toggleWandererGalesReverie", &S::wanderergalesOn).shownWhen(wanderer),
};

}  // namespace

std::span<const HandlerRow> talentHandlerRows() { return kRows; }

}  // namespace korvath
