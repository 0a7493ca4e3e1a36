// The fourteen groups of the damage bonus panel (percent bars): the attack kinds, the eight
// elements, elemental skill and burst, and the bonus of every hit.
#include "calculator/translation_key.h"
#include "data/character_table.h"
#include "data/material_colours.h"
#include "screen/level_lookup.h"
#include "screen/source_charts.h"
#include "screen/stat_terms.h"

namespace korvath {

namespace {

using namespace sources;
using F = ValueForm;

// Named arrays with static storage, because isCharacter takes the name as a pointer template
// argument, which a string literal cannot be.
constexpr char kTighnari[] = "tighnari";
constexpr char kRaiden[] = "raiden";

// Gives one plain function per character name, usable directly as a shown predicate. Each
// instantiation compares against its own array.
template <const char* Character>
bool isCharacter(const S& s) {
    return s.character == Character;
}

// Exact comparison of the equipped weapon key against key, used by many shown tests below.
bool weaponIs(const S& s, std::string_view key) { return s.weapon == key; }

// Hamayumi's bonus: perRef per refinement plus a base, doubled while hamayumienergyOn is set.
// Normal attacks pass (4, 12) and charged attacks pass (3, 9).
double hamayumi(const S& s, double perRef, double plus) {
    const double v = perRef * s.weaponref + plus;
    // Example: a normal attack at refinement 1 gives 16, or 32 with the energy flag. A charged
    // attack at refinement 5 gives 24, or 48.
    return s.hamayumienergyOn ? v * 2 : v;
}

// Tighnari's bonus: 6 percent of EM, with 60 as the cap; the percent argument is unused. EM 800
// gives 48, and EM 1200 gives 72, cut to 60.
double scholarlyBlade(const S& s, double) { return terms::cappedAt(s.allEM * 0.06, 60.0); }

// ---- shared rows of the attack-kind groups ---------------------------------------------------

constexpr SourceRow kStrongWilled1{.shown = is<&S::amospassive1>, .label = {.key = txkey("Strong Willed1")},
                                   .value = byRefAmount<3, 9>, .form = F::whole, .colour = mc::purple300};
// Each shared row is a constexpr value copied into every group array that lists it, so a change
// here reaches all those groups. This one scales with stacks at 2r+6 each: refinement 1 with 5
// stacks gives 40.
constexpr SourceRow kStrongWilled2{.shown = is<&S::amospassive2>, .label = {.key = txkey("Strong Willed2")},
                                   .value = [](const S& s, double) { return (2.0 * s.weaponref + 6) * s.amosstack; },
                                   .form = F::whole, .colour = mc::blue300};
// Listed by the normal, charged and plunge groups.
constexpr SourceRow kReminiscence4{.shown = is<&S::reminiscenceofshime4pc>, .label = {.key = txkey("Reminiscence4")},
                                   .value = fixed<50>, .quoted = "50", .colour = mc::red500};
// Listed by the normal, charged and plunge groups.
constexpr SourceRow kDesert4{.shown = is<&S::desert4pc>, .label = {.key = txkey("Desert4")}, .value = fixed<40>,
                             .quoted = "40", .colour = mc::lightBlue300};
// Needs the character to be Ayaka as well as the flag. Listed by the normal and charged groups.
constexpr SourceRow kAmatsumi{.shown = [](const S& s) { return s.character == "ayaka" && s.ayakaamatsumiOn; },
                              .label = {.key = txkey("amatsumi")}, .value = fixed<30>, .quoted = "30",
                              .colour = mc::blue500};
// Listed by the normal and charged groups.
constexpr SourceRow kJustice{.shown = is<&S::theblackswordpassive1>, .label = {.key = txkey("Justice")},
                             .value = byRefAmount<5, 15>, .form = F::whole, .colour = mc::black};
// Listed by the normal, charged and plunge groups. The press variant, kShenhePress, serves the
// skill and burst groups instead.
constexpr SourceRow kShenheHold{.shown = is<&S::shenheeholdOn>, .label = {.key = txkey("Shenhe(skill:hold)")},
                                .value = fixed<15>, .quoted = "15", .colour = mc::blue500};
// Takes its percent from a field of S as it stands and shows it only for Xiao with the flag on.
// Listed by the normal, charged and plunge groups.
constexpr SourceRow kBaneOfAllEvil{.shown = [](const S& s) { return s.character == "xiao" && s.xiaobaneofallevilOn; },
                                   .label = {.key = txkey("Bane of All Evil")},
                                   .value = field<&S::baneofallevilbonusdmgpercent>, .form = F::shortest,
                                   .colour = mc::green700};
// Listed by the normal and charged groups.
constexpr SourceRow kBolide4{.shown = is<&S::bolide4pc>, .label = {.key = txkey("Bolide4")}, .value = fixed<40>,
                             .quoted = "40", .colour = mc::orange300};
// Listed by the normal and charged groups.
constexpr SourceRow kHOD4{.shown = is<&S::heartofdepth4pc>, .label = {.key = txkey("HOD4")}, .value = fixed<30>,
                          .quoted = "30", .colour = mc::red400};
// Uses Freedom-Sworn's own refinement field, not weaponref: 4r+12, so 20 at refinement 2. Listed
// by the normal, charged and plunge groups.
constexpr SourceRow kFreedomSworn{.shown = is<&S::freedomswornbuffOn>, .label = {.key = txkey("Freedom-Sworn")},
                                  .value = [](const S& s, double) { return 4.0 * s.freedomswornref + 12; },
                                  .form = F::whole, .colour = mc::blue600};
// Listed by the normal and charged groups.
constexpr SourceRow kSlingshot{.shown = [](const S& s) { return weaponIs(s, "slingshot"); },
                               .label = {.key = txkey("Slingshot")}, .value = byRefAmount<6, 30>, .form = F::whole,
                               .colour = mc::grey500};
// Listed by the charged and burst groups.
constexpr SourceRow kScholarlyBlade{.shown = isCharacter<kTighnari>, .label = {.key = txkey("Scholarly Blade")},
                                    .value = scholarlyBlade, .colour = mc::green300};
// Listed by the skill and burst groups.
constexpr SourceRow kPolarStar{.shown = [](const S& s) { return weaponIs(s, "polarstar"); },
                               .label = {.key = txkey("Polar Star")}, .value = byRefAmount<3, 9>, .form = F::whole,
                               .colour = mc::blue300};
// Listed by the skill and burst groups.
constexpr SourceRow kShenhePress{.shown = is<&S::shenheepressOn>, .label = {.key = txkey("Shenhe(skill:press)")},
                                 .value = fixed<15>, .quoted = "15", .colour = mc::blue500};
// Listed by the skill and burst groups.
constexpr SourceRow kStringless{.shown = [](const S& s) { return weaponIs(s, "thestringless"); },
                                .label = {.key = txkey("The Stringless")}, .value = byRefAmount<6, 18>,
                                .form = F::whole, .colour = mc::blue500};

// ---- 1. normal attacks -------------------------------------------------------------------------

constexpr SourceRow kNormalRows[] = {
    kStrongWilled1,
    kStrongWilled2,
    {.shown = is<&S::thunderingpulsepassive2>, .label = {.key = txkey("Rule by Thunder2")},
     .value =
         [](const S& s, double) {
             // The refinement is held as a double so every branch returns a double.
             const double r = s.weaponref;
             // One stack gives 3r+9, which is 12 at refinement 1.
             if (s.thunderingpulsestack == 1) return 3 * r + 9;
             // Two stacks give 6r+18, which is 24 at refinement 1.
             if (s.thunderingpulsestack == 2) return 6 * r + 18;
             // Any other count, 0 included, takes 10r+30, which is 40 at refinement 1.
             return 10 * r + 30;
         },
     .form = F::whole, .colour = mc::amber500},
    {.shown = is<&S::rustpassive1>, .label = {.key = txkey("Rapid Firing")}, .value = byRefAmount<10, 30>,
     .form = F::whole, .colour = mc::teal300},
    kReminiscence4,
    kDesert4,
    kAmatsumi,
    {.shown =
         [](const S& s) {
             // Without the 4-piece flag the row is hidden before any table lookup.
             if (!s.gladiator4pc) return false;
             const CharacterInfo* info = findCharacter(s.character);
             // A character missing from the table gets an empty weapon type, which is neither bow
             // nor catalyst, so the row is then shown.
             const std::string_view wtype = info != nullptr ? info->wtype : std::string_view{};
             return wtype != "bow" && wtype != "catalyst";
         },
     .label = {.key = txkey("Gladiator")}, .value = fixed<35>, .quoted = "35", .colour = mc::red500},
    kJustice,
    kShenheHold,
    {.shown = is<&S::yunjinc2On>, .label = {.key = txkey("Yun Jin(Constellation2)")}, .value = fixed<15>,
     .quoted = "15", .colour = mc::orange500},
    kBaneOfAllEvil,
    kBolide4,
    kHOD4,
    {.shown = [](const S& s) { return weaponIs(s, "hamayumi"); }, .label = {.key = txkey("Hamayumi")},
     .value = [](const S& s, double) { return hamayumi(s, 4, 12); }, .form = F::whole, .colour = mc::purple200},
    {.shown = [](const S& s) { return weaponIs(s, "whitetassel"); }, .label = {.key = txkey("White Tassel")},
     .value = byRefAmount<6, 18>, .form = F::whole, .colour = mc::grey500},
    {.shown = [](const S& s) { return weaponIs(s, "haran"); }, .label = {.key = txkey("Haran Geppaku Futsu")},
     .value = [](const S& s, double) { return (5.0 * s.weaponref + 15) * s.haranstack; }, .form = F::whole,
     .colour = mc::indigo300},
    {.shown = [](const S& s) { return s.character == "ayato" && s.ayatosuiyuuOn; },
     .label = {.key = txkey("Kamisato Art:Suiyuu")}, .value = field<&S::suiyuunormalatkdmgbonuspercent>,
     .form = F::shortest, .colour = mc::blue300},
    kFreedomSworn,
    kSlingshot,
    {.shown = [](const S& s) { return weaponIs(s, "tulaytullah"); }, .label = {.key = txkey("Tulaytullah’s Remembrance")},
     .value = [](const S& s, double) { return (3.6 + 1.2 * s.weaponref) * s.tulaytullahstack; },
     .colour = mc::cyan500},
};

// ---- 2. charged attacks ------------------------------------------------------------------------

constexpr SourceRow kChargedRows[] = {
    kStrongWilled1,
    kStrongWilled2,
    {.shown = is<&S::troupe4pc>, .label = {.key = txkey("Troupe's Dawnlight 4 set")}, .value = fixed<35>,
     .quoted = "35", .colour = mc::green400},
    kReminiscence4,
    kDesert4,
    // A legend entry without a bar: the bars add up to the total without it.
    {.shown = is<&S::rustpassive1>, .label = {.key = txkey("Rapid Firing")}, .value = fixed<-10>, .quoted = "-10",
     .bar = BarRule::none, .colour = mc::teal300},
    kAmatsumi,
    kJustice,
    {.shown = [](const S& s) { return s.character == "ayaka" && s.ayakac6On; },
     .label = {.key = txkey("ayakaconstellation6")}, .value = fixed<298>, .quoted = "298", .colour = mc::grey500},
    kShenheHold,
    kBaneOfAllEvil,
    kBolide4,
    kHOD4,
    {.shown = [](const S& s) { return weaponIs(s, "hamayumi"); }, .label = {.key = txkey("Hamayumi")},
     .value = [](const S& s, double) { return hamayumi(s, 3, 9); }, .form = F::whole, .colour = mc::purple200},
    kFreedomSworn,
    kScholarlyBlade,
    kSlingshot,
};

// ---- 3. plunging attacks -----------------------------------------------------------------------

constexpr SourceRow kPlungeRows[] = {kReminiscence4, kDesert4, kShenheHold, kBaneOfAllEvil, kFreedomSworn};

// ---- 4 to 11. the elements ---------------------------------------------------------------------

// What an element group reads of its element.
struct ElementParts {
    // Pointers to members of S, so one set of row templates can read any element's fields.
    double S::*level;
    double S::*weapon;
    double S::*goblet;
    int gobletCode;  // artifact4mainstatcat of the element's goblet
    // Compared with CharacterInfo::element to decide whether the second Mistsplitter row applies
    // to this group.
    std::string_view word;
};

// The goblet codes run 5 to 12 in the order of the element groups: physical, pyro, hydro, cryo,
// electro, anemo, geo, dendro.
constexpr ElementParts kPhysical{&S::levelPhysicalDMGpercent, &S::weaponPhysicalDMGpercent, &S::a4PhysicalDMGpercent,
                                 5, "physical"};
constexpr ElementParts kPyro{&S::levelPyroDMGpercent, &S::weaponPyroDMGpercent, &S::a4PyroDMGpercent, 6, "pyro"};
constexpr ElementParts kHydro{&S::levelHydroDMGpercent, &S::weaponHydroDMGpercent, &S::a4HydroDMGpercent, 7, "hydro"};
constexpr ElementParts kCryo{&S::levelCryoDMGpercent, &S::weaponCryoDMGpercent, &S::a4CryoDMGpercent, 8, "cryo"};
constexpr ElementParts kElectro{&S::levelElectroDMGpercent, &S::weaponElectroDMGpercent, &S::a4ElectroDMGpercent, 9,
                                "electro"};
constexpr ElementParts kAnemo{&S::levelAnemoDMGpercent, &S::weaponAnemoDMGpercent, &S::a4AnemoDMGpercent, 10, "anemo"};
constexpr ElementParts kGeo{&S::levelGeoDMGpercent, &S::weaponGeoDMGpercent, &S::a4GeoDMGpercent, 11, "geo"};
constexpr ElementParts kDendro{&S::levelDendroDMGpercent, &S::weaponDendroDMGpercent, &S::a4DendroDMGpercent, 12,
                               "dendro"};

// C, W, A: the character's, the weapon's and the goblet's own bonus of the element.
template <const ElementParts& E>
constexpr SourceRow characterPart() {
    // E is a template reference parameter, so these lambdas read it without capturing anything,
    // and each element gets its own lambdas. The row is hidden while the character's bonus is
    // exactly 0.
    return {.shown = [](const S& s) { return s.*(E.level) != 0; }, .label = {.key = txkey("character")},
            .value = [](const S& s, double) { return s.*(E.level); }, .form = F::shortest, .colour = mc::red500};
}
template <const ElementParts& E>
constexpr SourceRow weaponPart() {
    // The weapon's own bonus of the element, hidden while it is exactly 0.
    return {.shown = [](const S& s) { return s.*(E.weapon) != 0; }, .label = {.key = txkey("weapon")},
            .value = [](const S& s, double) { return s.*(E.weapon); }, .form = F::shortest, .colour = mc::blue500};
}
template <const ElementParts& E>
constexpr SourceRow gobletPart() {
    // Shown by the goblet's main-stat code, not by its value, so a matching goblet is listed
    // whatever its amount.
    return {.shown = [](const S& s) { return s.artifact4mainstatcat == E.gobletCode; }, .label = {.key = txkey("a4")},
            .value = [](const S& s, double) { return s.*(E.goblet); }, .form = F::shortest, .colour = mc::purple500};
}
// M2: the Mistsplitter's stacks, for the character's own element only.
template <const ElementParts& E>
constexpr SourceRow mistsplitterEdge2() {
    // Needs the second passive and a character whose table element equals the group's word. A
    // character missing from the table hides the row.
    return {.shown =
                [](const S& s) {
                    if (!s.mistsplitterreforgedpassive2) return false;
                    const CharacterInfo* info = findCharacter(s.character);
                    return info != nullptr && info->element == E.word;
                },
            .label = {.key = txkey("mistsplitteredge2")},
            .value =
                [](const S& s, double) {
                    // The refinement is held as a double so every branch returns a double.
                    const double r = s.weaponref;
                    // One stack gives 2r+6, which is 8 at refinement 1.
                    if (s.mistsplitterreforgedstack == 1) return 2 * r + 6;
                    // Two stacks give 4r+12, which is 16 at refinement 1.
                    if (s.mistsplitterreforgedstack == 2) return 4 * r + 12;
                    // Any other count takes 7r+21, which is 28 at refinement 1.
                    return 7 * r + 21;
                },
            .form = F::whole, .colour = mc::amber500};
}

// Listed by every element group except physical, for any element.
constexpr SourceRow kMistsplitterEdge1{.shown = is<&S::mistsplitterreforgedpassive1>,
                                       .label = {.key = txkey("mistsplitteredge1")}, .value = byRefAmount<3, 9>,
                                       .form = F::whole, .colour = mc::purple500};
// Four percent of Kazuha's EM, so 1000 EM gives 40. Listed by the pyro, hydro, cryo and electro
// groups only.
constexpr SourceRow kKazuha{.shown = is<&S::kazuhatOn>, .label = {.key = txkey("Kazuha(talent)")},
                            .value = [](const S& s, double) { return s.kazuhaem * 0.04; }, .colour = mc::green500};
// Listed by all seven element groups except physical. The normal group has its own, stack-based
// Haran row.
constexpr SourceRow kHaran{.shown = [](const S& s) { return weaponIs(s, "haran"); },
                           .label = {.key = txkey("Haran Geppaku Futsu")}, .value = byRefAmount<3, 9>,
                           .form = F::whole, .colour = mc::indigo300};
// Listed by all seven element groups except physical.
constexpr SourceRow kHunter{.shown = [](const S& s) { return weaponIs(s, "hunter"); },
                            .label = {.key = txkey("Hunter’s Path")}, .value = byRefAmount<3, 9>, .form = F::whole,
                            .colour = mc::green300};

// Every element group opens with the character, weapon and goblet rows. Here Pale2 shows 50 when
// the 4-piece is on with exactly 2 stacks, and 25 otherwise.
constexpr SourceRow kPhysicalRows[] = {
    characterPart<kPhysical>(),
    weaponPart<kPhysical>(),
    gobletPart<kPhysical>(),
    {.shown = is<&S::pale2pc>, .label = {.key = txkey("pale2")},
     .value = [](const S& s, double) { return s.pale4pc && s.palestack == 2 ? 50.0 : 25.0; }, .form = F::whole,
     .colour = mc::blueGrey300},
    {.shown = [](const S& s) { return s.character == "eula" && s.eulac1On; }, .label = {.key = txkey("Constellation1")},
     .value = fixed<30>, .quoted = "30", .colour = mc::grey500},
    {.shown = is<&S::blood2pc>, .label = {.key = txkey("blood2")}, .value = fixed<25>, .quoted = "25",
     .colour = mc::grey400},
};

// Witch2 gives 15, plus 7.5 per stack while the 4-piece is on, so 3 stacks give 37.5. Yoimiya's
// tricks give 2 per stack.
constexpr SourceRow kPyroRows[] = {
    characterPart<kPyro>(),
    weaponPart<kPyro>(),
    gobletPart<kPyro>(),
    {.shown = [](const S& s) { return s.character == "yoimiya" && s.yoimiyatricksstack != 0; },
     .label = {.key = txkey("Tricks of the Trouble-Maker")},
     .value = [](const S& s, double) { return 2.0 * s.yoimiyatricksstack; }, .form = F::whole, .colour = mc::red500},
    {.shown = [](const S& s) { return s.character == "yoimiya" && s.yoimiyabonfiresOn; },
     .label = {.key = txkey("A Procession of Bonfires")}, .value = fixed<25>, .quoted = "25", .colour = mc::amber500},
    kMistsplitterEdge1,
    mistsplitterEdge2<kPyro>(),
    {.shown = is<&S::witch2pc>, .label = {.key = txkey("witch2")},
     .value = [](const S& s, double) { return 15 + (s.witch4pc ? 7.5 * s.witchstack : 0.0); }, .form = F::shortest,
     .colour = mc::red600},
    {.shown = [](const S& s) { return s.character == "hutao" && s.hpbelow50On; },
     .label = {.key = txkey("Sanguine Rouge")}, .value = fixed<33>, .quoted = "33", .colour = mc::amber500},
    kKazuha,
    kHaran,
    kHunter,
    {.shown = [](const S& s) { return s.character == "xiangling" && s.xianglingc6On; },
     .label = {.key = txkey("Condensed Pyronado")}, .value = fixed<15>, .quoted = "15", .colour = mc::red400},
};

// Hydro adds HOD2 and two character rows, each checked against the character name as well as its
// flag.
constexpr SourceRow kHydroRows[] = {
    characterPart<kHydro>(),
    weaponPart<kHydro>(),
    gobletPart<kHydro>(),
    kMistsplitterEdge1,
    mistsplitterEdge2<kHydro>(),
    kKazuha,
    kHaran,
    kHunter,
    {.shown = is<&S::heartofdepth2pc>, .label = {.key = txkey("HOD2")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::red400},
    {.shown = [](const S& s) { return s.character == "xingqiu" && s.xingqiutalentOn; },
     .label = {.key = txkey("Blades Amidst Raindrops")}, .value = fixed<20>, .quoted = "20", .colour = mc::blue400},
    {.shown = [](const S& s) { return s.character == "kokomi" && s.kokomic6On; },
     .label = {.key = txkey("Kokomi(Constellation6)")}, .value = fixed<40>, .quoted = "40", .colour = mc::blue400},
};

// Cryo adds the Blizzard Strayer 2-piece and the Shenhe burst. Shenhe's burst has no character
// check, unlike the Ganyu and Ayaka rows.
constexpr SourceRow kCryoRows[] = {
    characterPart<kCryo>(),
    weaponPart<kCryo>(),
    gobletPart<kCryo>(),
    {.shown = is<&S::blizzard2pc>, .label = {.key = txkey("Blizzard2")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::blue300},
    {.shown = [](const S& s) { return s.character == "ganyu" && s.ganyuharmonyOn; },
     .label = {.key = txkey("Harmony between Heaven and Earth")}, .value = fixed<20>, .quoted = "20",
     .colour = mc::amber500},
    {.shown = [](const S& s) { return s.character == "ayaka" && s.ayakakantenOn; }, .label = {.key = txkey("katen")},
     .value = fixed<18>, .quoted = "18", .colour = mc::blue500},
    kMistsplitterEdge1,
    mistsplitterEdge2<kCryo>(),
    kKazuha,
    {.shown = is<&S::shenheqOn>, .label = {.key = txkey("Shenhe(burst)")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::blue500},
    kHaran,
    kHunter,
};

// Raiden's row is (allER − 100) × 0.4, so 250 ER gives 60. Cyno C2 gives 10 per stack and Keqing
// C6 gives 6 per stack.
constexpr SourceRow kElectroRows[] = {
    characterPart<kElectro>(),
    weaponPart<kElectro>(),
    gobletPart<kElectro>(),
    {.shown = is<&S::thunderbird2pc>, .label = {.key = txkey("Thundering Fury 2 Set")}, .value = fixed<15>,
     .quoted = "15", .colour = mc::purple400},
    kMistsplitterEdge1,
    mistsplitterEdge2<kElectro>(),
    {.shown = isCharacter<kRaiden>, .label = {.key = txkey("Enlightened One")},
     .value = [](const S& s, double) { return (s.allER - 100) * 0.4; }, .colour = mc::purple400},
    kKazuha,
    {.shown = [](const S& s) { return s.yaec4On && s.character == "yae"; },
     .label = {.key = txkey("Yae(Constellation4)")}, .value = fixed<20>, .quoted = "20", .colour = mc::purple400},
    kHaran,
    kHunter,
    {.shown = [](const S& s) { return s.cynoc2On && s.character == "cyno"; },
     .label = {.key = txkey("Cyno(Constellation2)")}, .value = [](const S& s, double) { return 10.0 * s.cynoc2stack; },
     .form = F::whole, .colour = mc::purple300},
    {.shown = [](const S& s) { return s.keqingc6On && s.character == "keqing"; },
     .label = {.key = txkey("Keqing(Constellation6)")},
     .value = [](const S& s, double) { return 6.0 * s.keqingc6stack; }, .form = F::whole, .colour = mc::purple300},
};

// Faruzan's burst bonus comes from her per-level table through valueOrZero.
constexpr SourceRow kAnemoRows[] = {
    characterPart<kAnemo>(),
    weaponPart<kAnemo>(),
    gobletPart<kAnemo>(),
    kMistsplitterEdge1,
    mistsplitterEdge2<kAnemo>(),
    {.shown = is<&S::viridescent2pc>, .label = {.key = txkey("VV2")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::green300},
    {.shown = is<&S::desert2pc>, .label = {.key = txkey("Desert2")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::lightBlue300},
    kHaran,
    kHunter,
    // A burst level her table lacks adds nothing.
    {.shown = is<&S::faruzanqOn>, .label = {.key = txkey("Faruzan(burst)")},
     .value = [](const S& s, double) { return valueOrZero(s.faruzanqbylevel, s.faruzanqlv); }, .form = F::shortest,
     .colour = mc::teal500},
};

// Husk4 gives 6 per stack and is shown only with stacks above 0, so 4 stacks give 24.
constexpr SourceRow kGeoRows[] = {
    characterPart<kGeo>(),
    weaponPart<kGeo>(),
    gobletPart<kGeo>(),
    kMistsplitterEdge1,
    mistsplitterEdge2<kGeo>(),
    {.shown = [](const S& s) { return s.husk4pc && s.huskstack > 0; }, .label = {.key = txkey("husk4")},
     .value = [](const S& s, double) { return 6.0 * s.huskstack; }, .form = F::whole, .colour = mc::yellow900},
    {.shown = is<&S::goroue3On>, .label = {.key = txkey("Gorou(skill:3 geo)")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::yellow800},
    {.shown = is<&S::archaic2pc>, .label = {.key = txkey("Archaic2")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::brown300},
    kHaran,
    kHunter,
};

// Dendro uses only the shared rows plus Deepwood2 and Tighnari C2.
constexpr SourceRow kDendroRows[] = {
    characterPart<kDendro>(),
    weaponPart<kDendro>(),
    gobletPart<kDendro>(),
    kMistsplitterEdge1,
    mistsplitterEdge2<kDendro>(),
    kHaran,
    kHunter,
    {.shown = is<&S::deepwood2pc>, .label = {.key = txkey("Deepwood2")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::green300},
    {.shown = [](const S& s) { return s.character == "tighnari" && s.tighnaric2On; },
     .label = {.key = txkey("Tighnari(Constellation2)")}, .value = fixed<20>, .quoted = "20",
     .colour = mc::lightGreen700},
};

// ---- 12. elemental skill -----------------------------------------------------------------------

constexpr SourceRow kSkillRows[] = {
    kShenhePress,
    kPolarStar,
    {.shown = [](const S& s) { return s.character == "xiao" && s.xiaodissolutionpercent > 0; },
     .label = {.key = txkey("Dissolution Eon")}, .value = field<&S::xiaodissolutionpercent>, .form = F::whole,
     .colour = mc::green500},
    {.shown = [](const S& s) { return s.character == "yae" && s.allEM > 0; },
     .label = {.key = txkey("Enlightened Blessing")}, .value = [](const S& s, double) { return s.allEM * 0.15; },
     .form = F::roundedShortest, .colour = mc::purple300},
    {.shown = [](const S& s) { return weaponIs(s, "kagura"); }, .label = {.key = txkey("Kagura's Verity")},
     .value = [](const S& s, double) { return s.kagurastack * (3.0 * s.weaponref + 9); }, .form = F::whole,
     .colour = mc::purple200},
    kStringless,
};

// ---- 13. elemental burst -----------------------------------------------------------------------

constexpr SourceRow kBurstRows[] = {
    {.shown = is<&S::royal2pc>, .label = {.key = txkey("Noblesse Oblige 2 Set")}, .value = fixed<20>, .quoted = "20",
     .colour = mc::blue500},
    {.shown = is<&S::tsuba4pc>, .label = {.key = txkey("Emblem of Severed Fate")},
     .value = [](const S& s, double) { return terms::cappedAt(s.allER / 4, 75.0); }, .form = F::noDecimals,
     .colour = mc::deepPurple500},
    {.shown = [](const S& s) { return weaponIs(s, "catch"); }, .label = {.key = txkey("The Catch")},
     .value = byRefAmount<4, 12>, .form = F::noDecimals, .colour = mc::lightBlue500},
    kPolarStar,
    {.shown = isCharacter<kRaiden>, .label = {.key = txkey("Transcendence")},
     .value = [](const S& s, double) { return s.transcendenceburstbuff * 90; }, .form = F::noDecimals,
     .colour = mc::purple500},
    // Raiden's skill on another character: its burst energy × the buff per point; nothing for
    // a character without a row or a buff level the table lacks.
    {.shown = [](const S& s) { return s.character != "raiden" && s.raideneOn; }, .label = {.key = txkey("Raiden(skill)")},
     .value =
         [](const S& s, double) {
             // A null lookup returns 0 before info is read.
             const CharacterInfo* info = findCharacter(s.character);
             // Burst energy times the buff per point for Raiden's skill level: 80 energy at 0.3
             // gives 24.
             return info == nullptr ? 0.0 : info->energy * valueOrZero(s.raidenebylevel, s.raidenelv);
         },
     .form = F::noDecimals, .colour = mc::purple500},
    {.shown = [](const S& s) { return weaponIs(s, "sealord"); }, .label = {.key = txkey("Oceanic Victory")},
     .value = byRefAmount<3, 9>, .form = F::noDecimals, .colour = mc::blueGrey500},
    kShenhePress,
    kStringless,
    kScholarlyBlade,
};

// ---- 14. every hit -----------------------------------------------------------------------------

constexpr SourceRow kAllRows[] = {
    {.shown = is<&S::monaqOn>, .label = {.key = txkey("Mona(burst)")},
     .value = [](const S& s, double) { return valueOrZero(s.monaqbylevel, s.monaqlv); }, .colour = mc::purple300},
    {.shown = is<&S::thundersoother4pc>, .label = {.key = txkey("Thundersoother 4 Set")}, .value = fixed<35>,
     .quoted = "35", .colour = 0xFF6480FF},
    {.shown = is<&S::primordialjadewingedspearpassive2>, .label = {.key = txkey("Eagle Spear of Justice")},
     .value = byRefAmount<3, 9>, .form = F::noDecimals, .colour = mc::greenAccent200},
    {.shown = is<&S::dragonsbanepassive1>, .label = {.key = txkey("Bane of Flame and Water")},
     .value = byRefAmount<4, 16>, .form = F::noDecimals, .colour = mc::red700},
    {.shown = is<&S::manualDMGpercentOn>, .label = {.key = txkey("Manual")}, .value = field<&S::manualDMGpercent>,
     .colour = mc::red300},
    {.shown = [](const S& s) { return weaponIs(s, "skywardpride"); }, .label = {.key = txkey("Sky-ripping Dragon Spine1")},
     .value = byRefAmount<2, 6>, .form = F::noDecimals, .colour = mc::tealAccent200},
    {.shown = [](const S& s) { return weaponIs(s, "lostprayer"); },
     .label = {.key = txkey("Lost Prayer to the Sacred Winds")},
     .value = [](const S& s, double) { return s.lostprayerstack * (2.0 * s.weaponref + 6); }, .form = F::noDecimals,
     .colour = mc::blue500},
    {.shown = [](const S& s) { return weaponIs(s, "skywardatlas"); }, .label = {.key = txkey("Skyward Atlas")},
     .value = byRefAmount<3, 9>, .form = F::noDecimals, .colour = mc::tealAccent200},
    {.shown = [](const S& s) { return weaponIs(s, "serpent") && s.serpentstack != 0; },
     .label = {.key = txkey("Wavesplitter")},
     .value = [](const S& s, double) { return (s.weaponref + 5.0) * s.serpentstack; }, .form = F::noDecimals,
     .colour = mc::grey500},
    {.shown = is<&S::geo2On>, .label = {.key = txkey("2 Geo")}, .value = fixed<15>, .quoted = "15",
     .colour = mc::yellow300},
    {.shown = [](const S& s) { return s.character == "xiao" && s.xiaobaneofallevilOn; },
     .label = {.key = txkey("Conqueror of Evil")}, .value = field<&S::xiaoconquerorpercent>, .form = F::whole,
     .colour = mc::green500},
    {.shown = [](const S& s) { return weaponIs(s, "kagura") && s.kagurastack == 3; },
     .label = {.key = txkey("Kagura's Verity")}, .value = byRefAmount<3, 9>, .form = F::whole, .colour = mc::purple200},
    {.shown = [](const S& s) { return weaponIs(s, "widsith") && s.widsithbuff == 2; },
     .label = {.key = txkey("The Widsith")}, .value = byRefAmount<12, 36>, .form = F::whole, .colour = mc::grey500},
    {.shown = [](const S& s) { return weaponIs(s, "aqua"); }, .label = {.key = txkey("Aqua Simulacra")},
     .value = byRefAmount<5, 15>, .form = F::whole, .colour = mc::indigo200},
    {.shown = [](const S& s) { return s.character == "yelan" && s.yelanadaptwitheaseOn; },
     .label = {.key = txkey("Adapt With Ease")}, .value = field<&S::yelanadaptDMGpercent>, .form = F::shortest,
     .colour = mc::blue300},
    {.shown = [](const S& s) { return weaponIs(s, "freedomsworn"); }, .label = {.key = txkey("Freedom-Sworn")},
     .value = [](const S& s, double) { return 2.5 * s.weaponref + 7.5; }, .form = F::shortest, .colour = mc::blue500},
    {.shown = [](const S& s) { return weaponIs(s, "ironsting"); }, .label = {.key = txkey("Iron Sting")},
     .value = [](const S& s, double) { return (4.5 + 1.5 * s.weaponref) * s.ironstingstack; }, .form = F::shortest,
     .colour = mc::grey400},
    {.shown = [](const S& s) { return weaponIs(s, "atfd"); }, .label = {.key = txkey("atfd")},
     .value = [](const S& s, double) { return (4.0 * s.weaponref + 6) * (4 - s.atfdstack); }, .form = F::whole,
     .colour = mc::green300},
    {.shown = is<&S::magicguidepassive1>, .label = {.key = txkey("Magic Guide")}, .value = byRefAmount<3, 9>,
     .form = F::whole, .colour = mc::blueGrey300},
    {.shown = [](const S& s) { return weaponIs(s, "lionroar"); }, .label = {.key = txkey("Lion's Roar")},
     .value = byRefAmount<4, 16>, .form = F::noDecimals, .colour = mc::red700},
};

// A shorter name for the bar scale that every group below passes.
constexpr BarScale kPercent = BarScale::percent;

// Fourteen groups in panel order. Each has a translation key, the member of S holding the group's
// total, two flags, and its rows with percent bars. The first flag is set for the normal, charged,
// pyro, burst and all-damage groups; the second only for charged attacks.
const DamageBonusGroup kGroups[] = {
    {txkey("Normal Attack Damage"), &S::bonusNormalATKDMGpercent, true, false, {kNormalRows, kPercent}},
    {txkey("Charged Attack Damage"), &S::bonusChargedATKDMGpercent, true, true, {kChargedRows, kPercent}},
    {txkey("Plunge Damage"), &S::bonusPlungeATKDMGpercent, false, false, {kPlungeRows, kPercent}},
    {txkey("Physical Damage"), &S::bonusPhysicalDMGpercent, false, false, {kPhysicalRows, kPercent}},
    {txkey("Pyro Damage"), &S::bonusPyroDMGpercent, true, false, {kPyroRows, kPercent}},
    {txkey("Hydro Damage"), &S::bonusHydroDMGpercent, false, false, {kHydroRows, kPercent}},
    {txkey("Cryo Damage"), &S::bonusCryoDMGpercent, false, false, {kCryoRows, kPercent}},
    {txkey("Electro Damage"), &S::bonusElectroDMGpercent, false, false, {kElectroRows, kPercent}},
    {txkey("Anemo Damage"), &S::bonusAnemoDMGpercent, false, false, {kAnemoRows, kPercent}},
    {txkey("Geo Damage"), &S::bonusGeoDMGpercent, false, false, {kGeoRows, kPercent}},
    {txkey("Dendro Damage"), &S::bonusDendroDMGpercent, false, false, {kDendroRows, kPercent}},
    {txkey("Elemental Skill Damage"), &S::bonusSkillDMGpercent, false, false, {kSkillRows, kPercent}},
    {txkey("Elemental Burst Damage"), &S::bonusBurstDMGpercent, true, false, {kBurstRows, kPercent}},
    {txkey("Damage Bonus"), &S::bonusDMGpercent, true, false, {kAllRows, kPercent}},
};

}  // namespace

// A span over the static array, valid for the whole run, always 14 groups long.
std::span<const DamageBonusGroup> damageBonusGroups() { return kGroups; }

}  // namespace korvath
