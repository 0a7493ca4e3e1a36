// Handlers of the "Usual Buffs" panel (elemental resonance, character buffs, weapon buffs), the
// "Manual Adjusts" panel and the custom character's multiplier panel.
#include <array>

#include "calculator/handler_tables.h"

namespace korvath {

using S = MyHomePageState;

namespace {

// Hides the Raiden skill buff rows while Raiden is the current character; the rows stay in the
// table and findHandler still finds them.
bool notRaiden(const S& s) { return s.character != "raiden"; }
// Gates the custom character's caption chips and multiplier fields; their refresh rows stay always
// selected, since shownWhen only sets visibility.
bool isDiy(const S& s) { return s.character == "diy"; }

// One flat table in screen order. List rows 1..13 give thirteen decimal items and wholeText's
// third argument caps the digits. Each Manual Adjusts field stores its number whether or not its
// switch is on. Every wholeText and decimalText row carries a controller, so fieldText always has
// text to show.
constexpr std::array kRows{
    // Elemental Resonance. The two extra Dendro steps exist only together with the base step:
    // switching the base off clears them, switching either on switches the base on.
    toggle("togglePyro2", &S::pyro2On),
    toggle("toggleHydro2", &S::hydro2On),
    toggle("toggleCryo2", &S::cryo2On),
    toggle("toggleGeo2", &S::geo2On),
    toggle("toggleDendro2", &S::dendro2On).then([](S& s, const HandlerArg& a) {
        // runHandler has already written dendro2On from a.on, so only the two extra steps need
        // clearing here.
        if (!a.on) {
            s.dendro2p1On = false;
            s.dendro2p2On = false;
        }
    }),
    toggle("toggleDendro2p1", &S::dendro2p1On).then([](S& s, const HandlerArg& a) {
        // Only switching on reaches the base step; switching this one off leaves dendro2On as it
        // is.
        if (a.on) s.dendro2On = true;
    }),
    toggle("toggleDendro2p2", &S::dendro2p2On).then([](S& s, const HandlerArg& a) {
        // Same rule as the first extra step.
        if (a.on) s.dendro2On = true;
    }),

    // Character Buffs.
    toggle("toggleZhonglie", &S::zhonglieOn),
    toggle("toggleVset", &S::vsetOn),
    toggle("toggleDeepwood4", &S::deepwood4On),
    toggle("toggleSuperconduct", &S::superconductOn),
    toggle("toggleTena4p", &S::tena4pOn),
    toggle("toggleNob4p", &S::nob4pOn),
    toggle("toggleNahidaC2Bloom", &S::nahidaconstellation2On2),
    toggle("toggleNahidaC2Quicken", &S::nahidaconstellation2On1),
    toggle("toggleBennetq", &S::bennetqOn),
    toggle("toggleBennetc1", &S::bennetc1On),
    wholeText("onBennetbasicatkEdited", &S::bennetbasicatk, 3, &S::bennetbasicatkcontroller),
    list("onBennetqlvSelected", &S::bennetqlv, 1, 13),
    toggle("toggleKujoe", &S::kujoeOn),
    wholeText("onKujobasicatkEdited", &S::kujobasicatk, 3, &S::kujobasicatkcontroller),
    list("onKujoelvSelected", &S::kujoelv, 1, 13),
    toggle("toggleKujouc6", &S::kujouc6On),
    toggle("toggleKazuhat", &S::kazuhatOn),
    wholeText("onKazuhaemEdited", &S::kazuhaem, 4, &S::kazuhaemcontroller),
    toggle("toggleMonaq", &S::monaqOn),
    list("onMonaqlvSelected", &S::monaqlv, 1, 13),
    toggle("toggleRaidene", &S::raideneOn).shownWhen(notRaiden),
    list("onRaidenelvSelected", &S::raidenelv, 1, 13).shownWhen(notRaiden),
    toggle("toggleGoroue1", &S::goroue1On),
    // The 3-Geo skill includes the 1-Geo one; switching it off leaves the 1-Geo chip as it is.
    toggle("toggleGoroue3", &S::goroue3On).then([](S& s, const HandlerArg& a) {
        // The then-step runs after goroue3On is written and reads the new state from a.on.
        if (a.on) s.goroue1On = true;
    }),
    toggle("toggleGoroutalent", &S::goroutalentOn),
    list("onGorouelvSelected", &S::gorouelv, 1, 13),
    toggle("toggleGorouc6", &S::gorouc6On),
    toggle("toggleYunjinq", &S::yunjinqOn),
    toggle("toggleYunjinc2", &S::yunjinc2On),
    wholeText("onYunjindefEdited", &S::yunjindef, 4, &S::yunjindefcontroller),
    list("onYunjinqlvSelected", &S::yunjinqlv, 1, 13),
    list("onYunjinpartynumSelected", &S::yunjinpartynum, 1, 4),
    toggle("toggleShenheepress", &S::shenheepressOn),
    toggle("toggleShenheehold", &S::shenheeholdOn),
    wholeText("onShenheatkEdited", &S::shenheatk, 4, &S::shenheatkcontroller),
    list("onShenheelvSelected", &S::shenheelv, 1, 13),
    toggle("toggleShenheq", &S::shenheqOn),
    list("onShenheqlvSelected", &S::shenheqlv, 1, 13),
    // The burst brings the talent's effect with it, on and off.
    toggle("toggleFaruzanq", &S::faruzanqOn).then([](S& s, const HandlerArg& a) {
        // Writes the talent in both directions, so a talent chip changed on its own holds until
        // the burst chip is next toggled.
        s.faruzantalentOn = a.on;
    }),
    toggle("toggleFaruzantalent", &S::faruzantalentOn),
    wholeText("onFaruzanbasicatkEdited", &S::faruzanbasicatk, 3, &S::faruzanbasicatkcontroller),
    list("onFaruzanqlvSelected", &S::faruzanqlv, 1, 13),
    toggle("toggleFaruzanc6", &S::faruzanc6On),

    // Weapon Buffs.
    toggle("toggleDragonslayer", &S::dragonslayerOn),
    toggle("toggleElegyfortheendbuff", &S::elegyfortheendbuffOn),
    list("onElegyfortheendrefSelected", &S::elegyfortheendref, 1, 5),
    toggle("toggleFreedomswornbuff", &S::freedomswornbuffOn),
    list("onFreedomswornrefSelected", &S::freedomswornref, 1, 5),

    // Manual Adjusts: a switch and a whole-number field per stat.
    toggle("toggleManualatk", &S::manualatkOn),
    wholeText("onManualatkEdited", &S::manualatk, 4, &S::manualatkcontroller),
    toggle("toggleManualCRpercent", &S::manualCRpercentOn),
    wholeText("onManualCRpercentEdited", &S::manualCRpercent, 2, &S::manualCRpercentcontroller),
    toggle("toggleManualatkpercent", &S::manualatkpercentOn),
    wholeText("onManualatkpercentEdited", &S::manualatkpercent, 3, &S::manualatkpercentcontroller),
    toggle("toggleManualCDpercent", &S::manualCDpercentOn),
    wholeText("onManualCDpercentEdited", &S::manualCDpercent, 3, &S::manualCDpercentcontroller),
    toggle("toggleManualEM", &S::manualEMOn),
    wholeText("onManualEMEdited", &S::manualEM, 3, &S::manualEMcontroller),
    toggle("toggleManualDMGpercent", &S::manualDMGpercentOn),
    wholeText("onManualDMGpercentEdited", &S::manualDMGpercent, 3, &S::manualDMGpercentcontroller),
    toggle("toggleManualresdebuff", &S::manualresdebuffOn),
    wholeText("onManualresdebuffEdited", &S::manualresdebuff, 2, &S::manualresdebuffcontroller),
    toggle("toggleManualbasicatk", &S::manualbasicatkOn),
    wholeText("onManualbasicatkEdited", &S::manualbasicatk, 4, &S::manualbasicatkcontroller),
    toggle("toggleManualhppercent", &S::manualhppercentOn),
    wholeText("onManualhppercentEdited", &S::manualhppercent, 3, &S::manualhppercentcontroller),
    toggle("toggleManualdefpercent", &S::manualdefpercentOn),
    wholeText("onManualdefpercentEdited", &S::manualdefpercent, 3, &S::manualdefpercentcontroller),
    toggle("toggleManualERpercent", &S::manualERpercentOn),
    wholeText("onManualERpercentEdited", &S::manualERpercent, 3, &S::manualERpercentcontroller),

    // The custom character's multipliers: caption chips (always selected) and decimal fields.
    refresh("refreshDiyNormalAttackDMG").shownWhen(isDiy),
    decimalText("onManualnormalatkEdited", &S::manualnormalatk, &S::manualnormalatkcontroller).shownWhen(isDiy),
    refresh("refreshDiyChargedAttackDMG").shownWhen(isDiy),
    decimalText("onManualchargedatkEdited", &S::manualchargedatk, &S::manualchargedatkcontroller).shownWhen(isDiy),
    refresh("refreshDiyPlungeDamage").shownWhen(isDiy),
    decimalText("onManualplungeatkEdited", &S::manualplungeatk, &S::manualplungeatkcontroller).shownWhen(isDiy),
    refresh("refreshDiyElementalSkillDMG").shownWhen(isDiy),
    decimalText("onManualelementalskillEdited", &S::manualelementalskill, &S::manualelementalskillcontroller)
        .shownWhen(isDiy),
    refresh("refreshDiyElementalBurstDMG").shownWhen(isDiy),
    decimalText("onManualelementalburstEdited", &S::manualelementalburst, &S::manualelementalburstcontroller)
        .shownWhen(isDiy),
};

}  // namespace

// The span views a static constexpr array, so it stays valid for handlerTables() and findHandler
// for the whole run.
std::span<const HandlerRow> buffHandlerRows() { return kRows; }

}  // namespace korvath
