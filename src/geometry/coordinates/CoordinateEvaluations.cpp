/*
 * Works out one coordinate-geometry command from up to four typed points and, for the command that
 * needs it, a typed ratio. Each value is read into a TCN that keeps its typed text and whether it
 * is exact. TEvaluation then writes the steps into the working section, two-space-indented answer
 * lines into the outcome, and the shapes and marks into the picture. Before each phase Stop.At is
 * set, so a thrown error is charged to the points, the ratio or the result. TChain builds the "="
 * chains that turn to "≈" once a rounded value shows. EvaluateCoordinates runs all of this inside
 * RunEvaluation.
 */
#include "geometry/coordinates/CoordinateEvaluations.h"

#include "geometry/coordinates/CoordinateNumber.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Names by point index; a command reads at most four points, so these four suffice.
const char* const kLetters[] = {"A", "B", "C", "D"};
// A point's coordinates are written with the indices of the formulas: x₁, y₁ for
// the first point a formula uses, x₂, y₂ for the second.
const char* const kIndex[] = {"₁", "₂", "₃"};

// The typed text is kept for showing the given points as entered, and the TCN values are kept for
// the computing.
struct TPoint {
    std::string Name;
    std::string TypedX, TypedY;
    TCN X, Y;
};

// "A(1; 2)" built from the typed text through TypedNumber, not from the computed value.
std::string Shown(const TPoint& p) { return p.Name + "(" + TypedNumber(p.TypedX) + "; " + TypedNumber(p.TypedY) + ")"; }

// "(x − 1)": a coordinate subtracted from a variable, "x" alone for 0, "(x + 2)" for −2.
std::string Shifted(const char* variable, const TCN& v)
{
    if (v.IsZero()) return variable;
    if (v.Sign() < 0) return std::string("(") + variable + " + " + CoordinateText(-v) + ")";
    return std::string("(") + variable + " − " + CoordinateText(v) + ")";
}

// "4 − 1", "(−2) − 5": the difference of two numbers as written into a formula.
std::string Minus(const TCN& a, const TCN& b) { return CoordinateText(a) + " − " + CoordinateOperand(b); }

// A chain of equal values that turns to "≈" for good once a rounding is shown.
class TChain {
public:
    // A chain started with exact = false writes "≈" from its very first link.
    explicit TChain(std::string start, bool exact = true) : text_(std::move(start)), about_(!exact) {}
    TChain& Then(const std::string& expression, bool exact = true)
    {
        // Once a link is inexact, every later link is joined with "≈" too, even an exact one,
        // because the chain as a whole is already rounded.
        about_ = about_ || !exact;
        text_ += about_ ? " ≈ " : " = ";
        text_ += expression;
        return *this;
    }
    TChain& Then(const TCN& v) { return Then(CoordinateText(v), ShownExactly(v)); }
    // Writes the radicand, then the root. For a radicand of 109 this gives "… = √109 ≈ 10,44",
    // because the root's value is inexact; for 25 it gives "… = √25 = 5".
    TChain& Root(const TCoordinateRoot& root)
    {
        Then("√" + CoordinateOperand(root.Radicand), ShownExactly(root.Radicand));
        return Then(root.Root);
    }
    bool About() const { return about_; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    bool about_;
};

// The answer of a length: "5", or "√109 ≈ 10,44".
std::string RootAnswer(const TCoordinateRoot& root)
{
    // A whole root such as √25 is shown only as 5, and so is a root whose radicand is itself
    // rounded, since showing √ of a rounded number would add nothing.
    if (root.Whole || !root.Radicand.Exact()) return CoordinateText(root.Root);
    return "√" + CoordinateOperand(root.Radicand) + " ≈ " + CoordinateText(root.Root);
}

// ---- Equations

// ax + by + c = 0, exact coefficients made whole, reduced by their greatest
// common divisor, the first that is not 0 positive; a double's only signed so.
struct TLine {
    TCN A, B, C;
};

// Euclid's algorithm on absolute values; Gcd(a, 0) is |a|, and Gcd(0, 0) is 0.
__int128 Gcd(__int128 a, __int128 b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

TLine Normalized(TLine line)
{
    if (line.A.Exact() && line.B.Exact() && line.C.Exact()) {
        // Whole coefficients: times the common denominator, over the common divisor.
        TCN scale = TCN::Fraction(1, 1);
        for (const TCN* v : {&line.A, &line.B, &line.C}) {
            const __int128 den = v->Den();
            const __int128 have = scale.Num();
            scale = TCN::Fraction(have / Gcd(have, den) * den, 1);
        }
        TLine whole{line.A * scale, line.B * scale, line.C * scale};
        // The scaled line is kept only when all three coefficients came out whole; otherwise the
        // exact fractions stay as they were.
        if (whole.A.IsWhole() && whole.B.IsWhole() && whole.C.IsWhole()) {
            const __int128 g = Gcd(Gcd(whole.A.Num(), whole.B.Num()), whole.C.Num());
            // The g > 1 test also leaves an all-zero triple untouched, since its gcd is 0.
            if (g > 1) whole = {TCN::Fraction(whole.A.Num(), g), TCN::Fraction(whole.B.Num(), g), TCN::Fraction(whole.C.Num(), g)};
            line = whole;
        }
    }
    // The sign is fixed by A, or by B when A is 0, and never by C; inexact coefficients get this
    // sign flip and nothing else.
    const int first = line.A.Sign() != 0 ? line.A.Sign() : line.B.Sign();
    if (first < 0) line = {-line.A, -line.B, -line.C};
    return line;
}

// "4x", "−x", "+ 3y", "− y": a term after the first with its sign apart.
std::string Term(const TCN& k, const char* variable, bool first)
{
    const bool negative = k.Sign() < 0;
    const TCN magnitude = negative ? -k : k;
    std::string number = CoordinateText(magnitude);
    // A coefficient of 1 next to a variable is dropped, giving "x" and not "1x"; a free term keeps
    // its "1".
    if (*variable && number == "1") number.clear();
    if (first) return (negative ? "−" : "") + number + variable;
    return std::string(negative ? " − " : " + ") + number + variable;
}

// "4 · (−2)", "− 3 · 3", "− (y − 2)": a coefficient times a factor, its sign apart
// after the first; 1 and −1 leave only the sign.
std::string Product(const TCN& k, const std::string& factor, bool first)
{
    const bool negative = k.Sign() < 0;
    const std::string number = CoordinateText(negative ? -k : k);
    const std::string sign = first ? (negative ? "−" : "") : (negative ? " − " : " + ");
    if (number == "1") return sign + factor;
    // A factor that opens with a bracket, or a bare x or y, follows the number directly, as in
    // "6(x − 1)"; any other factor gets " · ", as in "3 · 3".
    const bool joined = factor.starts_with("(") || factor == "x" || factor == "y";
    return sign + number + (joined ? "" : " · ") + factor;
}

std::string LineEquation(const TLine& line)
{
    std::string text;
    // Zero coefficients are skipped, and the first non-zero term is written without a leading sign
    // space, so 0x + 2y − 4 gives "2y − 4 = 0".
    for (const auto& [k, variable] : {std::pair{&line.A, "x"}, std::pair{&line.B, "y"}, std::pair{&line.C, ""}})
        if (!k->IsZero()) text += Term(*k, variable, text.empty());
    return text + " = 0";
}

// y = kx + b, or none for a vertical line.
std::string SlopeEquation(const TLine& line)
{
    // Needs B ≠ 0, which WriteLine checks first. For 2x − y + 3 = 0, k = 2 and b = 3, giving "y =
    // 2x + 3"; when k is 0 the free term alone is written as the first term.
    const TCN k = -line.A / line.B;
    const TCN b = -line.C / line.B;
    std::string text = "y = ";
    if (!k.IsZero()) text += Term(k, "x", true);
    if (!b.IsZero() || k.IsZero()) text += Term(b, "", k.IsZero());
    return text;
}

// The circle's equation: "(x − 1)² + (y − 2)² = 25".
std::string CircleEquation(const TCN& x0, const TCN& y0, const TCN& r2)
{
    const std::string xs = Shifted("x", x0), ys = Shifted("y", y0);
    return xs + "²" + " + " + ys + "² = " + CoordinateText(r2);
}

// Line through p and q as a = y₂ − y₁, b = x₁ − x₂, c = −a·x₁ − b·y₁. For P(1; 2) and Q(4; 8) this
// is 6x − 3y + 0 = 0, which Normalized turns into 2x − y = 0.
TLine LineThrough(const TPoint& p, const TPoint& q)
{
    // (y₂ − y₁)(x − x₁) − (x₂ − x₁)(y − y₁) = 0
    const TCN a = q.Y - p.Y;
    const TCN b = p.X - q.X;
    return {a, b, -(a * p.X) - b * p.Y};
}

// Points are the same only when both coordinates compare equal through Compare.
bool Same(const TPoint& p, const TPoint& q) { return Compare(p.X, q.X) == 0 && Compare(p.Y, q.Y) == 0; }

std::string PointText(const std::string& name, const TCN& x, const TCN& y)
{
    return name + "(" + CoordinateText(x) + "; " + CoordinateText(y) + ")";
}

// ---- The evaluation

class TEvaluation {
public:
    // w_ is bound to out.Working, so the steps go into the same outcome the caller returns; input
    // and out are held by reference and must outlive the evaluation.
    TEvaluation(TCoordinateCommand command, const TCoordinateInput& input, TCoordinateOutcome& out)
        : command_(command), input_(input), out_(out), w_(out.Working)
    {
    }

    void Run();

private:
    TCoordinateCommand command_;
    const TCoordinateInput& input_;
    TCoordinateOutcome& out_;
    TWorkingSection& w_;

    TPoint Read(int index);
    std::vector<TPoint> ReadPoints(int count);
    // Answer lines are indented under the caption line that EvaluateCoordinates has already
    // pushed.
    void Answer(const std::string& line) { out_.Lines.push_back("  " + line); }
    // Used where a command ends without a result: the same sentence goes into the working as a
    // note and into the answer lines.
    void Plain(const std::string& sentence)
    {
        w_.Note(sentence);
        Answer(sentence);
    }
    void Given(const std::vector<TPoint>& points)
    {
        // The picture holds doubles, so each TCN is turned into its Value() here and in the
        // helpers below.
        for (const TPoint& p : points) out_.Picture.Given.push_back({p.Name, p.X.Value(), p.Y.Value()});
    }
    void Segment(const TPoint& p, const TPoint& q, bool arrow = false, bool second = false)
    {
        out_.Picture.Segments.push_back({p.X.Value(), p.Y.Value(), q.X.Value(), q.Y.Value(), arrow, second});
    }
    void Found(const std::string& name, const TCN& x, const TCN& y)
    {
        out_.Picture.Found.push_back({name, x.Value(), y.Value()});
    }
    void Circle(const TCN& x, const TCN& y, const TCN& r) { out_.Picture.Circles.push_back({x.Value(), y.Value(), r.Value()}); }
    void LineShape(const TLine& l) { out_.Picture.Lines.push_back({l.A.Value(), l.B.Value(), l.C.Value()}); }

    void Distance(const TPoint& a, const TPoint& b);
    void Midpoint(const TPoint& a, const TPoint& b);
    void Divide(const TPoint& a, const TPoint& b);
    // Writes the line's steps; false when the points coincide.
    bool WriteLine(const TPoint& p, const TPoint& q, TLine& line, bool slopeForm);
    void CircleCentre(const TPoint& a, const TPoint& b);
    void CircleDiameter(const TPoint& a, const TPoint& b);
    void CircleThree(const TPoint& a, const TPoint& b, const TPoint& c);
    void PointPosition(const TPoint& a, const TPoint& b, const TPoint& c);
    void LinesMeet(const std::vector<TPoint>& p);
    void LineCircle(const std::vector<TPoint>& p);
    void Vectors(const std::vector<TPoint>& p);
    // R² = AB² for the circle with centre A through B, with its step; false when
    // B is A.
    bool RadiusSquared(const TPoint& a, const TPoint& b, TCN& r2);
    void CircleAnswer(const TCN& x0, const TCN& y0, const TCN& r2);
};

TPoint TEvaluation::Read(int index)
{
    TPoint p;
    p.Name = kLetters[index];
    for (int axis = 0; axis < 2; ++axis) {
        // Points are stored as x, y pairs: A uses slots 0 and 1, B uses 2 and 3, and so on up to D
        // at 6 and 7.
        const std::string& typed = input_.Points[size_t(2 * index + axis)];
        const char* name = axis == 0 ? "x" : "y";
        double value = 0;
        try {
            value = platform::StrToFloat(typed);
        } catch (const platform::Error& e) {
            // A parse failure is thrown again with the axis and the point's letter in front, so
            // the reader sees which field was wrong.
            throw platform::Error(std::string("Координата ") + name + " точки " + p.Name + ": " + FailureInWords(e.Message()));
        }
        // A value that parses but is infinite or NaN is refused here, before any arithmetic.
        if (!std::isfinite(value))
            throw platform::Error(std::string("Координата ") + name + " точки " + p.Name + ": «" + typed +
                                  "» — не скінченне число");
        (axis == 0 ? p.TypedX : p.TypedY) = typed;
        (axis == 0 ? p.X : p.Y) = TCN::Typed(typed, value);
    }
    return p;
}

std::vector<TPoint> TEvaluation::ReadPoints(int count)
{
    // Set before reading, so any throw from Read is charged to the points stage.
    out_.Stop.At = TCoordinateStage::Points;
    std::vector<TPoint> points;
    for (int i = 0; i < count; ++i) points.push_back(Read(i));
    std::string given;
    for (const TPoint& p : points) given += (given.empty() ? "" : ", ") + Shown(p);
    w_.Figure = given;
    Given(points);
    return points;
}

void TEvaluation::Distance(const TPoint& a, const TPoint& b)
{
    // A(1; 2), B(4; 6) gives AB = √((4 − 1)² + (6 − 2)²) = √(3² + 4²) = √25 = 5. The third link is
    // exact only when both differences are shown exactly.
    w_.Find = a.Name + b.Name;
    const TCN dx = b.X - a.X, dy = b.Y - a.Y;
    const TCN sum = dx * dx + dy * dy;
    const TCoordinateRoot root = SquareRoot(sum);
    TChain chain(a.Name + b.Name + " = √((x₂ − x₁)² + (y₂ − y₁)²)");
    chain.Then("√((" + Minus(b.X, a.X) + ")² + (" + Minus(b.Y, a.Y) + ")²)")
        .Then("√(" + CoordinateOperand(dx) + "² + " + CoordinateOperand(dy) + "²)", ShownExactly(dx) && ShownExactly(dy))
        .Root(root);
    w_.Step(chain.Text());
    w_.Result(a.Name + b.Name, RootAnswer(root), kLengthUnit);
    Answer(a.Name + b.Name + " = " + RootAnswer(root));
    Segment(a, b);
}

void TEvaluation::Midpoint(const TPoint& a, const TPoint& b)
{
    w_.Find = "M — середина " + a.Name + b.Name;
    const TCN two(2);
    // A(1; 2), B(4; 6) gives M with x = (1 + 4) / 2 = 2.5 and y = 4.
    const TCN x = (a.X + b.X) / two, y = (a.Y + b.Y) / two;
    w_.Step(TChain("x = (x₁ + x₂) / 2").Then("(" + CoordinateText(a.X) + " + " + CoordinateOperand(b.X) + ") / 2").Then(x).Text());
    w_.Step(TChain("y = (y₁ + y₂) / 2").Then("(" + CoordinateText(a.Y) + " + " + CoordinateOperand(b.Y) + ") / 2").Then(y).Text());
    w_.Result("", PointText("M", x, y));
    Answer(PointText("M", x, y));
    Segment(a, b);
    Found("M", x, y);
}

void TEvaluation::Divide(const TPoint& a, const TPoint& b)
{
    // The stage is Ratio while λ is parsed and moves to Result once λ is known, so a bad λ is
    // reported against its own field.
    out_.Stop.At = TCoordinateStage::Ratio;
    double value = 0;
    try {
        value = platform::StrToFloat(input_.Ratio);
    } catch (const platform::Error& e) {
        throw platform::Error("Відношення λ: " + FailureInWords(e.Message()));
    }
    if (!std::isfinite(value)) throw platform::Error("Відношення λ: «" + input_.Ratio + "» — не скінченне число");
    const TCN l = TCN::Typed(input_.Ratio, value);
    out_.Stop.At = TCoordinateStage::Result;
    w_.Figure += ", λ = " + TypedNumber(input_.Ratio);
    w_.Find = "P на прямій " + a.Name + b.Name + ", " + a.Name + "P : P" + b.Name + " = λ";
    Segment(a, b);
    const TCN one(1);
    const TCN denominator = one + l;
    // For λ = −1 the denominator 1 + λ is 0, so the command stops with a note and has no point P
    // to show.
    if (denominator.IsZero()) {
        Plain("При λ = −1 точки P немає: вона лежала б поза відрізком " + a.Name + b.Name +
              " на однаковій відстані від " + a.Name + " і " + b.Name + ", а такої точки на прямій немає.");
        return;
    }
    // A(0; 0), B(6; 3), λ = 2 gives x = (0 + 12) / 3 = 4 and y = (0 + 6) / 3 = 2, so P(4; 2) lies
    // two-thirds of the way from A to B.
    const TCN x = (a.X + l * b.X) / denominator, y = (a.Y + l * b.Y) / denominator;
    const std::string lt = CoordinateOperand(l);
    w_.Step(TChain("x = (x₁ + λx₂) / (1 + λ)")
                .Then("(" + CoordinateText(a.X) + " + " + lt + " · " + CoordinateOperand(b.X) + ") / (1 + " + lt + ")")
                .Then(x)
                .Text());
    w_.Step(TChain("y = (y₁ + λy₂) / (1 + λ)")
                .Then("(" + CoordinateText(a.Y) + " + " + lt + " · " + CoordinateOperand(b.Y) + ") / (1 + " + lt + ")")
                .Then(y)
                .Text());
    if (l.Sign() < 0) w_.Note("λ < 0: точка P лежить на прямій " + a.Name + b.Name + " поза відрізком " + a.Name + b.Name + ".");
    if (Same(a, b)) w_.Note("Точки A і B збігаються, тож і P збігається з ними.");
    w_.Result("", PointText("P", x, y));
    Answer(PointText("P", x, y));
    Found("P", x, y);
}

bool TEvaluation::WriteLine(const TPoint& p, const TPoint& q, TLine& line, bool slopeForm)
{
    const std::string name = p.Name + q.Name;
    // Two equal points fix no line; the caller gets false and must draw and answer nothing for
    // this line.
    if (Same(p, q)) {
        Plain("Точки " + p.Name + " і " + q.Name + " збігаються: через них проходить безліч прямих, пряму " + name +
              " не визначено.");
        return false;
    }
    // These a and b serve only the expanded form shown to the reader, (y₂ − y₁)(x − x₁) − (x₂ −
    // x₁)(y − y₁); this b has the opposite sign to the one in LineThrough.
    const TCN a = q.Y - p.Y, b = q.X - p.X;
    w_.Step("Пряма " + name + ": (y₂ − y₁)(x − x₁) − (x₂ − x₁)(y − y₁) = 0; (" + Minus(q.Y, p.Y) + ")" + Shifted("x", p.X) +
            " − (" + Minus(q.X, p.X) + ")" + Shifted("y", p.Y) + " = 0");
    // For P(1; 2), Q(4; 8) the expansion written is "6(x − 1) − 3(y − 2) = 0", followed by the
    // reduced equation 2x − y = 0.
    line = Normalized(LineThrough(p, q));
    const std::string equation = LineEquation(line);
    // The equation counts as exact only when all three reduced coefficients are exact; otherwise
    // it is written after "≈" and a note explains the rounding.
    const bool exact = line.A.Exact() && line.B.Exact() && line.C.Exact();
    std::string expanded;
    if (!a.IsZero()) expanded = Product(a, Shifted("x", p.X), true);
    if (!b.IsZero()) expanded += Product(-b, Shifted("y", p.Y), expanded.empty());
    w_.Line(expanded + (exact ? " = 0, отже " : " = 0, отже ≈ ") + equation);
    if (!exact) w_.Note("Коефіцієнти округлено: координати мають забагато знаків, щоб рахувати точно.");
    Answer(name + ": " + equation);
    if (slopeForm) {
        // B = 0 means x₁ = x₂, and then the equation is given as x = −c / a instead of a slope
        // form.
        if (line.B.IsZero()) {
            w_.Note("Пряма " + name + " вертикальна (x₁ = x₂): у вигляді y = kx + b її не записати, її рівняння x = " +
                    CoordinateText(-line.C / line.A) + ".");
            Answer("пряма вертикальна: x = " + CoordinateText(-line.C / line.A));
        } else {
            const std::string slope = SlopeEquation(line);
            w_.Step("y = kx + b: k = −a / b" + CoordinateThen(-line.A / line.B) + ", b₀ = −c / b" +
                    CoordinateThen(-line.C / line.B) + "; " + slope);
            Answer(slope);
        }
    }
    return true;
}

bool TEvaluation::RadiusSquared(const TPoint& a, const TPoint& b, TCN& r2)
{
    const TCN dx = b.X - a.X, dy = b.Y - a.Y;
    r2 = dx * dx + dy * dy;
    // A zero R² means B is A; the command reports that there is no circle and draws nothing for
    // it.
    if (r2.IsZero()) {
        Plain("Точки " + a.Name + " і " + b.Name + " збігаються: радіус дорівнює 0, кола немає.");
        return false;
    }
    w_.Step(TChain("R² = " + a.Name + b.Name + "² = (x₂ − x₁)² + (y₂ − y₁)²")
                .Then("(" + Minus(b.X, a.X) + ")² + (" + Minus(b.Y, a.Y) + ")²")
                .Then(r2)
                .Text());
    return true;
}

void TEvaluation::CircleAnswer(const TCN& x0, const TCN& y0, const TCN& r2)
{
    const TCoordinateRoot r = SquareRoot(r2);
    const std::string equation = CircleEquation(x0, y0, r2);
    w_.Step("(x − x₀)² + (y − y₀)² = R²: " + equation);
    w_.Step(TChain("R").Root(r).Text());
    w_.Result("", equation);
    w_.Result("R", RootAnswer(r), kLengthUnit);
    Answer(equation);
    Answer("центр " + PointText("O", x0, y0) + ", R = " + RootAnswer(r));
    Circle(x0, y0, r.Root);
}

void TEvaluation::CircleCentre(const TPoint& a, const TPoint& b)
{
    w_.Find = "рівняння кола з центром " + a.Name + ", що проходить через " + b.Name;
    TCN r2;
    // When there is no circle, neither the segment nor the circle is added to the picture.
    if (!RadiusSquared(a, b, r2)) return;
    Segment(a, b);
    CircleAnswer(a.X, a.Y, r2);
}

void TEvaluation::CircleDiameter(const TPoint& a, const TPoint& b)
{
    w_.Find = "рівняння кола з діаметром " + a.Name + b.Name;
    const TCN two(2), four(4);
    const TCN dx = b.X - a.X, dy = b.Y - a.Y;
    const TCN d2 = dx * dx + dy * dy;
    // d² is tested before the centre is worked out, so coincident ends stop the command with a
    // note.
    if (d2.IsZero()) {
        Plain("Точки " + a.Name + " і " + b.Name + " збігаються: діаметр дорівнює 0, кола немає.");
        return;
    }
    const TCN x0 = (a.X + b.X) / two, y0 = (a.Y + b.Y) / two;
    w_.Step("Центр — середина " + a.Name + b.Name + ": x₀ = (x₁ + x₂) / 2" + CoordinateThen(x0) +
            ", y₀ = (y₁ + y₂) / 2" + CoordinateThen(y0));
    // A(−1; 0), B(3; 0): d² = 16, centre (1; 0), R² = 16 / 4 = 4, giving (x − 1)² + y² = 4.
    const TCN r2 = d2 / four;
    w_.Step(TChain("R² = (" + a.Name + b.Name + " / 2)² = ((x₂ − x₁)² + (y₂ − y₁)²) / 4")
                .Then("((" + Minus(b.X, a.X) + ")² + (" + Minus(b.Y, a.Y) + ")²) / 4")
                .Then(CoordinateText(d2) + " / 4", ShownExactly(d2))
                .Then(r2)
                .Text());
    Segment(a, b);
    Found("O", x0, y0);
    CircleAnswer(x0, y0, r2);
}

void TEvaluation::CircleThree(const TPoint& a, const TPoint& b, const TPoint& c)
{
    w_.Find = "рівняння кола, що проходить через " + a.Name + ", " + b.Name + ", " + c.Name;
    const TCN two(2);
    // OA² = OB² and OA² = OC²: two linear equations in the centre's x₀, y₀.
    const TCN a1 = two * (b.X - a.X), b1 = two * (b.Y - a.Y);
    const TCN c1 = b.X * b.X + b.Y * b.Y - a.X * a.X - a.Y * a.Y;
    const TCN a2 = two * (c.X - a.X), b2 = two * (c.Y - a.Y);
    const TCN c2 = c.X * c.X + c.Y * c.Y - a.X * a.X - a.Y * a.Y;
    // Cramer's rule for the two equations obtained from OA² = OB² and OA² = OC². For A(0; 0), B(4;
    // 0), C(0; 2): a₁ = 8, b₁ = 0, c₁ = 16, a₂ = 0, b₂ = 4, c₂ = 4, and Δ = 32.
    const TCN det = a1 * b2 - a2 * b1;
    // The three sides are drawn before the collinearity check, so even a degenerate case still
    // shows its points joined.
    Segment(a, b);
    Segment(b, c);
    Segment(c, a);
    if (det.IsZero()) {
        Plain("Точки " + a.Name + ", " + b.Name + ", " + c.Name +
              " лежать на одній прямій (або дві з них збігаються): кола через них немає.");
        return;
    }
    w_.Step("Центр O(x₀; y₀) рівновіддалений від точок: OA² = OB², OA² = OC²; звідси");
    // A zero coefficient is left out; since Δ ≠ 0 here, neither row has both coefficients zero.
    const auto equation = [](const TCN& p, const TCN& q, const TCN& r) {
        return (p.IsZero() ? "" : Term(p, "x₀", true)) + (q.IsZero() ? "" : Term(q, "y₀", p.IsZero())) + " = " +
               CoordinateText(r);
    };
    w_.Line("2(x₂ − x₁)x₀ + 2(y₂ − y₁)y₀ = x₂² + y₂² − x₁² − y₁²: " + equation(a1, b1, c1));
    w_.Line("2(x₃ − x₁)x₀ + 2(y₃ − y₁)y₀ = x₃² + y₃² − x₁² − y₁²: " + equation(a2, b2, c2));
    // In the example, Δx = 64 and Δy = 32, so O(2; 1), and R² = OA² = 4 + 1 = 5.
    const TCN dx = c1 * b2 - c2 * b1, dy = a1 * c2 - a2 * c1;
    const TCN x0 = dx / det, y0 = dy / det;
    w_.Step(TChain("Δ = " + CoordinateOperand(a1) + " · " + CoordinateOperand(b2) + " − " + CoordinateOperand(a2) + " · " +
                   CoordinateOperand(b1))
                .Then(det)
                .Text() +
            "; " + TChain("x₀ = Δx / Δ").Then(CoordinateText(dx) + " / " + CoordinateOperand(det), ShownExactly(dx) && ShownExactly(det)).Then(x0).Text() +
            "; " + TChain("y₀ = Δy / Δ").Then(CoordinateText(dy) + " / " + CoordinateOperand(det), ShownExactly(dy) && ShownExactly(det)).Then(y0).Text());
    const TCN ex = a.X - x0, ey = a.Y - y0;
    const TCN r2 = ex * ex + ey * ey;
    w_.Step(TChain("R² = OA² = (x₁ − x₀)² + (y₁ − y₀)²")
                .Then("(" + Minus(a.X, x0) + ")² + (" + Minus(a.Y, y0) + ")²", ShownExactly(x0) && ShownExactly(y0))
                .Then(r2)
                .Text());
    Found("O", x0, y0);
    CircleAnswer(x0, y0, r2);
}

void TEvaluation::PointPosition(const TPoint& a, const TPoint& b, const TPoint& c)
{
    w_.Find = "положення точки " + c.Name + " відносно кола з центром " + a.Name + " через " + b.Name + " і прямої " +
              a.Name + b.Name;
    TCN r2;
    // The circle part and the line part run independently: when A = B both report that nothing
    // exists, and the command still ends normally.
    if (RadiusSquared(a, b, r2)) {
        const TCN dx = c.X - a.X, dy = c.Y - a.Y;
        const TCN d2 = dx * dx + dy * dy;
        w_.Step(TChain(a.Name + c.Name + "² = (x₃ − x₁)² + (y₃ − y₁)²")
                    .Then("(" + Minus(c.X, a.X) + ")² + (" + Minus(c.Y, a.Y) + ")²")
                    .Then(d2)
                    .Text());
        const int side = Compare(d2, r2);
        // The sign is kept with spaces for the numeric comparison; substr(1) drops the leading
        // space where it follows "²".
        const std::string sign = side < 0 ? " < " : side > 0 ? " > " : " = ";
        const std::string where = side < 0 ? "усередині кола" : side > 0 ? "поза колом" : "на колі";
        w_.Step(a.Name + c.Name + "² " + sign.substr(1) + "R² (" + CoordinateText(d2) + sign + CoordinateText(r2) +
                "), тому точка " + c.Name + " лежить " + where + ".");
        w_.Result("", "точка " + c.Name + " " + where);
        Answer("точка " + c.Name + " " + where);
        Circle(a.X, a.Y, SquareRoot(r2).Root);
    }
    TLine line;
    if (WriteLine(a, b, line, false)) {
        // The sign of the substituted value only tells on or off the line, because Normalized may
        // have flipped the equation. The side is taken from the cross product AB × AC, which does
        // not depend on that flip.
        const TCN value = line.A * c.X + line.B * c.Y + line.C;
        const int s = value.Sign();
        std::string put;
        if (!line.A.IsZero()) put = Product(line.A, CoordinateOperand(c.X), true);
        if (!line.B.IsZero()) put += Product(line.B, CoordinateOperand(c.Y), put.empty());
        if (!line.C.IsZero()) put += Term(line.C, "", false);
        TChain chain("Підставимо " + PointText(c.Name, c.X, c.Y) + " у ліву частину рівняння: " + put);
        chain.Then(value);
        // Which hand of the way from A to B: the sign of the cross product AB × AC.
        const TCN cross = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
        std::string where;
        // A(0; 0), B(2; 0), C(1; 1): the cross product is 2 > 0, so C is to the left when walking
        // from A to B, with y growing upwards.
        if (s == 0)
            where = "на прямій " + a.Name + b.Name;
        else
            where = std::string(cross.Sign() > 0 ? "ліворуч" : "праворуч") + " від прямої " + a.Name + b.Name +
                    " (якщо йти від " + a.Name + " до " + b.Name + ")";
        // A zero value closes the chain with the on-line sentence, so no separate line about the
        // side follows.
        w_.Step(chain.Text() + (s == 0 ? ": точка лежить на прямій." : s > 0 ? " > 0" : " < 0"));
        if (s != 0) w_.Line("Точка " + c.Name + " лежить " + where + ".");
        w_.Result("", "точка " + c.Name + " " + where);
        Answer("точка " + c.Name + " " + where);
        LineShape(line);
    }
}

void TEvaluation::LinesMeet(const std::vector<TPoint>& p)
{
    w_.Find = "точку перетину прямих AB і CD";
    TLine l1, l2;
    // Both lines are written even when the first fails, so a coincidence in AB and one in CD are
    // both reported.
    const bool first = WriteLine(p[0], p[1], l1, false);
    const bool second = WriteLine(p[2], p[3], l2, false);
    if (first) LineShape(l1);
    if (second) LineShape(l2);
    if (!first || !second) return;
    // For AB: x − y = 0 and CD: x + y − 2 = 0, Δ = 1 · 1 − 1 · (−1) = 2.
    const TCN det = l1.A * l2.B - l2.A * l1.B;
    w_.Step(TChain("Δ = a₁b₂ − a₂b₁")
                .Then(CoordinateOperand(l1.A) + " · " + CoordinateOperand(l2.B) + " − " + CoordinateOperand(l2.A) + " · " +
                      CoordinateOperand(l1.B))
                .Then(det)
                .Text());
    if (det.IsZero()) {
        // With Δ = 0 the lines are the same exactly when the free terms are in the same proportion
        // as the x and y coefficients.
        const bool same = (l1.A * l2.C - l2.A * l1.C).IsZero() && (l1.B * l2.C - l2.B * l1.C).IsZero();
        if (same) {
            w_.Line("Δ = 0, і рівняння пропорційні: прямі AB і CD збігаються, спільних точок безліч.");
            w_.Result("", "прямі збігаються");
            Answer("прямі AB і CD збігаються");
        } else {
            w_.Line("Δ = 0, а вільні члени не пропорційні: прямі AB і CD паралельні, спільних точок немає.");
            w_.Result("", "прямі паралельні, перетину немає");
            Answer("прямі AB і CD паралельні: перетину немає");
        }
        return;
    }
    // In the example, x = ((−1)(−2) − 1 · 0) / 2 = 1 and y = (0 · 1 − (−2) · 1) / 2 = 1, so P(1;
    // 1); and 1 · 1 + (−1) · 1 = 0, so a perpendicular note follows.
    const TCN x = (l1.B * l2.C - l2.B * l1.C) / det, y = (l1.C * l2.A - l2.C * l1.A) / det;
    w_.Step(TChain("x = (b₁c₂ − b₂c₁) / Δ").Then(x).Text() + "; " + TChain("y = (c₁a₂ − c₂a₁) / Δ").Then(y).Text());
    const bool perpendicular = (l1.A * l2.A + l1.B * l2.B).IsZero();
    if (perpendicular) w_.Note("a₁a₂ + b₁b₂ = 0: прямі AB і CD перпендикулярні.");
    w_.Result("", PointText("P", x, y));
    Answer("перетин " + PointText("P", x, y));
    if (perpendicular) Answer("прямі перпендикулярні");
    Found("P", x, y);
}

void TEvaluation::LineCircle(const std::vector<TPoint>& p)
{
    const TPoint &a = p[0], &b = p[1], &c = p[2], &d = p[3];
    w_.Find = "спільні точки прямої CD і кола з центром A через B";
    TCN r2;
    // The circle and the line are each drawn when they exist, even if the other does not, before
    // the command stops.
    const bool circle = RadiusSquared(a, b, r2);
    if (circle) Circle(a.X, a.Y, SquareRoot(r2).Root);
    TLine line;
    const bool straight = WriteLine(c, d, line, false);
    if (straight) LineShape(line);
    if (!circle || !straight) return;
    // The line's points C + t·CD⃗ into the circle's equation: ut² + 2vt + w = 0.
    const TCN ux = d.X - c.X, uy = d.Y - c.Y, wx = c.X - a.X, wy = c.Y - a.Y;
    // u = |CD⃗|², v = CD⃗ · (C − A) and w = |C − A|² − R². Because WriteLine succeeded, C ≠ D and
    // u > 0, so the divisions by u below are safe from zero.
    const TCN u = ux * ux + uy * uy, v = ux * wx + uy * wy, w = wx * wx + wy * wy - r2;
    w_.Step("Точки прямої: x = x₃ + t(x₄ − x₃), y = y₃ + t(y₄ − y₃); у рівнянні кола вони дають at² + 2kt + c = 0: " +
            CoordinateText(u) + "t²" + (v.IsZero() ? "" : Term(TCN(2) * v, "t", false)) +
            (w.IsZero() ? "" : Term(w, "", false)) + " = 0");
    // The quarter discriminant v² − uw. With centre A(0; 0) through B(5; 0) and the line through
    // C(−5; 3) and D(5; 3): u = 100, v = −50, w = 9, D₁ = 2500 − 900 = 1600.
    const TCN quarter = v * v - u * w;
    w_.Step(TChain("D₁ = k² − ac").Then(CoordinateOperand(v) + "² − " + CoordinateOperand(u) + " · " + CoordinateOperand(w),
                                ShownExactly(v) && ShownExactly(u) && ShownExactly(w))
                .Then(quarter)
                .Text());
    const int s = quarter.Sign();
    if (s < 0) {
        w_.Line("D₁ < 0: спільних точок немає, пряма CD проходить поза колом.");
        w_.Result("", "спільних точок немає");
        Answer("спільних точок немає");
        return;
    }
    const auto point = [&](const TCN& t, const std::string& name) {
        const TCN x = c.X + t * ux, y = c.Y + t * uy;
        Found(name, x, y);
        return PointText(name, x, y);
    };
    if (s == 0) {
        // A single touching point at t = −v / u.
        const TCN t = -v / u;
        w_.Line("D₁ = 0: пряма CD дотикається до кола.");
        const std::string shown = point(t, "P");
        w_.Step(TChain("t = −k / a").Then(t).Text() + "; " + shown);
        w_.Result("", "дотик у точці " + shown);
        Answer("пряма дотикається до кола: " + shown);
        return;
    }
    const TCoordinateRoot root = SquareRoot(quarter);
    // In the example √D₁ = 40, so t₁ = 0.1 and t₂ = 0.9, giving P₁(−4; 3) and P₂(4; 3).
    const TCN t1 = (-v - root.Root) / u, t2 = (-v + root.Root) / u;
    w_.Line("D₁ > 0: дві спільні точки.");
    w_.Step(TChain("t₁ = (−k − √D₁) / a").Then(t1).Text() + "; " + TChain("t₂ = (−k + √D₁) / a").Then(t2).Text());
    const std::string p1 = point(t1, "P₁"), p2 = point(t2, "P₂");
    // Only the two parameters decide whether the rounding remark is added to the points.
    const bool exact = ShownExactly(t1) && ShownExactly(t2);
    w_.Step(p1 + ", " + p2 + (exact ? "" : " (координати округлено)"));
    w_.Result("", p1 + ", " + p2);
    Answer("дві точки: " + p1 + ", " + p2);
}

void TEvaluation::Vectors(const std::vector<TPoint>& p)
{
    const TPoint &a = p[0], &b = p[1], &c = p[2], &d = p[3];
    w_.Find = "координати, довжини, суму, різницю, скалярний добуток і кут векторів AB⃗ і CD⃗";
    // Components of the two vectors; the lengths, sum, difference and dot product are all written
    // before the zero-vector check, so they appear even when the angle cannot be found.
    const TCN x1 = b.X - a.X, y1 = b.Y - a.Y, x2 = d.X - c.X, y2 = d.Y - c.Y;
    w_.Step("AB⃗(x₂ − x₁; y₂ − y₁) = AB⃗(" + Minus(b.X, a.X) + "; " + Minus(b.Y, a.Y) + ") = " + PointText("AB⃗", x1, y1));
    w_.Step("CD⃗(" + Minus(d.X, c.X) + "; " + Minus(d.Y, c.Y) + ") = " + PointText("CD⃗", x2, y2));
    const TCN l1 = x1 * x1 + y1 * y1, l2 = x2 * x2 + y2 * y2;
    const TCoordinateRoot r1 = SquareRoot(l1), r2 = SquareRoot(l2);
    w_.Step(TChain("|AB⃗| = √(x² + y²)").Then("√(" + CoordinateOperand(x1) + "² + " + CoordinateOperand(y1) + "²)").Root(r1).Text());
    w_.Step(TChain("|CD⃗|").Then("√(" + CoordinateOperand(x2) + "² + " + CoordinateOperand(y2) + "²)").Root(r2).Text());
    const std::string sum = PointText("AB⃗ + CD⃗", x1 + x2, y1 + y2), difference = PointText("AB⃗ − CD⃗", x1 - x2, y1 - y2);
    w_.Step(sum + "; " + difference);
    const TCN dot = x1 * x2 + y1 * y2;
    w_.Step(TChain("AB⃗ · CD⃗ = x₁x₂ + y₁y₂")
                .Then(CoordinateOperand(x1) + " · " + CoordinateOperand(x2) + " + " + CoordinateOperand(y1) + " · " +
                      CoordinateOperand(y2))
                .Then(dot)
                .Text());
    Answer(PointText("AB⃗", x1, y1) + ", |AB⃗| = " + RootAnswer(r1));
    Answer(PointText("CD⃗", x2, y2) + ", |CD⃗| = " + RootAnswer(r2));
    Answer(sum + ", " + difference);
    Answer("AB⃗ · CD⃗ = " + CoordinateText(dot));
    w_.Result("|AB⃗|", RootAnswer(r1), kLengthUnit);
    w_.Result("|CD⃗|", RootAnswer(r2), kLengthUnit);
    w_.Result("AB⃗ · CD⃗", CoordinateText(dot));
    Segment(a, b, true);
    Segment(c, d, true);
    // A zero squared length means no direction; the command ends after the arrows, and no angle is
    // computed or marked.
    if (l1.IsZero() || l2.IsZero()) {
        Plain(std::string(l1.IsZero() ? "AB⃗" : "CD⃗") + " — нульовий вектор: кута між векторами немає.");
        return;
    }
    const TCN cross = x1 * y2 - y1 * x2;
    // cos φ = a⃗ · b⃗ / (|a⃗|·|b⃗|), exact when the product of the squared lengths is a square.
    const TCoordinateRoot product = SquareRoot(l1 * l2);
    // The clamp keeps a quotient that rounding pushed just past ±1 inside the range acos accepts.
    const double cosine = std::clamp(dot.Value() / product.Root.Value(), -1.0, 1.0);
    double degrees = std::acos(cosine) * 180 / std::numbers::pi;
    // A zero dot product or a zero cross product sets the angle outright, to 90°, 0° or 180°, so
    // no floating-point residue from acos shows.
    if (dot.IsZero()) degrees = 90;
    if (cross.IsZero()) degrees = dot.Sign() > 0 ? 0 : 180;
    TChain cos("cos φ = AB⃗ · CD⃗ / (|AB⃗| · |CD⃗|)");
    cos.Then(CoordinateOperand(dot) + " / √(" + CoordinateText(l1) + " · " + CoordinateText(l2) + ")", ShownExactly(dot) && ShownExactly(l1) && ShownExactly(l2));
    // When |AB⃗|²·|CD⃗|² is a square, the cosine stays exact: AB⃗(3; 4) and CD⃗(5; 0) give 625 =
    // 25², so cos φ = 15 / 25 = 3/5, and φ is written as roughly 53.13° after "≈".
    if (product.Whole) cos.Then(dot / product.Root);
    else cos.Then(SchoolNumber(cosine), ShowNumber(cosine).Exact);
    w_.Step(cos.Text());
    const std::string angle = SchoolNumber(degrees) + "°";
    // "=" is written only for the right, zero and straight angles; every other angle comes from
    // acos and is shown after "≈".
    const bool angleExact = ShowNumber(degrees).Exact && (dot.IsZero() || cross.IsZero());
    w_.Step("φ" + std::string(angleExact ? " = " : " ≈ ") + angle);
    if (angleExact)
        w_.Result("φ", SchoolNumber(degrees), kDegreeUnit);
    else
        w_.Result("", "φ ≈ " + angle);
    Answer(std::string("φ ") + (angleExact ? "= " : "≈ ") + angle);
    if (cross.IsZero()) {
        const std::string how = dot.Sign() > 0 ? "співнапрямлені" : "протилежно напрямлені";
        w_.Note("x₁y₂ − y₁x₂ = 0: вектори колінеарні (" + how + ").");
        Answer("вектори колінеарні (" + how + ")");
    } else if (dot.IsZero()) {
        w_.Note("AB⃗ · CD⃗ = 0: вектори перпендикулярні.");
        Answer("вектори перпендикулярні");
    }
    // CD⃗ laid off from A, so the angle shows between the two.
    out_.Picture.Segments.push_back({a.X.Value(), a.Y.Value(), a.X.Value() + x2.Value(), a.Y.Value() + y2.Value(), true, true});
    // The mark sits at A, running from the AB⃗ ray to the CD⃗ ray as laid off from A.
    TCoordinateAngle marked{a.X.Value(), a.Y.Value(), x1.Value(), y1.Value(), x2.Value(), y2.Value(), "φ"};
    // For a negative cross product the rays are swapped, so the "to" ray always lies
    // counterclockwise from the "from" ray in world terms, by less than 180°.
    if (cross.Sign() < 0) std::swap(marked.FromX, marked.ToX), std::swap(marked.FromY, marked.ToY);
    // Collinear vectors get no arc, since there is no opening between them to mark.
    if (!cross.IsZero()) out_.Picture.Angles.push_back(marked);
}

void TEvaluation::Run()
{
    using C = TCoordinateCommand;
    // Three points for the circle through three points and for the point's position, four for the
    // commands on two lines or two vectors, and two for the rest.
    const int used = command_ == C::CircleThree || command_ == C::PointPosition ? 3
                     : command_ == C::LinesMeet || command_ == C::LineCircle || command_ == C::Vectors ? 4
                                                                                                         : 2;
    const std::vector<TPoint> p = ReadPoints(used);
    // Reading succeeded, so whatever goes wrong from here on is charged to the result stage.
    out_.Stop.At = TCoordinateStage::Result;
    switch (command_) {
    case C::Distance: Distance(p[0], p[1]); break;
    case C::Midpoint: Midpoint(p[0], p[1]); break;
    case C::Divide: Divide(p[0], p[1]); break;
    case C::Line: {
        w_.Find = "рівняння прямої AB";
        TLine line;
        if (WriteLine(p[0], p[1], line, true)) {
            w_.Result("", LineEquation(line));
            LineShape(line);
        }
        break;
    }
    case C::CircleCentre: CircleCentre(p[0], p[1]); break;
    case C::CircleDiameter: CircleDiameter(p[0], p[1]); break;
    case C::CircleThree: CircleThree(p[0], p[1], p[2]); break;
    case C::PointPosition: PointPosition(p[0], p[1], p[2]); break;
    case C::LinesMeet: LinesMeet(p); break;
    case C::LineCircle: LineCircle(p); break;
    case C::Vectors: Vectors(p); break;
    }
}

}  // namespace

std::string CoordinateCaption(TCoordinateCommand command)
{
    using C = TCoordinateCommand;
    switch (command) {
    case C::Distance: return "Відстань AB";
    case C::Midpoint: return "Середина AB";
    case C::Divide: return "Поділ AB у відношенні λ";
    case C::Line: return "Пряма AB";
    case C::CircleCentre: return "Коло з центром A через B";
    case C::CircleDiameter: return "Коло на діаметрі AB";
    case C::CircleThree: return "Коло через A, B, C";
    case C::PointPosition: return "Положення точки C";
    case C::LinesMeet: return "Перетин прямих AB і CD";
    case C::LineCircle: return "Перетин прямої CD і кола";
    case C::Vectors: return "Вектори AB⃗ і CD⃗";
    }
    // A value outside the listed commands gets an empty caption.
    return {};
}

TCoordinateOutcome EvaluateCoordinates(TCoordinateCommand command, const TCoordinateInput& input)
{
    TCoordinateOutcome out;
    // The working's caption carries the page name in front; the answer lines start with the bare
    // caption.
    out.Working.Caption = "Координати — " + CoordinateCaption(command);
    out.Lines.push_back(CoordinateCaption(command));
    // The evaluation is built and run inside RunEvaluation, which receives the working and the
    // stop record that this run fills in.
    RunEvaluation(out.Working, out.Stop, [&] { TEvaluation(command, input, out).Run(); });
    // When the run stopped on a fault, the working's failure text is added as the last answer
    // line.
    if (out.Stop.Faulted()) out.Lines.push_back("  Зупинено: " + out.Working.Failure);
    return out;
}
