#pragma once
// The game's six server regions, as the home-screen companion knows them. A server is
// stored by its position in this list.
#include <array>
#include <string_view>

namespace korvath {

struct TiravelServer {
    std::string_view code;  // the region code that the companion receives
    std::string_view name;  // shown as it stands, never translated
};

inline constexpr std::array<TiravelServer, 6> serverlist{{
    {"cn_gf01", "CN"},
    {"cn_qd01", "Bilibili"},
    {"os_asia", "Asia"},
    {"os_euro", "Euro"},
    {"os_usa", "USA"},
    {"os_cht", "CHT"},
}};

}  // namespace korvath
