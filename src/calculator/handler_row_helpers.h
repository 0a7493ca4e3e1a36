#pragma once
// Show conditions shared by the two character groups of the options panel ("Talents" and
// "Constellation"): each block of rows is shown only while its character is the current one.
// Used as `.shownWhen(shown_for::ganyu)`, or unqualified after `using namespace shown_for;`.
#include "calculator/handlers.h"
#include "calculator/handlers_options.h"

namespace korvath::shown_for {

inline constexpr StatePredicate ganyu = characterIs<"ganyu">;
inline constexpr StatePredicate yoimiya = characterIs<"yoimiya">;
inline constexpr StatePredicate ayaka = characterIs<"ayaka">;
inline constexpr StatePredicate raiden = characterIs<"raiden">;
inline constexpr StatePredicate hutao = characterIs<"hutao">;
inline constexpr StatePredicate eula = characterIs<"eula">;
inline constexpr StatePredicate itto = characterIs<"itto">;
inline constexpr StatePredicate xiao = characterIs<"xiao">;
inline constexpr StatePredicate zhongli = characterIs<"zhongli">;
inline constexpr StatePredicate yae = characterIs<"yae">;
inline constexpr StatePredicate ayato = characterIs<"ayato">;
inline constexpr StatePredicate xiangling = characterIs<"xiangling">;
inline constexpr StatePredicate xingqiu = characterIs<"xingqiu">;
inline constexpr StatePredicate yelan = characterIs<"yelan">;
inline constexpr StatePredicate kokomi = characterIs<"kokomi">;
inline constexpr StatePredicate tighnari = characterIs<"tighnari">;
inline constexpr StatePredicate nilou = characterIs<"nilou">;
inline constexpr StatePredicate cyno = characterIs<"cyno">;
inline constexpr StatePredicate nahida = characterIs<"nahida">;
inline constexpr StatePredicate keqing = characterIs<"keqing">;
inline constexpr StatePredicate fischl = characterIs<"fischl">;
inline constexpr StatePredicate wanderer = characterIs<"wanderer">;

}  // namespace korvath::shown_for
