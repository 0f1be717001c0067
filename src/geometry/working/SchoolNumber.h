#pragma once
// Numbers in the working as a school textbook writes them: the decimal
// separator the user chose, the minus sign "−" (U+2212), whole parts of five
// digits or more grouped by narrow spaces ("20 000"), very large and very small
// values as powers of ten ("3,13 · 10⁻¹⁰", never "E-10"). Every shown number
// knows whether it is the value itself or a rounding of it, so the working can
// write "=" only where it is true of the number on the page and "≈" elsewhere.
//
// The fields keep their own display (WorkingNumber, two decimals): an answer
// line shows the field's text, and SchoolNumber only the steps leading to it.
#include <string>

struct TShownNumber {
    std::string Text;
    // The text is the value (to a few units of the last binary place: a value
    // computed in floating point from exact numbers, like √25 or 0,1 + 0,2,
    // counts as exact; a dropped fraction of a large value does not).
    bool Exact = false;
};

// Two decimals as a rule, trailing zeros dropped; a value that would round to
// 0 but is not 0, or one of 10¹⁸ and beyond, in powers of ten with three
// significant digits; NAN and INF as "не число" and "∞".
TShownNumber ShowNumber(double value);
inline std::string SchoolNumber(double value) { return ShowNumber(value).Text; }
// "=" when SchoolNumber(value) is the value, "≈" when it is a rounding.
const char* EqualsOrAbout(double value);
// " = 6" or " ≈ 4,24": the sign and the number, ready to end a chain.
std::string ThenValue(double value);
// Inside a formula: a negative number in parentheses, "(−3)".
std::string SchoolOperand(double value);
// Exact whole numbers (determinants, lattice counts) in full, grouped.
std::string SchoolInteger(__int128 value);
std::string SchoolOperandInteger(__int128 value);
// "A(0; 0)" with school numbers.
std::string SchoolPoint(const std::string& name, double x, double y);
// What the student typed, as typed: only spaces around it trimmed and a leading
// hyphen shown as the minus sign ("-2,125" -> "−2,125").
std::string TypedNumber(const std::string& typed);
// A text of the program's plain display ("-3,5", "1,5E-6") in school notation:
// minus signs, grouping and powers of ten; other characters left as they are.
std::string SchoolText(const std::string& display);

// Units as a school writes them after a value.
inline constexpr const char* kLengthUnit = "од.";
inline constexpr const char* kAreaUnit = "кв. од.";
inline constexpr const char* kDegreeUnit = "°";
