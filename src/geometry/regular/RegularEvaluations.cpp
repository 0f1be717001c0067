#include "geometry/regular/RegularEvaluations.h"

#include "geometry/polygon/PolygonRules.h"
#include "geometry/polygon/VertexText.h"
#include "geometry/regular/RegularPolygon.h"
#include "geometry/values/VertexSlots.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"

#include "geometry/polygon/PolygonWorking.h"

#include <algorithm>
#include <span>

namespace {

// "180°/4", and "180°/(−4)" for a negative count.
std::string DegreesOver(int32_t n, int32_t full)
{
    const std::string count = SchoolText(std::to_string(n));
    return std::to_string(full) + "°/" + (n < 0 ? "(" + count + ")" : count);
}

// The angle 180°/n as a school writes it inside sin or tg: "45°" when it is a
// whole number of degrees (or a short decimal), else "180°/7".
std::string HalfCentralAngle(int32_t n)
{
    if (n != 0 && 180 % n == 0) return SchoolText(std::to_string(180 / n)) + "°";
    if (n != 0 && 18000 % n == 0) return SchoolNumber(180.0 / n) + "°";
    return "(" + DegreesOver(n, 180) + ")";
}

// What the student typed, as typed; a power of ten written the school's way.
std::string Typed(const std::string& text)
{
    std::string typed = TypedNumber(text);
    for (char& c : typed)
        if (c == 'e') c = 'E';
    return typed.find('E') == std::string::npos ? typed : SchoolText(typed);
}

// The vertices past those listed one by one, in a line.
void AddMoreVertices(TWorkingSection& working, int32_t walked)
{
    const long long rest = walked - RegularWorkingVertices;
    if (rest > 0)
        working.Summary("… ще " + CountedText(rest, "вершина", "вершини", "вершин") + " (усього " +
                        std::to_string(walked) + ")");
}

// R or r from the side: "R = a / (2 sin(180°/n)) = 5 / (2 sin 60°) ≈ 2,89". For a
// side that is no length the formula's number is written as such, not as a radius.
std::string RadiusLine(const char* name, const char* function, int32_t n, double side, const std::string& typedSide,
                       std::optional<double> radius)
{
    const std::string formula =
        std::string(name) + " = a / (2 " + function + "(180°/n))";
    const std::string angle = HalfCentralAngle(n);
    const std::string numbers = (side < 0 ? "(" + typedSide + ")" : typedSide) + " / (2 " + function +
                                (angle.starts_with('(') ? "" : " ") + angle + ")";
    // sin and tg of a whole number of degrees are seldom exact: the value takes ≈ unless it is.
    TChain chain(side > 0 ? formula : "за формулою " + formula);
    chain.Put(numbers, true);
    if (radius) chain.Value(*radius);
    return chain.Text();
}

// The tab's polygon: its values, vertices and lines into the outcome, and its
// working, each as it is reached; then r beside R for three vertices or more.
void EvaluatePolygon(const TRegularInput& input, TRegularOutcome& out)
{
    TWorkingSection& working = out.Working;
    out.Stop.At = TRegularStage::Count;
    const int32_t n = platform::StrToInt(input.Count);
    out.N = n;
    working.Figure = "правильний n-кутник, n = " + SchoolText(std::to_string(n));

    out.Stop.At = TRegularStage::Side;
    const double side = platform::StrToFloat(input.Side);
    out.Side = side;
    out.TypedSide = input.Side;
    const std::string typedSide = Typed(input.Side);
    working.Figure += ", a = " + typedSide;
    if (n < 3)
        working.Note("Задано n = " + SchoolText(std::to_string(n)) +
                     ": правильного многокутника з менш ніж трьома вершинами не буває; програма рахує за формулами "
                     "те, що вони дають.");
    if (!(side > 0))
        working.Note("Сторона a = " + typedSide +
                     " — не довжина: многокутника з такою стороною немає. Числа нижче — лише те, що дають "
                     "формули; радіусами кіл вони не є.");

    out.Stop.At = TRegularStage::Radius;
    working.Part("Радіус описаного кола");
    // The formula first: where R faults, the step it stopped at shows without a value.
    working.Step(RadiusLine("R", "sin", n, side, typedSide, std::nullopt));
    if (n == 0) working.Line("180°/n при n = 0 — ділення на нуль: многокутника без вершин не буває");
    const double radius = RegularPolygonRadius(TRegularCircle::Circumscribed, n, side);
    out.Radius = radius;
    working.Steps.back().Text = RadiusLine("R", "sin", n, side, typedSide, radius) + (side > 0 ? " (од.)" : "");

    out.Stop.At = TRegularStage::StartAngle;
    const double startDegrees = platform::StrToFloat(input.StartDegrees);
    out.StartDegrees = startDegrees;
    working.Figure += ", φ₀ = " + Typed(input.StartDegrees) + "°";
    const double startAngle = DegreesToRadians(startDegrees);
    out.StartAngle = startAngle;

    out.Stop.At = TRegularStage::Vertices;
    working.Part("Вершини");
    working.Step("Вершини лежать на колі радіуса R з центром O(0; 0), кожна наступна повернута на " +
                 DegreesOver(n, 360) + " від попередньої: xₖ = R cos(φ₀ + (k − 1) · 360°/n), yₖ = R sin(φ₀ + "
                 "(k − 1) · 360°/n), k = 1, …, " + SchoolText(std::to_string(n)));
    // Each vertex reaches its slot before its line, which may fault; the working
    // still tells how many were walked then.
    try {
        WalkRegularPolygon(n, radius, startAngle, [&](int32_t i, const TVertex& vertex) {
            if (i <= RegularWorkingVertices) working.Line(SchoolPoint(VertexName(i), vertex.X, vertex.Y));
            out.Vertices.push_back(vertex);
            out.Lines.push_back(FormatVertexLine(vertex.X, vertex.Y));
        });
    } catch (const platform::Error&) {
        AddMoreVertices(working, int32_t(out.Vertices.size()));
        throw;
    }
    AddMoreVertices(working, int32_t(out.Vertices.size()));

    // By the routine the construction draws that circle with. Only for three
    // vertices or more: then r < R, so it cannot fail where R did not.
    out.Stop.At = TRegularStage::InscribedRadius;
    if (n >= 3) {
        const double inscribed = RegularPolygonRadius(TRegularCircle::Inscribed, n, side);
        out.InscribedRadius = inscribed;
        working.Part("Радіус вписаного кола");
        working.Step(RadiusLine("r", "tg", n, side, typedSide, inscribed) + (side > 0 ? " (од.)" : ""));
    }
}

// Where the evaluation stopped, before the cause in words.
void NameTheStep(TRegularOutcome& out)
{
    if (!out.Stop.Faulted()) return;
    static constexpr const char* kSteps[] = {
        "поле «Кількість вершин»", "поле «Довжина сторони»", "радіус R", "поле «Початковий кут»",
        "вершини", "радіус r", "площа S", "побудова"};
    out.Working.Failure = std::string(kSteps[int(out.Stop.At)]) + ": " + out.Working.Failure;
}

// The school's formula beside the shoelace sum the field takes: S = ½·P·r with
// P = n·a. Only for a polygon there is: three vertices or more, a side > 0.
void AddHalfPerimeterCheck(TRegularOutcome& out)
{
    if (!out.InscribedRadius || !(*out.Side > 0)) return;
    const int32_t n = *out.N;
    const double side = *out.Side;
    const double perimeter = static_cast<double>(static_cast<long double>(n) * side);
    const double inscribed = *out.InscribedRadius;
    const double area = static_cast<double>(0.5L * perimeter * inscribed);
    TWorkingSection& working = out.Working;
    working.Part("Перевірка: площа правильного многокутника через периметр");
    // The side as typed: the product of the numbers on the page.
    const std::string put = SchoolText(std::to_string(n)) + " · " + Typed(out.TypedSide);
    working.Step(TChain("P = n · a").Put(put, true).Value(perimeter).Text() + " (од.)");
    bool exact = true;
    std::string halfPr = "½ · " + PutNumber(perimeter, exact) + " · " + PutNumber(inscribed, exact);
    // r shown rounded is not carried on: r's own formula stands in for it.
    if (!exact) {
        exact = true;
        const std::string angle = "(180°/" + SchoolText(std::to_string(n)) + ")";
        halfPr = "½ · " + PutNumber(perimeter, exact) + " · " + Typed(out.TypedSide) + " / (2 tg" + angle + ")";
    }
    working.Step(TChain("S = ½ · P · r").Put(halfPr, exact).Value(area).Text() + " (кв. од.)");
    working.Line("Поле «Площа» отримує суму Σ за координатами вершин; формула ½ · P · r дає те саме число з "
                 "точністю до округлення.");
}

}  // namespace

TRegularOutcome EvaluateRegularBuild(const TRegularInput& input)
{
    TRegularOutcome out;
    out.Working.Caption = "Правильний n-кутник — Побудувати";
    out.Working.Find = "R, r, вершини";
    RunEvaluation(out.Working, out.Stop, [&] { EvaluatePolygon(input, out); });
    NameTheStep(out);
    return out;
}

TRegularOutcome EvaluateRegularArea(const TRegularInput& input)
{
    TRegularOutcome out;
    out.Working.Caption = "Правильний n-кутник — Площа";
    out.Working.Find = "S";
    RunEvaluation(out.Working, out.Stop, [&] {
        EvaluatePolygon(input, out);
        out.Stop.At = TRegularStage::Area;
        // The figure the store holds: its first n slots.
        const size_t count = std::min(out.Vertices.size(), size_t(ClampedVertexCount(*out.N)));
        const std::span<const TVertex> figure(out.Vertices.data(), count);
        const double area = PolygonArea(figure, &out.Working);
        out.Area = platform::FormatTwoDecimals(area);
        AddHalfPerimeterCheck(out);
        AddFieldResult(out.Working, "S", *out.Area, area, kAreaUnit);
    });
    NameTheStep(out);
    return out;
}
