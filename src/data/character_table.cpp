/*
 * Defines the 24 character rows and two linear lookups over them: findCharacter by key and
 * characterindextable by theme number. Both scan in table order and return on the first match, so
 * a lookup is only unambiguous while keys and theme numbers stay distinct. As written, every key
 * is distinct and each number 0..23 appears exactly once. Returned pointers and views refer into
 * this static array and its string literals, so they stay valid for the whole run.
 */
#include "data/character_table.h"

namespace korvath {

// Row order is not theme-number order: eula (5) comes before hutao (4), and diy (17) is last. A
// row's position must therefore never be used as its theme number. The diy row's energy cost is 0.
const std::array<CharacterInfo, kCharacterCount> charactertable = {{
    {"ganyu", "images/ganyu.png", "images/2021010519290354247.png", "cryo", "bow", 0, "Ganyu", 40, "blue", false},
    {"yoimiya", "images/yoimiya.png", "images/yoimiyalarge.png", "pyro", "bow", 1, "Yoimiya", 60, "red", false},
    {"ayaka", "images/ayaka.png", "images/ayakalarge.png", "cryo", "sword", 2, "Kamisato Ayaka", 80, "blue", false},
    {"raiden", "images/raiden.png", "images/Character_Raiden_Shogun_Portrait.png", "electro", "polearm", 3, "Raiden Shogun", 90, "purple", false},
    {"eula", "images/eula.png", "images/2021051011361876265.png", "cryo", "claymore", 5, "Eula", 80, "blue", false},
    {"hutao", "images/hutao.png", "images/2021022415001674243.png", "pyro", "polearm", 4, "Hu Tao", 60, "red", false},
    {"itto", "images/itto.png", "images/Arataki-Itto-Splash-Art.png", "geo", "claymore", 6, "Arataki Itto", 70, "brown", false},
    {"xiao", "images/xiao.png", "images/2021012215472837805.png", "anemo", "polearm", 7, "Xiao", 70, "green", false},
    {"zhongli", "images/zhongli.png", "images/2020112310525611957.png", "geo", "polearm", 8, "Zhongli", 40, "brown", false},
    {"yae", "images/yaemiko.png", "images/yaemiko_splash.png", "electro", "catalyst", 9, "Yae Miko", 90, "purple", false},
    {"ayato", "images/ayato.png", "images/ayato_gacha_splash.png", "hydro", "sword", 10, "Kamisato Ayato", 80, "indigo", false},
    {"xingqiu", "images/xingqiu.png", "images/xingqiu_splash.png", "hydro", "sword", 11, "Xingqiu", 80, "indigo", false},
    {"xiangling", "images/xiangling.png", "images/xiangling_splash.png", "pyro", "polearm", 12, "Xiangling", 80, "red", false},
    {"yelan", "images/yelan.png", "images/yelan_splash.png", "hydro", "bow", 13, "Yelan", 70, "indigo", false},
    {"tartaglia", "images/tartaglia.png", "images/tartaglia_gacha_splash.png", "hydro", "bow", 14, "Tartaglia", 70, "indigo", false},
    {"kokomi", "images/kokomi.png", "images/kokomi_gacha_splash.png", "hydro", "catalyst", 15, "Sangonomiya Kokomi", 70, "indigo", false},
    {"tighnari", "images/tighnari.png", "images/tighnari_gacha_splash.png", "dendro", "bow", 16, "Tighnari", 40, "light green", false},
    {"nilou", "images/nilou.png", "images/nilou_splash.png", "hydro", "sword", 18, "Nilou", 70, "indigo", false},
    {"cyno", "images/cyno.png", "images/cyno_splash.png", "electro", "polearm", 19, "Cyno", 80, "purple", false},
    {"nahida", "images/nahida.png", "images/nahida_gacha_splash.png", "dendro", "catalyst", 20, "Nahida", 50, "light green", false},
    {"keqing", "images/keqing_042_icon.png", "images/keqing.png", "electro", "sword", 21, "Keqing", 40, "purple", false},
    {"fischl", "images/fischl_031_icon.png", "images/fischl.png", "electro", "bow", 22, "Fischl", 60, "purple", false},
    {"wanderer", "images/wanderer_075_icon.png", "images/wanderer_075_gacha_splash.png", "anemo", "catalyst", 23, "The Wanderer", 60, "green", false},
    {"diy", "images/diy.png", "images/diysplash.png", "diy", "diy", 17, "Custom Character", 0, "grey", false},
}};

// Compares the whole key exactly and case-sensitively. The result is the address of the array
// element itself, so callers may compare pointers to tell characters apart.
const CharacterInfo* findCharacter(std::string_view key) {
    for (const auto& c : charactertable)
        if (c.key == key) return &c;
    return nullptr;
}

// Matches on the color field, not on row position. For example, characterindextable(4) returns
// "hutao", the sixth row, and 17 returns "diy". Any n with no matching row, such as -1 or 24,
// yields nullopt.
std::optional<std::string_view> characterindextable(int n) {
    for (const auto& c : charactertable)
        if (c.color == n) return c.key;
    return std::nullopt;
}

}  // namespace korvath
