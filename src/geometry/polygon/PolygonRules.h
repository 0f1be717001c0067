#pragma once
// The measures of the closed polygon through the vertices of a figure, in order,
// the last joined back to the first; shared by the polygon, quadrilateral,
// regular polygon and hull commands and by the figure check. Also the cross
// product behind the hulls' orientation tests.
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "geometry/values/Vertex.h"
#include "geometry/working/WorkingSection.h"
#include "platform/core/FloatMath.h"

// The cross product of the vectors from a to b and from c to d,
// (xb - xa)(yd - yc) - (xd - xc)(yb - ya), in extended precision and stored as a
// double: positive when d - c turns left of b - a (y axis up), 0 when parallel.
// Both hulls test orientation with it, each choosing the corners its two vectors
// start from, as that decides the rounding; the triangle's turn signs are the
// same rule. (The convexity rule and the check's collinearity test round
// differently: stored edges, and two products compared.)
inline double CrossProduct(TVertex a, TVertex b, TVertex c, TVertex d)
{
    using platform::Extended;
    return platform::ToDouble((Extended(b.X) - a.X) * (Extended(d.Y) - c.Y) -
                              (Extended(d.X) - c.X) * (Extended(b.Y) - a.Y));
}

// How many terms, sides or turns a measure keeps for the working: a section
// shows them one by one up to this many, then a summary line.
inline constexpr size_t kWorkingStepsShown = 20;

// Shoelace formula: |S| / 2. A self-crossing polygon gives the absolute signed
// sum, not the area it covers. With a section, its steps go there as the sum
// goes (the same value and faults bit for bit); a fault still adds the steps
// reached and where the sum stopped before it goes on.
double PolygonArea(std::span<const TVertex> figure, TWorkingSection* working = nullptr);

// One term of the shoelace sum, from vertex A to the next one B:
// x_A * y_B - x_B * y_A. Shown only; the sum adds the two products in its own step.
struct TShoelaceTerm {
    TVertex A;
    TVertex B;
    double Value = 0;
};

// The shoelace sum as the working shows it (AddAreaSteps).
struct TShoelace {
    size_t VertexCount = 0;
    std::vector<TShoelaceTerm> Terms;  // the first kWorkingStepsShown terms
    size_t Reached = 0;                // terms summed; below VertexCount when the sum faulted
    bool Done = false;                 // the sum finished: Sum and Area are set
    bool Whole = false;                // every term and the sum are exact whole numbers
    double Sum = 0;                    // signed
    double Area = 0;                   // |Sum| / 2
};

// Sum of the side lengths, the closing side from the last vertex back to the
// first included. With a section, its steps go there as PolygonArea's do.
double PolygonPerimeter(std::span<const TVertex> figure, TWorkingSection* working = nullptr);

// A side from vertex A to the next one B and its length (shown only).
struct TPerimeterSide {
    TVertex A;
    TVertex B;
    double Length = 0;
};

struct TPerimeterSides {
    size_t VertexCount = 0;
    std::vector<TPerimeterSide> Sides;  // the first kWorkingStepsShown sides
    size_t Reached = 0;                 // sides added; below VertexCount when the sum faulted
    bool Done = false;
    double Perimeter = 0;
};


// The turn at a vertex: the cross product of the stored side coming in (Ex, Ey)
// and the side going out (NextEx, NextEy). Turn k (0-based) is at vertex k + 2,
// the last one at vertex 1.
struct TConvexityTurn {
    size_t Index = 0;  // 0-based, in the order the rule takes them
    double Ex = 0;
    double Ey = 0;
    double NextEx = 0;
    double NextEy = 0;
    double Turn = 0;
};

struct TConvexity {
    size_t VertexCount = 0;
    std::vector<TConvexityTurn> Turns;      // the first kWorkingStepsShown turns
    size_t Reached = 0;                     // turns taken; below VertexCount after a fault
    bool Done = false;
    size_t NonNegative = 0;
    // The first turn whose sign (>= 0 or < 0) differs from the first turn's.
    std::optional<TConvexityTurn> FirstDiffering;
    // Turns strictly left (> 0) and strictly right (< 0), and the first turn of
    // each kind: the figure's own rule lets zero turns have no sign.
    size_t Positive = 0;
    size_t Negative = 0;
    std::optional<TConvexityTurn> FirstPositive;
    std::optional<TConvexityTurn> FirstNegative;
    // Figure rule only: every turn is zero (the vertices lie on one line), and
    // the first two sides, not neighbours, that have a point in common (0-based,
    // side k from vertex k + 1 to the next one, the smaller first).
    bool Flat = false;
    std::optional<std::pair<size_t, size_t>> TouchingSides;
    bool Convex = true;
};

// Signs of the turns: convex when all turn values are >= 0 or all are < 0.
// A zero turn counts with the non-negative ones; crossing sides go unnoticed.
// With `turns`, the turns are kept there as they are taken: after a fault it
// holds what was reached.
bool IsConvexPolygon(std::span<const TVertex> figure, TConvexity* turns = nullptr);

// The convexity of the figure itself, which the convexity commands answer:
// convex when the turns that are not zero all have one sign and no two sides
// that are not neighbours have a point in common. So a self-crossing polygon
// (a five-pointed star) is not convex, and a vertex lying on a side, or a
// vertex repeated, changes nothing whichever way the polygon is listed. A
// figure whose turns are all zero (its vertices on one line, fewer than three
// of them, or none) keeps the turn rule's answer, convex. The turns and their
// faults are those of IsConvexPolygon. With a section, the turns and the sides
// go there as PolygonArea's steps do.
bool IsConvexFigure(std::span<const TVertex> figure, TWorkingSection* working = nullptr);

// The first two sides of the closed figure, not neighbours, that have a point in
// common (0-based, side k from vertex k + 1 to the next one, the smaller first):
// the figure crosses itself. Sides of no length are left out.
std::optional<std::pair<size_t, size_t>> FirstTouchingSides(std::span<const TVertex> figure);
// Sides i and j (0-based, as above) have a point in common, ends included.
bool SidesMeet(std::span<const TVertex> figure, size_t i, size_t j);
