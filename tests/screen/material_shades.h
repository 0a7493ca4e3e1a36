/*
 * Turns a colour name written in a test into an opaque 0xAARRGGBB value. The name is first
 * compared with "black", then tried as '#' plus hex digits. Anything else is split into a hue and
 * an optional trailing shade number, looked up in a table of hue to shade to RGB, and given a full
 * alpha byte. An unknown hue, or a shade the hue lacks, throws std::invalid_argument naming what
 * was asked for, so a mistyped colour fails the test loudly.
 */
#pragma once
// The published Material Design palette, as tests name its colours: "red" (shade 500),
// "blue grey 700", "teal accent" (an accent's primary, 200), "teal accent 400", "black", or
// "#RRGGBB" for a colour given by its values. Written out here from the palette itself, so that
// a test compares the page's colours with the palette and not with the program's own tables.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvath::testing {

// 0xAARRGGBB, opaque.
inline std::uint32_t materialColour(std::string_view name) {
    // Built once, on the first call. The std::less<> comparator lets find() take the
    // std::string_view hue without building a std::string. Each plain hue lists shade 50 and
    // shades 100 to 900 in steps of 100; each accent lists only 100, 200, 400 and 700.
    static const std::map<std::string, std::map<int, std::uint32_t>, std::less<>> palettes = {
        {"red", {{50, 0xFFEBEE}, {100, 0xFFCDD2}, {200, 0xEF9A9A}, {300, 0xE57373}, {400, 0xEF5350}, {500, 0xF44336},
                 {600, 0xE53935}, {700, 0xD32F2F}, {800, 0xC62828}, {900, 0xB71C1C}}},
        {"pink", {{50, 0xFCE4EC}, {100, 0xF8BBD0}, {200, 0xF48FB1}, {300, 0xF06292}, {400, 0xEC407A}, {500, 0xE91E63},
                  {600, 0xD81B60}, {700, 0xC2185B}, {800, 0xAD1457}, {900, 0x880E4F}}},
        {"purple", {{50, 0xF3E5F5}, {100, 0xE1BEE7}, {200, 0xCE93D8}, {300, 0xBA68C8}, {400, 0xAB47BC},
                    {500, 0x9C27B0}, {600, 0x8E24AA}, {700, 0x7B1FA2}, {800, 0x6A1B9A}, {900, 0x4A148C}}},
        {"deep purple", {{50, 0xEDE7F6}, {100, 0xD1C4E9}, {200, 0xB39DDB}, {300, 0x9575CD}, {400, 0x7E57C2},
                         {500, 0x673AB7}, {600, 0x5E35B1}, {700, 0x512DA8}, {800, 0x4527A0}, {900, 0x311B92}}},
        {"indigo", {{50, 0xE8EAF6}, {100, 0xC5CAE9}, {200, 0x9FA8DA}, {300, 0x7986CB}, {400, 0x5C6BC0},
                    {500, 0x3F51B5}, {600, 0x3949AB}, {700, 0x303F9F}, {800, 0x283593}, {900, 0x1A237E}}},
        {"blue", {{50, 0xE3F2FD}, {100, 0xBBDEFB}, {200, 0x90CAF9}, {300, 0x64B5F6}, {400, 0x42A5F5}, {500, 0x2196F3},
                  {600, 0x1E88E5}, {700, 0x1976D2}, {800, 0x1565C0}, {900, 0x0D47A1}}},
        {"light blue", {{50, 0xE1F5FE}, {100, 0xB3E5FC}, {200, 0x81D4FA}, {300, 0x4FC3F7}, {400, 0x29B6F6},
                        {500, 0x03A9F4}, {600, 0x039BE5}, {700, 0x0288D1}, {800, 0x0277BD}, {900, 0x01579B}}},
        {"cyan", {{50, 0xE0F7FA}, {100, 0xB2EBF2}, {200, 0x80DEEA}, {300, 0x4DD0E1}, {400, 0x26C6DA}, {500, 0x00BCD4},
                  {600, 0x00ACC1}, {700, 0x0097A7}, {800, 0x00838F}, {900, 0x006064}}},
        {"teal", {{50, 0xE0F2F1}, {100, 0xB2DFDB}, {200, 0x80CBC4}, {300, 0x4DB6AC}, {400, 0x26A69A}, {500, 0x009688},
                  {600, 0x00897B}, {700, 0x00796B}, {800, 0x00695C}, {900, 0x004D40}}},
        {"green", {{50, 0xE8F5E9}, {100, 0xC8E6C9}, {200, 0xA5D6A7}, {300, 0x81C784}, {400, 0x66BB6A}, {500, 0x4CAF50},
                   {600, 0x43A047}, {700, 0x388E3C}, {800, 0x2E7D32}, {900, 0x1B5E20}}},
        {"light green", {{50, 0xF1F8E9}, {100, 0xDCEDC8}, {200, 0xC5E1A5}, {300, 0xAED581}, {400, 0x9CCC65},
                         {500, 0x8BC34A}, {600, 0x7CB342}, {700, 0x689F38}, {800, 0x558B2F}, {900, 0x33691E}}},
        {"yellow", {{50, 0xFFFDE7}, {100, 0xFFF9C4}, {200, 0xFFF59D}, {300, 0xFFF176}, {400, 0xFFEE58},
                    {500, 0xFFEB3B}, {600, 0xFDD835}, {700, 0xFBC02D}, {800, 0xF9A825}, {900, 0xF57F17}}},
        {"amber", {{50, 0xFFF8E1}, {100, 0xFFECB3}, {200, 0xFFE082}, {300, 0xFFD54F}, {400, 0xFFCA28}, {500, 0xFFC107},
                   {600, 0xFFB300}, {700, 0xFFA000}, {800, 0xFF8F00}, {900, 0xFF6F00}}},
        {"orange", {{50, 0xFFF3E0}, {100, 0xFFE0B2}, {200, 0xFFCC80}, {300, 0xFFB74D}, {400, 0xFFA726},
                    {500, 0xFF9800}, {600, 0xFB8C00}, {700, 0xF57C00}, {800, 0xEF6C00}, {900, 0xE65100}}},
        {"brown", {{50, 0xEFEBE9}, {100, 0xD7CCC8}, {200, 0xBCAAA4}, {300, 0xA1887F}, {400, 0x8D6E63}, {500, 0x795548},
                   {600, 0x6D4C41}, {700, 0x5D4037}, {800, 0x4E342E}, {900, 0x3E2723}}},
        {"grey", {{50, 0xFAFAFA}, {100, 0xF5F5F5}, {200, 0xEEEEEE}, {300, 0xE0E0E0}, {400, 0xBDBDBD}, {500, 0x9E9E9E},
                  {600, 0x757575}, {700, 0x616161}, {800, 0x424242}, {900, 0x212121}}},
        {"blue grey", {{50, 0xECEFF1}, {100, 0xCFD8DC}, {200, 0xB0BEC5}, {300, 0x90A4AE}, {400, 0x78909C},
                       {500, 0x607D8B}, {600, 0x546E7A}, {700, 0x455A64}, {800, 0x37474F}, {900, 0x263238}}},
        {"teal accent", {{100, 0xA7FFEB}, {200, 0x64FFDA}, {400, 0x1DE9B6}, {700, 0x00BFA5}}},
        {"light blue accent", {{100, 0x80D8FF}, {200, 0x40C4FF}, {400, 0x00B0FF}, {700, 0x0091EA}}},
        {"blue accent", {{100, 0x82B1FF}, {200, 0x448AFF}, {400, 0x2979FF}, {700, 0x2962FF}}},
        {"green accent", {{100, 0xB9F6CA}, {200, 0x69F0AE}, {400, 0x00E676}, {700, 0x00C853}}},
    };
    // Black has no row in the table, so it is answered before any parsing.
    if (name == "black") return 0xFF000000;
    // Everything after the '#' is read as base 16 and the alpha byte is ORed on top, so "#1976D2"
    // gives 0xFF1976D2. Text with no leading hex digit makes std::stoul throw
    // std::invalid_argument.
    if (name.starts_with('#')) return 0xFF000000 | static_cast<std::uint32_t>(std::stoul(std::string(name.substr(1)), nullptr, 16));
    std::string_view hue = name;
    // Zero means no shade was written; it is replaced by the hue's default further down.
    int shade = 0;
    // Only the last space counts, and only when a digit follows it. So "blue grey 700" splits into
    // "blue grey" and 700, while "blue grey" and "teal accent" stay whole hue names.
    if (const auto space = name.rfind(' '); space != std::string_view::npos && name[space + 1] >= '0' &&
                                             name[space + 1] <= '9') {
        hue = name.substr(0, space);
        // Reads the number after that space, so "teal accent 400" gives shade 400 for the hue
        // "teal accent".
        shade = std::stoi(std::string(name.substr(space + 1)));
    }
    const auto palette = palettes.find(hue);
    // This message carries the hue alone, without any shade.
    if (palette == palettes.end()) throw std::invalid_argument("no palette " + std::string(hue));
    // A bare name takes 200 when the hue ends in "accent" and 500 otherwise, so "red" looks up 500
    // and "teal accent" looks up 200.
    if (shade == 0) shade = hue.ends_with("accent") ? 200 : 500;
    const auto colour = palette->second.find(shade);
    // Shades outside the hue's list throw here, for example "teal accent 500" or "red 450". This
    // message carries the whole name.
    if (colour == palette->second.end()) throw std::invalid_argument("no shade " + std::string(name));
    // Table entries hold only RGB; the opaque alpha byte is added on return.
    return 0xFF000000 | colour->second;
}

}  // namespace korvath::testing
