/*
 * Builds the written working for a regular polygon command from a TRegularTabPolygon and stops at
 * the first value the tab did not reach. It writes the caption and figure line first. Next comes
 * the circumscribed radius formula with n and a filled in. Then it gives φ₀, the vertex formula,
 * each stored vertex and a count of the rest. AddInscribedRadius appends the inscribed circle's
 * part to a section built here, using a radius the caller has already computed.
 */
#include "geometry/regular/RegularWorking.h"

TWorkingSection RegularPolygonSection(std::string caption, const TRegularTabPolygon& tab)
{
    TWorkingSection section;
    section.Caption = std::move(caption);
    if (tab.N) {
        section.Figure = "n = " + std::to_string(*tab.N);
        if (tab.Side) section.Figure += ", a = " + WorkingNumber(*tab.Side);
        if (tab.StartDegrees) section.Figure += ", φ₀ = " + WorkingNumber(*tab.StartDegrees) + "°";
    }
    // Without both n and a there is no radius formula to fill in, so the section keeps only its
    // caption and figure line.
    if (!tab.N || !tab.Side) return section;

    const std::string n = std::to_string(*tab.N);
    section.Part("Радіус описаного кола");
    // A negative n is put in brackets, so the formula reads π/(-3) rather than π/-3.
    std::string radius = "R = a / (2·sin(π/n)) = " + WorkingOperand(*tab.Side) + " / (2·sin(π/" +
                         (*tab.N < 0 ? "(" + n + ")" : n) + "))";
    if (!tab.Radius) {
        // The radius is the step that faulted.
        section.Step(radius);
        // Only n = 0 gets a line giving the reason; any other n that left R unset shows the
        // formula alone.
        if (*tab.N == 0) section.Step("π/n при n = 0 — ділення на нуль: многокутника без вершин не буває");
        return section;
    }
    section.Step(radius + " = " + WorkingNumber(*tab.Radius));
    if (!tab.StartDegrees || !tab.StartAngle) return section;

    section.Part("Вершини");
    section.Step("φ₀ = " + WorkingNumber(*tab.StartDegrees) + "° = " + WorkingNumber(*tab.StartAngle) + " рад");
    section.Step("xₖ = R·cos(φ₀ + 2π(k − 1)/n), yₖ = R·sin(φ₀ + 2π(k − 1)/n), k = 1, …, " + n);
    for (size_t k = 0; k < tab.FirstVertices.size(); ++k)
        section.Step(WorkingPoint(VertexName(int32_t(k) + 1), tab.FirstVertices[k].X, tab.FirstVertices[k].Y));
    // Walked counts every vertex visited, while FirstVertices keeps at most RegularWorkingVertices
    // of them. With 50 walked and 20 listed, rest is 30 and the summary names 30 more out of 50.
    const long long rest = tab.Walked - int32_t(tab.FirstVertices.size());
    if (rest > 0) section.Summary("… ще " + CountedText(rest, "вершина", "вершини", "вершин") + " (усього " + std::to_string(tab.Walked) + ")");
    return section;
}

void AddInscribedRadius(TWorkingSection& section, int32_t n, double side, double radius)
{
    const std::string count = std::to_string(n);
    section.Part("Радіус вписаного кола");
    section.Step("r = a / (2·tan(π/n)) = " + WorkingOperand(side) + " / (2·tan(π/" + (n < 0 ? "(" + count + ")" : count) +
                 ")) = " + WorkingNumber(radius));
}
