#pragma once
// The circumscribed and inscribed circles of a triangle: where their centres
// come from and how a circle is drawn about the crossing of two lines.
#include "geometry/drawing/WorldCanvas.h"
#include "platform/core/Canvas.h"
#include "geometry/values/Vertex.h"

#include <array>
#include <optional>
#include <utility>

using TTrianglePoints = std::array<TVertex, 3>;

// By ascending Y with the compare-exchange steps (first, second), (second,
// third), (first, third), (first, second), exchanging only on a strictly
// greater Y: points of equal Y keep their input order.
TTrianglePoints SortByY(TTrianglePoints points);

// The measures of the sorted points P0, P1, P2, computed in this order:
// c01, c12, c20, [p], S, [r], R, [gamma at P2, alpha at P0]; the bracketed
// ones only for the inscribed circle. The first fault ends the computation.
enum class TMeasureStage { None, C01, C12, C20, SemiPerimeter, Area, InRadius, CircumRadius, Gamma, Alpha };
struct TTriangleMeasures {
    double C01 = 0;
    double C12 = 0;
    double C20 = 0;
    double SemiPerimeter = 0;
    double Area = 0;
    double InRadius = 0;
    double CircumRadius = 0;
    double Gamma = 0;
    double Alpha = 0;
    // The last value computed: after a fault, the ones up to it hold.
    TMeasureStage Reached = TMeasureStage::None;
    bool Has(TMeasureStage stage) const { return Reached >= stage; }
};
TTriangleMeasures MeasureTriangle(const TTrianglePoints& sorted, bool withIncircle);
// The same into m, value by value, so that a fault leaves what was reached.
void MeasureTriangle(const TTrianglePoints& sorted, bool withIncircle, TTriangleMeasures& m);

struct TLine {
    TVertex Through;
    TVertex Along;
};

struct TCircle {
    TVertex Centre;
    double Radius = 0;
};

// The crossing of two lines, or nothing when a direction has an X component of
// exactly zero or the slopes are equal.
std::optional<TVertex> LineIntersection(const TLine& line1, const TLine& line2);

// The perpendicular bisectors of P0P1 (line 1, through its midpoint) and P1P2
// (line 2), turned by a quarter turn in extended precision.
std::pair<TLine, TLine> CircumcentreLines(const TTrianglePoints& sorted);

// The bisector of the angle at P2 (line 1) and of the angle at P0 (line 2),
// each ray turned towards P1 by half the angle.
std::pair<TLine, TLine> IncentreLines(const TTrianglePoints& sorted, double alpha, double gamma);

// The circumscribed circle from the equations of two perpendicular bisectors,
// on the points in input order; the radius is the distance from the centre to
// a. x of a equal to x of b divides by zero.
TCircle CircumcircleByEquations(TVertex a, TVertex b, TVertex c);

// The centre of the circle through a, b and c from the coordinates alone, for
// any triangle that is not flat: with u = b - a and v = c - a,
// D = 2(u_x v_y - u_y v_x), x0 = x_a + (v_y |u|^2 - u_y |v|^2) / D,
// y0 = y_a + (u_x |v|^2 - v_x |u|^2) / D. Nothing when D is 0.
struct TDeterminantCentre {
    TVertex U;  // b - a
    TVertex V;  // c - a
    double D = 0;
    std::optional<TVertex> Centre;
};
TDeterminantCentre CircumcentreByDeterminant(TVertex a, TVertex b, TVertex c);

// The centre of the inscribed circle from the coordinates alone, for any
// triangle that is not flat: the vertices weighted by the lengths of the sides
// opposite them, a = BC, b = AC, c = AB, x = (a x_a + b x_b + c x_c) / (a + b + c),
// likewise y. Nothing when a + b + c is 0 (all three in one place).
struct TWeightedIncentre {
    double OppositeA = 0;  // BC
    double OppositeB = 0;  // AC
    double OppositeC = 0;  // AB
    double Sum = 0;
    std::optional<TVertex> Centre;
};
TWeightedIncentre IncentreBySideWeights(TVertex a, TVertex b, TVertex c);

// Whether the bisectors' crossing is the centre the coordinates give. A bisector
// upright but for a rounding remainder gets a slope of some 10^16, and the
// crossing lands far from the centre (below the base of an isosceles triangle);
// sound crossings agree to about 1e-13 of the perimeter, such ones are off by
// 1e-4 of it or more.
bool IsTheIncentre(TVertex crossing, const TWeightedIncentre& byWeights);

// The distance from the centre to the point.
double DistanceTo(TVertex centre, TVertex point);

// The complete outline of the circle in the given pen colour and width.
void DrawCircle(const TWorldCanvas& world, platform::TColor penColor, int32_t penWidth, const TCircle& circle);

// The circle of the radius about the crossing of the two lines: the centre it
// used, or nothing when the lines give no crossing and nothing was drawn.
std::optional<TVertex> DrawCircleAtIntersection(const TWorldCanvas& world, platform::TColor penColor,
                                                int32_t penWidth, double radius, const TLine& line1,
                                                const TLine& line2);
