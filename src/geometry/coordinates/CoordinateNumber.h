#pragma once
// A number of the coordinate page: a fraction of whole numbers while the typed
// numbers allow it (whole numbers and decimals with few digits), so that
// equations keep whole coefficients and "on the line", "parallel" or "tangent"
// are decided without rounding; a double once a number typed had too many
// digits or a product outgrew 128 bits. The working writes an exact number as
// it is ("5", "2,5", "4/3") and a double as a school rounding.
#include <string>

class TCoordinateNumber {
public:
    TCoordinateNumber() = default;
    // A whole number, exact.
    TCoordinateNumber(long long whole) : num_(whole) {}  // NOLINT: a whole number is a number
    // Num / Den, reduced; Den must not be 0.
    static TCoordinateNumber Fraction(__int128 num, __int128 den);
    // A floating-point value: no longer exact.
    static TCoordinateNumber Approximate(double value);
    // What the student typed: exact when it is a plain decimal of at most nine
    // digits after the separator and at most eighteen in all; `value` is the
    // program's own reading of the same text, used otherwise.
    static TCoordinateNumber Typed(const std::string& typed, double value);

    bool Exact() const { return exact_; }
    __int128 Num() const { return num_; }
    __int128 Den() const { return den_; }
    double Value() const;
    // −1, 0 or 1, exactly when exact.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }
    bool IsWhole() const { return exact_ && den_ == 1; }

    friend TCoordinateNumber operator+(const TCoordinateNumber& a, const TCoordinateNumber& b);
    friend TCoordinateNumber operator-(const TCoordinateNumber& a, const TCoordinateNumber& b);
    friend TCoordinateNumber operator*(const TCoordinateNumber& a, const TCoordinateNumber& b);
    // b must not be zero.
    friend TCoordinateNumber operator/(const TCoordinateNumber& a, const TCoordinateNumber& b);
    friend TCoordinateNumber operator-(const TCoordinateNumber& a);
    // Compares exactly when both are exact.
    friend int Compare(const TCoordinateNumber& a, const TCoordinateNumber& b) { return (a - b).Sign(); }

private:
    bool exact_ = true;
    __int128 num_ = 0;
    __int128 den_ = 1;
    double value_ = 0;  // when not exact
};

using TCN = TCoordinateNumber;

// "5", "2,5", "−4/3" for an exact number (a fraction whose decimal ends within
// six places as a decimal, any other as a/b); a school rounding for a double.
std::string CoordinateText(const TCN& v);
// The same inside a formula: a negative number, or a fraction, in parentheses.
std::string CoordinateOperand(const TCN& v);
// " = 2,5" for an exact number and for a double that shows its value,
// " ≈ 4,24" for a rounding.
std::string CoordinateThen(const TCN& v);
// True when the text CoordinateText writes is the value itself.
bool ShownExactly(const TCN& v);

// A square root: exact where the fraction is the square of one, else a double.
struct TCoordinateRoot {
    TCN Radicand;
    TCN Root;
    bool Whole = false;  // the radicand is a square: Root is exact
};
TCoordinateRoot SquareRoot(const TCN& radicand);
// "√25 = 5", "√109 ≈ 10,44", "√(25/4) = 5/2"; a double radicand "√(…)" is not
// shown, only its root: "≈ 10,44".
std::string RootChain(const TCoordinateRoot& root);
