#pragma once
// The regular polygon menu as evaluations: the tab's field texts in; the polygon
// about the origin, its list lines and (for the area) S out, with the working:
// the radius from the side, the vertex formula and the first vertices.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/values/Vertex.h"
#include "geometry/working/Outcome.h"
#include "geometry/working/WorkingSection.h"

// Vertices listed one by one in the working before a summary line takes the rest.
constexpr int32_t RegularWorkingVertices = 20;

// The tab's fields as typed: n, the side a and the start angle φ₀ in degrees.
// The count is one the store can hold, or no number at all: the handler refuses
// any other before evaluating.
struct TRegularInput {
    std::string Count;
    std::string Side;
    std::string StartDegrees;
};

enum class TRegularStage {
    Count,            // n from its text
    Side,             // a from its text
    Radius,           // R of the circumscribed circle
    StartAngle,       // φ₀ from its text, in radians
    Vertices,         // each vertex, its slot and its list line
    InscribedRadius,  // r beside R, for the working
    Area,             // the closing copy written, S for its field (the area command)
    Construction,     // the build's construction, which its handler runs
};

struct TRegularOutcome {
    // The values in the order they are read or computed; after a fault, the ones before it.
    std::optional<int32_t> N;
    std::optional<double> Side;
    std::string TypedSide;               // the side's text, as typed
    std::optional<double> Radius;        // R
    std::optional<double> InscribedRadius;  // r, for three vertices or more
    std::optional<double> StartDegrees;  // φ₀ as typed
    std::optional<double> StartAngle;    // φ₀ in radians
    // The vertices as walked, each into its slot 1, 2, …: all of them, or up to
    // the one whose line faulted.
    std::vector<TVertex> Vertices;
    // The list's lines, a line per vertex as far as they were written.
    std::vector<std::string> Lines;
    // The area's field (the area command only).
    std::optional<std::string> Area;
    TWorkingSection Working;
    TStop<TRegularStage> Stop;
};

// The polygon of the tab's fields, for the build to draw: N, the side and the
// start angle are read in that order, and n = 0 fails at the radius, before any
// vertex.
TRegularOutcome EvaluateRegularBuild(const TRegularInput& input);
// The same polygon, then its area by the shoelace sum over the closed figure.
TRegularOutcome EvaluateRegularArea(const TRegularInput& input);
