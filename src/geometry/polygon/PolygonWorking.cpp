/*
 * Turns the records that the polygon measures fill (TShoelace, TPerimeterSides, TConvexity) and
 * the figure check's findings into the lines of a working section, with vertex names, subscripts
 * and side names. Each number goes through FullNumber, which can show a value as a short decimal.
 * TChain builds "name = numbers = value" lines in which "=" turns to "≈" for good once any link is
 * shown rounded. AddAreaSteps, AddPerimeterSteps and AddConvexitySteps each read a record after
 * its measure ran, and also when it faulted, where Done is false and Reached marks the point
 * reached. A figure check calls StartFigureCheckSection first, then AddCheckFinding for each
 * finding, then EndFigureCheckSection.
 */
#include "geometry/polygon/PolygonWorking.h"

#include <cmath>
#include <cstddef>

#include "platform/core/NumberFormat.h"

namespace {

// A relative tolerance of 1e-12 of the value. A value of 0 therefore passes only a shown value of
// exactly 0.
bool Close(long double shown, double value)
{
    return std::fabs(shown - static_cast<long double>(value)) <= 1e-12L * std::fabs(static_cast<long double>(value));
}

}  // namespace

// Keeps ShowNumber's text when it is exact, non-finite, or outside [1e-6, 1e12). Otherwise it
// tries rounding to 3, 4, 5 and then 6 decimals, and the first one that is Close is returned as
// exact.
TShownNumber FullNumber(double value)
{
    const TShownNumber school = ShowNumber(value);
    // Outside this magnitude range the decimal rounding below is not tried at all.
    if (school.Exact || !std::isfinite(value) || std::fabs(value) >= 1e12 || std::fabs(value) < 1e-6) return school;
    // A short decimal, as a student types it: 3,14159, 2,125.
    for (int digits = 3; digits <= 6; ++digits) {
        // Starting at 3 digits also catches values near a 1- or 2-decimal number:
        // 0.30000000000000004 rounds to 0.300, which differs by about 5.5e-17, well under 3e-13.
        const long double scale = std::pow(10.0L, digits);
        const long double rounded = std::nearbyint(static_cast<long double>(value) * scale) / scale;
        // The text comes from the rounded double, not from the original value, so the stray
        // trailing digits never appear.
        if (Close(rounded, value)) return {SchoolText(platform::FloatToStr(static_cast<double>(rounded))), true};
    }
    return school;
}

// Gives "name(x; y)", with both coordinates formatted by FullNumber.
std::string FullPoint(const std::string& name, double x, double y)
{
    return name + "(" + FullNumber(x).Text + "; " + FullNumber(y).Text + ")";
}

namespace {

// A figure longer than this is shown by its first kFigureHead vertices.
constexpr size_t kFigureShown = 8;
// A figure of up to kFigureShown vertices is listed in full. With 9 or more vertices, only the
// first six are listed, then the total count.
constexpr size_t kFigureHead = 6;

// The index of a coordinate in school notation: x₁₂.
std::string Subscript(size_t k)
{
    // Maps each decimal digit of k to its subscript, so that 12 becomes "₁₂". The expression c -
    // '0' is the index.
    static constexpr const char* kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string text;
    for (const char c : std::to_string(k)) text += kDigits[c - '0'];
    return text;
}

// Vertex k + 1 of a closed figure of n vertices, 1-based: the first after the last.
size_t NextVertex(size_t k, size_t n) { return k % n + 1; }

// Vertex numbers are 1-based here, and are narrowed to int for VertexName.
std::string Name(size_t k) { return VertexName(int(k)); }

// Side k from vertex k to the next: "AB", the closing one "DA".
std::string SideName(size_t k, size_t n) { return Name(k) + Name(NextVertex(k, n)); }

// The index i is 1-based and wraps after the last vertex. For n = 4 and i = 4, NextVertex gives 4
// % 4 + 1 = 1, which yields "x₄y₁ − x₁y₄".
std::string TermFormula(size_t i, size_t n)
{
    const std::string a = Subscript(i);
    const std::string b = Subscript(NextVertex(i, n));
    return "x" + a + "y" + b + " − x" + b + "y" + a;
}

// The exact flag starts true, and each of the four PutNumber calls can clear it.
std::string TermLine(size_t i, size_t n, const TShoelaceTerm& term)
{
    bool exact = true;
    const std::string numbers = PutNumber(term.A.X, exact) + " · " + PutNumber(term.B.Y, exact) + " − " +
                                PutNumber(term.B.X, exact) + " · " + PutNumber(term.A.Y, exact);
    // Numbers shown rounded cannot be carried on honestly: the value alone then.
    if (!exact) return TChain(TermFormula(i, n)).Value(term.Value).Text();
    // Gives formula = numbers = value, where the last link becomes ≈ if the term itself is shown
    // rounded.
    return TChain(TermFormula(i, n)).Put(numbers, exact).Value(term.Value).Text();
}

// A text containing a space gets parentheses under the root; a single token does not.
std::string Root(const std::string& text) { return text.find(' ') == std::string::npos ? "√" + text : "√(" + text + ")"; }

// The square is computed from the coordinate differences in long double. It is shown only as the
// intermediate value before the stored length. With A(0; 0) and B(3; 4) the chain reads "AB = √((3
// − 0)² + (4 − 0)²) = √25 = 5".
std::string SideLine(size_t i, size_t n, const TPerimeterSide& side)
{
    bool exact = true;
    const std::string numbers = "√((" + PutNumber(side.B.X, exact) + " − " + PutNumber(side.A.X, exact) + ")² + (" +
                                PutNumber(side.B.Y, exact) + " − " + PutNumber(side.A.Y, exact) + ")²)";
    const long double dx = static_cast<long double>(side.B.X) - side.A.X;
    const long double dy = static_cast<long double>(side.B.Y) - side.A.Y;
    const double square = static_cast<double>(dx * dx + dy * dy);
    // Coordinates shown rounded are not carried on: the length alone then.
    if (!exact) return TChain(SideName(i, n)).Value(side.Length).Text();
    // Root writes "√square" and then the length. If the square can only be shown rounded, it falls
    // back to the length alone.
    return TChain(SideName(i, n)).Put(numbers, exact).Root(square, side.Length).Text();
}

// Turn k (0-based) is at vertex k + 2 of the closed figure, the last at vertex 1.
size_t TurnVertex(size_t k, size_t n) { return (k + 1) % n + 1; }

// The sign of a turn as the figure's rule reads it: zero has none.
std::string Sign(double turn) { return turn > 0 ? "> 0" : turn < 0 ? "< 0" : "= 0"; }

// Gives "name⃗(x; y)", using the same number formatting as FullPoint.
std::string Vector(const std::string& name, double x, double y)
{
    return name + "⃗(" + FullNumber(x).Text + "; " + FullNumber(y).Text + ")";
}

// "у вершині B: AB⃗(4; 0) × BC⃗(0; 3) = 4 · 3 − 0 · 0 = 12 > 0"
std::string TurnLine(size_t n, const TConvexityTurn& t)
{
    // Turn 0 is at vertex 2, so the side coming in is side 1 (AB) and the one going out is side 2
    // (BC). For the last turn, NextVertex wraps the outgoing side back to side 1.
    const size_t in = t.Index + 1;  // the side coming in, 1-based
    const size_t out = NextVertex(in, n);
    bool exact = true;
    const std::string numbers = PutNumber(t.Ex, exact) + " · " + PutNumber(t.NextEy, exact) + " − " +
                                PutNumber(t.NextEx, exact) + " · " + PutNumber(t.Ey, exact);
    TChain chain("у вершині " + Name(TurnVertex(t.Index, n)) + ": " + Vector(SideName(in, n), t.Ex, t.Ey) + " × " +
                 Vector(SideName(out, n), t.NextEx, t.NextEy));
    // The products are written out only when all four components are shown exactly.
    if (exact) chain.Put(numbers, exact);
    chain.Value(t.Turn);
    // A zero turn reads "= 0" already; a rounded one keeps its sign.
    return t.Turn == 0 ? chain.Text() : chain.Text() + " " + Sign(t.Turn);
}

// "a + b + c" over the parts of a sum of n shown one by one, or "a + b + c + … + z"
// by its first parts and its last.
template <class Part>
std::string SumOf(size_t n, Part part)
{
    std::string text;
    // A sum of up to kWorkingStepsShown parts is written out in full. A longer one is shortened to
    // its first three parts, an ellipsis and the last part.
    const size_t head = n <= kWorkingStepsShown ? n : 3;
    for (size_t i = 1; i <= head; ++i) text += (i > 1 ? " + " : "") + part(i);
    if (head < n) text += " + … + " + part(n);
    return text;
}

// Gives the vertex names 1..n run together, such as the four names of a quadrilateral.
std::string Letters(size_t n)
{
    std::string letters;
    for (size_t k = 1; k <= n; ++k) letters += Name(k);
    return letters;
}

}  // namespace

// The link sign goes before the numbers. This way a rounded numbers text already makes its own "="
// read "≈".
TChain& TChain::Put(const std::string& numbers, bool exact)
{
    Link(exact);
    text_ += numbers;
    return *this;
}

// An infinite value writes a phrase instead of a number. It also sets rounded_, so any later link
// in the same chain reads "≈".
TChain& TChain::Value(double value)
{
    if (std::isinf(value)) {
        // A value past what a double holds is not written as a number.
        rounded_ = true;
        text_ += " — число за межами тих, які зберігає програма";
        return *this;
    }
    const TShownNumber shown = FullNumber(value);
    Link(shown.Exact);
    text_ += shown.Text;
    return *this;
}

// An infinite square falls through to Value, which writes the out-of-range phrase instead of a
// root.
TChain& TChain::Root(double square, double root)
{
    if (std::isinf(square)) return Value(square);
    const TShownNumber shown = FullNumber(square);
    // A rounded square is not carried on: the root of the exact one follows.
    if (!shown.Exact) return Value(root);
    Link(shown.Exact);
    text_ += ::Root(shown.Text);
    return Value(root);
}

// The rounded_ flag never resets. Once one link is inexact, every later sign in the chain is "≈",
// even for exact values.
void TChain::Link(bool exact)
{
    rounded_ = rounded_ || !exact;
    text_ += rounded_ ? " ≈ " : " = ";
}

// The exact flag is combined with AND, so the caller starts it true and reads it after all the
// numbers are put. Negative numbers and power-of-ten forms are parenthesised, giving "3 · (−2)".
std::string PutNumber(double value, bool& exact)
{
    const TShownNumber shown = FullNumber(value);
    exact = exact && shown.Exact;
    // A power of ten is one number: in parentheses among the others.
    const bool powered = shown.Text.find("·") != std::string::npos;
    return value < 0 || powered ? "(" + shown.Text + ")" : shown.Text;
}

// For 10 vertices this lists the six named points, then the total count, using the correct plural
// form for that count.
std::string PolygonFigureText(std::span<const TVertex> figure)
{
    const size_t n = figure.size();
    if (n == 0) return "вершин не задано";
    const size_t shown = n <= kFigureShown ? n : kFigureHead;
    std::string text;
    for (size_t k = 0; k < shown; ++k)
        text += (k > 0 ? ", " : "") + FullPoint(Name(k + 1), figure[k].X, figure[k].Y);
    if (shown < n) text += ", … (усього " + CountedText((long long)n, "вершина", "вершини", "вершин") + ")";
    return text;
}

// The case order matters: more than kFigureShown vertices is tested first, then 3, 4 and 5 to 8.
// One or two vertices are not named as a polygon at all.
std::string PolygonGiven(std::span<const TVertex> figure)
{
    const size_t n = figure.size();
    if (n == 0) return "вершин не задано";
    std::string name;
    if (n > kFigureShown) name = "многокутник з " + CountedText((long long)n, "вершиною", "вершинами", "вершинами");
    else if (n == 3) name = "△" + Letters(n);
    else if (n == 4) name = "чотирикутник " + Letters(n);
    else if (n > 4) name = "многокутник " + Letters(n);
    else return (n == 1 ? "точка " : "точки ") + PolygonFigureText(figure);  // no polygon: fewer than three
    return name + ", " + PolygonFigureText(figure);
}

// The field's text is replaced by its school notation. The computed value is added beside it, with
// "=" or "≈", only when the two texts differ.
void AddFieldResult(TWorkingSection& section, std::string name, const std::string& field, double value,
                    const char* unit)
{
    section.Result(std::move(name), field, unit);
    // The field's own number, in school notation (a power of ten, not "5E16").
    section.Results.back().Text = SchoolText(field);
    const TShownNumber school = FullNumber(value);
    if (SchoolText(field) != school.Text) section.Results.back().Beside = (school.Exact ? "= " : "≈ ") + school.Text;
}

// Always writes the heading and the formula. It then writes the shown terms, and after that either
// the fault's location or the sum and the area.
void AddAreaSteps(TWorkingSection& section, const TShoelace& shoelace)
{
    const size_t n = shoelace.VertexCount;
    section.Part("Площа за координатами вершин (формула Гаусса)");
    section.Step("S = ½ · |Σ|, де Σ = (x₁y₂ − x₂y₁) + (x₂y₃ − x₃y₂) + … + (xₙy₁ − x₁yₙ): після останньої вершини "
                 "знову береться перша");
    if (n == 0) section.Step("Вершин не задано: Σ = 0");
    if (!shoelace.Terms.empty()) {
        section.Step("Доданки:");
        for (size_t i = 1; i <= shoelace.Terms.size(); ++i) section.Line(TermLine(i, n, shoelace.Terms[i - 1]));
    }
    if (!shoelace.Done) {
        // Reached counts the terms already summed, so the faulting term is the next one, 1-based,
        // and its wrap to vertex 1 is handled by NextVertex.
        const size_t failed = shoelace.Reached + 1;
        // A summary line for the unshown terms is added only if the sum got past the shown ones
        // before the fault.
        if (shoelace.Reached > shoelace.Terms.size())
            section.Summary(MoreStepsText((long long)(shoelace.Reached - shoelace.Terms.size())));
        section.Step("На доданку " + TermFormula(failed, n) + " (вершини " + Name(failed) + " і " +
                     Name(NextVertex(failed, n)) + ") сума виходить за межі чисел, які зберігає програма");
        return;
    }
    if (n > shoelace.Terms.size()) section.Summary(MoreStepsText((long long)(n - shoelace.Terms.size())));
    if (n > 0) {
        // Every term when they were all shown, else the first few: the rest are summed unseen.
        const bool all = n <= shoelace.Terms.size();
        const size_t head = all ? n : 3;
        // The terms are written out only if all of them are shown, or if all of them are whole
        // numbers. Even then, a term that is shown rounded clears the flag.
        bool exact = all || shoelace.Whole;
        std::string sum;
        for (size_t i = 1; i <= head; ++i) sum += (i > 1 ? " + " : "") + PutNumber(shoelace.Terms[i - 1].Value, exact);
        if (!all) sum += " + …";
        TChain chain("Σ");
        // Rounded terms are not added up on the page: Σ is the exact sum.
        if (n > 1 && exact) chain.Put(sum, exact);
        section.Step(chain.Value(shoelace.Sum).Text());
        // A negative sum only means clockwise order when there are at least three vertices.
        if (shoelace.Sum < 0 && n >= 3) section.Line("Σ < 0: вершини задано за годинниковою стрілкою; площа — модуль суми");
    }
    bool exact = true;
    const std::string put = "½ · |" + FullNumber(shoelace.Sum).Text + "|";
    // This call is made only for its effect on exact. The text itself uses FullNumber directly,
    // because the absolute-value bars already enclose it.
    PutNumber(shoelace.Sum, exact);
    TChain area("S = ½ · |Σ|");
    if (exact) area.Put(put, exact);
    section.Step(area.Value(shoelace.Area).Text() + " (кв. од.)");
}

// The layout matches AddAreaSteps. With no vertices, however, it stops after P = 0.
void AddPerimeterSteps(TWorkingSection& section, const TPerimeterSides& sides)
{
    const size_t n = sides.VertexCount;
    section.Part("Периметр — сума довжин сторін");
    if (n == 0) {
        section.Step("Вершин не задано: P = 0");
        return;
    }
    if (!sides.Sides.empty()) {
        section.Step("Сторони: AB = √((x₂ − x₁)² + (y₂ − y₁)²), …");
        for (size_t i = 1; i <= sides.Sides.size(); ++i) section.Line(SideLine(i, n, sides.Sides[i - 1]));
    }
    if (!sides.Done) {
        const size_t failed = sides.Reached + 1;
        if (sides.Reached > sides.Sides.size())
            section.Summary(MoreStepsText((long long)(sides.Reached - sides.Sides.size())));
        section.Step("На стороні " + SideName(failed, n) +
                     " її довжина чи сума з нею виходить за межі чисел, які зберігає програма");
        return;
    }
    if (n > sides.Sides.size()) section.Summary(MoreStepsText((long long)(n - sides.Sides.size())));
    TChain chain("P = " + SumOf(n, [&](size_t i) { return SideName(i, n); }));
    // The side lengths are summed on the page only if every side is listed (n ≤
    // kWorkingStepsShown) and there are at least two of them.
    if (n <= kWorkingStepsShown && n > 1) {
        bool exact = true;
        const std::string lengths = SumOf(n, [&](size_t i) { return PutNumber(sides.Sides[i - 1].Length, exact); });
        // Rounded lengths are not added up on the page: P is the exact sum.
        if (exact) chain.Put(lengths, exact);
    }
    section.Step(chain.Value(sides.Perimeter).Text() + " (од.)");
}

// Writes the rule, then the listed turns. It then explains the verdict: mixed signs, all zero
// (flat), or one sign followed by the side-crossing test.
void AddConvexitySteps(TWorkingSection& section, const TConvexity& convexity)
{
    const size_t n = convexity.VertexCount;
    section.Part("Знаки поворотів");
    section.Step("Поворот у вершині — векторний добуток сторони, що входить у неї, і сторони, що виходить: "
                 "a⃗(a₁; a₂) × b⃗(b₁; b₂) = a₁b₂ − b₁a₂");
    section.Step("Многокутник опуклий, коли всі повороти одного знаку і жодні дві несусідні сторони не мають "
                 "спільних точок. Нульовий поворот (три вершини поспіль на одній прямій) знаку не має і відповіді "
                 "не змінює");
    if (n == 0) {
        section.Step("Вершин не задано: поворотів немає, тож різних знаків теж немає");
        return;
    }
    if (!convexity.Turns.empty()) {
        section.Step("Повороти:");
        for (const TConvexityTurn& t : convexity.Turns) section.Line(TurnLine(n, t));
    }
    // After a fault, only the turns reached count toward the "more steps" summary.
    const size_t taken = convexity.Done ? n : convexity.Reached;
    if (taken > convexity.Turns.size()) section.Summary(MoreStepsText((long long)(taken - convexity.Turns.size())));
    if (!convexity.Done) {
        // After a fault, Reached is the 0-based index of the turn that failed, which is the form
        // TurnVertex expects.
        section.Step("На повороті у вершині " + Name(TurnVertex(convexity.Reached, n)) +
                     " сторона чи добуток виходить за межі чисел, які зберігає програма");
        return;
    }
    const auto shown = [&](const TConvexityTurn& t) {
        // The deciding turns are printed again only if they lie past the listed ones.
        if (t.Index >= convexity.Turns.size()) section.Line(TurnLine(n, t));
    };
    if (convexity.Positive > 0 && convexity.Negative > 0) {
        const TConvexityTurn& positive = *convexity.FirstPositive;
        const TConvexityTurn& negative = *convexity.FirstNegative;
        // Of the first positive and the first negative turn, whichever came first is named first.
        // Both are set, because both counts are above zero.
        const TConvexityTurn& first = positive.Index < negative.Index ? positive : negative;
        const TConvexityTurn& other = positive.Index < negative.Index ? negative : positive;
        shown(first);
        shown(other);
        section.Step("Поворот у вершині " + Name(TurnVertex(first.Index, n)) + " " + Sign(first.Turn) +
                     ", а у вершині " + Name(TurnVertex(other.Index, n)) + " " + Sign(other.Turn) + ": знаки різні");
        return;
    }
    if (convexity.Flat) {
        section.Step("Усі повороти = 0: усі вершини лежать на одній прямій, і многокутника, що обмежує частину "
                     "площини, немає. Різних знаків немає, тож відповідь — «Опуклий»");
        return;
    }
    // This is fewer than n when some turns are zero; the line then says how many of the n turns
    // carry a sign.
    const size_t signedTurns = convexity.Positive + convexity.Negative;
    const std::string sign = convexity.Positive > 0 ? "> 0" : "< 0";
    const std::string line =
        signedTurns == n ? "Усі " + CountedText((long long)n, "поворот", "повороти", "поворотів") + " " + sign
                         : "Усі ненульові повороти (" + std::to_string(signedTurns) + " з " + std::to_string(n) +
                               ") " + sign;
    section.Step(line + ": знак один");
    section.Part("Перетин сторін");
    if (const auto& sides = convexity.TouchingSides) {
        // TouchingSides holds 0-based side numbers, while SideName takes them 1-based, hence the
        // +1.
        const std::string first = SideName(sides->first + 1, n);
        const std::string second = SideName(sides->second + 1, n);
        section.Step("Сторони " + first + " і " + second + " мають спільну точку, хоч вони й не сусідні: "
                     "многокутник перетинає сам себе");
        section.Step("Такий многокутник не опуклий: опуклий многокутник лежить по один бік від прямої, що містить "
                     "будь-яку його сторону, тому його несусідні сторони спільних точок не мають");
    } else {
        section.Step("Жодні дві несусідні сторони не мають спільних точок: многокутник сам себе не перетинає");
    }
}

void StartFigureCheckSection(TWorkingSection& section, std::span<const TVertex> figure)
{
    section.Caption = "Перевірка фігури";
    section.Figure = PolygonGiven(figure);
}

// The slot chooses which of the result's findings is written. Vertex numbers in the result are
// 1-based, and point converts them to figure indices.
void AddCheckFinding(TWorkingSection& section, std::span<const TVertex> figure, const TFigureCheckResult& result,
                     int slot)
{
    const size_t n = size_t(result.VertexCount);
    const auto point = [&](int32_t k) {
        const TVertex& v = figure[size_t(k - 1)];
        return FullPoint(Name(size_t(k)), v.X, v.Y);
    };
    // The "found" heading is added only before the first step of the section.
    if (section.Steps.empty()) section.Part("Знайдено");
    switch (slot) {
    case kNotConvexSlot:
        // The turn it is compared against is the first one, which lies at vertex 2 (TurnVertex(0,
        // n)).
        section.Step("Многокутник неопуклий: у вершині " + Name(size_t(result.NotConvexVertex)) +
                     " поворот іншого знаку, ніж у вершині " + Name(TurnVertex(0, n)));
        break;
    case kCoincidingPointsSlot: {
        const auto [i, j] = result.CoincidingVertices;
        section.Step("Вершини " + Name(size_t(i)) + " і " + Name(size_t(j)) + " збігаються: " + point(i) + ", " +
                     point(j));
        break;
    }
    case kCrossingSidesSlot: {
        // The sides are 1-based here. SidesMeet takes them 0-based, so the exact check is called
        // with i − 1 and j − 1.
        const auto [i, j] = result.CrossingSides;
        // What the test looks at: the line through the second side against the first side.
        section.Step("Сторони " + SideName(size_t(i), n) + " і " + SideName(size_t(j), n) +
                     " перетинаються: пряма через сторону " + SideName(size_t(j), n) + " перетинає сторону " +
                     SideName(size_t(i), n));
        // The test asks only whether the line through the second side cuts the
        // first within its x extent; the sides themselves may lie apart.
        if (!SidesMeet(figure, size_t(i - 1), size_t(j - 1)))
            section.Note("Насправді сторони " + SideName(size_t(i), n) + " і " + SideName(size_t(j), n) +
                         " спільних точок не мають: перевірка дивиться лише, чи перетинає пряма, що містить сторону " +
                         SideName(size_t(j), n) + ", сторону " + SideName(size_t(i), n) + ".");
        break;
    }
    case kCollinearPointsSlot: {
        const size_t k = size_t(result.CollinearVertex);
        // The three vertices wrap around, so the last vertex is followed by vertices 1 and 2.
        std::string line = "Три вершини поспіль " + Name(k) + ", " + Name(NextVertex(k, n)) + ", " +
                           Name(NextVertex(NextVertex(k, n), n)) + " лежать на одній прямій";
        if (n < 3) line += " (так буває завжди, коли вершин менше трьох)";
        section.Step(line);
        break;
    }
    case kNoVerticesSlot:
        section.Step(n == 0 ? "Вершин не задано" : "Задано менше трьох вершин: " + std::to_string(n));
        break;
    default:
        break;
    }
}

// TestsDone below 5 means a fault stopped the test at that index, following the stage order
// Convexity, CoincidingVertices, CrossingSides, CollinearVertices, VertexCount. That test's name
// is placed before the failure text. Only a finished check records the question.
void EndFigureCheckSection(TWorkingSection& section, const TFigureCheckResult& result)
{
    if (result.TestsDone < 5) {
        static constexpr const char* kTests[] = {"опуклості", "збігу вершин", "перетину сторін",
                                                 "трьох вершин на прямій", "числа вершин"};
        section.Failure = std::string("тест ") + kTests[result.TestsDone] + ": " + section.Failure;
        return;
    }
    section.Result("", "запитано «" + result.Question + "»");
}
