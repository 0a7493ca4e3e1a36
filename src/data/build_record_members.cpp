/*
 * Builds, at compile time, the ordered table of build-record members in the writer's order. Each
 * entry binds a JSON key to a typed pointer into MyHomePageState, together with the kind of its
 * value, an optional key check and an optional input-box controller. Short constexpr helpers make
 * a bare entry of each kind. The chained checked and shownIn calls then return a copy of that
 * entry with one more property set. Position in the array carries meaning: the first 124 entries
 * are the required members, so inserting a member before the enemy section shifts the last
 * required member out of the required range.
 */
#include "data/build_record_members.h"

namespace korvath {

namespace {

using S = MyHomePageState;

// Each helper takes the kind from the pointer type it accepts, so a key cannot be paired with a
// field of the wrong C++ type. text accepts only std::string members and always yields
// RecordKind::Text. The pointer is stored in the RecordField variant under its matching
// alternative, so a reader of the table can dispatch on the alternative the variant holds. check
// stays None and controller stays nullptr until checked or shownIn sets them.
constexpr RecordMember text(std::string_view key, std::string S::*f) { return {key, RecordKind::Text, f}; }
// Switch members hold true or false. No flag entry below calls checked or shownIn. Each artifact
// sub-stat switch, such as stat1atkpercentOn, is placed just before the value of the same stat.
constexpr RecordMember flag(std::string_view key, bool S::*f) { return {key, RecordKind::Switch, f}; }
// Integer members must be numbers written without a point or exponent that fit in an int. The
// helper serves two uses below. Fields limited to a table's keys, such as levels, talent levels,
// stars, main-stat codes and refinements, chain checked. Free amounts such as stat1EM,
// bennetbasicatk or manualatk carry no check, and some of them chain shownIn with their text
// controller. The manual percents such as manualatkpercent are Integer rather than Percent, so
// they must be whole numbers, unlike the artifact sub-stat percents.
constexpr RecordMember integer(std::string_view key, int S::*f) { return {key, RecordKind::Integer, f}; }
// Percent is used only for the artifact sub-stat percents, stat1atkpercent through stat5ERpercent.
// These accept any number and are held as double, so both 5 and 5.8 are valid. None of them is
// checked or given a controller here.
constexpr RecordMember percent(std::string_view key, double S::*f) { return {key, RecordKind::Percent, f}; }
// Multiplier is used only for the five custom-character multipliers at the end of the table. Their
// values must be written with a point or an exponent, so 1.0 or 1e0 is accepted while a bare 1 is
// not. Each one is paired with its own text controller through shownIn.
constexpr RecordMember multiplier(std::string_view key, double S::*f) { return {key, RecordKind::Multiplier, f}; }

}  // namespace

// The array size is fixed by kBuildRecordMemberCount. Adding or removing a member means changing
// that constant too, and also kRequiredRecordMemberCount when the change falls within the required
// part. The trailing numbers are 1-based positions. Entry 124, stat5def, is the last required
// member: isRequiredRecordMember(123) is true, while (124), enemylv, is false. A JSON key may
// differ from its field's name, as "Constellation" does for cons, so renaming a field leaves the
// record format unchanged, but editing a key string changes it.
const std::array<RecordMember, kBuildRecordMemberCount> buildrecordmembers{{
    // The selection.
    text("character", &S::character).checked(RecordCheck::Character),  // 1
    integer("level", &S::level).checked(RecordCheck::CharacterLevel),  // 2
    integer("normalatklv", &S::normalatklv).checked(RecordCheck::TalentLevel),  // 3
    integer("eskilllv", &S::eskilllv).checked(RecordCheck::TalentLevel),  // 4
    integer("eburstlv", &S::eburstlv).checked(RecordCheck::TalentLevel),  // 5
    integer("Constellation", &S::cons).checked(RecordCheck::Constellation),  // 6
    text("weapon", &S::weapon).checked(RecordCheck::Weapon),  // 7
    integer("weaponlv", &S::weaponlv).checked(RecordCheck::WeaponLevel),  // 8
    integer("weaponref", &S::weaponref).checked(RecordCheck::Refinement),  // 9
    text("artifactAselect", &S::artifactAselect).checked(RecordCheck::ArtifactSet),  // 10
    text("artifactBselect", &S::artifactBselect).checked(RecordCheck::ArtifactSet),  // 11
    // Piece 1, the flower.
    integer("fstar", &S::fstar).checked(RecordCheck::ArtifactStar),  // 12
    integer("flv", &S::flv).checked(RecordCheck::ArtifactLevel),  // 13
    flag("stat1atkpercentOn", &S::stat1atkpercentOn),  // 14
    percent("stat1atkpercent", &S::stat1atkpercent),  // 15
    flag("stat1hppercentOn", &S::stat1hppercentOn),  // 16
    percent("stat1hppercent", &S::stat1hppercent),  // 17
    flag("stat1defpercentOn", &S::stat1defpercentOn),  // 18
    percent("stat1defpercent", &S::stat1defpercent),  // 19
    flag("stat1CDpercentOn", &S::stat1CDpercentOn),  // 20
    percent("stat1CDpercent", &S::stat1CDpercent),  // 21
    flag("stat1CRpercentOn", &S::stat1CRpercentOn),  // 22
    percent("stat1CRpercent", &S::stat1CRpercent),  // 23
    flag("stat1EMOn", &S::stat1EMOn),  // 24
    integer("stat1EM", &S::stat1EM),  // 25
    flag("stat1ERpercentOn", &S::stat1ERpercentOn),  // 26
    percent("stat1ERpercent", &S::stat1ERpercent),  // 27
    flag("stat1atkOn", &S::stat1atkOn),  // 28
    integer("stat1atk", &S::stat1atk),  // 29
    flag("stat1hpOn", &S::stat1hpOn),  // 30
    integer("stat1hp", &S::stat1hp),  // 31
    flag("stat1defOn", &S::stat1defOn),  // 32
    integer("stat1def", &S::stat1def),  // 33
    // Piece 2, the plume.
    integer("pstar", &S::pstar).checked(RecordCheck::ArtifactStar),  // 34
    integer("plv", &S::plv).checked(RecordCheck::ArtifactLevel),  // 35
    flag("stat2atkpercentOn", &S::stat2atkpercentOn),  // 36
    percent("stat2atkpercent", &S::stat2atkpercent),  // 37
    flag("stat2hppercentOn", &S::stat2hppercentOn),  // 38
    percent("stat2hppercent", &S::stat2hppercent),  // 39
    flag("stat2defpercentOn", &S::stat2defpercentOn),  // 40
    percent("stat2defpercent", &S::stat2defpercent),  // 41
    flag("stat2CDpercentOn", &S::stat2CDpercentOn),  // 42
    percent("stat2CDpercent", &S::stat2CDpercent),  // 43
    flag("stat2CRpercentOn", &S::stat2CRpercentOn),  // 44
    percent("stat2CRpercent", &S::stat2CRpercent),  // 45
    flag("stat2EMOn", &S::stat2EMOn),  // 46
    integer("stat2EM", &S::stat2EM),  // 47
    flag("stat2ERpercentOn", &S::stat2ERpercentOn),  // 48
    percent("stat2ERpercent", &S::stat2ERpercent),  // 49
    flag("stat2atkOn", &S::stat2atkOn),  // 50
    integer("stat2atk", &S::stat2atk),  // 51
    flag("stat2hpOn", &S::stat2hpOn),  // 52
    integer("stat2hp", &S::stat2hp),  // 53
    flag("stat2defOn", &S::stat2defOn),  // 54
    integer("stat2def", &S::stat2def),  // 55
    // Piece 3, the sands.
    integer("artifact3mainstatcat", &S::artifact3mainstatcat).checked(RecordCheck::SandsMainStat),  // 56
    integer("sstar", &S::sstar).checked(RecordCheck::ArtifactStar),  // 57
    integer("slv", &S::slv).checked(RecordCheck::ArtifactLevel),  // 58
    flag("stat3atkpercentOn", &S::stat3atkpercentOn),  // 59
    percent("stat3atkpercent", &S::stat3atkpercent),  // 60
    flag("stat3hppercentOn", &S::stat3hppercentOn),  // 61
    percent("stat3hppercent", &S::stat3hppercent),  // 62
    flag("stat3defpercentOn", &S::stat3defpercentOn),  // 63
    percent("stat3defpercent", &S::stat3defpercent),  // 64
    flag("stat3CDpercentOn", &S::stat3CDpercentOn),  // 65
    percent("stat3CDpercent", &S::stat3CDpercent),  // 66
    flag("stat3CRpercentOn", &S::stat3CRpercentOn),  // 67
    percent("stat3CRpercent", &S::stat3CRpercent),  // 68
    flag("stat3EMOn", &S::stat3EMOn),  // 69
    integer("stat3EM", &S::stat3EM),  // 70
    flag("stat3ERpercentOn", &S::stat3ERpercentOn),  // 71
    percent("stat3ERpercent", &S::stat3ERpercent),  // 72
    flag("stat3atkOn", &S::stat3atkOn),  // 73
    integer("stat3atk", &S::stat3atk),  // 74
    flag("stat3hpOn", &S::stat3hpOn),  // 75
    integer("stat3hp", &S::stat3hp),  // 76
    flag("stat3defOn", &S::stat3defOn),  // 77
    integer("stat3def", &S::stat3def),  // 78
    // Piece 4, the goblet.
    integer("artifact4mainstatcat", &S::artifact4mainstatcat).checked(RecordCheck::GobletMainStat),  // 79
    integer("gstar", &S::gstar).checked(RecordCheck::ArtifactStar),  // 80
    integer("glv", &S::glv).checked(RecordCheck::ArtifactLevel),  // 81
    flag("stat4atkpercentOn", &S::stat4atkpercentOn),  // 82
    percent("stat4atkpercent", &S::stat4atkpercent),  // 83
    flag("stat4hppercentOn", &S::stat4hppercentOn),  // 84
    percent("stat4hppercent", &S::stat4hppercent),  // 85
    flag("stat4defpercentOn", &S::stat4defpercentOn),  // 86
    percent("stat4defpercent", &S::stat4defpercent),  // 87
    flag("stat4CDpercentOn", &S::stat4CDpercentOn),  // 88
    percent("stat4CDpercent", &S::stat4CDpercent),  // 89
    flag("stat4CRpercentOn", &S::stat4CRpercentOn),  // 90
    percent("stat4CRpercent", &S::stat4CRpercent),  // 91
    flag("stat4EMOn", &S::stat4EMOn),  // 92
    integer("stat4EM", &S::stat4EM),  // 93
    flag("stat4ERpercentOn", &S::stat4ERpercentOn),  // 94
    percent("stat4ERpercent", &S::stat4ERpercent),  // 95
    flag("stat4atkOn", &S::stat4atkOn),  // 96
    integer("stat4atk", &S::stat4atk),  // 97
    flag("stat4hpOn", &S::stat4hpOn),  // 98
    integer("stat4hp", &S::stat4hp),  // 99
    flag("stat4defOn", &S::stat4defOn),  // 100
    integer("stat4def", &S::stat4def),  // 101
    // Piece 5, the circlet.
    integer("artifact5mainstatcat", &S::artifact5mainstatcat).checked(RecordCheck::CircletMainStat),  // 102
    integer("cstar", &S::cstar).checked(RecordCheck::ArtifactStar),  // 103
    integer("clv", &S::clv).checked(RecordCheck::ArtifactLevel),  // 104
    flag("stat5atkpercentOn", &S::stat5atkpercentOn),  // 105
    percent("stat5atkpercent", &S::stat5atkpercent),  // 106
    flag("stat5hppercentOn", &S::stat5hppercentOn),  // 107
    percent("stat5hppercent", &S::stat5hppercent),  // 108
    flag("stat5defpercentOn", &S::stat5defpercentOn),  // 109
    percent("stat5defpercent", &S::stat5defpercent),  // 110
    flag("stat5CDpercentOn", &S::stat5CDpercentOn),  // 111
    percent("stat5CDpercent", &S::stat5CDpercent),  // 112
    flag("stat5CRpercentOn", &S::stat5CRpercentOn),  // 113
    percent("stat5CRpercent", &S::stat5CRpercent),  // 114
    flag("stat5EMOn", &S::stat5EMOn),  // 115
    integer("stat5EM", &S::stat5EM),  // 116
    flag("stat5ERpercentOn", &S::stat5ERpercentOn),  // 117
    percent("stat5ERpercent", &S::stat5ERpercent),  // 118
    flag("stat5atkOn", &S::stat5atkOn),  // 119
    integer("stat5atk", &S::stat5atk),  // 120
    flag("stat5hpOn", &S::stat5hpOn),  // 121
    integer("stat5hp", &S::stat5hp),  // 122
    flag("stat5defOn", &S::stat5defOn),  // 123
    integer("stat5def", &S::stat5def),  // 124
    // The enemy; every member from here on may be left out.
    integer("enemylv", &S::enemylv).checked(RecordCheck::EnemyLevel),  // 125
    integer("enemydefinput", &S::enemydefinput),  // 126
    integer("enemytype", &S::enemytype).checked(RecordCheck::EnemyType),  // 127
    // Resonances, team members' buffs and their weapons.
    flag("vsetOn", &S::vsetOn),  // 128
    flag("pyro2On", &S::pyro2On),  // 129
    flag("hydro2On", &S::hydro2On),  // 130
    flag("tena4pOn", &S::tena4pOn),  // 131
    flag("nob4pOn", &S::nob4pOn),  // 132
    flag("cryo2On", &S::cryo2On),  // 133
    flag("geo2On", &S::geo2On),  // 134
    flag("dendro2On", &S::dendro2On),  // 135
    flag("dendro2p1On", &S::dendro2p1On),  // 136
    flag("dendro2p2On", &S::dendro2p2On),  // 137
    flag("deepwood4On", &S::deepwood4On),  // 138
    flag("zhonglieOn", &S::zhonglieOn),  // 139
    flag("dragonslayerOn", &S::dragonslayerOn),  // 140
    integer("bennetbasicatk", &S::bennetbasicatk).shownIn(&S::bennetbasicatkcontroller),  // 141
    integer("kujobasicatk", &S::kujobasicatk).shownIn(&S::kujobasicatkcontroller),  // 142
    integer("bennetqlv", &S::bennetqlv).checked(RecordCheck::TeamTalentLevel),  // 143
    integer("kujoelv", &S::kujoelv).checked(RecordCheck::TeamTalentLevel),  // 144
    flag("bennetqOn", &S::bennetqOn),  // 145
    flag("bennetc1On", &S::bennetc1On),  // 146
    flag("kujoeOn", &S::kujoeOn),  // 147
    flag("kazuhatOn", &S::kazuhatOn),  // 148
    integer("kazuhaem", &S::kazuhaem).shownIn(&S::kazuhaemcontroller),  // 149
    flag("superconductOn", &S::superconductOn),  // 150
    flag("raideneOn", &S::raideneOn),  // 151
    integer("raidenelv", &S::raidenelv).checked(RecordCheck::TeamTalentLevel),  // 152
    flag("goroue1On", &S::goroue1On),  // 153
    flag("goroue3On", &S::goroue3On),  // 154
    flag("goroutalentOn", &S::goroutalentOn),  // 155
    integer("gorouelv", &S::gorouelv).checked(RecordCheck::TeamTalentLevel),  // 156
    flag("shenheepressOn", &S::shenheepressOn),  // 157
    flag("shenheeholdOn", &S::shenheeholdOn),  // 158
    flag("shenheqOn", &S::shenheqOn),  // 159
    integer("shenheatk", &S::shenheatk).shownIn(&S::shenheatkcontroller),  // 160
    integer("shenheelv", &S::shenheelv).checked(RecordCheck::TeamTalentLevel),  // 161
    integer("shenheqlv", &S::shenheqlv).checked(RecordCheck::TeamTalentLevel),  // 162
    flag("yunjinqOn", &S::yunjinqOn),  // 163
    integer("yunjinqlv", &S::yunjinqlv).checked(RecordCheck::TeamTalentLevel),  // 164
    integer("yunjindef", &S::yunjindef).shownIn(&S::yunjindefcontroller),  // 165
    integer("yunjinpartynum", &S::yunjinpartynum).checked(RecordCheck::PartyCount),  // 166
    flag("yunjinc2On", &S::yunjinc2On),  // 167
    integer("monaqlv", &S::monaqlv).checked(RecordCheck::TeamTalentLevel),  // 168
    flag("monaqOn", &S::monaqOn),  // 169
    flag("elegyfortheendbuffOn", &S::elegyfortheendbuffOn),  // 170
    flag("freedomswornbuffOn", &S::freedomswornbuffOn),  // 171
    integer("elegyfortheendref", &S::elegyfortheendref).checked(RecordCheck::Refinement),  // 172
    integer("freedomswornref", &S::freedomswornref).checked(RecordCheck::Refinement),  // 173
    integer("faruzanqlv", &S::faruzanqlv).checked(RecordCheck::TeamTalentLevel),  // 174
    flag("faruzanqOn", &S::faruzanqOn),  // 175
    flag("faruzantalentOn", &S::faruzantalentOn),  // 176
    integer("faruzanbasicatk", &S::faruzanbasicatk).shownIn(&S::faruzanbasicatkcontroller),  // 177
    flag("faruzanc6On", &S::faruzanc6On),  // 178
    flag("gorouc6On", &S::gorouc6On),  // 179
    flag("kujouc6On", &S::kujouc6On),  // 180
    flag("nahidaconstellation2On1", &S::nahidaconstellation2On1),  // 181
    flag("nahidaconstellation2On2", &S::nahidaconstellation2On2),  // 182
    // Manual adjustments, then the custom character's multipliers.
    flag("manualatkOn", &S::manualatkOn),  // 183
    integer("manualatk", &S::manualatk).shownIn(&S::manualatkcontroller),  // 184
    flag("manualbasicatkOn", &S::manualbasicatkOn),  // 185
    integer("manualbasicatk", &S::manualbasicatk).shownIn(&S::manualbasicatkcontroller),  // 186
    flag("manualatkpercentOn", &S::manualatkpercentOn),  // 187
    integer("manualatkpercent", &S::manualatkpercent).shownIn(&S::manualatkpercentcontroller),  // 188
    flag("manualCRpercentOn", &S::manualCRpercentOn),  // 189
    integer("manualCRpercent", &S::manualCRpercent).shownIn(&S::manualCRpercentcontroller),  // 190
    flag("manualCDpercentOn", &S::manualCDpercentOn),  // 191
    integer("manualCDpercent", &S::manualCDpercent).shownIn(&S::manualCDpercentcontroller),  // 192
    flag("manualEMOn", &S::manualEMOn),  // 193
    integer("manualEM", &S::manualEM).shownIn(&S::manualEMcontroller),  // 194
    flag("manualDMGpercentOn", &S::manualDMGpercentOn),  // 195
    integer("manualDMGpercent", &S::manualDMGpercent).shownIn(&S::manualDMGpercentcontroller),  // 196
    flag("manualresdebuffOn", &S::manualresdebuffOn),  // 197
    integer("manualresdebuff", &S::manualresdebuff).shownIn(&S::manualresdebuffcontroller),  // 198
    flag("manualhppercentOn", &S::manualhppercentOn),  // 199
    integer("manualhppercent", &S::manualhppercent).shownIn(&S::manualhppercentcontroller),  // 200
    flag("manualdefpercentOn", &S::manualdefpercentOn),  // 201
    integer("manualdefpercent", &S::manualdefpercent).shownIn(&S::manualdefpercentcontroller),  // 202
    flag("manualERpercentOn", &S::manualERpercentOn),  // 203
    integer("manualERpercent", &S::manualERpercent).shownIn(&S::manualERpercentcontroller),  // 204
    multiplier("manualnormalatk", &S::manualnormalatk).shownIn(&S::manualnormalatkcontroller),  // 205
    multiplier("manualchargedatk", &S::manualchargedatk).shownIn(&S::manualchargedatkcontroller),  // 206
    multiplier("manualplungeatk", &S::manualplungeatk).shownIn(&S::manualplungeatkcontroller),  // 207
    multiplier("manualelementalskill", &S::manualelementalskill).shownIn(&S::manualelementalskillcontroller),  // 208
    multiplier("manualelementalburst", &S::manualelementalburst).shownIn(&S::manualelementalburstcontroller),  // 209
}};

}  // namespace korvath
