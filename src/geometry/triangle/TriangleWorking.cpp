/*
 * Builds the worked solutions, in Ukrainian school notation, for the triangle tasks: sides from
 * coordinates, the triangle inequality, Heron's area, the vector-product area, Pick's count, and
 * the circumscribed and inscribed circles with their radii and centres. The helpers in the
 * anonymous namespace decide for each value whether it may follow "=" with its full text or only
 * "≈" with a rounded one, and they wrap operands in parentheses and roots. Side data goes from
 * LatticeSides or PointSides (through MeasuredSides for measured points) into TSide records, whose
 * Operand and Chain feed SideSteps, SemiPerimeterStep, HeronAreaStep and the radius steps. Each
 * public function appends parts, steps, lines and notes to a TWorkingSection in the order they are
 * called. Notes compare the worked value with the program's own rounded one where the two may
 * part.
 */
#include "geometry/triangle/TriangleWorking.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using platform::Extended;

// The sides by their school letters: a = BC, b = AC, c = AB.
constexpr const char* kLetter[3] = {"a", "b", "c"};
constexpr const char* kSide[3] = {"BC", "AC", "AB"};
// The ends of each side, as indices of the vertices A, B, C.
constexpr int kFrom[3] = {1, 0, 0};
// Side i is written as kTo minus kFrom, so a = BC becomes (C − B) and c = AB becomes (B − A).
constexpr int kTo[3] = {2, 2, 1};

// Built once at static initialisation and appended after every area result, as kLengthTail is
// after radii.
const std::string kAreaTail = std::string(" (") + kAreaUnit + ")";
const std::string kLengthTail = std::string(" (") + kLengthUnit + ")";

// Whether the school number of the value is the value: its hundredths differ
// from it by floating-point dust at most. Stricter than twelve significant
// digits, which would let "= 2 147 483 648" stand for 2 147 483 648,000015.
bool Exact(Extended v)
{
    const double d = double(v);
    // The number's own display must already be exact; the hundredths test below can only narrow
    // that answer further.
    if (!ShowNumber(d).Exact) return false;
    const double magnitude = std::fabs(d);
    // Zero, values under half a hundredth, and values of 1e15 and above skip the hundredths test
    // and keep ShowNumber's verdict.
    if (magnitude == 0 || magnitude < 0.005 || magnitude >= 1e15) return true;
    // Eight steps of the double's spacing, never under 1e-9. For 2 147 483 648 one step is 2⁻²¹ ≈
    // 4,8 · 10⁻⁷, so the dust is ≈ 3,8 · 10⁻⁶, and the 1,5 · 10⁻⁵ left over by 2 147 483
    // 648,000015 fails the test.
    const double dust = std::max(1e-9, 8 * (std::nextafter(magnitude, HUGE_VAL) - magnitude));
    return std::fabs(platform::RoundTo(d, 0.01) - d) <= dust;
}

// The value written out in full where a few decimals hold it exactly (a typed
// 2,125, a square of it, Δ = 98,375), else nothing: "=" may follow it only then.
std::string ExactText(Extended v)
{
    if (Exact(v)) return SchoolNumber(double(v));
    const double d = double(v);
    // Non-finite values and magnitudes of 10⁹ and more never get a full text here.
    if (!std::isfinite(d) || std::fabs(d) >= 1e9) return {};
    // FloatToStr writes with the platform's decimal separator, which is swapped for '.' below only
    // so that strtod can read the text back.
    const std::string plain = platform::FloatToStr(d);
    std::string ascii = plain;
    const size_t point = ascii.find(platform::DecimalSeparator());
    // Text in exponent form, text without a separator, or text with more than six decimals is
    // refused. 2,125 passes: it fails Exact, since 2,13 lies 0,005 away, but "2,125" reads back as
    // the same double.
    if (ascii.find('E') != std::string::npos || point == std::string::npos || ascii.size() - point - 1 > 6) return {};
    ascii[point] = '.';
    // The text must read back to the very same double; otherwise "=" would claim more than the
    // text holds.
    if (std::strtod(ascii.c_str(), nullptr) != d) return {};
    return SchoolText(plain);
}

// " = 12,296875" where the value has an exact text, else " ≈ 12,3".
std::string ThenExact(Extended v)
{
    const std::string text = ExactText(v);
    return text.empty() ? " ≈ " + SchoolNumber(double(v)) : " = " + text;
}

// A number inside a formula: a negative one or a power of ten in parentheses,
// "(−3)", "(6,4 · 10¹⁹)", so that no sign or root reaches further than meant.
std::string Parenthesised(const std::string& text)
{
    // "−3" becomes "(−3)" and "6,4 · 10¹⁹" becomes "(6,4 · 10¹⁹)". An empty text stays empty,
    // which callers use as "no exact text".
    return text.starts_with("−") || text.find(" · ") != std::string::npos ? "(" + text + ")" : text;
}
std::string NumberOperand(double v) { return Parenthesised(SchoolNumber(v)); }
// "√25", "√(2 · 10¹⁹)".
std::string Root(const std::string& text)
{
    // Any space, including the grouping spaces of "2 147 483 648", makes the radicand
    // parenthesised unless it already opens with "(": "25" gives "√25", "(−3)" gives "√(−3)".
    return "√" + (text.find(' ') != std::string::npos && !text.starts_with("(") ? "(" + text + ")" : text);
}

// A coordinate put into a formula: its full text where it has one, with
// whether the formula's "=" can stand.
struct TPut {
    std::string Text;
    // False when Text is a rounded display. Callers then drop the substituted formula instead of
    // writing "=" after it.
    bool Exact = true;
};
// Exact text is preferred. Either way a negative or power-of-ten text comes back parenthesised,
// ready to stand inside a formula.
TPut Put(Extended v)
{
    const std::string exact = ExactText(v);
    if (!exact.empty()) return {Parenthesised(exact), true};
    return {Parenthesised(SchoolNumber(double(v))), false};
}

// Integer coordinates of lattice triangles always have a full text, so they need no TPut.
std::string IntegerOperand(int32_t v) { return SchoolOperandInteger(v); }

// A side as the working writes it: its value, and where the numbers give it
// exactly, its exact text ("5") or root ("√109"), and the root of the
// coordinates ("√((0 − 4)² + (3 − 0)²)").
struct TSide {
    double Length = 0;
    // Whether the program reached this side's measurement. SideSteps skips unknown sides, and
    // PointSides still fills their texts.
    bool Known = false;
    std::string Coordinates;  // "√((0 − 4)² + (3 − 0)²)", empty when a coordinate shows rounded
    std::string Square;       // "√25", empty when the sum of squares has no exact text
    // The operand for a formula: "5", "√109", or empty.
    std::string Operand() const
    {
        // An exact length is written as a number. Otherwise the root of the exact sum of squares
        // is used, as in "√109" for ≈ 10,44, or nothing when Square is empty, which stops callers
        // from substituting.
        if (Exact(Length)) return NumberOperand(Length);
        return Square;
    }
    // "a = BC = √((0 − 4)² + (3 − 0)²) = √25 = 5".
    std::string Chain(int i) const
    {
        // i selects the letter and the side name, so the caller must pass the side's own index in
        // the TSides array.
        std::string text = std::string(kLetter[i]) + " = " + kSide[i];
        if (!Coordinates.empty()) text += " = " + Coordinates;
        if (!Square.empty()) text += " = " + Square;
        return text + ThenExact(Length);
    }
};
using TSides = std::array<TSide, 3>;

// With integer coordinates both the coordinate root and the squared-distance root are always
// written; only Length comes from lengths.
TSides LatticeSides(const TLatticeTriangle& t, const TSideLengths& lengths)
{
    const TLatticePoint v[3] = {t.A, t.B, t.C};
    const double length[3] = {lengths.BC, lengths.AC, lengths.AB};
    TSides sides;
    for (int i = 0; i < 3; ++i) {
        const TLatticePoint p = v[kFrom[i]], q = v[kTo[i]];
        TSide& s = sides[i];
        s.Length = length[i];
        s.Known = true;
        s.Coordinates = "√((" + IntegerOperand(q.X) + " − " + IntegerOperand(p.X) + ")² + (" + IntegerOperand(q.Y) +
                        " − " + IntegerOperand(p.Y) + ")²)";
        // The squared distance is the integer from SquaredDistance, so the radicand is exact: (0;
        // 3) to (4; 0) gives 16 + 9 = 25 and "√25".
        s.Square = Root(SchoolInteger(WideInt(SquaredDistance(p, q))));
    }
    return sides;
}

// The same records for real-valued vertices. length and known arrive already indexed by letter (a,
// b, c).
TSides PointSides(const TTrianglePoints& v, const std::array<double, 3>& length, const std::array<bool, 3>& known)
{
    TSides sides;
    for (int i = 0; i < 3; ++i) {
        const TVertex p = v[kFrom[i]], q = v[kTo[i]];
        TSide& s = sides[i];
        s.Length = length[i];
        s.Known = known[i];
        const TPut qx = Put(q.X), px = Put(p.X), qy = Put(q.Y), py = Put(p.Y);
        // If any of the four coordinates shows only rounded, both Coordinates and Square stay
        // empty, and Chain falls back to "a = BC ≈ …".
        if (!(qx.Exact && px.Exact && qy.Exact && py.Exact)) continue;
        s.Coordinates = "√((" + qx.Text + " − " + px.Text + ")² + (" + qy.Text + " − " + py.Text + ")²)";
        // Differences and squares are taken in Extended, so the sum tested by ExactText loses as
        // little as possible.
        const Extended dx = Extended(q.X) - p.X, dy = Extended(q.Y) - p.Y;
        const std::string square = ExactText(dx * dx + dy * dy);
        if (!square.empty()) s.Square = Root(square);
    }
    return sides;
}

// "Сторони: a = …", then the other two as lines of the step.
void SideSteps(TWorkingSection& s, const TSides& sides)
{
    // The heading "Сторони:" goes on the first known side, whichever letter that is; the later
    // sides become lines under it.
    bool first = true;
    for (int i = 0; i < 3; ++i) {
        if (!sides[i].Known) continue;
        if (first)
            s.Step("Сторони: " + sides[i].Chain(i));
        else
            s.Line(sides[i].Chain(i));
        first = false;
    }
}

// p = (a + b + c) / 2 = (5 + 3 + 4) / 2 = 6, the numbers put in where each side has an exact text.
void SemiPerimeterStep(TWorkingSection& s, const TSides& sides, double p)
{
    std::string text = "p = (a + b + c) / 2";
    const std::string a = sides[0].Operand(), b = sides[1].Operand(), c = sides[2].Operand();
    // The sides are substituted only when all three have operands; otherwise the step goes
    // straight from the formula to the value.
    if (!a.empty() && !b.empty() && !c.empty()) text += " = (" + a + " + " + b + " + " + c + ") / 2";
    s.Step(text + ThenExact(p));
}

// S = √(p(p − a)(p − b)(p − c)) = √(6 · 1 · 3 · 2) = √36 = 6 where every factor
// shows exactly; otherwise the factors first, each as it shows, then S.
void HeronAreaStep(TWorkingSection& s, Extended p, const std::array<Extended, 3>& differences, Extended product,
                   double area, bool lostDigits = false)
{
    // lostDigits forces "≈" even when the area has an exact text, because Heron's result is then
    // known to differ from the true area.
    const std::string value = lostDigits ? " ≈ " + SchoolNumber(area) : ThenExact(area);
    const Extended factors[4] = {p, differences[0], differences[1], differences[2]};
    // The substituted form is used only when p and all three differences are exact.
    if (std::all_of(std::begin(factors), std::end(factors), Exact)) {
        std::string text = "S = √(p(p − a)(p − b)(p − c)) = √(";
        for (int i = 0; i < 4; ++i) text += (i ? " · " : "") + NumberOperand(double(factors[i]));
        text += ")";
        // Sides 5, 3, 4 give √(6 · 1 · 3 · 2) = √36 = 6; the root of the product is added only
        // when the product itself is exact.
        if (Exact(product)) text += " = " + Root(SchoolNumber(double(product)));
        s.Step(text + value + kAreaTail);
        return;
    }
    // Inexact factors are shown one by one, each with "=" or "≈" as it allows, before the bare
    // formula and its value.
    s.Step("p − a" + ThenExact(double(differences[0])) + ";  p − b" + ThenExact(double(differences[1])) +
           ";  p − c" + ThenExact(double(differences[2])));
    s.Step("S = √(p(p − a)(p − b)(p − c))" + value + kAreaTail);
}

// "(4 − 0)(3 − 0) − (0 − 0)(0 − 0)": the vector product of AB⃗ and AC⃗.
std::string DeterminantNumbers(const TLatticeTriangle& t)
{
    const auto d = [](int32_t to, int32_t from) {
        return "(" + IntegerOperand(to) + " − " + IntegerOperand(from) + ")";
    };
    // Twice the signed area. A(0; 0), B(4; 0), C(0; 3) give (4 − 0)(3 − 0) − (0 − 0)(0 − 0) = 12.
    return d(t.B.X, t.A.X) + d(t.C.Y, t.A.Y) + " − " + d(t.C.X, t.A.X) + d(t.B.Y, t.A.Y);
}

// Whether Heron's area, as printed, differs from the exact one the vector
// product gives.
bool HeronLostDigits(double heron, WideInt determinant)
{
    // The printed texts are compared, not the values, so only a difference a reader would see
    // counts. Determinant 12 gives "6", and Heron's area must print as "6" too.
    return SchoolNumber(heron) != HalfOfInteger(determinant < 0 ? -determinant : determinant);
}

// Which input vertex each sorted one is: the first unused one with its coordinates.
std::array<int, 3> SortedNames(const TTrianglePoints& input, const TTrianglePoints& sorted)
{
    // The used flags give repeated coordinates distinct input indices, in input order. A sorted
    // point with no match keeps the index 0.
    std::array<int, 3> names{};
    std::array<bool, 3> used{};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            if (!used[k] && input[k].X == sorted[i].X && input[k].Y == sorted[i].Y) {
                used[k] = true;
                names[i] = k;
                break;
            }
    return names;
}

// The side between two input vertices (indices 0..2) as its letter's index.
int SideBetween(int u, int v) { return 3 - u - v; }

// The measured sides of the sorted points under their school letters.
TSides MeasuredSides(const TTrianglePoints& input, const TTrianglePoints& sorted, const TTriangleMeasures& m)
{
    using enum TMeasureStage;
    // n[i] is the input index of sorted point i. SideBetween works because the three indices sum
    // to 3, so u and v leave the third vertex, whose opposite side has the same index: A(0) and
    // B(1) give 2, that is c = AB.
    const std::array<int, 3> n = SortedNames(input, sorted);
    std::array<double, 3> length{};
    std::array<bool, 3> known{};
    // m.C01 is the distance between sorted points 0 and 1; this lambda files it under the letter
    // of the side joining their input vertices.
    const auto set = [&](int u, int v, double value, bool has) {
        const int i = SideBetween(n[u], n[v]);
        length[i] = value;
        known[i] = has;
    };
    set(0, 1, m.C01, m.Has(C01));
    set(1, 2, m.C12, m.Has(C12));
    set(2, 0, m.C20, m.Has(C20));
    // The texts are built from the input points, so the coordinate roots match the letters that
    // were assigned.
    return PointSides(input, length, known);
}

// p as the measures take it: the perimeter of the sorted sides, halved.
double MeasuredSemiPerimeter(const TTriangleMeasures& m, bool withIncircle)
{
    // With the incircle the program's own stored p is used, so the working shows exactly what r
    // was divided by. Otherwise the perimeter of the sorted sides is halved in Extended.
    return withIncircle ? m.SemiPerimeter : double(Extended(TrianglePerimeter(m.C01, m.C12, m.C20)) / 2);
}

// A centre's coordinate with the dust of floating point below the figure's own
// scale taken for the zero it stands for: −7,4 · 10⁻¹⁷ beside coordinates of 3.
double Cleaned(double v, const TTrianglePoints& points)
{
    // The scale is the largest absolute coordinate. With coordinates up to 3 the threshold is 3 ·
    // 10⁻¹², so −7,4 · 10⁻¹⁷ becomes 0. If every coordinate is 0, only an exact zero is cleaned.
    double scale = 0;
    for (const TVertex& p : points) scale = std::max({scale, std::fabs(p.X), std::fabs(p.Y)});
    return std::fabs(v) <= 1e-12 * scale ? 0.0 : v;
}

// "AB" for two input vertices, in the alphabet's order.
std::string SideName(int u, int v) { return VertexName(std::min(u, v) + 1) + VertexName(std::max(u, v) + 1); }

// "8x − 6y = 16": the equation with its zero terms left out.
struct TEquation {
    std::string Text;
    bool Exact = true;
};
// The signs are written separately and the coefficients as absolute values. A, B(4; 0) give 8x =
// 16, and 8, −6, 16 give "8x − 6y = 16".
TEquation LinearEquation(Extended a, Extended b, Extended c)
{
    TEquation e;
    const auto coefficient = [&](Extended v) {
        std::string text = ExactText(std::fabs(v));
        if (text.empty()) {
            text = SchoolNumber(double(std::fabs(v)));
            e.Exact = false;
        }
        // A unit coefficient is left out, giving "x" rather than "1x".
        return text == "1" ? std::string() : text;
    };
    const auto term = [&](Extended v, const char* name) {
        // A zero coefficient drops its term; when both drop, the left side reads "0".
        if (v == 0) return;
        if (e.Text.empty())
            e.Text = (v < 0 ? "−" : "") + coefficient(v) + name;
        else
            e.Text += (v < 0 ? " − " : " + ") + coefficient(v) + name;
    };
    term(a, "x");
    term(b, "y");
    if (e.Text.empty()) e.Text = "0";
    // Any rounded coefficient or right side clears Exact, which CircumcentreSteps uses to decide
    // whether to show Cramer's substitutions.
    std::string right = ExactText(c);
    if (right.empty()) {
        right = SchoolNumber(double(c));
        e.Exact = false;
    }
    e.Text += " = " + right;
    return e;
}

}  // namespace

// "△ABC, A(0; 0), B(4; 0), C(0; 3)" from integer coordinates.
std::string TriangleFigure(const TLatticeTriangle& t)
{
    const TLatticePoint v[3] = {t.A, t.B, t.C};
    std::string text = "△ABC";
    for (int k = 0; k < 3; ++k)
        text += ", " + VertexName(k + 1) + "(" + SchoolInteger(v[k].X) + "; " + SchoolInteger(v[k].Y) + ")";
    return text;
}

// texts holds x and y of A, then of B, then of C, as typed.
std::string TypedTriangleFigure(const std::array<std::string, 6>& texts)
{
    std::string text = "△ABC";
    for (int k = 0; k < 3; ++k)
        text += ", " + VertexName(k + 1) + "(" + TypedNumber(texts[2 * k]) + "; " + TypedNumber(texts[2 * k + 1]) + ")";
    return text;
}

std::string TriangleCaption(const std::string& item) { return "Трикутник — " + item; }

void LatticeSideSteps(TWorkingSection& s, const TLatticeTriangle& t, const TSideLengths& lengths)
{
    SideSteps(s, LatticeSides(t, lengths));
}

void InequalitySteps(TWorkingSection& s, const TLatticeTriangle& t, const TSideLengths& lengths,
                     const TTriangleInequalities& in)
{
    const TSides sides = LatticeSides(t, lengths);
    // The program's order: AB + BC > AC, AB + AC > BC, BC + AC > AB, that is
    // a + c > b, b + c > a, a + b > c.
    constexpr int kPairs[3][3] = {{0, 2, 1}, {1, 2, 0}, {0, 1, 2}};
    // In each kPairs row, sides i and j are summed and compared with side z.
    s.Part("Нерівність трикутника: кожна сторона менша від суми двох інших");
    for (int k = 0; k < 3; ++k) {
        const auto [i, j, z] = kPairs[k];
        const std::string sum = std::string(kLetter[i]) + " + " + kLetter[j];
        // The sides are rounded to hundredths as they print, so the check below judges what the
        // reader sees.
        const Extended x = platform::RoundTo2(sides[i].Length), y = platform::RoundTo2(sides[j].Length);
        const Extended shownDifference = x + y - Extended(platform::RoundTo2(sides[z].Length));
        // The printed hundredths tell the program's answer apart only when they
        // differ by a hundredth at least the right way.
        const bool shownAgrees = in.Hold[k] ? shownDifference > 0.005L : shownDifference < 0.005L;
        if (shownAgrees) {
            const bool exact = Exact(sides[i].Length) && Exact(sides[j].Length);
            s.Step(sum + (exact ? " = " : " ≈ ") + SchoolNumber(sides[i].Length) + " + " +
                   SchoolNumber(sides[j].Length) + " = " + SchoolNumber(double(x + y)) + (in.Hold[k] ? " > " : " ≤ ") +
                   kLetter[z] + ThenExact(sides[z].Length));
            continue;
        }
        // in.Sums[k] is the program's own unrounded sum; its difference from side z is what
        // actually decided the answer.
        const Extended difference = in.Sums[k] - Extended(sides[z].Length);
        s.Step(sum + " = " + sides[i].Square + " + " + sides[j].Square + ThenExact(double(in.Sums[k])) + ",  " +
               kLetter[z] + " = " + sides[z].Square + ThenExact(sides[z].Length) + ": до сотих їх не розрізнити");
        s.Line(std::string("Програма порівнює довжини з усіма їхніми знаками: ") + sum + " − " + kLetter[z] +
               ThenExact(double(difference)) + (difference > 0 ? " > 0" : difference < 0 ? " < 0" : "") +
               (in.Hold[k] ? ", тож нерівність для неї виконується" : ", тож нерівність не виконується"));
    }
    // The determinant is an exact integer, so collinearity is judged without rounding.
    const WideInt d = Determinant(t.A, t.B, t.C);
    const std::string area = DeterminantNumbers(t) + " = " + SchoolInteger(d);
    // The program says all three inequalities hold, yet the points are collinear: the two shorter
    // sides sum exactly to the longest, as their roots show.
    if (in.AllHold() && d == 0) {
        const int longest = int(std::max_element(sides.begin(), sides.end(),
                                                 [](const TSide& l, const TSide& r) { return l.Length < r.Length; }) -
                                sides.begin());
        // The two sides other than the longest: longest 0 gives 1 and 2, longest 1 gives 0 and 2,
        // and longest 2 gives 0 and 1.
        const int i = longest == 0 ? 1 : 0, j = longest == 2 ? 1 : 2;
        s.Note("Насправді точки A, B, C лежать на одній прямій: " + area + ", тож " + kLetter[i] + " + " + kLetter[j] +
               " = " + kLetter[longest] + " точно (" + sides[i].Square + " + " + sides[j].Square + " = " +
               sides[longest].Square + "). Трикутник «існує» лише через округлення довжин; справжній трикутник "
               "вироджений.");
    } else if (!in.AllHold() && d != 0) {
        s.Note("Насправді точки A, B, C не лежать на одній прямій: " + area +
               " ≠ 0, тож трикутник існує; нерівність не виконалася лише через округлення довжин.");
    }
    s.Result("", ExistenceVerdict(in.AllHold()));
}

void HeronSteps(TWorkingSection& s, const TLatticeTriangle& t, const THeronArea& h, WideInt determinant)
{
    // The lengths are recomputed from the lattice points, so the side texts match the same
    // coordinates the area uses.
    const TSideLengths lengths = SideLengths(t);
    const TSides sides = LatticeSides(t, lengths);
    SemiPerimeterStep(s, sides, h.SemiPerimeter);
    // The program's differences are p − AB, p − BC, p − AC: p − c, p − a, p − b.
    const std::array<Extended, 3> differences = {h.Differences[1], h.Differences[2], h.Differences[0]};
    // h.Area is absent when the product under the root came out negative, which is handled below.
    if (h.Area) {
        HeronAreaStep(s, h.SemiPerimeter, differences, h.Product, *h.Area, HeronLostDigits(*h.Area, determinant));
        return;
    }
    s.Step("p(p − a)(p − b)(p − c)" + ThenExact(double(h.Product)) + " < 0");
    // A zero determinant means the product should have been exactly zero; otherwise the triangle
    // is real but too thin for the rounded sides.
    if (determinant == 0)
        s.Note("Точки A, B, C лежать на одній прямій, тому добуток під коренем мав би дорівнювати нулю; "
               "довжини сторін — округлені корені, і добуток вийшов трохи меншим від нуля. "
               "Квадратного кореня з від'ємного числа немає, тож площу за формулою Герона не знайдено.");
    else
        s.Note("Трикутник такий вузький, що округлені довжини сторін дали добуток під коренем, менший від нуля. "
               "Квадратного кореня з від'ємного числа немає, тож площу за формулою Герона не знайдено.");
}

// The halving is done on the magnitude so that integer division truncates the same way for either
// sign: 13 gives "6,5" (with the platform's separator) and −7 gives "−3,5".
std::string HalfOfInteger(WideInt twice)
{
    const bool negative = twice < 0;
    const WideInt magnitude = negative ? -twice : twice;
    std::string text = SchoolInteger(magnitude / 2);
    if (magnitude % 2 != 0) text += std::string(1, platform::DecimalSeparator()) + "5";
    return negative ? "−" + text : text;
}

void VectorSteps(TWorkingSection& s, const TLatticeTriangle& t, WideInt d, const THeronArea& heron)
{
    // The formula takes the absolute value; d itself is printed signed, as inside the bars.
    const WideInt magnitude = d < 0 ? -d : d;
    s.Step("S = ½·|(x₂ − x₁)(y₃ − y₁) − (x₃ − x₁)(y₂ − y₁)| = ½·|" + DeterminantNumbers(t) + "| = ½·|" +
           SchoolInteger(d) + "| = " + HalfOfInteger(magnitude) + kAreaTail);
    // The comparison with Heron is added only when Heron's printed area differs from the exact
    // one.
    if (!heron.Area || !HeronLostDigits(*heron.Area, d)) return;
    // Heron's smallest factor is the difference of two nearly equal numbers.
    const char* const kNames[3] = {"p − c", "p − a", "p − b"};
    // The factor nearest zero is named as the one that lost digits. kNames follows the program's
    // order p − AB, p − BC, p − AC.
    int smallest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(heron.Differences[i]) < std::fabs(heron.Differences[smallest])) smallest = i;
    s.Note("Формула Герона дала S ≈ " + SchoolNumber(*heron.Area) + ": множник " + kNames[smallest] +
           ThenExact(double(heron.Differences[smallest])) +
           " — різниця майже рівних чисел, і в ній загубилися цифри округлених довжин сторін. Векторний добуток "
           "рахує з цілими координатами без округлень; точне значення S = " + HalfOfInteger(magnitude) + ".");
}

void PickSteps(TWorkingSection& s, const TLatticeTriangle& t, const TLatticeSides& sides, const TPickCount& count,
               bool flat)
{
    // Each coordinate gap is taken in WideInt as larger minus smaller, so it is never negative.
    // The count printed after "=" is the value passed in, not one computed here.
    const auto gcd = [](const std::string& name, TLatticePoint p, TLatticePoint q, uint64_t steps) {
        const auto length = [](int32_t a, int32_t b) { return WideInt(a) < b ? WideInt(b) - a : WideInt(a) - b; };
        return name + ": НСД(" + SchoolInteger(length(p.X, q.X)) + "; " + SchoolInteger(length(p.Y, q.Y)) + ") = " +
               SchoolInteger(steps);
    };
    s.Step("Вузли сітки на кожній стороні без одного з її кінців: НСД модулів різниць координат кінців");
    s.Line(gcd("AB", t.A, t.B, sides.AB));
    s.Line(gcd("BC", t.B, t.C, sides.BC));
    s.Line(gcd("AC", t.A, t.C, sides.AC));
    const WideInt boundary = count.Boundary, interior = count.Interior;
    // For collinear points the figure is the longest side with both ends: (0; 0), (2; 2), (4; 4)
    // give 2, 2, 4 and Г = 4 + 1 = 5.
    if (flat)
        s.Step("Точки лежать на одній прямій: уся фігура — найдовша сторона з обома кінцями, Г = " +
               SchoolInteger(std::max({sides.AB, sides.BC, sides.AC})) + " + 1 = " + SchoolInteger(boundary));
    else
        s.Step("Г = " + SchoolInteger(sides.AB) + " + " + SchoolInteger(sides.BC) + " + " + SchoolInteger(sides.AC) +
               " = " + SchoolInteger(boundary));
    s.Step("Вузли всередині, пораховані стовпчик за стовпчиком: В = " + SchoolInteger(interior));
    // Pick's area is halved as the integer 2В + Г − 2. For (0; 0), (4; 0), (0; 3): Г = 4 + 1 + 3 =
    // 8 and В = 3, so 6 + 8 − 2 = 12 gives S = 6.
    if (!flat)
        s.Step("S = В + Г/2 − 1 = " + SchoolInteger(interior) + " + " + SchoolInteger(boundary) + "/2 − 1 = " +
               HalfOfInteger(2 * interior + boundary - 2) + kAreaTail);
    else
        s.Note("Площа відрізка дорівнює нулю, і формула Піка (вона для многокутників) тут не діє: програма пише S = 0.");
    // The lattice is attached for drawing only when its box fits; otherwise the section gets a
    // note instead.
    if (LatticeBoxFits(t))
        s.Lattice = t;
    else
        s.LatticeNote = "Вузлів сітки в межах трикутника забагато, щоб позначити їх на малюнку: понад " +
                        SchoolInteger(kLatticeOverlayLimit) + ".";
}

void MeasureSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& sorted,
                  const TTriangleMeasures& m, bool withIncircle)
{
    using enum TMeasureStage;
    // Each stage is written only if the program reached it. The sides need C01, p needs C20 (and
    // with the incircle also SemiPerimeter), and the area needs Area.
    if (!m.Has(C01)) return;
    const TSides sides = MeasuredSides(input, sorted, m);
    s.Part("Сторони і площа");
    SideSteps(s, sides);
    if (!m.Has(C20)) return;
    const double p = MeasuredSemiPerimeter(m, withIncircle);
    if (withIncircle && !m.Has(SemiPerimeter)) return;
    SemiPerimeterStep(s, sides, p);
    if (!m.Has(Area)) return;
    // The factors are p minus each side in letter order (a, b, c), rebuilt here because the
    // measures keep only the area.
    const std::array<Extended, 3> differences = {Extended(p) - sides[0].Length, Extended(p) - sides[1].Length,
                                                 Extended(p) - sides[2].Length};
    HeronAreaStep(s, p, differences, p * differences[0] * differences[1] * differences[2], m.Area);
}

void CircumRadiusSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& sorted,
                       const TTriangleMeasures& m)
{
    const TSides sides = MeasuredSides(input, sorted, m);
    s.Part("Описане коло");
    std::string text = "R = abc / (4S)";
    const std::string a = sides[0].Operand(), b = sides[1].Operand(), c = sides[2].Operand(),
                      area = Parenthesised(ExactText(m.Area));
    // All three sides and the area must have exact texts for the substitution; sides 5, 3, 4 and S
    // = 6 give 5 · 3 · 4 / (4 · 6) = 2,5.
    if (!a.empty() && !b.empty() && !c.empty() && !ExactText(m.Area).empty())
        text += " = " + a + " · " + b + " · " + c + " / (4 · " + area + ")";
    s.Step(text + ThenExact(m.CircumRadius) + kLengthTail);
}

void InRadiusSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& sorted,
                   const TTriangleMeasures& m)
{
    s.Part("Вписане коло");
    std::string text = "r = S / p";
    const std::string area = ExactText(m.Area);
    std::string p = Parenthesised(ExactText(m.SemiPerimeter));
    // Parenthesised keeps an empty text empty, so a p without an exact text falls back to the
    // sides' operands halved.
    if (p.empty()) {
        // p as the sum of the sides' roots, halved.
        const TSides sides = MeasuredSides(input, sorted, m);
        const std::string a = sides[0].Operand(), b = sides[1].Operand(), c = sides[2].Operand();
        if (!a.empty() && !b.empty() && !c.empty()) p = "((" + a + " + " + b + " + " + c + ") / 2)";
    }
    // Sides 5, 3, 4 give r = 6 / 6 = 1.
    if (!area.empty() && !p.empty()) text += " = " + Parenthesised(area) + " / " + p;
    s.Step(text + ThenExact(m.InRadius) + kLengthTail);
}

void MeasureFailureSteps(TWorkingSection& s, const TTriangleMeasures& m, bool incircle)
{
    using enum TMeasureStage;
    // Reaching the stage past the radius (Alpha for the incircle, CircumRadius for the
    // circumcircle) means nothing failed, so no note is needed.
    if (m.Has(incircle ? Alpha : CircumRadius)) return;
    const bool pointLike = m.C01 == 0 || m.C12 == 0 || m.C20 == 0;
    // Stopping at C20 or SemiPerimeter means the area was never reached; the note puts this down
    // to a negative product under Heron's root.
    if (m.Reached == C20 || m.Reached == SemiPerimeter) {
        s.Note("Добуток під коренем у формулі Герона вийшов меншим від нуля: точки лежать на одній прямій "
               "(або майже), і округлені довжини сторін дали від'ємне число. Кола немає.");
    } else if (m.Reached == Area && incircle && m.SemiPerimeter == 0) {
        s.Note("p = 0: усі три вершини збігаються, і в r = S / p нуль ділимо на нуль. Кола немає.");
    } else if (m.Reached == (incircle ? InRadius : Area) && m.Area == 0) {
        s.Note(pointLike ? "Дві вершини збігаються: S = 0 і abc = 0, і в R = abc / (4S) нуль ділимо на нуль. "
                           "Описаного кола немає."
                         : "S = 0: точки лежать на одній прямій, і в R = abc / (4S) ділимо на нуль. "
                           "Описаного кола в такого трикутника немає.");
    } else if (m.Reached == CircumRadius || m.Reached == Gamma) {
        s.Note("Дві вершини збігаються, тож кут при вершині не визначений.");
    }
}

void CircumcentreSteps(TWorkingSection& s, const TTrianglePoints& v, const TTrianglePoints& sorted, TVertex centre,
                       TCircumcentreMethod method, bool radiusFromCentre, double radius)
{
    s.Step("Центр O описаного кола однаково віддалений від вершин, тож лежить на серединних перпендикулярах до "
           "сторін. Точка (x; y) серединного перпендикуляра до відрізка з кінцями (x₁; y₁) і (x₂; y₂): "
           "(x − x₁)² + (y − y₁)² = (x − x₂)² + (y − y₂)², тобто 2(x₂ − x₁)x + 2(y₂ − y₁)y = x₂² + y₂² − x₁² − y₁²");
    // The bisectors of AB and BC: a₁x + b₁y = c₁ and a₂x + b₂y = c₂.
    Extended a[2], b[2], c[2];
    bool exact = true;
    // The bisectors of AB and BC are taken in input order: k = 0 joins v[0] and v[1], and k = 1
    // joins v[1] and v[2].
    for (int k = 0; k < 2; ++k) {
        const TVertex p = v[k], q = v[k + 1];
        a[k] = 2 * (Extended(q.X) - p.X);
        b[k] = 2 * (Extended(q.Y) - p.Y);
        // For A(0; 0), B(4; 0) the coefficients are a = 8, b = 0, c = 16, so the equation is 8x =
        // 16. For B and C(0; 3) they are −8, 6, −7.
        c[k] = Extended(q.X) * q.X + Extended(q.Y) * q.Y - Extended(p.X) * p.X - Extended(p.Y) * p.Y;
        const TPut qx = Put(q.X), px = Put(p.X), qy = Put(q.Y), py = Put(p.Y);
        const TEquation e = LinearEquation(a[k], b[k], c[k]);
        exact = exact && e.Exact;
        std::string text = "Серединний перпендикуляр до " + SideName(k, k + 1) + ": ";
        if (qx.Exact && px.Exact && qy.Exact && py.Exact)
            text += "2·(" + qx.Text + " − " + px.Text + ")x + 2·(" + qy.Text + " − " + py.Text + ")y = " + qx.Text +
                    "² + " + qy.Text + "² − " + px.Text + "² − " + py.Text + "², тобто ";
        s.Step(text + e.Text);
    }
    // Cramer's rule. With the numbers above, Δ = 8 · 6 − (−8) · 0 = 48, x₀ = 16 · 6 / 48 = 2 and
    // y₀ = (8 · (−7) + 8 · 16) / 48 = 1,5.
    const Extended delta = a[0] * b[1] - a[1] * b[0];
    // The solution of the system as written; the program's centre came by its
    // own way and may differ from it by rounding.
    const TVertex solved = delta == 0 ? centre
                                      : TVertex{Cleaned(double((c[0] * b[1] - c[1] * b[0]) / delta), v),
                                                Cleaned(double((a[0] * c[1] - a[1] * c[0]) / delta), v)};
    // The program's centre is cleaned the same way, so floating-point dust alone cannot set off
    // the note below.
    centre = {Cleaned(centre.X, v), Cleaned(centre.Y, v)};
    const auto operand = [](Extended x) { return Parenthesised(ExactText(x)); };
    // Cramer's substitutions are shown only when every coefficient and Δ have exact texts.
    exact = exact && !ExactText(delta).empty();
    if (exact) {
        s.Step("Розв'язуємо систему a₁x + b₁y = c₁, a₂x + b₂y = c₂: Δ = a₁b₂ − a₂b₁ = " + operand(a[0]) + "·" +
               operand(b[1]) + " − " + operand(a[1]) + "·" + operand(b[0]) + ThenExact(double(delta)));
        s.Line("x₀ = (c₁b₂ − c₂b₁) / Δ = (" + operand(c[0]) + "·" + operand(b[1]) + " − " + operand(c[1]) + "·" +
               operand(b[0]) + ") / " + operand(delta) + ThenExact(solved.X));
        s.Line("y₀ = (a₁c₂ − a₂c₁) / Δ = (" + operand(a[0]) + "·" + operand(c[1]) + " − " + operand(a[1]) + "·" +
               operand(c[0]) + ") / " + operand(delta) + ThenExact(solved.Y));
    } else {
        s.Step("Розв'язуємо систему a₁x + b₁y = c₁, a₂x + b₂y = c₂: Δ = a₁b₂ − a₂b₁" + ThenExact(double(delta)));
        s.Line("x₀ = (c₁b₂ − c₂b₁) / Δ" + ThenExact(solved.X));
        s.Line("y₀ = (a₁c₂ − a₂c₁) / Δ" + ThenExact(solved.Y));
    }
    s.Step("Центр " + SchoolPoint("O", solved.X, solved.Y));
    // The comparison is of printed points, so only a visible difference produces the note.
    if (SchoolPoint("O", solved.X, solved.Y) != SchoolPoint("O", centre.X, centre.Y))
        s.Note("Програма, рахуючи з округленнями, отримала центр " + SchoolPoint("O", centre.X, centre.Y) +
               "; коло на малюнку проведено навколо нього.");

    // Any method other than Slopes means the slope intersection was abandoned; the note explains
    // why, using the points sorted by y.
    if (method != TCircumcentreMethod::Slopes) {
        // The slopes are of the bisectors of the sides P₀P₁ and P₁P₂ of the points sorted by y.
        const std::array<int, 3> n = SortedNames(v, sorted);
        std::string why;
        // A horizontal side among the sorted points has a vertical bisector, whose slope does not
        // exist.
        if (sorted[0].Y == sorted[1].Y || sorted[1].Y == sorted[2].Y) {
            const bool first = sorted[0].Y == sorted[1].Y;
            why = "серединний перпендикуляр до горизонтальної сторони " +
                  (first ? SideName(n[0], n[1]) : SideName(n[1], n[2])) +
                  " вертикальний, і кутового коефіцієнта в нього немає";
        } else {
            why = "кутові коефіцієнти двох серединних перпендикулярів після округлення вийшли рівними";
        }
        std::string how;
        if (method == TCircumcentreMethod::Equations)
            how = "Тому програма знайшла центр з рівнянь серединних перпендикулярів до AB і BC, як вище.";
        else if (v[0].X == v[1].X && radiusFromCentre)
            how = "Свої рівняння програма розв'язує, ділячи на x₂ − x₁, а сторона AB вертикальна (x₁ = x₂); тому "
                  "вона знайшла центр за формулою з координат вершин (через вектори AB⃗ і AC⃗), яка дає ту саму точку.";
        else
            how = "Тому програма знайшла центр за формулою з координат вершин (через вектори AB⃗ і AC⃗), яка дає ту "
                  "саму точку.";
        s.Note("Перетин серединних перпендикулярів програма шукає через їхні кутові коефіцієнти (y = kx + b), але " +
               why + ". " + how);
    }
    // The radius is the distance from the worked centre to the first input vertex, A. radius
    // itself is the program's value.
    if (radiusFromCentre) {
        const TPut ox = Put(solved.X), oy = Put(solved.Y), x = Put(v[0].X), y = Put(v[0].Y);
        std::string text = "R = OA = √((x₁ − x₀)² + (y₁ − y₀)²)";
        if (ox.Exact && oy.Exact && x.Exact && y.Exact)
            text += " = √((" + x.Text + " − " + ox.Text + ")² + (" + y.Text + " − " + oy.Text + ")²)";
        s.Step(text + ThenExact(radius) + kLengthTail);
    }
}

// Used in place of CircumcentreSteps when the vertices are collinear and no centre exists.
void NoCircumcentreSteps(TWorkingSection& s)
{
    s.Note("Вершини лежать на одній прямій: серединні перпендикуляри паралельні, центра немає, і описане коло не "
           "намальовано.");
}

void IncentreSteps(TWorkingSection& s, const TTrianglePoints& v, const TTrianglePoints& sorted,
                   const TWeightedIncentre& w, const std::optional<TVertex>& centre, bool bySlopes,
                   const std::pair<TLine, TLine>& bisectors, const std::optional<TVertex>& crossing)
{
    s.Step("Центр O₁ вписаного кола — точка перетину бісектрис; для A(x₁; y₁), B(x₂; y₂), C(x₃; y₃) його "
           "координати x₀ = (a·x₁ + b·x₂ + c·x₃) / (a + b + c), y₀ = (a·y₁ + b·y₂ + c·y₃) / (a + b + c)");
    // The opposite lengths serve as the weights a, b, c. They are all marked known, so only the
    // exactness of their texts decides substitution.
    const TSides sides = PointSides(v, {w.OppositeA, w.OppositeB, w.OppositeC}, {true, true, true});
    const std::string a = sides[0].Operand(), b = sides[1].Operand(), c = sides[2].Operand();
    // Either centre missing ends the working with the coincident-vertices note, before any
    // coordinate is printed.
    if (!centre || !w.Centre) {
        s.Note("a + b + c = 0: усі три вершини в одній точці, тож центра немає, і вписане коло не намальовано.");
        return;
    }
    const TVertex weighted = {Cleaned(w.Centre->X, v), Cleaned(w.Centre->Y, v)};
    const TVertex program = {Cleaned(centre->X, v), Cleaned(centre->Y, v)};
    // name[0] picks the x or y letters. For A(0; 0), B(4; 0), C(0; 3) with a = 5, b = 3, c = 4: x₀
    // = (5·0 + 3·4 + 4·0) / 12 = 1 and y₀ = 12 / 12 = 1.
    const auto coordinate = [&](const char* name, double x1, double x2, double x3, double value) {
        const TPut p1 = Put(x1), p2 = Put(x2), p3 = Put(x3);
        std::string text = std::string(name) + " = (a·" + (name[0] == 'x' ? "x" : "y") + "₁ + b·" +
                           (name[0] == 'x' ? "x" : "y") + "₂ + c·" + (name[0] == 'x' ? "x" : "y") +
                           "₃) / (a + b + c)";
        if (!a.empty() && !b.empty() && !c.empty() && p1.Exact && p2.Exact && p3.Exact)
            text += " = (" + a + "·" + p1.Text + " + " + b + "·" + p2.Text + " + " + c + "·" + p3.Text + ") / (" + a +
                    " + " + b + " + " + c + ")";
        return text + ThenExact(value);
    };
    s.Line(coordinate("x₀", v[0].X, v[1].X, v[2].X, weighted.X));
    s.Line(coordinate("y₀", v[0].Y, v[1].Y, v[2].Y, weighted.Y));
    s.Step("Центр " + SchoolPoint("O₁", weighted.X, weighted.Y));
    if (SchoolPoint("O₁", weighted.X, weighted.Y) != SchoolPoint("O₁", program.X, program.Y))
        s.Note("Програма, рахуючи з округленнями, отримала центр " + SchoolPoint("O₁", program.X, program.Y) +
               "; коло на малюнку проведено навколо нього.");
    // When the slopes worked, there is nothing to explain.
    if (bySlopes) return;
    // The slopes are of the bisectors at P₂ (first) and P₀ (second) of the points sorted by y.
    const std::array<int, 3> n = SortedNames(v, sorted);
    std::string why;
    if (crossing) {
        // The ratio |dx| / |dy| is smaller for the steeper bisector, and that steeper one is the
        // vertex named: the first bisector's vertex n[2] on a tie.
        const auto steepness = [](const TLine& line) { return std::fabs(line.Along.X) / std::fabs(line.Along.Y); };
        const int at = steepness(bisectors.first) <= steepness(bisectors.second) ? n[2] : n[0];
        why = "бісектриса кута " + VertexName(at + 1) +
              " майже вертикальна: через округлення її кутовий коефіцієнт вийшов величезним, і перетин за "
              "кутовими коефіцієнтами " + SchoolPoint("", crossing->X, crossing->Y) + " не є центром вписаного кола";
    } else if (bisectors.first.Along.X == 0 || bisectors.second.Along.X == 0) {
        why = "бісектриса кута " + VertexName((bisectors.first.Along.X == 0 ? n[2] : n[0]) + 1) +
              " вертикальна, і кутового коефіцієнта в неї немає";
    } else {
        why = "кутові коефіцієнти бісектрис після округлення вийшли рівними";
    }
    s.Note("Перетин бісектрис програма шукає через їхні кутові коефіцієнти (y = kx + b), але " + why +
           ". Тому центр знайдено за формулою з координат вершин, як вище.");
}
