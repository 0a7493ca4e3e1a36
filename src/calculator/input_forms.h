#pragma once
// The two input forms of the number text fields, checked as the user types and read when the
// text is handed to the field's handler.
//   Whole:   digits only, at most a per-field number of characters (2, 3 or 4).
//   Decimal: at most kMaxDecimalDigitsBeforePoint digits, then at most one point and at most two
//            decimals ("12", "12.", "12.34"), so that every admitted text is a finite number.
// An empty text is admitted in both forms (the user cleared the field) and reads as 0.
#include <string_view>

namespace korvath {

inline constexpr int kMaxDecimalDigitsBeforePoint = 6;

bool wholeTextAdmitted(std::string_view text, int maxLength);
bool decimalTextAdmitted(std::string_view text);

// The number a text stands for; an empty or unreadable text gives 0 (0.0).
int readWholeText(std::string_view text);
double readDecimalText(std::string_view text);

}  // namespace korvath
