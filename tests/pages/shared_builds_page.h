#pragma once
// A list reply of the content server as a real page of shared builds looks: 24 items, each
// with a whole build text of a set-up whose pieces carry sub stats (about 6 KB), a title and a
// description in several scripts, and the server's own fields beside the ones read.
#include <string>

#include <nlohmann/json.hpp>

#include "calculator/page_state.h"
#include "exchange/build_text.h"

namespace korvath::testing {

// The build text of the nth shared build.
inline std::string sharedBuildText(int n) {
    static const char* const characters[] = {"hutao", "ganyu", "raiden", "nahida", "yelan", "ayaka"};
    MyHomePageState s;
    s.character = characters[n % 6];
    s.level = 90;
    s.cons = n % 7;
    s.weaponref = 1 + n % 5;
    // Every sub-stat switch on, with the values a roll gives.
    for (int slot = 1; slot <= 5; ++slot)
        for (const char* stat : {"atkpercent", "hppercent", "defpercent", "CDpercent", "CRpercent", "ERpercent"}) {
            const std::string name = "stat" + std::to_string(slot) + stat;
            *findField<bool>(s, name + "On") = true;
            *findField<double>(s, name) = 3.9 + 0.7 * ((n + slot) % 9) + 0.1 * slot;
        }
    return buildText(s);
}

// A description as players write them: a few paragraphs in several scripts.
inline std::string sharedBuildNotes() {
    std::string notes;
    for (int paragraph = 1; paragraph <= 4; ++paragraph)
        notes += "第" + std::to_string(paragraph) +
                 "段：双火蒸发，精1武器，圣遗物四件套，暴击比例1:2，充能120%以上；元素爆发后切人。"
                 "Rotation: E, Q, N2C x4, swap, repeat; keep the shield up before the burst. "
                 "ローテーションの説明：スキル、爆発、通常攻撃二段と重撃を四回。\n";
    return notes;
}

inline nlohmann::json sharedBuildItem(int n) {
    const std::string text = sharedBuildText(n);
    return {{"id", 4000 + n},
            {"attributes",
             {{"character", nlohmann::json::parse(text)["character"]},
              {"buildinfo", text},
              {"official", n % 4 == 0},
              {"verified", true},
              {"CNtitle", "蒸发流 Vape team #" + std::to_string(n)},
              {"CNinfo", sharedBuildNotes()},
              {"createdAt", "2023-01-14T09:21:33.512Z"},
              {"updatedAt", "2023-01-15T17:02:48.006Z"},
              {"publishedAt", "2023-01-14T09:21:33.498Z"}}}};
}

// A full page: `items` builds, the pagination the server sends with it.
inline nlohmann::json sharedBuildsPage(int items = 24, int pageCount = 9) {
    nlohmann::json data = nlohmann::json::array();
    for (int n = 0; n < items; ++n) data.push_back(sharedBuildItem(n));
    return {{"data", data},
            {"meta", {{"pagination", {{"page", 1}, {"pageSize", 24}, {"pageCount", pageCount}, {"total", 213}}}}}};
}

}  // namespace korvath::testing
