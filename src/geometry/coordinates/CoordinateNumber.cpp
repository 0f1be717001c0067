/*
 * Exact rational arithmetic on 128-bit numerators and denominators, falling back to a double when
 * typed text cannot be read exactly or a result would leave the ±2^120 range. Values come from
 * Fraction (reduced, positive denominator), Typed (parsing a field) or Approximate. The operators
 * stay exact only while both operands are exact and every intermediate fits. The text functions
 * show a whole number, a decimal of at most six places, or a fraction, and SquareRoot stays exact
 * when both numerator and denominator are perfect squares.
 */
#include "geometry/coordinates/CoordinateNumber.h"

#include "geometry/working/SchoolNumber.h"
#include "platform/core/TextConversion.h"

#include <cmath>

namespace {

__int128 Abs(__int128 v) { return v < 0 ? -v : v; }

// Euclid on magnitudes, so the result is never negative; Gcd(x, 0) is |x|.
__int128 Gcd(__int128 a, __int128 b)
{
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The largest magnitude kept exact: well inside 128 bits, so that negating and
// the reduction's arithmetic never overflow.
constexpr __int128 kLimit = (__int128(1) << 120);

// Bounds are strict on both sides, so negating a kept value stays inside the range.
bool Fits(__int128 v) { return v < kLimit && v > -kLimit; }

// Mul and Add report failure both on real overflow and on leaving the limit, and callers then take
// the approximate path.
bool Mul(__int128 a, __int128 b, __int128& out) { return !__builtin_mul_overflow(a, b, &out) && Fits(out); }
bool Add(__int128 a, __int128 b, __int128& out) { return !__builtin_add_overflow(a, b, &out) && Fits(out); }

long double Long(const TCN& v) { return v.Exact() ? (long double)v.Num() / (long double)v.Den() : v.Value(); }

// The whole square root of v ≥ 0, or −1 when v is no square.
__int128 WholeRoot(__int128 v)
{
    if (v < 0) return -1;
    // The long double root can be off by one for large v, so the two loops settle r on the floor
    // root; for v = 50, r ends at 7, and 49 ≠ 50 gives −1.
    __int128 r = (__int128)std::sqrt((long double)v);
    while (r > 0 && r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r * r == v ? r : -1;
}

std::string Digits(__int128 v)
{
    if (v == 0) return "0";
    std::string s;
    for (__int128 a = Abs(v); a > 0; a /= 10) s.insert(s.begin(), char('0' + int(a % 10)));
    return s;
}

// num/den as a decimal when its digits end within six places (the denominator
// has no prime factor but 2 and 5).
bool FiniteDecimal(__int128 num, __int128 den, std::string& text)
{
    // For den = 40 = 2³·5, places is 3, scale is 1000 and scale/den is 25, so 3/40 scales to 75.
    int twos = 0, fives = 0;
    __int128 rest = den;
    while (rest % 2 == 0) rest /= 2, ++twos;
    while (rest % 5 == 0) rest /= 5, ++fives;
    const int places = twos > fives ? twos : fives;
    if (rest != 1 || places > 6) return false;
    __int128 scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    __int128 scaled = 0;
    // Only the magnitude is written here; CoordinateText adds the sign.
    if (!Mul(Abs(num), scale / den, scaled)) return false;
    // Adding scale keeps leading zeros: 75 + 1000 gives "1075", then "075", so 3/40 reads 0, the
    // platform separator, then 075.
    std::string fraction = Digits(scaled % scale + scale).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    text = SchoolInteger(scaled / scale);
    if (!fraction.empty()) text += std::string(1, platform::DecimalSeparator()) + fraction;
    return true;
}

}  // namespace

TCN TCN::Fraction(__int128 num, __int128 den)
{
    // A negative denominator moves its sign to the numerator, and zero always becomes 0/1, so
    // equal values have equal parts.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const __int128 g = Gcd(num, den);
    TCN v;
    v.num_ = g > 1 ? num / g : num;
    v.den_ = g > 1 ? den / g : den;
    if (v.num_ == 0) v.den_ = 1;
    return v;
}

TCN TCN::Approximate(double value)
{
    TCN v;
    v.exact_ = false;
    v.value_ = value;
    return v;
}

// " -2,5 " skips spaces, reads 25 over 10 and returns −5/2. Either ',' or '.' is accepted once.
TCN TCN::Typed(const std::string& typed, double value)
{
    size_t i = 0;
    size_t end = typed.size();
    while (i < end && typed[i] == ' ') ++i;
    while (end > i && typed[end - 1] == ' ') --end;
    bool negative = false;
    if (i < end && (typed[i] == '-' || typed[i] == '+')) negative = typed[i++] == '-';
    __int128 num = 0;
    __int128 den = 1;
    int digits = 0;
    int places = 0;
    bool separator = false;
    bool any = false;
    for (; i < end; ++i) {
        const char c = typed[i];
        if (c >= '0' && c <= '9') {
            num = num * 10 + (c - '0');
            any = true;
            // Leading zeros before the separator are not counted toward the 18-digit limit.
            if (num != 0 || separator) ++digits;
            if (separator) {
                den *= 10;
                ++places;
            }
            if (digits > 18 || places > 9) return Approximate(value);
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            // Any other character or a second separator gives up on exactness and keeps the
            // caller's value.
            return Approximate(value);
        }
    }
    // A field holding only a sign or nothing at all is not exact.
    if (!any) return Approximate(value);
    return Fraction(negative ? -num : num, den);
}

double TCN::Value() const { return exact_ ? double(Long(*this)) : value_; }

int TCN::Sign() const
{
    if (exact_) return num_ > 0 ? 1 : num_ < 0 ? -1 : 0;
    return value_ > 0 ? 1 : value_ < 0 ? -1 : 0;
}

TCN operator+(const TCN& a, const TCN& b)
{
    if (a.exact_ && b.exact_) {
        __int128 x = 0, y = 0, n = 0, d = 0;
        const __int128 g = Gcd(a.den_, b.den_);
        // Cross-multiplies over the least common denominator: 1/6 + 1/4 has g = 2, x = 2, y = 3, n
        // = 5, d = 12, so 5/12.
        if (Mul(a.num_, b.den_ / g, x) && Mul(b.num_, a.den_ / g, y) && Add(x, y, n) && Mul(a.den_ / g, b.den_, d))
            return TCN::Fraction(n, d);
    }
    return TCN::Approximate(double(Long(a) + Long(b)));
}

TCN operator-(const TCN& a) { return a.exact_ ? TCN::Fraction(-a.num_, a.den_) : TCN::Approximate(-a.value_); }

TCN operator-(const TCN& a, const TCN& b) { return a + (-b); }

TCN operator*(const TCN& a, const TCN& b)
{
    if (a.exact_ && b.exact_) {
        const __int128 g1 = Gcd(a.num_, b.den_);
        const __int128 g2 = Gcd(b.num_, a.den_);
        __int128 n = 0, d = 0;
        // Cross-reduces before multiplying to keep magnitudes small: 2/3 · 9/4 has g1 = 2 and g2 =
        // 3, so 3/2.
        if (Mul(g1 ? a.num_ / g1 : 0, g2 ? b.num_ / g2 : 0, n) && Mul(a.den_ / (g2 ? g2 : 1), b.den_ / (g1 ? g1 : 1), d))
            return TCN::Fraction(n, d);
    }
    return TCN::Approximate(double(Long(a) * Long(b)));
}

TCN operator/(const TCN& a, const TCN& b)
{
    // Multiplies by the reciprocal; a zero divisor takes the long double path instead.
    if (a.exact_ && b.exact_ && b.num_ != 0) return a * TCN::Fraction(b.den_, b.num_);
    return TCN::Approximate(double(Long(a) / Long(b)));
}

bool ShownExactly(const TCN& v)
{
    if (v.Exact()) return true;
    // An approximate value still counts as exact when ShowNumber displays it without rounding.
    return ShowNumber(v.Value()).Exact;
}

std::string CoordinateText(const TCN& v)
{
    if (!v.Exact()) return SchoolNumber(v.Value());
    // Negative values use the typographic minus "−", not a hyphen.
    const std::string sign = v.Num() < 0 ? "−" : "";
    if (v.Den() == 1) return sign + SchoolInteger(Abs(v.Num()));
    std::string decimal;
    if (FiniteDecimal(v.Num(), v.Den(), decimal)) return sign + decimal;
    return sign + SchoolInteger(Abs(v.Num())) + "/" + SchoolInteger(v.Den());
}

std::string CoordinateOperand(const TCN& v)
{
    const std::string text = CoordinateText(v);
    const bool fraction = text.find('/') != std::string::npos;
    // Negative values and fractions are bracketed so they can follow an operator, as "(−3)" or
    // "(4/3)".
    return v.Sign() < 0 || fraction ? "(" + text + ")" : text;
}

std::string CoordinateThen(const TCN& v)
{
    return (ShownExactly(v) ? " = " : " ≈ ") + CoordinateText(v);
}

TCoordinateRoot SquareRoot(const TCN& radicand)
{
    TCoordinateRoot root{radicand, TCN(), false};
    if (radicand.Exact()) {
        const __int128 n = WholeRoot(radicand.Num());
        const __int128 d = WholeRoot(radicand.Den());
        // The denominator is always at least 1, so d > 0 holds whenever it is a square; 9/4 gives
        // 3/2 marked whole.
        if (n >= 0 && d > 0) {
            root.Root = TCN::Fraction(n, d);
            root.Whole = true;
            return root;
        }
    }
    root.Root = TCN::Approximate(double(std::sqrt(Long(radicand))));
    return root;
}

std::string RootChain(const TCoordinateRoot& root)
{
    // A radicand of 25 yields "√25 = 5"; a non-square root follows "≈".
    return "√" + CoordinateOperand(root.Radicand) + CoordinateThen(root.Root);
}
