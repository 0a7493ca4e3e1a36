#pragma once
// Number texts: every number the app shows or writes is turned into text here.
#include <string>

namespace korvath {

// Shortest digits that read back to the same double, always with a point or an exponent:
// 5.0, 34.8, 0.1, 0.000001, 100000000000000000000.0, 123456789012345680000.0; magnitudes of
// 1e21 and above and below 1e-6 in exponent form: 1e+21, 1.5e-7.
std::string doubleText(double v);

// An int as it is written: no decimal part.
std::string intText(long long v);

// Fixed number of decimals, ties rounded away from zero on the double's exact value:
// (2.25, 1) -> "2.3", (0.15, 1) -> "0.1" because 0.15 is stored just below 0.15.
// decimals is held to 0..kMaxFixedDecimals.
inline constexpr int kMaxFixedDecimals = 100;
std::string fixedText(double v, int decimals);

// As fixedText, but a negative value keeps its minus sign also where it rounds to zero:
// (-0.00001, 1) -> "-0.0", (0.00001, 1) -> "0.0".
std::string fixedTextKeepingSign(double v, int decimals);

// The value that fixedText shows, read back as a double (used to hold inputs to a
// number of decimals).
double roundedTo(double v, int decimals);

}  // namespace korvath
