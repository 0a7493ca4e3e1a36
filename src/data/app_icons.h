#pragma once
// The four alternative launcher icons: the name the platform switches to, and the picture
// the icon page shows for it, in the page's order.
#include <array>
#include <string_view>

namespace korvath {

struct AppIconEntry {
    std::string_view name;   // the icon name handed to the platform
    std::string_view image;  // the picture's asset path
};

inline constexpr std::array<AppIconEntry, 4> appiconimagetable{{
    {"icon1", "images/appicon/icon1.png"},
    {"icon2", "images/appicon/icon2.png"},
    {"icon3", "images/appicon/icon3.png"},
    {"icon4", "images/appicon/icon4.png"},
}};

}  // namespace korvath
