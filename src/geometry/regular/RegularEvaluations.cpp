#include "geometry/regular/RegularEvaluations.h"

#include "geometry/polygon/PolygonRules.h"
#include "geometry/polygon/VertexText.h"
#include "geometry/regular/RegularPolygon.h"
#include "geometry/values/VertexSlots.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <span>

namespace {

// "π/4", and "π/(-4)" for a negative count.
std::string PiOver(int32_t n)
{
    const std::string count = std::to_string(n);
    return "π/" + (n < 0 ? "(" + count + ")" : count);
}

// The vertices past those listed one by one, in a line.
void AddMoreVertices(TWorkingSection& working, int32_t walked)
{
    const long long rest = walked - RegularWorkingVertices;
    if (rest > 0)
        working.Summary("… ще " + CountedText(rest, "вершина", "вершини", "вершин") + " (усього " +
                        std::to_string(walked) + ")");
}

// The tab's polygon: its values, vertices and lines into the outcome, and its
// working, each as it is reached; then r beside R for three vertices or more.
void EvaluatePolygon(const TRegularInput& input, TRegularOutcome& out)
{
    TWorkingSection& working = out.Working;
    out.Stop.At = TRegularStage::Count;
    const int32_t n = platform::StrToInt(input.Count);
    out.N = n;
    working.Figure = "n = " + std::to_string(n);

    out.Stop.At = TRegularStage::Side;
    const double side = platform::StrToFloat(input.Side);
    out.Side = side;
    working.Figure += ", a = " + WorkingNumber(side);

    out.Stop.At = TRegularStage::Radius;
    working.Part("Радіус описаного кола");
    // The formula first: where R faults, the step it stopped at shows without a value.
    working.Step("R = a / (2·sin(π/n)) = " + WorkingOperand(side) + " / (2·sin(" + PiOver(n) + "))");
    if (n == 0) working.Step("π/n при n = 0 — ділення на нуль: многокутника без вершин не буває");
    const double radius = RegularPolygonRadius(TRegularCircle::Circumscribed, n, side);
    out.Radius = radius;
    working.Steps.back().Text += " = " + WorkingNumber(radius);

    out.Stop.At = TRegularStage::StartAngle;
    const double startDegrees = platform::StrToFloat(input.StartDegrees);
    out.StartDegrees = startDegrees;
    working.Figure += ", φ₀ = " + WorkingNumber(startDegrees) + "°";
    const double startAngle = DegreesToRadians(startDegrees);
    out.StartAngle = startAngle;

    out.Stop.At = TRegularStage::Vertices;
    working.Part("Вершини");
    working.Step("φ₀ = " + WorkingNumber(startDegrees) + "° = " + WorkingNumber(startAngle) + " рад");
    working.Step("xₖ = R·cos(φ₀ + 2π(k − 1)/n), yₖ = R·sin(φ₀ + 2π(k − 1)/n), k = 1, …, " + std::to_string(n));
    // Each vertex reaches its slot before its line, which may fault; the working
    // still tells how many were walked then.
    try {
        WalkRegularPolygon(n, radius, startAngle, [&](int32_t i, const TVertex& vertex) {
            if (i <= RegularWorkingVertices) working.Step(WorkingPoint(VertexName(i), vertex.X, vertex.Y));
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
        working.Part("Радіус вписаного кола");
        working.Step("r = a / (2·tan(π/n)) = " + WorkingOperand(side) + " / (2·tan(" + PiOver(n) +
                     ")) = " + WorkingNumber(inscribed));
    }
}

}  // namespace

TRegularOutcome EvaluateRegularBuild(const TRegularInput& input)
{
    TRegularOutcome out;
    out.Working.Caption = "Правильний n-кутник — Побудувати";
    RunEvaluation(out.Working, out.Stop, [&] { EvaluatePolygon(input, out); });
    return out;
}

TRegularOutcome EvaluateRegularArea(const TRegularInput& input)
{
    TRegularOutcome out;
    out.Working.Caption = "Правильний n-кутник — Площа";
    RunEvaluation(out.Working, out.Stop, [&] {
        EvaluatePolygon(input, out);
        out.Stop.At = TRegularStage::Area;
        // The figure the store holds: its first n slots.
        const size_t count = std::min(out.Vertices.size(), size_t(ClampedVertexCount(*out.N)));
        const std::span<const TVertex> figure(out.Vertices.data(), count);
        out.Area = platform::FormatTwoDecimals(PolygonArea(figure, &out.Working));
        out.Working.Result("S", *out.Area);
    });
    return out;
}
