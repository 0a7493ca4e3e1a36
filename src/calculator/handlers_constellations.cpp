// Handlers of the options panel's "Constellation" group: a switch for each constellation
// effect of the current character that changes damage, with the counts some of them need.
// The chips are shown whatever the constellation level: the user switches on what the
// character has.
#include <array>

#include "calculator/handler_row_helpers.h"
#include "calculator/handlers_options.h"

namespace korvath {

using S = MyHomePageState;

namespace {

// Switching constellation 2 on or off moves the range of the character's slider; the count
// is first put at a value that lies in both ranges, whichever way the chip goes.
void resetYaeSesshouSakura(S& s, const HandlerArg&) { s.yaesesshousakuralv = 3; }
void resetAyatoNamisen(S& s, const HandlerArg&) { s.ayatonamisenstack = 4; }

// Each block is shown only while its character is the current one.
using namespace shown_for;

constexpr std::array kRows{
    // ganyu
    toggle("toggleGanyuC1", &S::ganyuc1On).shownWhen(ganyu),

    // yoimiya
    toggle("toggleYoimiyaProcessionBonfires", &S::yoimiyabonfiresOn).shownWhen(yoimiya),

    // ayaka
    toggle("toggleAyakaC4", &S::ayakac4On).shownWhen(ayaka),
    toggle("toggleAyakaC6", &S::ayakac6On).shownWhen(ayaka),

    // raiden
    toggle("toggleRaidenC2", &S::raidenc2On).shownWhen(raiden),

    // hutao
    toggle("toggleHutaoC2", &S::hutaoc2On).shownWhen(hutao),
    toggle("toggleHutaoC6", &S::hutaoc6On).shownWhen(hutao),

    // eula
    toggle("toggleEulaC1", &S::eulac1On).shownWhen(eula),
    toggle("toggleEulaC4", &S::eulac4On).shownWhen(eula),

    // itto
    toggle("toggleIttoC6", &S::ittoc6On).shownWhen(itto),

    // yae
    // Constellation 2 first puts the level at 3, which lies in both slider ranges.
    toggle("toggleYaeC2", &S::yaec2On).before(resetYaeSesshouSakura).shownWhen(yae),
    toggle("toggleYaeC4", &S::yaec4On).shownWhen(yae),
    toggle("toggleYaeC6", &S::yaec6On).shownWhen(yae),

    // ayato
    // Constellation 2 first puts the stack at 4, which lies in both slider ranges.
    toggle("toggleAyatoC1", &S::ayatoc1On).shownWhen(ayato),
    toggle("toggleAyatoC2", &S::ayatoc2On).before(resetAyatoNamisen).shownWhen(ayato),
    toggle("toggleAyatoC6", &S::ayatoc6On).shownWhen(ayato),

    // xiangling
    toggle("toggleXianglingC1", &S::xianglingc1On).shownWhen(xiangling),
    toggle("toggleXianglingC2", &S::xianglingc2On).shownWhen(xiangling),
    toggle("toggleXianglingC6", &S::xianglingc6On).shownWhen(xiangling),

    // xingqiu
    toggle("toggleXingqiuC2", &S::xingqiuc2On).shownWhen(xingqiu),
    toggle("toggleXingqiuC4", &S::xingqiuc4On).shownWhen(xingqiu),

    // yelan
    toggle("toggleYelanC2", &S::yelanc2On).shownWhen(yelan),
    toggle("toggleYelanC4", &S::yelanc4On).shownWhen(yelan),
    list("onYelanConstellation4StackSelected", &S::yelanc4stack, 1, 4).shownWhen(yelan),
    toggle("toggleYelanC6", &S::yelanc6On).shownWhen(yelan),

    // kokomi
    toggle("toggleKokomiC1", &S::kokomic1On).shownWhen(kokomi),
    toggle("toggleKokomiC2", &S::kokomic2On).shownWhen(kokomi),
    toggle("toggleKokomiC6", &S::kokomic6On).shownWhen(kokomi),

    // tighnari
    toggle("toggleTighnariC1", &S::tighnaric1On).shownWhen(tighnari),
    toggle("toggleTighnariC2", &S::tighnaric2On).shownWhen(tighnari),
    toggle("toggleTighnariC41", &S::tighnaric4On1).shownWhen(tighnari),
    toggle("toggleTighnariC42", &S::tighnaric4On2).shownWhen(tighnari),
    toggle("toggleTighnariC6", &S::tighnaric6On).shownWhen(tighnari),

    // nilou
    toggle("toggleNilouC1", &S::nilouc1On).shownWhen(nilou),
    toggle("toggleNilouC2", &S::nilouc2On).shownWhen(nilou),
    toggle("toggleNilouC4", &S::nilouc4On).shownWhen(nilou),
    toggle("toggleNilouC6", &S::nilouc6On).shownWhen(nilou),

    // cyno
    toggle("toggleCynoC2", &S::cynoc2On).shownWhen(cyno),
    pick("pickCynoC2At1", &S::cynoc2stack, 1, ChoiceForm::Set).shownWhen(cyno),
    pick("pickCynoC2At2", &S::cynoc2stack, 2, ChoiceForm::Set).shownWhen(cyno),
    pick("pickCynoC2At3", &S::cynoc2stack, 3, ChoiceForm::Set).shownWhen(cyno),
    pick("pickCynoC2At4", &S::cynoc2stack, 4, ChoiceForm::Set).shownWhen(cyno),
    pick("pickCynoC2At5", &S::cynoc2stack, 5, ChoiceForm::Set).shownWhen(cyno),

    // nahida
    // "Constellation2-1" switches nahidaconstellation2On2 and "Constellation2-2"
    // nahidaconstellation2On1; the buff chips "Nahida C2(Bloom)" and "Nahida C2(Quicken)"
    // switch the same two fields.
    toggle("toggleNahidaC21", &S::nahidaconstellation2On2).shownWhen(nahida),
    toggle("toggleNahidaC22", &S::nahidaconstellation2On1).shownWhen(nahida),
    toggle("toggleNahidaC4", &S::nahidac4On).shownWhen(nahida),
    list("onNahidaSeedsSkandhaCountSelected", &S::nahidaseedscount, 1, 4).shownWhen(nahida),
    toggle("toggleNahidaC6", &S::nahidac6On).shownWhen(nahida),

    // keqing
    toggle("toggleKeqingC1", &S::keqingc1On).shownWhen(keqing),
    toggle("toggleKeqingC4", &S::keqingc4On).shownWhen(keqing),
    toggle("toggleKeqingC6", &S::keqingc6On).shownWhen(keqing),
    pick("pickKeqingC6At1", &S::keqingc6stack, 1, ChoiceForm::Set).shownWhen(keqing),
    pick("pickKeqingC6At2", &S::keqingc6stack, 2, ChoiceForm::Set).shownWhen(keqing),
    pick("pickKeqingC6At3", &S::keqingc6stack, 3, ChoiceForm::Set).shownWhen(keqing),

    // fischl
    toggle("toggleFischlC1", &S::fischlc1On).shownWhen(fischl),
    toggle("toggleFischlC2", &S::fischlc2On).shownWhen(fischl),
    toggle("toggleFischlC4", &S::fischlc4On).shownWhen(fischl),
    toggle("toggleFischlC6", &S::fischlc6On).shownWhen(fischl),

    // wanderer
    toggle("toggleWandererC1", &S::wandererc1On).shownWhen(wanderer),
    toggle("toggleWandererC2", &S::wandererc2On).shownWhen(wanderer),
    slider("onWandererStackChanged", &S::wandererc2stack, 0, 50, 50).shownWhen(wanderer),
    toggle("toggleWandererC6", &S::wandererc6On).shownWhen(wanderer),
};

}  // namespace

std::span<const HandlerRow> constellationHandlerRows() { return kRows; }

}  // namespace korvath
