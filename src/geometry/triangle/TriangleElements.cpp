/*
 * Builds the worked solution to one of four commands on a lattice triangle: angles, medians,
 * altitudes or bisectors. EvaluateTriangleElements reads the fields under RunEvaluation; Elements
 * derives one TFacts and either explains a degenerate triangle or runs the command, which writes
 * steps into the working section and values, feet and centre into the outcome. Finish then makes
 * the answer lines and the drawing. Exact quantities stay in 128-bit integers so each step can
 * choose '=' or '≈' from them; lengths and angles use long double. DrawTriangleElements paints the
 * drawing and restores the canvas.
 */
#include "geometry/triangle/TriangleElements.h"

#include "geometry/drawing/WorldCanvas.h"
#include "geometry/triangle/TriangleWorking.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Wide = __int128;
using Long = long double;

// Pi to long double precision, for turning radians into degrees and half angles back into radians.
constexpr Long kPi = 3.141592653589793238462643383279502884L;
// A minus sign with a space on each side, written between the terms of a worked difference.
const std::string kMinus = " − ";

// The vertices in 128 bits: every difference, square and product of two stays exact.
struct TWidePoint {
    Wide X = 0;
    Wide Y = 0;
};
TWidePoint Wided(TLatticePoint p) { return {p.X, p.Y}; }
TWidePoint operator-(TWidePoint p, TWidePoint q) { return {p.X - q.X, p.Y - q.Y}; }
Wide Dot(TWidePoint p, TWidePoint q) { return p.X * q.X + p.Y * q.Y; }
// Twice the signed area of the triangle spanned by p and q; positive when q lies counter-clockwise
// from p.
Wide Cross(TWidePoint p, TWidePoint q) { return p.X * q.Y - p.Y * q.X; }
Wide Abs(Wide v) { return v < 0 ? -v : v; }
// Euclid's algorithm on absolute values; Gcd(x, 0) is |x|, and the squares of a proper triangle
// passed in are positive, so the result is not 0 there.
Wide Gcd(Wide a, Wide b)
{
    a = Abs(a);
    b = Abs(b);
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

// The facts of one triangle that every command starts from, index 0, 1, 2 for
// the vertex A, B, C and the side a, b, c opposite it.
struct TFacts {
    std::array<TLatticePoint, 3> P;
    std::array<TWidePoint, 3> W;
    std::array<Wide, 3> Squares;  // a², b², c²
    std::array<Long, 3> Sides;    // a, b, c
    // (B − A) × (C − A): twice the signed area.
    Wide D = 0;
    // b² + c² − a² and its turns: twice the scalar product of the two sides at
    // each vertex, so its sign is the angle's kind.
    std::array<Wide, 3> CosineNumerators;
};

constexpr const char* kVertex[3] = {"A", "B", "C"};
constexpr const char* kSide[3] = {"a", "b", "c"};
// The side opposite each vertex by its two ends, as a textbook names it.
constexpr const char* kSideName[3] = {"BC", "AC", "AB"};
// The ends of side k.
constexpr int kEnds[3][2] = {{1, 2}, {0, 2}, {0, 1}};
// "₁" for the vertex or side of index 0, and so on.
std::string Sub(int index) { return index == 0 ? "₁" : index == 1 ? "₂" : "₃"; }

// Side k joins the two vertices other than k, so Squares[0] is |BC|². For A (0, 0), B (4, 0), C
// (0, 3): squares 25, 9, 16, D = 12 and cosine numerators 0, 32, 18, so A is the right angle.
TFacts FactsOf(const TLatticeTriangle& t)
{
    TFacts f;
    f.P = {t.A, t.B, t.C};
    for (int k = 0; k < 3; ++k) f.W[k] = Wided(f.P[k]);
    for (int k = 0; k < 3; ++k) {
        const TWidePoint side = f.W[kEnds[k][1]] - f.W[kEnds[k][0]];
        f.Squares[k] = Dot(side, side);
        // The lengths are rounded and serve for values; the exact-or-approximate choice for a side
        // is made from Squares.
        f.Sides[k] = std::sqrt(Long(f.Squares[k]));
    }
    f.D = Cross(f.W[1] - f.W[0], f.W[2] - f.W[0]);
    for (int k = 0; k < 3; ++k) f.CosineNumerators[k] = f.Squares[(k + 1) % 3] + f.Squares[(k + 2) % 3] - f.Squares[k];
    return f;
}

// The exact root of a whole square, when it has one.
std::optional<Wide> WholeRoot(Wide square)
{
    Wide r = Wide(std::sqrt(Long(square)));
    while (r > 0 && r * r > square) --r;
    while ((r + 1) * (r + 1) <= square) ++r;
    if (r * r == square) return r;
    return std::nullopt;
}

// A side as the working writes it: "5", or "√17" when the root is not whole.
std::string RootText(Wide square)
{
    if (const auto r = WholeRoot(square)) return SchoolInteger(*r);
    return "√" + SchoolInteger(square);
}

std::string Int(Wide v) { return SchoolInteger(v); }
// n / 2 of n ≥ 0 exactly, grouped: "6", "8 000 000 000 000 000 000", "7,5".
std::string HalfText(Wide n)
{
    const std::string whole = SchoolInteger(n / 2);
    // An odd n adds the decimal separator and 5 to the whole half: 15 gives 7, the separator and
    // 5.
    return n % 2 == 0 ? whole : whole + platform::DecimalSeparator() + "5";
}
std::string Op(Wide v) { return SchoolOperandInteger(v); }

// The chain's end for a value known exactly as a fraction: " = 0,64" when two
// decimals write it as it is, " ≈ 0,33" when they round it. Decided on the
// integers, so it holds for coordinates of any size.
bool TwoDecimalsHold(Wide numerator, Wide denominator) { return (numerator * 100) % denominator == 0; }
Long FractionValue(Wide numerator, Wide denominator) { return Long(numerator) / Long(denominator); }
// The denominator is made positive first. 7 / 8 gives 700 % 8 = 4, so ' ≈ ': the test asks for two
// decimals, and 0.875 needs three.
std::string ThenFraction(Wide numerator, Wide denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return std::string(TwoDecimalsHold(numerator, denominator) ? " = " : " ≈ ") +
           SchoolNumber(double(FractionValue(numerator, denominator)));
}
// " = (2; 1,5)" of (x; y) = (nx; ny) / d.
std::string ThenFractionPoint(Wide nx, Wide ny, Wide d)
{
    if (d < 0) {
        nx = -nx;
        ny = -ny;
        d = -d;
    }
    // Both coordinates must pass for ' = '; one failing puts ' ≈ ' before the whole point.
    const bool exact = TwoDecimalsHold(nx, d) && TwoDecimalsHold(ny, d);
    return std::string(exact ? " = (" : " ≈ (") + SchoolNumber(double(FractionValue(nx, d))) + "; " +
           SchoolNumber(double(FractionValue(ny, d))) + ")";
}
// A root that is not whole is irrational: always " ≈ ".
std::string ThenRoot(Wide square)
{
    if (const auto r = WholeRoot(square)) return " = " + Int(*r);
    return " ≈ " + SchoolNumber(double(std::sqrt(Long(square))));
}
// A value with no exact form to hand (a cosine of a half angle): the shown
// number's own test where it has digits to spare, else " ≈ ".
std::string ThenApprox(double value)
{
    return std::fabs(value) < 1e6 ? ThenValue(value) : " ≈ " + SchoolNumber(value);
}
std::string ThenApproxPoint(TVertex v) { return " ≈ (" + SchoolNumber(v.X) + "; " + SchoolNumber(v.Y) + ")"; }

// "(0 − 4)" of two coordinates, q minus p.
std::string Difference(Wide q, Wide p) { return "(" + Op(q) + kMinus + Op(p) + ")"; }

// "(0 − 4)² + (3 − 0)²" from p to q.
std::string SquaresOfDifferences(TWidePoint p, TWidePoint q)
{
    return Difference(q.X, p.X) + "² + " + Difference(q.Y, p.Y) + "²";
}

// "a = BC = √((0 − 4)² + (3 − 0)²) = √25 = 5".
std::string SideStep(const TFacts& f, int k)
{
    // The differences run from the first end in kEnds to the second, so side a = BC shows C − B.
    const TWidePoint p = f.W[kEnds[k][0]];
    const TWidePoint q = f.W[kEnds[k][1]];
    return std::string(kSide[k]) + " = " + kSideName[k] + " = √(" + SquaresOfDifferences(p, q) + ") = √" +
           Int(f.Squares[k]) + ThenRoot(f.Squares[k]);
}

void SideSteps(TWorkingSection& s, const TFacts& f)
{
    // The first side opens a numbered step under its heading and the other two follow as lines of
    // that step; SquareSteps does the same with the squares.
    s.Step("Сторони: " + SideStep(f, 0));
    s.Line(SideStep(f, 1));
    s.Line(SideStep(f, 2));
}

// "a² = BC² = (0 − 4)² + (3 − 0)² = 25".
void SquareSteps(TWorkingSection& s, const TFacts& f)
{
    for (int k = 0; k < 3; ++k) {
        const std::string text = std::string(kSide[k]) + "² = " + kSideName[k] + "² = " +
                                 SquaresOfDifferences(f.W[kEnds[k][0]], f.W[kEnds[k][1]]) + " = " + Int(f.Squares[k]);
        if (k == 0)
            s.Step("Квадрати сторін: " + text);
        else
            s.Line(text);
    }
}

// The program's display of a value, as the box and the answer show it.
std::string Shown(double value) { return WorkingNumber(value); }
std::string ShownPoint(const std::string& name, TVertex v) { return WorkingPoint(name, v.X, v.Y); }


// The angle at vertex k in degrees: from the exact cross and scalar products,
// so it is the interior angle whatever the order of the vertices; a right angle
// is exactly 90.
Long AngleAt(const TFacts& f, int k)
{
    // A zero numerator returns exactly 90, not whatever atan2 of a zero cosine term rounds to.
    if (f.CosineNumerators[k] == 0) return 90;
    // For the two sides u, v at the vertex, |D| = |u × v| and the numerator / 2 = u · v, so atan2
    // takes |u||v|·sin and |u||v|·cos and the common factor cancels; a negative numerator lands
    // past 90°. At B of the 3-4-5 triangle: atan2(12, 16) ≈ 36.87°.
    return std::atan2(Long(Abs(f.D)), Long(f.CosineNumerators[k]) / 2) * 180 / kPi;
}

// "cos A = (b² + c² − a²) / (2bc) = (9 + 16 − 25) / (2 · 3 · 4) = 0 / 24 = 0; ∠A = 90°".
void CosineStep(TWorkingSection& s, const TFacts& f, int k, Long angle)
{
    const int i = (k + 1) % 3;
    const int j = (k + 2) % 3;
    // The two sides at the vertex in alphabetical order, as the formula is written.
    const int first = std::min(i, j);
    const int second = std::max(i, j);
    const std::string sf = kSide[first];
    const std::string ss = kSide[second];
    std::string text = std::string("cos ") + kVertex[k] + " = (" + sf + "² + " + ss + "² − " + kSide[k] + "²) / (2" +
                       sf + ss + ") = (" + Int(f.Squares[first]) + " + " + Int(f.Squares[second]) + kMinus +
                       Int(f.Squares[k]) + ") / (2 · " + RootText(f.Squares[first]) + " · " +
                       RootText(f.Squares[second]) + ")";
    // The cosine in long double from the rounded sides; printed only when the exact fraction is
    // out of reach.
    const Long cosine = Long(f.CosineNumerators[k]) / (2 * f.Sides[first] * f.Sides[second]);
    const auto r1 = WholeRoot(f.Squares[first]);
    const auto r2 = WholeRoot(f.Squares[second]);
    // The unreduced quotient is shown only when both sides are whole.
    if (r1 && r2) text += " = " + Int(f.CosineNumerators[k]) + " / " + Int(2 * *r1 * *r2);
    // bc = √(b²c²) is whole when b² and c² are whole squares apart from a common
    // factor: then the cosine is a fraction, else (but for 0) irrational.
    const Wide g = Gcd(f.Squares[first], f.Squares[second]);
    // For b² = 8 and c² = 2: g = 2, and 8 / 2 = 4 and 2 / 2 = 1 are squares, so bc = g·2·1 = 4 and
    // the denominator 2·g·2·1 = 8 is 2bc.
    const auto q1 = WholeRoot(f.Squares[first] / g);
    const auto q2 = WholeRoot(f.Squares[second] / g);
    if (q1 && q2)
        text += ThenFraction(f.CosineNumerators[k], 2 * g * *q1 * *q2);
    else
        text += " ≈ " + SchoolNumber(double(cosine));
    text += "; ∠" + std::string(kVertex[k]) + ThenApprox(double(angle)) + "°";
    s.Step(text);
}

// The kind by the angles, from the largest side's square against the sum of the
// other two: exact integers, never rounded degrees.
TAngleKind AngleKindOf(const TFacts& f)
{
    // In a proper triangle at most one numerator is zero or negative, since at most one angle
    // reaches 90°, so the order of the two loops never changes the answer.
    for (Wide n : f.CosineNumerators)
        if (n < 0) return TAngleKind::Obtuse;
    for (Wide n : f.CosineNumerators)
        if (n == 0) return TAngleKind::Right;
    return TAngleKind::Acute;
}

TSideKind SideKindOf(const TFacts& f)
{
    const auto& q = f.Squares;
    // Equal squares are equal sides, so the kind is decided without rounding.
    if (q[0] == q[1] && q[1] == q[2]) return TSideKind::Equilateral;
    if (q[0] == q[1] || q[1] == q[2] || q[0] == q[2]) return TSideKind::Isosceles;
    return TSideKind::Scalene;
}

void AngleKindStep(TWorkingSection& s, const TFacts& f, TAngleKind kind)
{
    // The largest side, the first of them on a tie.
    int k = 0;
    // A strict > keeps the lowest index on a tie; two equal largest sides face two equal largest
    // angles, both acute, so the verdict is the same whichever is picked.
    for (int i = 1; i < 3; ++i)
        if (f.Squares[i] > f.Squares[k]) k = i;
    const int i = std::min((k + 1) % 3, (k + 2) % 3);
    const int j = std::max((k + 1) % 3, (k + 2) % 3);
    const std::string letters = std::string(kSide[k]) + "² ? " + kSide[i] + "² + " + kSide[j] + "²";
    const std::string numbers = Int(f.Squares[k]) + " ? " + Int(f.Squares[i]) + " + " + Int(f.Squares[j]);
    // The placeholder ? in both the letter and the number form takes the relation, e.g. a² = b² +
    // c² (25 = 9 + 16) for the 3-4-5 triangle.
    const auto compared = [&](const char* sign) {
        std::string l = letters, n = numbers;
        l.replace(l.find('?'), 1, sign);
        n.replace(n.find('?'), 1, sign);
        return l + " (" + n + ")";
    };
    const std::string angle = std::string("∠") + kVertex[k];
    switch (kind) {
    case TAngleKind::Right:
        s.Step("Вид за кутами: " + compared("=") + ", тож за теоремою, оберненою до теореми Піфагора, " + angle +
               " = 90° — трикутник прямокутний");
        break;
    case TAngleKind::Obtuse:
        s.Step("Вид за кутами: " + compared(">") + ", тож cos " + kVertex[k] + " < 0 і " + angle +
               " тупий — трикутник тупокутний");
        break;
    case TAngleKind::Acute:
        s.Step("Вид за кутами: найбільша сторона " + std::string(kSide[k]) + ", і " + compared("<") + ", тож cos " +
               kVertex[k] + " > 0: найбільший кут " + angle + " гострий, а з ним і решта — трикутник гострокутний");
        break;
    }
}

void SideKindStep(TWorkingSection& s, const TFacts& f, TSideKind kind)
{
    const auto& q = f.Squares;
    const std::string squares = "a² = " + Int(q[0]) + ", b² = " + Int(q[1]) + ", c² = " + Int(q[2]);
    switch (kind) {
    case TSideKind::Equilateral:
        s.Step("Вид за сторонами: " + squares + " — усі рівні, тож трикутник рівносторонній");
        return;
    case TSideKind::Scalene:
        s.Step("Вид за сторонами: " + squares + " — усі різні, тож трикутник різносторонній");
        return;
    case TSideKind::Isosceles: {
        // i and j name the first equal pair found: a and b, else b and c, else a and c. Squares 5,
        // 8, 5 give a and c.
        const int i = q[0] == q[1] ? 0 : q[1] == q[2] ? 1 : 0;
        const int j = q[0] == q[1] ? 1 : q[1] == q[2] ? 2 : 2;
        s.Step("Вид за сторонами: " + squares + "; " + kSide[i] + "² = " + kSide[j] + "², тож " + kSide[i] + " = " +
               kSide[j] + " (" + kSideName[i] + " = " + kSideName[j] + ") — трикутник рівнобедрений");
        return;
    }
    }
}

// The sum of the angles as printed, checked against 180°.
void AngleSumStep(TWorkingSection& s, const std::array<double, 3>& angles)
{
    bool exact = true;
    long long hundredths = 0;
    std::string terms;
    for (int k = 0; k < 3; ++k) {
        const TShownNumber shown = ShowNumber(angles[k]);
        // exact stays true only while every shown angle is exact, so one rounded angle turns the
        // sum's sign into ≈.
        exact = exact && shown.Exact;
        // Each angle is rounded to whole hundredths so the sum is added exactly: 36.87 + 53.13 +
        // 90 gives 3687 + 5313 + 9000 = 18000 and no note.
        hundredths += std::llround(std::nearbyint(angles[k] * 100));
        if (k > 0) terms += " + ";
        terms += shown.Text + "°";
    }
    const double printedSum = double(hundredths) / 100;
    s.Step(std::string("∠A + ∠B + ∠C ") + (exact ? "=" : "≈") + " " + terms + " = " + SchoolNumber(printedSum) +
           "°");
    // The note appears only when the hundredths miss 180° and gives the gap as the rounding's
    // share.
    if (hundredths != 18000)
        s.Note("Сума кутів трикутника дорівнює 180°; різниця " + SchoolNumber(std::fabs(printedSum - 180)) +
               "° — від округлення кутів до сотих.");
}

// ---- The triangle that is not there ----

std::string CoincidingPair(const TFacts& f)
{
    // Used for the Coinciding shape, where exactly one pair is equal (two equal pairs would make
    // all three one point); B and C is the pair left when A matches neither.
    if (f.P[0] == f.P[1]) return "A і B";
    if (f.P[0] == f.P[2]) return "A і C";
    return "B і C";
}

std::string NoTriangleLine(const TFacts& f, TTriangleShape shape)
{
    switch (shape) {
    case TTriangleShape::OnePoint: return "Трикутник не існує: вершини A, B і C збігаються";
    case TTriangleShape::Coinciding: return "Трикутник не існує: вершини " + CoincidingPair(f) + " збігаються";
    // Every other shape, collinear included, takes the sentence about one line.
    default: return "Трикутник не існує: точки A, B і C лежать на одній прямій";
    }
}

// Why the element is not there, in a sentence a student follows.
std::string NoElementsNote(TTriangleElement which, TTriangleShape shape)
{
    switch (which) {
    case TTriangleElement::Angles:
        return shape == TTriangleShape::Collinear
                   ? "Три точки на одній прямій трикутника не утворюють, тож кутів трикутника немає."
                   : "Промінь від вершини до точки, що з нею збігається, не визначений, тож кутів трикутника немає.";
    case TTriangleElement::Medians:
        return "Медіани та їх точку перетину означено лише для трикутника, тож їх не знайдено.";
    case TTriangleElement::Altitudes:
        return shape == TTriangleShape::Collinear
                   ? "Прямі, що містили б висоти, перпендикулярні до однієї прямої і паралельні між собою, а їх "
                     "довжини дорівнюють 0, тож висот і точки їх перетину немає."
                   : "До сторони завдовжки 0 висоти не провести: через одну точку проходить безліч прямих, тож висот "
                     "немає.";
    case TTriangleElement::Bisectors:
        return "Бісектриса ділить кут трикутника навпіл, а кутів тут немає, тож бісектрис і точки їх перетину немає.";
    }
    // A value outside the four commands gets no note.
    return {};
}

void NoTriangleSteps(TWorkingSection& s, const TFacts& f, TTriangleShape shape, TTriangleElement which)
{
    if (shape == TTriangleShape::OnePoint) {
        s.Step("Усі три вершини — одна точка: A = B = C");
    } else if (shape == TTriangleShape::Coinciding) {
        s.Step("Вершини " + CoincidingPair(f) + " збігаються: одна зі сторін дорівнює 0");
    } else {
        // Only the collinear case works the determinant out; the products are printed from the
        // coordinates, and the closing '= 0' is written because ShapeOf has already found the
        // determinant zero.
        const TWidePoint u = f.W[1] - f.W[0];
        const TWidePoint v = f.W[2] - f.W[0];
        s.Step("D = (x₂ − x₁)(y₃ − y₁) − (x₃ − x₁)(y₂ − y₁) = " + Difference(f.W[1].X, f.W[0].X) + "·" +
               Difference(f.W[2].Y, f.W[0].Y) + kMinus + Difference(f.W[2].X, f.W[0].X) + "·" +
               Difference(f.W[1].Y, f.W[0].Y) + " = " + Int(u.X * v.Y) + kMinus + Op(v.X * u.Y) + " = 0");
        s.Line("D = 0, тож точки A, B і C лежать на одній прямій і площа S = ½·|D| = 0");
    }
    s.Note(NoElementsNote(which, shape));
    s.Result("", "Трикутник не існує");
}

// ---- The four commands ----

void Angles(TTriangleElementsOutcome& out, const TFacts& f)
{
    TWorkingSection& s = out.Working;
    std::array<double, 3> angles{};
    // The angles are rounded to double once, and these same values feed the cosine steps, the sum
    // check, the answer lines and the results.
    for (int k = 0; k < 3; ++k) angles[k] = double(AngleAt(f, k));
    out.Values = angles;
    // Each kind is stored in the outcome and read back into a local in one statement.
    const TAngleKind angleKind = *(out.AngleKind = AngleKindOf(f));
    const TSideKind sideKind = *(out.SideKind = SideKindOf(f));

    SideSteps(s, f);
    for (int k = 0; k < 3; ++k) CosineStep(s, f, k, angles[k]);
    AngleSumStep(s, angles);
    AngleKindStep(s, f, angleKind);
    SideKindStep(s, f, sideKind);

    const std::string kind = std::string(AngleKindText(angleKind)) + ", " + SideKindText(sideKind);
    for (int k = 0; k < 3; ++k) {
        out.Lines.push_back(std::string("∠") + kVertex[k] + " = " + Shown(angles[k]) + "°");
        s.Result(std::string("∠") + kVertex[k], Shown(angles[k]), kDegreeUnit);
    }
    out.Lines.push_back("Трикутник " + kind);
    s.Result("", "трикутник " + kind);

    for (int k = 0; k < 3; ++k) {
        const TLatticePoint p = f.P[k];
        const TLatticePoint q = f.P[(k + 1) % 3];
        const TLatticePoint r = f.P[(k + 2) % 3];
        // One arc per vertex, from P[k] towards the next two vertices in cyclic order, with the
        // last field true only when its cosine numerator is exactly 0.
        out.Drawing.Arcs.push_back({{double(p.X), double(p.Y)},
                                    {double(q.X), double(q.Y)},
                                    {double(r.X), double(r.Y)},
                                    f.CosineNumerators[k] == 0});
    }
}

TVertex AsVertex(TLatticePoint p) { return {double(p.X), double(p.Y)}; }

// A point of exact rational coordinates (numerator over a positive denominator),
// divided once.
TVertex Divided(Wide x, Wide y, Wide denominator)
{
    if (denominator < 0) {
        x = -x;
        y = -y;
        denominator = -denominator;
    }
    return {double(Long(x) / Long(denominator)), double(Long(y) / Long(denominator))};
}

void Medians(TTriangleElementsOutcome& out, const TFacts& f)
{
    TWorkingSection& s = out.Working;
    SquareSteps(s, f);
    std::array<double, 3> medians{};
    std::array<std::optional<Wide>, 3> roots;
    std::array<TVertex, 3> feet{};
    for (int k = 0; k < 3; ++k) {
        const int i = std::min((k + 1) % 3, (k + 2) % 3);
        const int j = std::max((k + 1) % 3, (k + 2) % 3);
        // 2b² + 2c² − a² = |2A − B − C|²: a whole number, never below zero.
        const Wide under = 2 * f.Squares[i] + 2 * f.Squares[j] - f.Squares[k];
        // For the 3-4-5 triangle, m_a has 2·9 + 2·16 − 25 = 25 under the root, whole root 5, so
        // m_a = 5 / 2 and the step ends with ' = ' before 2.5.
        medians[k] = double(std::sqrt(Long(under)) / 2);
        // The whole root is kept so the ⅔ and ⅓ parts below can stay fractions.
        roots[k] = WholeRoot(under);
        s.Step("m_" + std::string(kSide[k]) + " = ½·√(2" + kSide[i] + "² + 2" + kSide[j] + "² − " + kSide[k] +
               "²) = ½·√(2 · " + Int(f.Squares[i]) + " + 2 · " + Int(f.Squares[j]) + kMinus + Int(f.Squares[k]) +
               ") = ½·√" + Int(under) + (roots[k] ? ThenFraction(*roots[k], 2) : " ≈ " + SchoolNumber(medians[k])));
    }
    for (int k = 0; k < 3; ++k) {
        const TWidePoint p = f.W[kEnds[k][0]];
        const TWidePoint q = f.W[kEnds[k][1]];
        // The midpoint stays the fraction (P + Q) / 2 so ThenFractionPoint can say whether it is
        // exact.
        feet[k] = Divided(p.X + q.X, p.Y + q.Y, 2);
        const std::string n1 = Sub(kEnds[k][0]);
        const std::string n2 = Sub(kEnds[k][1]);
        const std::string name = "M" + Sub(k);
        s.Step(name + " — середина сторони " + kSideName[k] + ": " + name + "((x" + n1 + " + x" + n2 + ")/2; (y" + n1 +
               " + y" + n2 + ")/2) = ((" + Int(p.X) + " + " + Op(q.X) + ")/2; (" + Int(p.Y) + " + " + Op(q.Y) + ")/2)" +
               ThenFractionPoint(p.X + q.X, p.Y + q.Y, 2));
    }
    const TVertex centroid = Divided(f.W[0].X + f.W[1].X + f.W[2].X, f.W[0].Y + f.W[1].Y + f.W[2].Y, 3);
    s.Step("M — точка перетину медіан: M((x₁ + x₂ + x₃)/3; (y₁ + y₂ + y₃)/3) = ((" + Int(f.W[0].X) + " + " +
           Op(f.W[1].X) + " + " + Op(f.W[2].X) + ")/3; (" + Int(f.W[0].Y) + " + " + Op(f.W[1].Y) + " + " +
           Op(f.W[2].Y) + ")/3)" +
           ThenFractionPoint(f.W[0].X + f.W[1].X + f.W[2].X, f.W[0].Y + f.W[1].Y + f.W[2].Y, 3));
    // ⅔·m = ⅓·√N and ⅓·m = ⅙·√N.
    const auto part = [&](int k, int sixths) {
        // With root r, ⅔·m is r·2 / 6 and ⅓·m is r / 6: m_a = 5/2 gives AM = 10/6 and MM₁ = 5/6,
        // both ' ≈ ' since 1000 % 6 and 500 % 6 are not 0.
        return roots[k] ? ThenFraction(*roots[k] * sixths, 6) : " ≈ " + SchoolNumber(medians[k] * sixths / 3);
    };
    s.Step("Точка M ділить кожну медіану у відношенні 2 : 1, рахуючи від вершини: AM = ⅔·m_a" + part(0, 2) +
           ", MM₁ = ⅓·m_a" + part(0, 1));
    s.Line("BM = ⅔·m_b" + part(1, 2) + ", MM₂ = ⅓·m_b" + part(1, 1));
    s.Line("CM = ⅔·m_c" + part(2, 2) + ", MM₃ = ⅓·m_c" + part(2, 1));

    out.Values = medians;
    out.Feet = feet;
    out.Centre = centroid;
}

void Altitudes(TTriangleElementsOutcome& out, const TFacts& f)
{
    TWorkingSection& s = out.Working;
    SideSteps(s, f);
    // |D| is twice the area, so the area step prints it halved and each height is |D| / side.
    const Wide absD = Abs(f.D);
    s.Step("S = ½·|(x₂ − x₁)(y₃ − y₁) − (x₃ − x₁)(y₂ − y₁)| = ½·|" + Difference(f.W[1].X, f.W[0].X) + "·" +
           Difference(f.W[2].Y, f.W[0].Y) + kMinus + Difference(f.W[2].X, f.W[0].X) + "·" +
           Difference(f.W[1].Y, f.W[0].Y) + "| = ½·|" + Int(f.D) + "| = " + HalfText(absD));
    std::array<double, 3> heights{};
    for (int k = 0; k < 3; ++k) {
        // For the 3-4-5 triangle h_a = 12 / 5; side a has the whole root 5, so ThenFraction writes
        // ' = ' before 2.4.
        heights[k] = double(Long(absD) / f.Sides[k]);
        s.Step("h_" + std::string(kSide[k]) + " = 2S / " + kSide[k] + " = 2 · " + HalfText(absD) + " / " +
               RootText(f.Squares[k]) +
               [&] {
                   const auto r = WholeRoot(f.Squares[k]);
                   return r ? ThenFraction(absD, *r) : " ≈ " + SchoolNumber(heights[k]);
               }());
    }
    std::array<TVertex, 3> feet{};
    for (int k = 0; k < 3; ++k) {
        const int from = kEnds[k][0];
        const int to = kEnds[k][1];
        const TWidePoint side = f.W[to] - f.W[from];
        // along = (vertex − from) · side, so the foot's parameter t = along / square lies between
        // 0 and 1 exactly when 0 ≤ along ≤ square, all in integers.
        const Wide along = Dot(f.W[k] - f.W[from], side);
        const Wide square = f.Squares[k];
        // foot = P + (along / square)·side, as one fraction.
        feet[k] = Divided(f.W[from].X * square + along * side.X, f.W[from].Y * square + along * side.Y, square);
        const std::string name = "H" + Sub(k);
        const std::string p = kVertex[from];
        const std::string q = kVertex[to];
        const std::string v = kVertex[k];
        const TWidePoint toVertex = f.W[k] - f.W[from];
        s.Step(name + " — основа висоти з вершини " + v + " на пряму " + p + q + ": " + name + " = " + p + " + t·" +
               p + q + "⃗, t = " + p + v + "⃗ · " + p + q + "⃗ / " + p + q + "² = (" + Op(toVertex.X) + "·" +
               Op(side.X) + " + " + Op(toVertex.Y) + "·" + Op(side.Y) + ") / " + Int(square) + " = " + Int(along) +
               " / " + Int(square) + ThenFraction(along, square) + ", " + name +
               ThenFractionPoint(f.W[from].X * square + along * side.X, f.W[from].Y * square + along * side.Y,
                                 square));
        if (along < 0)
            s.Line("t < 0: " + name + " лежить на продовженні сторони " + p + q + " за вершину " + p + ", тож висоту " +
                   v + name + " проведено до продовження сторони (пунктир)");
        else if (along > square)
            s.Line("t > 1: " + name + " лежить на продовженні сторони " + p + q + " за вершину " + q + ", тож висоту " +
                   v + name + " проведено до продовження сторони (пунктир)");
        else if (along == 0 || along == square)
            s.Line(name + " збігається з вершиною " + (along == 0 ? p : q) + ": висота " + v + name +
                   " — катет прямокутного трикутника");
        // A foot off the side gets a dashed segment from the side's nearer end to it, showing the
        // extension the altitude meets.
        if (along < 0 || along > square)
            out.Drawing.Segments.push_back({AsVertex(f.P[along < 0 ? from : to]), feet[k], true});
    }
    // The orthocentre from A: (H − A)·(B − A) = (H − A)·(C − A) = (B − A)·(C − A).
    const TWidePoint u = f.W[1] - f.W[0];
    const TWidePoint v = f.W[2] - f.W[0];
    const Wide k = Dot(u, v);
    // Cramer's rule on h = H − A with h · u = h · v = k gives h = k·(v.Y − u.Y, u.X − v.X) / D,
    // written as one fraction over D, which is not 0 for a proper triangle. In the 3-4-5 triangle
    // k = 0, so H = A.
    const TVertex orthocentre = Divided(f.W[0].X * f.D + k * (v.Y - u.Y), f.W[0].Y * f.D + k * (u.X - v.X), f.D);
    // The altitude from a vertex takes the opposite side's direction as its normal: side · (x, y)
    // = side · vertex. term writes each nonzero coefficient with its sign and drops a 1, so from A
    // of the 3-4-5 triangle, side (−4, 3), the left side reads −4x + 3y.
    const auto equation = [&](int vertex) {
        // The line through `vertex` perpendicular to the side opposite it.
        const int from = kEnds[vertex][0];
        const int to = kEnds[vertex][1];
        const TWidePoint side = f.W[to] - f.W[from];
        std::string left;
        const auto term = [&](Wide c, const char* x) {
            if (c == 0) return;
            if (left.empty())
                left += (c < 0 ? "−" : "");
            else
                left += c < 0 ? kMinus : " + ";
            const Wide m = Abs(c);
            left += (m == 1 ? std::string() : Int(m)) + x;
        };
        term(side.X, "x");
        term(side.Y, "y");
        return std::string("висота з ") + kVertex[vertex] + " ⊥ " + kSideName[vertex] + "⃗(" + Int(side.X) + "; " +
               Int(side.Y) + "): " + left + " = " + Op(side.X) + "·" + Op(f.W[vertex].X) + " + " + Op(side.Y) + "·" +
               Op(f.W[vertex].Y) + " = " + Int(Dot(side, f.W[vertex]));
    };
    s.Step("H — точка перетину прямих, що містять висоти; її координати (x; y) задовольняють обидва рівняння:");
    // Two of the three lines fix H; the third passes through it as well.
    s.Line(equation(0));
    s.Line(equation(1));
    s.Line("Розв'язок системи: H" +
           ThenFractionPoint(f.W[0].X * f.D + k * (v.Y - u.Y), f.W[0].Y * f.D + k * (u.X - v.X), f.D));
    // The note's kind comes from the same exact numerators as the angles command.
    switch (AngleKindOf(f)) {
    case TAngleKind::Right:
        s.Note("Трикутник прямокутний: дві висоти — його катети, і H збігається з вершиною прямого кута.");
        break;
    case TAngleKind::Obtuse:
        s.Note("Трикутник тупокутний: основи двох висот лежать на продовженнях сторін, а H — поза трикутником.");
        break;
    case TAngleKind::Acute: s.Note("Трикутник гострокутний: усі основи висот лежать на сторонах, а H — всередині."); break;
    }
    // Outside an acute triangle the altitudes themselves do not reach H: the
    // lines that hold them do, drawn dashed from the altitude's nearer end.
    for (int k = 0; k < 3; ++k) {
        const TVertex p = AsVertex(f.P[k]);
        const Long dx = Long(feet[k].X) - p.X, dy = Long(feet[k].Y) - p.Y;
        // along is H's parameter on the line from the vertex (0) to the foot (1); past 1 the
        // dashed part joins foot and H, below 0 vertex and H. The 1e-9 slack keeps an H lying on
        // an end, as at the right angle of a right triangle, from getting a dash of zero length.
        const Long along = ((Long(orthocentre.X) - p.X) * dx + (Long(orthocentre.Y) - p.Y) * dy) / (dx * dx + dy * dy);
        const Long slack = 1e-9L;
        if (along > 1 + slack) out.Drawing.Segments.push_back({feet[k], orthocentre, true});
        if (along < -slack) out.Drawing.Segments.push_back({p, orthocentre, true});
    }
    out.Values = heights;
    out.Feet = feet;
    out.Centre = orthocentre;
}

void Bisectors(TTriangleElementsOutcome& out, const TFacts& f)
{
    TWorkingSection& s = out.Working;
    SideSteps(s, f);
    std::array<double, 3> lengths{};
    std::array<TVertex, 3> feet{};
    for (int k = 0; k < 3; ++k) {
        const Long angle = AngleAt(f, k);
        CosineStep(s, f, k, angle);
        const int i = std::min((k + 1) % 3, (k + 2) % 3);
        const int j = std::max((k + 1) % 3, (k + 2) % 3);
        const Long half = angle / 2;
        // l = 2bc·cos(A/2) / (b + c) from the rounded sides; at the right angle A of the 3-4-5
        // triangle, 2·3·4·cos 45° / 7 ≈ 2.42.
        lengths[k] = double(2 * f.Sides[i] * f.Sides[j] * std::cos(half * kPi / 180) / (f.Sides[i] + f.Sides[j]));
        // The half angle's printed form decides between = and ≈ for the whole line, and ThenApprox
        // picks the ending only when that form is exact.
        const TShownNumber halfShown = ShowNumber(double(half));
        const std::string si = RootText(f.Squares[i]);
        const std::string sj = RootText(f.Squares[j]);
        s.Line("l_" + std::string(kSide[k]) + " = 2" + kSide[i] + kSide[j] + "·cos(" + kVertex[k] + "/2) / (" +
               kSide[i] + " + " + kSide[j] + ") " + (halfShown.Exact ? "=" : "≈") + " 2 · " + si + " · " + sj +
               " · cos " + halfShown.Text + "° / (" + si + " + " + sj + ")" +
               (halfShown.Exact ? ThenApprox(lengths[k]) : " ≈ " + SchoolNumber(lengths[k])));
    }
    for (int k = 0; k < 3; ++k) {
        // The foot divides the opposite side in the ratio of the two sides at the
        // vertex, BL₁ : L₁C = c : b, so L₁ = (b·B + c·C) / (b + c): each end
        // weighs the side opposite it.
        const int from = kEnds[k][0];
        const int to = kEnds[k][1];
        const Long weightFrom = f.Sides[from];
        const Long weightTo = f.Sides[to];
        const Long sum = weightFrom + weightTo;
        // At A of the 3-4-5 triangle the side is BC with weights b = 3 at B and c = 4 at C: L₁ =
        // (3·(4, 0) + 4·(0, 3)) / 7 = (12/7, 12/7).
        feet[k] = {double((weightFrom * Long(f.W[from].X) + weightTo * Long(f.W[to].X)) / sum),
                   double((weightFrom * Long(f.W[from].Y) + weightTo * Long(f.W[to].Y)) / sum)};
        const std::string name = "L" + Sub(k);
        const std::string p = kVertex[from];
        const std::string q = kVertex[to];
        const std::string wf = RootText(f.Squares[from]);
        const std::string wt = RootText(f.Squares[to]);
        const std::string sf = kSide[from];
        const std::string st = kSide[to];
        const std::string nf = Sub(from);
        const std::string nt = Sub(to);
        s.Step(name + " ділить сторону " + kSideName[k] + " у відношенні " + p + name + " : " + name + q + " = " + st +
               " : " + sf + " = " + wt + " : " + wf + ", тож " + name + "((" + sf + "·x" + nf + " + " + st + "·x" + nt +
               ")/(" + sf + " + " + st + "); (" + sf + "·y" + nf + " + " + st + "·y" + nt + ")/(" + sf + " + " + st +
               ")) = ((" + wf + " · " + Op(f.W[from].X) + " + " + wt + " · " + Op(f.W[to].X) + ")/(" + wf + " + " +
               wt + "); (" + wf + " · " + Op(f.W[from].Y) + " + " + wt + " · " + Op(f.W[to].Y) + ")/(" + wf + " + " +
               wt + "))" + [&] {
                   // Exact only when both weights have whole roots; otherwise the long double foot
                   // is written after ≈.
                   const auto rf = WholeRoot(f.Squares[from]);
                   const auto rt = WholeRoot(f.Squares[to]);
                   if (!rf || !rt) return ThenApproxPoint(feet[k]);
                   return ThenFractionPoint(*rf * f.W[from].X + *rt * f.W[to].X, *rf * f.W[from].Y + *rt * f.W[to].Y,
                                            *rf + *rt);
               }());
    }
    const Long perimeter = f.Sides[0] + f.Sides[1] + f.Sides[2];
    Long x = 0, y = 0;
    for (int k = 0; k < 3; ++k) {
        x += f.Sides[k] * Long(f.W[k].X);
        y += f.Sides[k] * Long(f.W[k].Y);
    }
    const TVertex incentre{double(x / perimeter), double(y / perimeter)};
    std::string xs, ys, sides;
    for (int k = 0; k < 3; ++k) {
        const std::string sep = k == 0 ? "" : " + ";
        xs += sep + RootText(f.Squares[k]) + " · " + Op(f.W[k].X);
        ys += sep + RootText(f.Squares[k]) + " · " + Op(f.W[k].Y);
        sides += sep + RootText(f.Squares[k]);
    }
    s.Step("I — точка перетину бісектрис (центр вписаного кола): I((a·x₁ + b·x₂ + c·x₃)/(a + b + c); "
           "(a·y₁ + b·y₂ + c·y₃)/(a + b + c)) = ((" + xs + ")/(" + sides + "); (" + ys + ")/(" + sides + "))" +
           [&] {
               // One irrational side is enough to fall back to the approximate point. In the 3-4-5
               // triangle all are whole: (5·0 + 3·4 + 4·0; 5·0 + 3·0 + 4·3) / 12 = (1; 1), and
               // 1200 % 12 = 0 gives ' = '.
               Wide nx = 0, ny = 0, d = 0;
               for (int k = 0; k < 3; ++k) {
                   const auto r = WholeRoot(f.Squares[k]);
                   if (!r) return ThenApproxPoint(incentre);
                   nx += *r * f.W[k].X;
                   ny += *r * f.W[k].Y;
                   d += *r;
               }
               return ThenFractionPoint(nx, ny, d);
           }());
    out.Values = lengths;
    out.Feet = feet;
    out.Centre = incentre;
}

// Each table is indexed by int(which) in the order of TriangleElementCaption's captions; row 0
// belongs to the angles command, which has no feet, centre or lengths.
constexpr const char* kFeet[4][3] = {{"", "", ""}, {"M₁", "M₂", "M₃"}, {"H₁", "H₂", "H₃"}, {"L₁", "L₂", "L₃"}};
constexpr const char* kCentre[4] = {"", "M", "H", "I"};
constexpr const char* kValueName[4] = {"", "m_", "h_", "l_"};
// Each command's own colour (0x00BBGGRR), apart from the figure's red pen.
constexpr platform::TColor kColour[4] = {0x0080E0, 0x008000, 0xC00000, 0x800080};
constexpr const char* kFind[4] = {"∠A, ∠B, ∠C, вид трикутника", "m_a, m_b, m_c, M", "h_a, h_b, h_c, H",
                                  "l_a, l_b, l_c, I"};

// The box's lines, the answer and the drawing of the medians, altitudes or
// bisectors from what the command found.
void Finish(TTriangleElementsOutcome& out, const TFacts& f)
{
    const int w = int(out.Which);
    out.Drawing.Color = kColour[w];
    // The angles command has already written its lines, results and arcs, and leaves Values
    // holding angles rather than lengths.
    if (out.Which == TTriangleElement::Angles) return;
    TWorkingSection& s = out.Working;
    // Medians, Altitudes and Bisectors each set Values, Feet and Centre, which these dereferences
    // need.
    const auto& values = *out.Values;
    const auto& feet = *out.Feet;
    for (int k = 0; k < 3; ++k) {
        const std::string name = std::string(kValueName[w]) + kSide[k];
        out.Lines.push_back(name + " = " + Shown(values[k]));
        s.Result(name, Shown(values[k]), kLengthUnit);
    }
    for (int k = 0; k < 3; ++k) out.Lines.push_back(ShownPoint(kFeet[w][k], feet[k]));
    out.Lines.push_back(ShownPoint(kCentre[w], *out.Centre));
    s.Result("", SchoolText(ShownPoint(kCentre[w], *out.Centre)));

    // Solid segments from each vertex to its foot; the dashed ones the command added stay before
    // them.
    for (int k = 0; k < 3; ++k) out.Drawing.Segments.push_back({AsVertex(f.P[k]), feet[k], false});
    for (int k = 0; k < 3; ++k) out.Drawing.Points.push_back({kFeet[w][k], feet[k]});
    out.Drawing.Points.push_back({kCentre[w], *out.Centre});
}

}  // namespace

const char* TriangleElementCaption(TTriangleElement which)
{
    static const char* const kCaptions[] = {"Кути", "Медіани", "Висоти", "Бісектриси"};
    // int(which) must be 0 to 3: the table has exactly four captions.
    return kCaptions[int(which)];
}

const char* AngleKindText(TAngleKind kind)
{
    switch (kind) {
    case TAngleKind::Acute: return "гострокутний";
    case TAngleKind::Right: return "прямокутний";
    case TAngleKind::Obtuse: return "тупокутний";
    }
    return "";
}

const char* SideKindText(TSideKind kind)
{
    switch (kind) {
    case TSideKind::Scalene: return "різносторонній";
    case TSideKind::Isosceles: return "рівнобедрений";
    case TSideKind::Equilateral: return "рівносторонній";
    }
    return "";
}

TTriangleShape ShapeOf(const TLatticeTriangle& t)
{
    // From most to least degenerate, so each shape rules out the ones before it: three equal
    // points, then one equal pair, then a zero determinant.
    if (t.A == t.B && t.B == t.C) return TTriangleShape::OnePoint;
    if (t.A == t.B || t.B == t.C || t.A == t.C) return TTriangleShape::Coinciding;
    if (Determinant(t.A, t.B, t.C) == 0) return TTriangleShape::Collinear;
    return TTriangleShape::Proper;
}

namespace {

std::string ElementsFigure(const TLatticeTriangle& t)
{
    return "△ABC, " + SchoolPoint("A", t.A.X, t.A.Y) + ", " + SchoolPoint("B", t.B.X, t.B.Y) + ", " +
           SchoolPoint("C", t.C.X, t.C.Y);
}

void Elements(TTriangleElementsOutcome& out, const TLatticeTriangle& t)
{
    TWorkingSection& s = out.Working;
    out.Triangle = t;
    s.Figure = ElementsFigure(t);
    s.Find = kFind[int(out.Which)];
    // Stop.At records the stage reached: Read while the fields are parsed, Elements once a
    // triangle is in hand.
    out.Stop.At = TElementsStage::Elements;
    const TFacts f = FactsOf(t);
    out.Shape = ShapeOf(t);
    // The colour is set before the early return, so a degenerate triangle's outcome still carries
    // its command's colour.
    out.Drawing.Color = kColour[int(out.Which)];
    if (out.Shape != TTriangleShape::Proper) {
        out.Lines.push_back(NoTriangleLine(f, out.Shape));
        NoTriangleSteps(s, f, out.Shape, out.Which);
        return;
    }
    switch (out.Which) {
    case TTriangleElement::Angles: Angles(out, f); break;
    case TTriangleElement::Medians: Medians(out, f); break;
    case TTriangleElement::Altitudes: Altitudes(out, f); break;
    case TTriangleElement::Bisectors: Bisectors(out, f); break;
    }
    Finish(out, f);
}

}  // namespace

TTriangleElementsOutcome TriangleElementsOf(const TLatticeTriangle& t, TTriangleElement which)
{
    // A triangle already in hand skips RunEvaluation, so Stop.At here goes straight to Elements.
    TTriangleElementsOutcome out;
    out.Which = which;
    out.Working.Caption = TriangleCaption(TriangleElementCaption(which));
    Elements(out, t);
    return out;
}

TTriangleElementsOutcome EvaluateTriangleElements(const TTriangleElementsInput& input)
{
    TTriangleElementsOutcome out;
    out.Which = input.Which;
    TWorkingSection& s = out.Working;
    // Caption and Find are set before RunEvaluation, so they are there even when reading the
    // fields faults.
    s.Caption = TriangleCaption(TriangleElementCaption(input.Which));
    s.Find = kFind[int(input.Which)];
    RunEvaluation(s, out.Stop, [&] {
        out.Stop.At = TElementsStage::Read;
        const TLatticeTriangle t = LatticeTriangleOf(input.Fields);
        Elements(out, t);
    });
    return out;
}

// ---- The drawing ----

namespace {

// A dash and the gap after it, in pixels.
constexpr double kDash = 5;
constexpr double kGap = 4;

void Segment(const TWorldCanvas& world, TVertex from, TVertex to)
{
    platform::TCanvas& canvas = world.Canvas;
    canvas.MoveTo(world.X(from.X), world.Y(from.Y), world.Exact(from.X, from.Y));
    canvas.LineTo(world.X(to.X), world.Y(to.Y), world.Exact(to.X, to.Y));
}

// The part of the segment (as parameters 0..1) over the picture and a margin
// round it: a dashed line far beyond the picture costs nothing.
bool ClipToPicture(const TWorldCanvas& world, QPointF p, QPointF q, double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    const double margin = 16;
    const double d[2] = {q.x() - p.x(), q.y() - p.y()};
    const double start[2] = {p.x(), p.y()};
    const double low[2] = {-margin, -margin};
    const double high[2] = {world.Width + margin, world.Height + margin};
    for (int axis = 0; axis < 2; ++axis) {
        if (!std::isfinite(d[axis]) || !std::isfinite(start[axis])) return false;
        if (d[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
            continue;
        }
        double a = (low[axis] - start[axis]) / d[axis];
        double b = (high[axis] - start[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    return t0 < t1;
}

void DashedSegment(const TWorldCanvas& world, TVertex from, TVertex to)
{
    const QPointF p = world.Exact(from.X, from.Y);
    const QPointF q = world.Exact(to.X, to.Y);
    double t0 = 0, t1 = 1;
    if (!ClipToPicture(world, p, q, t0, t1)) return;
    const double length = std::hypot(q.x() - p.x(), q.y() - p.y());
    if (!(length > 0)) return;
    const auto at = [&](double t) {
        return TVertex{from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t};
    };
    // step and dash are in units of t: on a segment 90 pixels long a step is 9 / 90 = 0.1 and a
    // dash 5 / 90.
    const double step = (kDash + kGap) / length;
    const double dash = kDash / length;
    // Counted, not stepped: on a line of 10³⁰⁰ pixels a step would not move t.
    // The clipped part is at most the picture's diagonal and the margins long.
    const double count = std::ceil((t1 - t0) / step);
    // A NaN count or more than 100000 dashes draws nothing.
    if (!(count >= 0) || count > 100000) return;
    for (int i = 0; i < int(count); ++i) {
        const double t = t0 + i * step;
        // The last dash is cut at t1.
        Segment(world, at(t), at(std::min(t + dash, t1)));
    }
}

// The interior angle's arc at a vertex, or the square of a right angle.
void AngleMark(const TWorldCanvas& world, const TElementArc& arc)
{
    platform::TCanvas& canvas = world.Canvas;
    const int32_t vx = world.X(arc.Vertex.X);
    const int32_t vy = world.Y(arc.Vertex.Y);
    // A vertex beyond a million pixels from the origin is taken as off the picture, and no mark is
    // drawn.
    if (std::abs(int64_t(vx)) > 1000000 || std::abs(int64_t(vy)) > 1000000) return;
    const double ux = world.ExactX(arc.Towards1.X) - world.ExactX(arc.Vertex.X);
    const double uy = world.ExactY(arc.Towards1.Y) - world.ExactY(arc.Vertex.Y);
    const double wx = world.ExactX(arc.Towards2.X) - world.ExactX(arc.Vertex.X);
    const double wy = world.ExactY(arc.Towards2.Y) - world.ExactY(arc.Vertex.Y);
    const double lu = std::hypot(ux, uy);
    const double lw = std::hypot(wx, wy);
    // Zero or non-finite ray lengths give no direction, so nothing is drawn.
    if (!(lu > 0) || !(lw > 0) || !std::isfinite(lu) || !std::isfinite(lw)) return;
    if (arc.Right) {
        const double size = 10;
        // The square's corner points are 10 pixels along each unit ray: (1, 0), (1, 1), (0, 1) in
        // units of the two rays.
        const auto px = [&](double a, double b) { return int32_t(std::lround(vx + a * ux / lu * size + b * wx / lw * size)); };
        const auto py = [&](double a, double b) { return int32_t(std::lround(vy + a * uy / lu * size + b * wy / lw * size)); };
        canvas.MoveTo(px(1, 0), py(1, 0));
        canvas.LineTo(px(1, 1), py(1, 1));
        canvas.LineTo(px(0, 1), py(0, 1));
        return;
    }
    const int32_t r = 18;
    const auto ray = [&](double x, double y, double l) {
        // Points 100 pixels along each ray give Arc only its two directions; the arc's size comes
        // from the box of radius 18 about the vertex.
        return QPoint(int(std::lround(vx + x / l * 100)), int(std::lround(vy + y / l * 100)));
    };
    QPoint first = ray(ux, uy, lu);
    QPoint second = ray(wx, wy, lw);
    // Counter-clockwise on the screen (y down) from the first ray to the second
    // takes the interior angle when turning from it to the second is negative.
    if (ux * wy - uy * wx > 0) std::swap(first, second);
    canvas.Arc(vx - r, vy - r, vx + r + 1, vy + r + 1, first.x(), first.y(), second.x(), second.y());
}

}  // namespace

void DrawTriangleElements(const TWorldCanvas& world, const TElementsDrawing& drawing)
{
    platform::TCanvas& canvas = world.Canvas;
    // The pen, brush and font colour as they were, even when the mapping faults.
    struct TKeep {
        platform::TCanvas& Canvas;
        platform::TPen Pen = Canvas.Pen;
        platform::TBrush Brush = Canvas.Brush;
        platform::TColor FontColor = Canvas.FontColor;
        ~TKeep()
        {
            Canvas.Pen = Pen;
            Canvas.Brush = Brush;
            Canvas.FontColor = FontColor;
        }
    } keep{canvas};
    // One-pixel pen in the command's colour for every segment and arc.
    canvas.Pen = {drawing.Color, 1, platform::TPenMode::Copy};
    for (const TElementSegment& segment : drawing.Segments) {
        if (segment.Dashed)
            DashedSegment(world, segment.From, segment.To);
        else
            Segment(world, segment.From, segment.To);
    }
    for (const TElementArc& arc : drawing.Arcs) AngleMark(world, arc);
    canvas.FontColor = drawing.Color;
    for (const TElementPoint& point : drawing.Points) {
        const int32_t x = world.X(point.At.X);
        const int32_t y = world.Y(point.At.Y);
        // A point far off the picture (the pixel clamped to the 32-bit range)
        // is not there to mark.
        if (std::abs(int64_t(x)) > 1000000 || std::abs(int64_t(y)) > 1000000) continue;
        canvas.Brush = {drawing.Color, platform::TBrushStyle::Solid};
        // A 5-pixel dot from x − 2 to x + 3 centred on the point, then the label 5 pixels right
        // and 14 up with the brush cleared.
        canvas.Ellipse(x - 2, y - 2, x + 3, y + 3);
        canvas.Brush.Style = platform::TBrushStyle::Clear;
        canvas.TextOut(x + 5, y - 14, QString::fromStdString(point.Name));
    }
}
