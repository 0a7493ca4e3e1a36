// The options card's "Character" section: the reaction chips, then under "Talents" and
// "Constellation" the blocks of the current character, in the order of the characters.
// Each block is shown by its rows' show conditions (the current character); the two gaps
// without a condition stand between the same blocks for every character.
#include <algorithm>
#include <cmath>

#include "calculator/handler_row_helpers.h"
#include "calculator/number_text.h"
#include "screen/option_items.h"

namespace korvath {

using S = MyHomePageState;
using namespace std::string_view_literals;

namespace {

using namespace shown_for;

// Reports whether any reaction option shown for the current character has a row named like the
// given handler. The scan stops at the first match.
bool reactionShown(const S& s, std::string_view handler) {
    // The option list is fetched afresh on each call, and each option's row is dereferenced, so
    // every option returned here needs a row.
    for (const ReactionOption& o : reactionOptionsShown(s.character))
        if (o.row->name == handler) return true;
    // No option matched; this also covers a character with no reaction options at all.
    return false;
}
// Show conditions for the two reaction chips. Each passes its chip's own handler name, so a chip
// appears only when the current character's reaction options contain a row with that name.
bool aggravateShown(const S& s) { return reactionShown(s, "toggleDiyAggravate"); }
// Spread uses the same test with its own name. A character whose options include both rows shows
// both chips.
bool spreadShown(const S& s) { return reactionShown(s, "toggleDiySpread"); }

// Nilou's Bountiful Cores bonus: 0.9 % for every 1,000 Max HP above 30,000, up to 400 %.
double nilouDreamyDance(const S& s) {
    // The comparison is strict, so exactly 30,000 HP and anything below give 0.
    if (s.allHP <= 30000) return 0.0;
    // Only HP above 30,000 counts, and the cap is applied after scaling. For example, 40,000 HP
    // gives 10,000 × 0.009 = 90, and the cap of 400 is reached a little above 74,444 HP.
    return std::min((s.allHP - 30000) * 0.009, 400.0);
}

// Nahida's Compassion Illuminated: a quarter of the team's highest EM, up to 250.
long long nahidaCompassion(const S& s) {
    // Gives 0 unless the current character is nahida with both the Illusory Heart and Compassion
    // toggles on. In every other case the Compassion label's value is 0.
    if (s.character != "nahida" || !s.nahidaillusoryheartOn || !s.nahidacompassionOn) return 0;
    // llround rounds to the nearest whole number, halves away from zero. A team highest EM of 900
    // gives 225, 1,000 reaches exactly 250, and 1,200 gives 300, which is cut to 250.
    return std::min(std::llround(s.teamMaxEM * 0.25), 250LL);
}

// Nahida's Awakening Elucidated: from her EM above 200.
double nahidaAwakeningDMG(const S& s) {
    // At or below 200 EM both Awakening values are 0.
    if (s.allEM <= 200) return 0.0;
    // Each EM above 200 adds 0.1. With 600 EM the surplus of 400 gives 40, and the cap of 80 is
    // reached at 1,000 EM.
    return std::min((s.allEM - 200) * 0.1, 80.0);
}
// Uses the same surplus as the DMG value, scaled by 0.03 instead of 0.1. Both caps are reached at
// 1,000 EM, so the Crit Rate is 0.3 times the DMG bonus for every EM value; 600 EM gives 12.
double nahidaAwakeningCR(const S& s) {
    if (s.allEM <= 200) return 0.0;
    return std::min((s.allEM - 200) * 0.03, 24.0);
}

// Chip colours.
constexpr Swatch amber500{"amber", 500}, amber200{"amber", 200};
// Chips call colours() with one swatch or with two. The two-swatch calls pair a darker shade with
// a lighter one, except the Raiden talent item, which passes purple200 twice.
constexpr Swatch red500{"red", 500}, red300{"red", 300}, red200{"red", 200};
constexpr Swatch blue500{"blue", 500}, blue300{"blue", 300}, blue200{"blue", 200};
constexpr Swatch purple500{"purple", 500}, purple300{"purple", 300}, purple200{"purple", 200};
constexpr Swatch green500{"green", 500}, green300{"green", 300};
constexpr Swatch lightGreen700{"light green", 700}, lightGreen500{"light green", 500};
// blueAccent200 is used only by Nilou's two talent chips. tealAccent200 is used only by the
// Wanderer stack slider, while the Wanderer chips use tealAccent400.
constexpr Swatch blueAccent200{"blue accent", 200};
constexpr Swatch tealAccent400{"teal accent", 400}, tealAccent200{"teal accent", 200};

OptionItems reactionsAndTalents() {
    // The two reaction chips take their show conditions from the predicates above. After them come
    // the Talents heading and a gapItem with no condition.
    return {
        chip("toggleDiyAggravate", label(txkey("Aggravate On"))).when(aggravateShown).colours(purple500, purple200),
        chip("toggleDiySpread", label(txkey("Spread On"))).when(spreadShown).colours(lightGreen700, lightGreen500),
        heading(label(txkey("Talents"))),
        gapItem(),

        // ganyu
        chip("toggleGanyuUndividedHeart", label(txkey("Undivided Heart: CRIT Rate + 20%"))).colours(amber500, amber200),
        chip("toggleGanyuHarmonyBetweenHeaven", label(txkey("Harmony between Heaven and Earth: Cryo DMG + 20%")))
            .colours(amber500, amber200).row(),
        // yoimiya: the slider's text has no value
        slider("onYoimiyaTricksTroubleMakerChanged", label(txkey("Tricks of the Trouble-Maker:2% pyro per stack")))
            .wide(150).colours(red500, red200).row(),
        // ayaka
        chip("toggleAyakaAmatsumiKunitsumiSanctification",
             label(txkey("Amatsumi Kunitsumi Sanctification:Normal & Charged Atk DMG +30%"))).colours(blue500, blue200),
        chip("toggleAyakaKantenSenmyouBlessing", label(txkey("Kanten Senmyou Blessing:Cryo DMG +18%")))
            .colours(blue500, blue200).row(),
        // raiden: the chip row and the slider row follow each other without a gap
        inertAlways(raiden, label(txkey("Enlightened One:Musou Isshin Energy restoration +"),
                                  oneDp([](const S& s) { return s.musouisshinenergyrestorationpercent; }), "%("sv,
                                  oneDp([](const S& s) { return s.musouisshinenergyrestorationvalue; }),
                                  txkey(") & Electro DMG +"), oneDp([](const S& s) { return (s.allER - 100) * 0.4; }),
                                  "%"sv))
            .colours(purple200, purple200).row(),
        slider("onRaidenResolveStackChanged",
               label(txkey("Resolve Stack"), ": "sv, whole([](const S& s) { return s.raidenresolvestack; })))
            .colours(purple500, purple200).row(),
        // hutao
        chip("toggleHutaoSanguineRouge", label(txkey("Sanguine Rouge:When HP is less than 50%, Pyro DMG +33%")))
            .colours(amber500, amber200),
        chip("toggleHutaoParamitaPapilio", label(txkey("Paramita Papilio:ATK increase based on Max HP")))
            .colours(red500, red200).row(),
        // eula: the tooltips of her two chips show their keys alone
        chip("toggleEulaGrimheart1", label(txkey("Grimheart1: Physical RES & Cyro RES - "),
                                           whole([](const S& s) { return s.icetideresdecreasepercent; }), "%"sv))
            .tooltip(label(txkey("Grimheart1: Physical RES & Cyro RES - "))).colours(amber500, amber200).row(),
    };
}

// Continues the Talents section from Eula's second row to Wanderer. Grimheart2 shows 30 × the
// stack, so 2 stacks read 60. Yae's Enlightened Blessing shows 0.15 × EM, so 400 EM reads 60.
// Nahida's rows use the helpers above: Compassion through whole(), the Awakening DMG through
// zeroDp() and its Crit Rate through oneDp().
OptionItems talentsFromEulasSecondRow() {
    // Xiao's Conqueror and Dissolution chips are each followed by a run of choice items named for
    // the values 5 to 25 and 0 to 45. Itto's two chips call no colours(), unlike every other chip
    // in this list. Nahida's block pairs a checkBox with the party-highest-EM field, whose width
    // is 100.
    return {
        // The gap between the blocks of Ganyu to Hu Tao and those of Itto to Wanderer, which
        // falls inside Eula's block.
        gapItem(),
        chip("toggleEulaGrimheart2", label(txkey("Grimheart2: Increase resistance & DEF + "),
                                           whole([](const S& s) { return 30LL * s.eulagrimheartstack; }), "%"sv))
            .tooltip(label(txkey("Grimheart2: Increase resistance & DEF + "))).colours(amber500, amber200),
        slider("onEulaGrimheartStackChanged",
               label(txkey("Grimheart Stack"), ": "sv, whole([](const S& s) { return s.eulagrimheartstack; })))
            .colours(blue500, blue200).gap(),
        slider("onEulaGlacialIlluminationStackChanged",
               label(txkey("Glacial Illumination Stack"), ": "sv, whole([](const S& s) { return s.eulaglacialstack; })))
            .colours(blue500, blue200).row(),
        // itto
        chip("toggleIttoRoyalDescent", label(txkey("Royal Descent:Behold, Itto the Evil"))).gap(),
        chip("toggleIttoBloodlineCrimsonOni",
             label(txkey("Bloodline of the Crimson Oni: Arataki Kesagiri DMG increased by 35% of Itto's DEF"))).row(),
        // xiao: every row followed by a gap
        chip("toggleXiaoBaneAllEvil", label(txkey("Bane of All Evil: Normal/Charged/Plunging Attack DMG + "),
                                            decimal([](const S& s) { return s.baneofallevilbonusdmgpercent; }), "%"sv))
            .colours(green500).gap(),
        chip("refreshXiaoConquerorEvil",
             label(txkey("Conqueror of Evil: DMG + "), whole([](const S& s) { return s.xiaoconquerorpercent; }), "%"sv))
            .colours(green500).gap(),
        choice("pickXiaoConquerorEvilAt5"),
        choice("pickXiaoConquerorEvilAt10"),
        choice("pickXiaoConquerorEvilAt15"),
        choice("pickXiaoConquerorEvilAt20"),
        choice("pickXiaoConquerorEvilAt25").gap(),
        chip("refreshXiaoDissolutionEon",
             label(txkey("Dissolution Eon: Skill DMG + "), whole([](const S& s) { return s.xiaodissolutionpercent; }), "%"sv))
            .colours(green500).gap(),
        choice("pickXiaoDissolutionEonAt0"),
        choice("pickXiaoDissolutionEonAt15"),
        choice("pickXiaoDissolutionEonAt30"),
        choice("pickXiaoDissolutionEonAt45").gap(),
        // zhongli
        chip("toggleZhongliJadeShield", label(txkey("Jade Shield:Enemy All res - 20%"))).colours(amber500, amber200).gap(),
        chip("toggleZhongliResonantWaves",
             label(txkey("Resonant Waves: When Jade Shield takes DMG + 5% Shield Strengh"))).colours(amber500, amber200).gap(),
        slider("onZhongliResonantWavesStackChanged",
               label(txkey("Resonant Waves Stack"), ": "sv, whole([](const S& s) { return s.zhongliresonantwavesstack; })))
            .colours(amber500, amber200).gap(),
        chip("refreshZhongliDominanceEarth", label(txkey("Dominance of Earth: Zhongli deals bonus DMG based on Max HP")))
            .colours(amber500, amber200).row(),
        // yae
        chip("refreshYaeEnlightenedBlessing",
             label(txkey("Enlightened Blessing"), ":"sv, txkey("Elemental Skill DMG"), " +"sv,
                   oneDp([](const S& s) { return s.allEM * 0.15; }), "%"sv))
            .colours(purple300).gap(),
        slider("onYaeSesshouSakuraLVChanged",
               label(txkey("Sesshou Sakura LV"), ": "sv, whole([](const S& s) { return s.yaesesshousakuralv; })))
            .colours(purple500, purple300).row(),
        // ayato
        chip("refreshAyatoNamisen", label(txkey("Namisen:Shunsuiken DMG +"),
                                          oneDp([](const S& s) { return s.namisendmgbonuspercent; }),
                                          txkey("% Max HP/Stack")))
            .colours(blue300).gap(),
        slider("onAyatoNamisenStackChanged",
               label(txkey("Namisen Stack"), ": "sv, whole([](const S& s) { return s.ayatonamisenstack; })))
            .colours(blue500, blue300).gap(),
        chip("toggleAyatoKamisatoArt", label(txkey("Kamisato Art:Suiyuu:Chara within Normal ATK DMG +"),
                                             oneDp([](const S& s) { return s.suiyuunormalatkdmgbonuspercent; }), "%"sv))
            .colours(blue300).row(),
        // xiangling, xingqiu
        chip("toggleXianglingBewareItsSuper",
             label(txkey("Beware,It's Super Hot:Picking up a chili pepper ATK + 10% for 10s"))).colours(red300).row(),
        chip("toggleXingqiuBladesAmidstRaindrops",
             label(txkey("Blades Amidst Raindrops: Xingqiu gains 20% Hydro DMG Bonus"))).colours(blue300).row(),
        // yelan: the DMG Bonus slider shows the bonus its seconds give, in its text and its indicator
        chip("refreshYelanTurnControl",
             label(txkey("Turn Control:When the party has 1/2/3/4 Elemental Types, Yelan's Max HP + 6%/12%/18%/30%")))
            .colours(blue300).gap(),
        listRow("onYelanPartyElementalTypesSelected", label(txkey("Party Elemental Types"))).gap(),
        chip("toggleYelanAdaptEase",
             label(txkey("Adapt With Ease:As Exquisite Throw is in play + 1% DMG at first, +3.5% DMG every second, up to 50% DMG")))
            .colours(blue300).gap(),
        slider("onYelanDMGBonusChanged",
               label(txkey("DMG Bonus"), ": "sv, decimal([](const S& s) { return s.yelanadaptDMGpercent; }), "%"sv))
            .showingOnSlider([](const S& s) { return doubleText(s.yelanadaptDMGpercent); })
            .colours(blue500, blue300).row(),
        // kokomi
        chip("toggleKokomiNereidsAscension", label(txkey("Nereid's Ascension"))).colours(blue300).gap(),
        chip("toggleKokomiSongPearls",
             label(txkey("Song of Pearls: during Nereid's Ascension Normal and Charged Attack DMG Bonus increase based on 15% Healing Bonus")))
            .colours(blue300).row(),
        // tighnari
        chip("toggleTighnariKeenSight", label(txkey("Keen Sight:EM +50"))).colours(green300).gap(),
        chip("refreshTighnariScholarlyBlade",
             label(txkey("Scholarly Blade: Charged Attack and Elemental Burst DMG Bonus increase based on 0.06% EM")))
            .colours(green300).row(),
        // nilou
        chip("toggleNilouCourtDancingPetals", label(txkey("Court of Dancing Petals:EM +100.Create Bountiful Cores")))
            .colours(blueAccent200).gap(),
        chip("toggleNilouDreamyDanceAeons",
             label(txkey("Dreamy Dance of Aeons: Bountiful Cores DMG +"), oneDp(nilouDreamyDance), "%"sv))
            .colours(blueAccent200).row(),
        // cyno
        chip("toggleCynoSacredRite", label(txkey("Sacred Rite: Wolf’s Swiftness"))).colours(purple300).gap(),
        chip("toggleCynoFeatherfallJudgment",
             label(txkey("Featherfall Judgment: Secret Rite: Chasmic Soulfarer DMG +35% & fire Duststalker Bolts")))
            .colours(purple300).gap(),
        chip("toggleCynoAuthorityOverNine",
             label(txkey("Authority Over the Nine Bows: Normal Attack DMG + 150%EM & Duststalker Bolts DMG + 250%EM")))
            .colours(purple300).row(),
        // nahida: the first row is centred; the field shows the stored value when it is made
        chip("toggleNahidaIllusoryHeart", label(txkey("Illusory Heart"))).colours(green500).centre(),
        listRow("onNahidaPartyPyroCharaSelected", label(txkey("party Pyro Chara count"), ":"sv)).gap(),
        chip("toggleNahidaCompassionIlluminated",
             label(txkey("Compassion Illuminated"), ":"sv, txkey("EM"), " + "sv, whole(nahidaCompassion)))
            .colours(green500).gap(),
        checkBox("onNahidaUseNahidasEMChecked", label(txkey("use Nahida's EM as Highest"))),
        field("onNahidaPartyHighestEMEdited", label(txkey("party highest EM")), 100).gap(),
        chip("refreshNahidaAwakeningElucidated",
             label(txkey("Awakening Elucidated"), ":"sv, txkey("Tri-Karma Purification DMG"), " +"sv,
                   zeroDp(nahidaAwakeningDMG), "% & "sv, txkey("Crit Rate"), " +"sv, oneDp(nahidaAwakeningCR), "%"sv))
            .colours(green500).row(),
        // keqing
        chip("toggleKeqingThunderingPenance", label(txkey("Thundering Penance: Electro Infusion"))).colours(purple300).gap(),
        chip("toggleKeqingAristocraticDignity", label(txkey("Aristocratic Dignity"), ": "sv, txkey("Crit Rate"),
                                                      " +15% & "sv, txkey("Energy Recharge"), " +15%"sv))
            .colours(purple300).row(),
        // fischl
        chip("toggleFischlStellarPredator",
             label(txkey("Stellar Predator: Hits Oz with charged Aim Shoot cause 152.7% of the arrow DMG")))
            .colours(purple300).gap(),
        chip("toggleFischlUndoneThySinful",
             label(txkey("Undone Be Thy Sinful Hex: Electro-related Elemental Reaction cause 80% ATK DMG")))
            .colours(purple300).row(),
        // wanderer
        chip("toggleWandererJadeClaimedFlowerPyro",
             label(txkey("Jade-Claimed Flower"), ": "sv, txkey("Pyro"), "-"sv, txkey("ATK"), " +30%"sv))
            .colours(red300).gap(),
        chip("toggleWandererJadeClaimedFlowerCryo",
             label(txkey("Jade-Claimed Flower"), ": "sv, txkey("Cryo"), "-"sv, txkey("Crit Rate"), " +20%"sv))
            .colours(blue300).gap(),
        chip("toggleWandererGalesReverie", label(txkey("Gales of Reverie: cause 35% ATK wind arrow DMG ×4")))
            .colours(tealAccent400).row(),
    };
}

// Builds the Constellation section. Nilou C6 takes 0.06% and 0.12% of Max HP, so 40,000 HP gives
// Crit Rate +24 and Crit Damage +48, and both caps (30 and 60) are reached at 50,000 HP. Nahida C4
// shows 20 × seeds + 80, so 0 seeds read 80 and 3 read 140. Wanderer C2 shows 4 × the stack, so 5
// stacks read 20.
OptionItems constellations() {
    // The choices after the Cyno C2 and Keqing C6 chips are named for counts 1 to 5 and 1 to 3.
    // Those chips' labels multiply cynoc2stack by 10 and keqingc6stack by 6, so a stack of 3 reads
    // 30 and 18.
    return {
        heading(label(txkey("Constellation"))),
        gapItem(),
        // Ganyu to Itto: one row of chips in the default colours.
        chip("toggleGanyuC1", label(txkey("Constellation1: Enemy Cryo Res -15%"))).row(),
        chip("toggleYoimiyaProcessionBonfires", label(txkey("A Procession of Bonfires: Pyro DMG +25%"))).row(),
        chip("toggleAyakaC4", label(txkey("Constellation4: Enemy DEF -30%"))),
        chip("toggleAyakaC6", label(txkey("Constellation6: Charged Atk DMG +298%"))).row(),
        chip("toggleRaidenC2",
             label(txkey("Constellation2: Musou no Hitotachi and Musou Isshin ignore 60% of opponents' DEF"))).row(),
        chip("toggleHutaoC2", label(txkey("Constellation2: Blood Blossom DMG +10% Max HP"))),
        chip("toggleHutaoC6", label(txkey("Constellation6: Crit Rate + 100%"))).row(),
        chip("toggleEulaC1", label(txkey("Constellation1: Physical DMG +30%"))),
        chip("toggleEulaC4", label(txkey("Constellation4: Lightfall SwordsDMG +25% (enemy less than 50% HP)"))).row(),
        chip("toggleIttoC6", label(txkey("Constellation6: Charged Attacks Crit DMG +70%"))).row(),
        // From Yae on, one option a row.
        chip("toggleYaeC2", label(txkey("Constellation2: Sesshou Sakura increased to LV2 ~ LV4, range + 60%")))
            .colours(purple300).gap(),
        chip("toggleYaeC4", label(txkey("Constellation4: When Sesshou Sakura hits, Electro DMG + 20% for 5s")))
            .colours(purple300).gap(),
        chip("toggleYaeC6", label(txkey("Constellation6: Sesshou Sakura ignore 60% DEF"))).colours(purple300).row(),
        chip("toggleAyatoC1", label(txkey("Constellation1: Shunsuiken DMG + 40% against enemies with 50%HP or less")))
            .colours(blue300).gap(),
        chip("toggleAyatoC2",
             label(txkey("Constellation2: Namisen Max Stack increase to 5.Max HP +50% when at least 3 Namisen Stacks")))
            .colours(blue300).gap(),
        chip("toggleAyatoC6", label(txkey("Constellation6: 2 extra Shunsuiken, DMG based on 450% ATK")))
            .colours(blue300).row(),
        chip("toggleXianglingC1", label(txkey("Constellation1: Enemies hit by Guoba Attack Pyro RES - 15% for 6s")))
            .colours(red300).gap(),
        chip("toggleXianglingC2", label(txkey("Constellation2: Last Normal Attack applies 75% ATK AoE Pyro DMG")))
            .colours(red300).gap(),
        chip("toggleXianglingC6",
             label(txkey("Constellation6:For the duration of Pyronado all member + 15% Pyro DMG Bonus")))
            .colours(red300).row(),
        chip("toggleXingqiuC2", label(txkey("Constellation2: sword rain - 15% Hydro RES for 4s"))).colours(blue300).gap(),
        chip("toggleXingqiuC4",
             label(txkey("Constellation4:For the duration of Guhua Sword:Raincutter, Guhua Sword:Fatal Rainscreen DMG + 50%")))
            .colours(blue300).row(),
        chip("toggleYelanC2",
             label(txkey("Constellation2: Exquisite Throw fire an additional water arrow with 14% Max HP DMG")))
            .colours(blue300).gap(),
        chip("toggleYelanC4", label(txkey("Constellation4: Every enemy marked by Lingering Lifeline + 10% HP. up to 40%")))
            .colours(blue300).gap(),
        listRow("onYelanConstellation4StackSelected", label(txkey("Constellation4 Stack"))).gap(),
        chip("toggleYelanC6",
             label(txkey("Constellation6: Mastermind state make Yelan's Normal Attacks be special Breakthrough Barb with 156% normal Breakthrough Barb DMG")))
            .colours(blue300).row(),
        chip("toggleKokomiC1",
             label(txkey("Constellation1: During Nereid's Ascension final Normal Attack will unleash a swimming fish as Hydro DMG with 30% of Max HP")))
            .colours(blue300).gap(),
        chip("toggleKokomiC2",
             label(txkey("Constellation2: Gains Healing Bonuses when Healing character with 50% or less HP")))
            .colours(blue300).gap(),
        chip("toggleKokomiC6",
             label(txkey("Constellation6: After heal character with 80% or less HP by Nereid's Ascension Normal and Charged Attack, Hydro DMG Bonus + 40%")))
            .colours(blue300).row(),
        chip("toggleTighnariC1", label(txkey("Constellation1: Tighnari's Charged Attack Crit Rate + 15%")))
            .colours(lightGreen700).gap(),
        chip("toggleTighnariC2",
             label(txkey("Constellation2: When there are Enemies in Vijnana-Khanda Field +20% Dendro DMG Bonus for 6s")))
            .colours(lightGreen700).gap(),
        chip("toggleTighnariC41",
             label(txkey("Constellation4-1: When Fashioner's Tanglevine Shaft unleashed, all members EM + 60 for 8s")))
            .colours(lightGreen700).gap(),
        chip("toggleTighnariC42",
             label(txkey("Constellation4-2: When Tanglevine Shaft triggers Burning,Bloom,Aggravate or spread reaction, EM + 60 and refresh buff duration")))
            .colours(lightGreen700).gap(),
        chip("toggleTighnariC6",
             label(txkey("Constellation6: Wreath Arrow charing time - 0.9s & produce additional Clusterbloom Arrow with 150% ATK DMG")))
            .colours(lightGreen700).row(),
        chip("toggleNilouC1", label(txkey("Constellation1: Luminous Illusion DMG + 65%"))).colours(blue300).gap(),
        chip("toggleNilouC2", label(txkey("Constellation2: Hydro res - 35% & Dendro res - 35%"))).colours(blue300).gap(),
        chip("toggleNilouC4", label(txkey("Constellation4: Dance of Abzendegi DMG +50%"))).colours(blue300).gap(),
        chip("toggleNilouC6",
             label(txkey("Constellation"), "6: "sv, txkey("Crit Rate"), " +"sv,
                   oneDp([](const S& s) { return std::min(s.allHP * 0.0006, 30.0); }), "% & "sv, txkey("Crit Damage"),
                   " +"sv, oneDp([](const S& s) { return std::min(s.allHP * 0.0012, 60.0); }), "%"sv))
            .colours(blue300).row(),
        chip("toggleCynoC2", label(txkey("Constellation"), "2:"sv, txkey("Electro Damage"), " + "sv,
                                   whole([](const S& s) { return 10LL * s.cynoc2stack; }), "%"sv))
            .colours(purple300).gap(),
        choice("pickCynoC2At1"),
        choice("pickCynoC2At2"),
        choice("pickCynoC2At3"),
        choice("pickCynoC2At4"),
        choice("pickCynoC2At5").row(),
        // nahida: centred rows, two gaps before the sixth-level chip
        chip("toggleNahidaC21",
             label(txkey("Constellation2-1: Burning,Bloom,Hyperbloom,Burgeon Reaction DMG can score CRIT Hits by 20%CR,100%CD")))
            .colours(green500).centre().gap(),
        chip("toggleNahidaC22", label(txkey("Constellation2-2: Enemy affected by Quicken,Aggravate,Spread,DEF -30%")))
            .colours(green500).centre().gap(),
        chip("toggleNahidaC4", label(txkey("Constellation4: Nahida’s EM +"),
                                     whole([](const S& s) { return 20LL * s.nahidaseedscount + 80; })))
            .colours(green500).centre().gap(),
        listRow("onNahidaSeedsSkandhaCountSelected", label(txkey("Seeds of Skandha count"), ":"sv)).gap(2),
        chip("toggleNahidaC6",
             label(txkey("Constellation6: Normal or Charged Attacks unleash Tri-Karma Purification: Karmic Oblivion")))
            .colours(green500).centre().row(),
        // The gap between Nahida's block and Keqing's, for every character.
        gapItem(),
        chip("toggleKeqingC1", label(txkey("Constellation1: Stellar Restoration cause 50% ATK AoE Electro DMG")))
            .colours(purple300).gap(),
        chip("toggleKeqingC4", label(txkey("Constellation"), "4: "sv, txkey("ATK"), " +25%"sv)).colours(purple300).gap(),
        chip("toggleKeqingC6", label(txkey("Constellation"), "6: "sv, txkey("Electro Damage"), " +"sv,
                                     whole([](const S& s) { return 6LL * s.keqingc6stack; }), "%"sv))
            .colours(purple300).gap(),
        choice("pickKeqingC6At1"),
        choice("pickKeqingC6At2"),
        choice("pickKeqingC6At3").gap(),
        chip("toggleFischlC1", label(txkey("Constellation1: Raven eyes joint attack with 22% ATK"))).colours(purple300).gap(),
        chip("toggleFischlC2", label(txkey("Constellation2: Additional Oz’s Summoning DMG with 200% ATK")))
            .colours(purple300).gap(),
        chip("toggleFischlC4", label(txkey("Constellation4: Additional Midnight Phantasmagoria DMG with 222% ATK")))
            .colours(purple300).gap(),
        chip("toggleFischlC6", label(txkey("Constellation6: Oz’s Joint attack with 30% ATK"))).colours(purple300).gap(),
        chip("toggleWandererC1", label(txkey("Constellation1: Wind Arrow cause additional damage with 25% ATK")))
            .colours(tealAccent400).gap(),
        chip("toggleWandererC2", label(txkey("Constellation2: Kyougen: Five Ceremonial Plays DMG +"),
                                       whole([](const S& s) { return 4LL * s.wandererc2stack; }), "%"sv))
            .colours(tealAccent400).gap(),
        slider("onWandererStackChanged", label(txkey("Stack"), ": "sv, whole([](const S& s) { return s.wandererc2stack; })))
            .colours(tealAccent400, tealAccent200).gap(),
        chip("toggleWandererC6", label(txkey("Constellation6: Kuugo: Fushoudan cause additional DMG with 40% ATK")))
            .colours(tealAccent400).gap(),
    };
}

}  // namespace

// Uses the same build-once static pattern as usualBuffOptionItems. The three builders are joined
// on the first call, and every call returns a reference to that one list.
const OptionItems& characterOptionItems() {
    // C++11 runs this initialisation once, and concurrent first callers wait for it to finish.
    static const OptionItems items = [] {
        // The reaction-and-talent part is the base, so the reaction chips open the section.
        OptionItems out = reactionsAndTalents();
        // The elements of a std::initializer_list are const, so each part is copied into `part`
        // rather than moved out. Its items are then moved one by one, Eula's second row first and
        // the constellations after, which keeps card order.
        for (OptionItems part : {talentsFromEulasSecondRow(), constellations()})
            for (OptionItem& item : part) out.push_back(std::move(item));
        return out;
    }();
    return items;
}

}  // namespace korvath
