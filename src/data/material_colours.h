/*
 * Declares compile-time 32-bit colour constants, one per hue and shade, grouped by hue from red
 * through blue grey, followed by a few accent shades and black and white. Every value has an alpha
 * byte of 0xFF, so the colour sits in the low 24 bits and `c & 0x00FFFFFF` gives it as 0xRRGGBB.
 * Within each hue, the unnamed constant repeats shade 500. Because the constants are inline
 * constexpr, each has a single definition across translation units and can be used in constant
 * expressions.
 */
#pragma once
// Material Design colours by hue and shade, as 0xAARRGGBB (fully opaque): `red` is the
// primary shade 500 of the red palette, `red300` its shade 300. An accent palette's primary
// shade is its shade 200: `tealAccent` and `tealAccent200` are the same colour.
#include <cstdint>

namespace korvath::mc {

// red
inline constexpr std::uint32_t red = 0xFFF44336;
// Shade 50 is the lightest of a hue and 900 the darkest. To split a value, use (c >> 16) & 0xFF
// for red, (c >> 8) & 0xFF for green and c & 0xFF for blue; red50 gives 255, 235 and 238.
inline constexpr std::uint32_t red50 = 0xFFFFEBEE;
inline constexpr std::uint32_t red100 = 0xFFFFCDD2;
inline constexpr std::uint32_t red200 = 0xFFEF9A9A;
// Worked split: 0xFFE57373 is alpha 255, red 0xE5 = 229, and green and blue 0x73 = 115 each.
inline constexpr std::uint32_t red300 = 0xFFE57373;
inline constexpr std::uint32_t red400 = 0xFFEF5350;
// Same value as `red`, so the two names are interchangeable; editing one without the other makes
// them disagree.
inline constexpr std::uint32_t red500 = 0xFFF44336;
// The type is unsigned 32-bit because every value here is at least 0xFF000000, which is above the
// largest signed 32-bit int (0x7FFFFFFF). An int cannot hold these values unchanged.
inline constexpr std::uint32_t red600 = 0xFFE53935;
inline constexpr std::uint32_t red700 = 0xFFD32F2F;
inline constexpr std::uint32_t red800 = 0xFFC62828;
// The darkest red splits into red 0xB7 = 183 and green and blue 0x1C = 28.
inline constexpr std::uint32_t red900 = 0xFFB71C1C;
// pink
inline constexpr std::uint32_t pink = 0xFFE91E63;
// Adding two of these values as uint32_t wraps past 0xFFFFFFFF, since each is at least 0xFF000000.
// Blending or averaging therefore has to be done channel by channel.
inline constexpr std::uint32_t pink50 = 0xFFFCE4EC;
inline constexpr std::uint32_t pink100 = 0xFFF8BBD0;
inline constexpr std::uint32_t pink200 = 0xFFF48FB1;
inline constexpr std::uint32_t pink300 = 0xFFF06292;
inline constexpr std::uint32_t pink400 = 0xFFEC407A;
inline constexpr std::uint32_t pink500 = 0xFFE91E63;
inline constexpr std::uint32_t pink600 = 0xFFD81B60;
inline constexpr std::uint32_t pink700 = 0xFFC2185B;
inline constexpr std::uint32_t pink800 = 0xFFAD1457;
inline constexpr std::uint32_t pink900 = 0xFF880E4F;
// purple
inline constexpr std::uint32_t purple = 0xFF9C27B0;
inline constexpr std::uint32_t purple50 = 0xFFF3E5F5;
inline constexpr std::uint32_t purple100 = 0xFFE1BEE7;
inline constexpr std::uint32_t purple200 = 0xFFCE93D8;
inline constexpr std::uint32_t purple300 = 0xFFBA68C8;
inline constexpr std::uint32_t purple400 = 0xFFAB47BC;
inline constexpr std::uint32_t purple500 = 0xFF9C27B0;
inline constexpr std::uint32_t purple600 = 0xFF8E24AA;
inline constexpr std::uint32_t purple700 = 0xFF7B1FA2;
inline constexpr std::uint32_t purple800 = 0xFF6A1B9A;
inline constexpr std::uint32_t purple900 = 0xFF4A148C;
// deep purple
inline constexpr std::uint32_t deepPurple = 0xFF673AB7;
// The hue is written as one identifier, deepPurple, so a spaced name such as "deep purple" must be
// translated before it can select these constants.
inline constexpr std::uint32_t deepPurple50 = 0xFFEDE7F6;
inline constexpr std::uint32_t deepPurple100 = 0xFFD1C4E9;
inline constexpr std::uint32_t deepPurple200 = 0xFFB39DDB;
inline constexpr std::uint32_t deepPurple300 = 0xFF9575CD;
inline constexpr std::uint32_t deepPurple400 = 0xFF7E57C2;
inline constexpr std::uint32_t deepPurple500 = 0xFF673AB7;
inline constexpr std::uint32_t deepPurple600 = 0xFF5E35B1;
inline constexpr std::uint32_t deepPurple700 = 0xFF512DA8;
inline constexpr std::uint32_t deepPurple800 = 0xFF4527A0;
// Worked split: 0x311B92 is red 49, green 27, blue 146.
inline constexpr std::uint32_t deepPurple900 = 0xFF311B92;
// indigo
inline constexpr std::uint32_t indigo = 0xFF3F51B5;
inline constexpr std::uint32_t indigo50 = 0xFFE8EAF6;
inline constexpr std::uint32_t indigo100 = 0xFFC5CAE9;
inline constexpr std::uint32_t indigo200 = 0xFF9FA8DA;
inline constexpr std::uint32_t indigo300 = 0xFF7986CB;
inline constexpr std::uint32_t indigo400 = 0xFF5C6BC0;
inline constexpr std::uint32_t indigo500 = 0xFF3F51B5;
inline constexpr std::uint32_t indigo600 = 0xFF3949AB;
inline constexpr std::uint32_t indigo700 = 0xFF303F9F;
inline constexpr std::uint32_t indigo800 = 0xFF283593;
inline constexpr std::uint32_t indigo900 = 0xFF1A237E;
// blue
inline constexpr std::uint32_t blue = 0xFF2196F3;
// The character table's accent names "blue", "red", "purple", "brown", "green", "indigo" and
// "grey" match the unnamed constants of their hues here.
inline constexpr std::uint32_t blue50 = 0xFFE3F2FD;
inline constexpr std::uint32_t blue100 = 0xFFBBDEFB;
inline constexpr std::uint32_t blue200 = 0xFF90CAF9;
inline constexpr std::uint32_t blue300 = 0xFF64B5F6;
inline constexpr std::uint32_t blue400 = 0xFF42A5F5;
inline constexpr std::uint32_t blue500 = 0xFF2196F3;
inline constexpr std::uint32_t blue600 = 0xFF1E88E5;
inline constexpr std::uint32_t blue700 = 0xFF1976D2;
inline constexpr std::uint32_t blue800 = 0xFF1565C0;
inline constexpr std::uint32_t blue900 = 0xFF0D47A1;
// light blue
inline constexpr std::uint32_t lightBlue = 0xFF03A9F4;
inline constexpr std::uint32_t lightBlue50 = 0xFFE1F5FE;
inline constexpr std::uint32_t lightBlue100 = 0xFFB3E5FC;
inline constexpr std::uint32_t lightBlue200 = 0xFF81D4FA;
inline constexpr std::uint32_t lightBlue300 = 0xFF4FC3F7;
inline constexpr std::uint32_t lightBlue400 = 0xFF29B6F6;
// Light blue 500 keeps a small red byte (0x03 = 3), unlike the cyan shades from 500 on, whose red
// byte is 0.
inline constexpr std::uint32_t lightBlue500 = 0xFF03A9F4;
inline constexpr std::uint32_t lightBlue600 = 0xFF039BE5;
inline constexpr std::uint32_t lightBlue700 = 0xFF0288D1;
inline constexpr std::uint32_t lightBlue800 = 0xFF0277BD;
inline constexpr std::uint32_t lightBlue900 = 0xFF01579B;
// cyan
inline constexpr std::uint32_t cyan = 0xFF00BCD4;
inline constexpr std::uint32_t cyan50 = 0xFFE0F7FA;
inline constexpr std::uint32_t cyan100 = 0xFFB2EBF2;
inline constexpr std::uint32_t cyan200 = 0xFF80DEEA;
inline constexpr std::uint32_t cyan300 = 0xFF4DD0E1;
inline constexpr std::uint32_t cyan400 = 0xFF26C6DA;
// From cyan500 through cyan900 the red byte is 0x00, so these shades lie on the green-blue axis
// alone.
inline constexpr std::uint32_t cyan500 = 0xFF00BCD4;
inline constexpr std::uint32_t cyan600 = 0xFF00ACC1;
inline constexpr std::uint32_t cyan700 = 0xFF0097A7;
inline constexpr std::uint32_t cyan800 = 0xFF00838F;
inline constexpr std::uint32_t cyan900 = 0xFF006064;
// teal
inline constexpr std::uint32_t teal = 0xFF009688;
inline constexpr std::uint32_t teal50 = 0xFFE0F2F1;
inline constexpr std::uint32_t teal100 = 0xFFB2DFDB;
inline constexpr std::uint32_t teal200 = 0xFF80CBC4;
inline constexpr std::uint32_t teal300 = 0xFF4DB6AC;
inline constexpr std::uint32_t teal400 = 0xFF26A69A;
// Teal 500 splits into red 0, green 150 and blue 136.
inline constexpr std::uint32_t teal500 = 0xFF009688;
inline constexpr std::uint32_t teal600 = 0xFF00897B;
inline constexpr std::uint32_t teal700 = 0xFF00796B;
inline constexpr std::uint32_t teal800 = 0xFF00695C;
inline constexpr std::uint32_t teal900 = 0xFF004D40;
// green
inline constexpr std::uint32_t green = 0xFF4CAF50;
inline constexpr std::uint32_t green50 = 0xFFE8F5E9;
inline constexpr std::uint32_t green100 = 0xFFC8E6C9;
inline constexpr std::uint32_t green200 = 0xFFA5D6A7;
inline constexpr std::uint32_t green300 = 0xFF81C784;
inline constexpr std::uint32_t green400 = 0xFF66BB6A;
inline constexpr std::uint32_t green500 = 0xFF4CAF50;
inline constexpr std::uint32_t green600 = 0xFF43A047;
inline constexpr std::uint32_t green700 = 0xFF388E3C;
inline constexpr std::uint32_t green800 = 0xFF2E7D32;
inline constexpr std::uint32_t green900 = 0xFF1B5E20;
// light green
inline constexpr std::uint32_t lightGreen = 0xFF8BC34A;
// The character table writes this hue as "light green" with a space, while the identifiers here
// are lightGreen, so a lookup by name needs that mapping.
inline constexpr std::uint32_t lightGreen50 = 0xFFF1F8E9;
inline constexpr std::uint32_t lightGreen100 = 0xFFDCEDC8;
inline constexpr std::uint32_t lightGreen200 = 0xFFC5E1A5;
inline constexpr std::uint32_t lightGreen300 = 0xFFAED581;
inline constexpr std::uint32_t lightGreen400 = 0xFF9CCC65;
inline constexpr std::uint32_t lightGreen500 = 0xFF8BC34A;
inline constexpr std::uint32_t lightGreen600 = 0xFF7CB342;
inline constexpr std::uint32_t lightGreen700 = 0xFF689F38;
inline constexpr std::uint32_t lightGreen800 = 0xFF558B2F;
inline constexpr std::uint32_t lightGreen900 = 0xFF33691E;
// lime
inline constexpr std::uint32_t lime = 0xFFCDDC39;
inline constexpr std::uint32_t lime50 = 0xFFF9FBE7;
inline constexpr std::uint32_t lime100 = 0xFFF0F4C3;
inline constexpr std::uint32_t lime200 = 0xFFE6EE9C;
inline constexpr std::uint32_t lime300 = 0xFFDCE775;
inline constexpr std::uint32_t lime400 = 0xFFD4E157;
inline constexpr std::uint32_t lime500 = 0xFFCDDC39;
inline constexpr std::uint32_t lime600 = 0xFFC0CA33;
inline constexpr std::uint32_t lime700 = 0xFFAFB42B;
inline constexpr std::uint32_t lime800 = 0xFF9E9D24;
inline constexpr std::uint32_t lime900 = 0xFF827717;
// yellow
inline constexpr std::uint32_t yellow = 0xFFFFEB3B;
// Yellow shades 50 to 500 keep red at 0xFF. From yellow600 the red byte drops (0xFD at 600, 0xF5
// at 900) while green falls from 0xEB to 0x7F.
inline constexpr std::uint32_t yellow50 = 0xFFFFFDE7;
inline constexpr std::uint32_t yellow100 = 0xFFFFF9C4;
inline constexpr std::uint32_t yellow200 = 0xFFFFF59D;
inline constexpr std::uint32_t yellow300 = 0xFFFFF176;
inline constexpr std::uint32_t yellow400 = 0xFFFFEE58;
inline constexpr std::uint32_t yellow500 = 0xFFFFEB3B;
inline constexpr std::uint32_t yellow600 = 0xFFFDD835;
inline constexpr std::uint32_t yellow700 = 0xFFFBC02D;
inline constexpr std::uint32_t yellow800 = 0xFFF9A825;
inline constexpr std::uint32_t yellow900 = 0xFFF57F17;
// amber
inline constexpr std::uint32_t amber = 0xFFFFC107;
inline constexpr std::uint32_t amber50 = 0xFFFFF8E1;
inline constexpr std::uint32_t amber100 = 0xFFFFECB3;
inline constexpr std::uint32_t amber200 = 0xFFFFE082;
inline constexpr std::uint32_t amber300 = 0xFFFFD54F;
inline constexpr std::uint32_t amber400 = 0xFFFFCA28;
inline constexpr std::uint32_t amber500 = 0xFFFFC107;
// From amber600 on, the blue byte is 0x00; orange shades have a zero blue byte from orange500.
inline constexpr std::uint32_t amber600 = 0xFFFFB300;
inline constexpr std::uint32_t amber700 = 0xFFFFA000;
inline constexpr std::uint32_t amber800 = 0xFFFF8F00;
inline constexpr std::uint32_t amber900 = 0xFFFF6F00;
// orange
inline constexpr std::uint32_t orange = 0xFFFF9800;
inline constexpr std::uint32_t orange50 = 0xFFFFF3E0;
inline constexpr std::uint32_t orange100 = 0xFFFFE0B2;
inline constexpr std::uint32_t orange200 = 0xFFFFCC80;
inline constexpr std::uint32_t orange300 = 0xFFFFB74D;
inline constexpr std::uint32_t orange400 = 0xFFFFA726;
inline constexpr std::uint32_t orange500 = 0xFFFF9800;
inline constexpr std::uint32_t orange600 = 0xFFFB8C00;
inline constexpr std::uint32_t orange700 = 0xFFF57C00;
inline constexpr std::uint32_t orange800 = 0xFFEF6C00;
inline constexpr std::uint32_t orange900 = 0xFFE65100;
// deep orange
inline constexpr std::uint32_t deepOrange = 0xFFFF5722;
inline constexpr std::uint32_t deepOrange50 = 0xFFFBE9E7;
inline constexpr std::uint32_t deepOrange100 = 0xFFFFCCBC;
inline constexpr std::uint32_t deepOrange200 = 0xFFFFAB91;
inline constexpr std::uint32_t deepOrange300 = 0xFFFF8A65;
inline constexpr std::uint32_t deepOrange400 = 0xFFFF7043;
inline constexpr std::uint32_t deepOrange500 = 0xFFFF5722;
inline constexpr std::uint32_t deepOrange600 = 0xFFF4511E;
inline constexpr std::uint32_t deepOrange700 = 0xFFE64A19;
inline constexpr std::uint32_t deepOrange800 = 0xFFD84315;
inline constexpr std::uint32_t deepOrange900 = 0xFFBF360C;
// brown
inline constexpr std::uint32_t brown = 0xFF795548;
inline constexpr std::uint32_t brown50 = 0xFFEFEBE9;
inline constexpr std::uint32_t brown100 = 0xFFD7CCC8;
inline constexpr std::uint32_t brown200 = 0xFFBCAAA4;
inline constexpr std::uint32_t brown300 = 0xFFA1887F;
inline constexpr std::uint32_t brown400 = 0xFF8D6E63;
// Worked split: brown500 0x795548 is red 121, green 85, blue 72.
inline constexpr std::uint32_t brown500 = 0xFF795548;
inline constexpr std::uint32_t brown600 = 0xFF6D4C41;
inline constexpr std::uint32_t brown700 = 0xFF5D4037;
inline constexpr std::uint32_t brown800 = 0xFF4E342E;
inline constexpr std::uint32_t brown900 = 0xFF3E2723;
// grey
inline constexpr std::uint32_t grey = 0xFF9E9E9E;
// Each grey shade has equal red, green and blue bytes, so values fall strictly from grey50 (250
// per channel) to grey900 (0x21 = 33). Sorting them by number therefore sorts them by lightness.
inline constexpr std::uint32_t grey50 = 0xFFFAFAFA;
inline constexpr std::uint32_t grey100 = 0xFFF5F5F5;
inline constexpr std::uint32_t grey200 = 0xFFEEEEEE;
inline constexpr std::uint32_t grey300 = 0xFFE0E0E0;
inline constexpr std::uint32_t grey400 = 0xFFBDBDBD;
inline constexpr std::uint32_t grey500 = 0xFF9E9E9E;
inline constexpr std::uint32_t grey600 = 0xFF757575;
inline constexpr std::uint32_t grey700 = 0xFF616161;
inline constexpr std::uint32_t grey800 = 0xFF424242;
inline constexpr std::uint32_t grey900 = 0xFF212121;
// blue grey
inline constexpr std::uint32_t blueGrey = 0xFF607D8B;
// Blue grey shades keep blue as the largest channel; blueGrey50 is 236, 239, 241.
inline constexpr std::uint32_t blueGrey50 = 0xFFECEFF1;
inline constexpr std::uint32_t blueGrey100 = 0xFFCFD8DC;
inline constexpr std::uint32_t blueGrey200 = 0xFFB0BEC5;
inline constexpr std::uint32_t blueGrey300 = 0xFF90A4AE;
inline constexpr std::uint32_t blueGrey400 = 0xFF78909C;
inline constexpr std::uint32_t blueGrey500 = 0xFF607D8B;
inline constexpr std::uint32_t blueGrey600 = 0xFF546E7A;
inline constexpr std::uint32_t blueGrey700 = 0xFF455A64;
inline constexpr std::uint32_t blueGrey800 = 0xFF37474F;
inline constexpr std::uint32_t blueGrey900 = 0xFF263238;
// accents
inline constexpr std::uint32_t tealAccent = 0xFF64FFDA;
// Equal to tealAccent; keep the two in step, as with greenAccent and greenAccent200 below.
inline constexpr std::uint32_t tealAccent200 = 0xFF64FFDA;
// Worked split: red 0x40 = 64, green 0xC4 = 196, blue 0xFF = 255.
inline constexpr std::uint32_t lightBlueAccent = 0xFF40C4FF;
inline constexpr std::uint32_t blueAccent = 0xFF448AFF;
inline constexpr std::uint32_t greenAccent = 0xFF69F0AE;
inline constexpr std::uint32_t greenAccent200 = 0xFF69F0AE;
// Black keeps the 0xFF alpha, so it is 0xFF000000 and not 0; a test against zero will not find it.
inline constexpr std::uint32_t black = 0xFF000000;
// All four bytes are 0xFF, so this is the largest uint32_t value, 4294967295.
inline constexpr std::uint32_t white = 0xFFFFFFFF;

}  // namespace korvath::mc
