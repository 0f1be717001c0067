/*
 * Measures a triangle whose points are ordered by Y and builds its two circles: perpendicular
 * bisectors for the circumscribed one and angle bisectors for the inscribed one, each pair crossed
 * by LineIntersection and drawn by DrawCircleAtIntersection. Closed forms by determinant, side
 * weights and bisector equations give the same centres from the coordinates alone, and
 * IsTheIncentre compares a crossing with the weighted incentre. Sums and quotients are mostly
 * formed in Extended and rounded to double once per value.
 */
#include "geometry/triangle/TriangleCircles.h"

#include "geometry/polygon/PolygonRules.h"
#include "geometry/triangle/TriangleGeometry.h"

using platform::Div;
using platform::Extended;
using platform::ToDouble;

namespace {

// The quarter turn of the bisectors, in extended precision on purpose: its
// cosine of about -2.5e-20 leaves the bisector of a level side exactly upright,
// unless that side's midpoint has x = 0.
constexpr Extended kQuarterTurn = platform::Pi / 2;

void CompareExchange(TVertex& first, TVertex& second)
{
    if (first.Y > second.Y) std::swap(first, second);
}

TVertex Midpoint(TVertex p, TVertex q)
{
    return {ToDouble((Extended(p.X) + q.X) / 2), ToDouble((Extended(p.Y) + q.Y) / 2)};
}

// Which way to turn the ray from `from` towards `to` so that it swings towards `other`:
// the orientation of the three points, as every command takes it.
int TurnSign(TVertex from, TVertex other, TVertex to)
{
    return CrossProduct(from, other, from, to) > 0 ? -1 : 1;
}

}  // namespace

// For Y values 3, 1, 2 the steps give 1, 3, 2, then 1, 2, 3, and the last two leave it; by the
// second step the largest Y is always last.
TTrianglePoints SortByY(TTrianglePoints p)
{
    CompareExchange(p[0], p[1]);
    CompareExchange(p[1], p[2]);
    CompareExchange(p[0], p[2]);
    CompareExchange(p[0], p[1]);
    return p;
}

// Reached moves on only after each field is stored, so when a later step faults the fields up to
// Reached hold real values. Has compares enum order, so with withIncircle false it also answers
// true for the skipped stages below Reached, whose fields stay 0.
void MeasureTriangle(const TTrianglePoints& sorted, bool withIncircle, TTriangleMeasures& m)
{
    using enum TMeasureStage;
    const TVertex& p0 = sorted[0];
    const TVertex& p1 = sorted[1];
    const TVertex& p2 = sorted[2];
    m.C01 = PointDistance(p0.X, p0.Y, p1.X, p1.Y);
    m.Reached = C01;
    m.C12 = PointDistance(p1.X, p1.Y, p2.X, p2.Y);
    m.Reached = C12;
    m.C20 = PointDistance(p2.X, p2.Y, p0.X, p0.Y);
    m.Reached = C20;
    if (withIncircle) {
        m.SemiPerimeter = ToDouble(Extended(TrianglePerimeter(m.C01, m.C12, m.C20)) / 2);
        m.Reached = SemiPerimeter;
    }
    m.Area = HeronArea(m.C01, m.C12, m.C20);
    m.Reached = Area;
    if (withIncircle) {
        m.InRadius = IncircleRadius(m.Area, m.SemiPerimeter);
        m.Reached = InRadius;
    }
    m.CircumRadius = CircumcircleRadius(m.Area, m.C01, m.C12, m.C20);
    m.Reached = CircumRadius;
    if (withIncircle) {
        m.Gamma = VertexAngle(p2, p0, p1);
        m.Reached = Gamma;
        m.Alpha = VertexAngle(p0, p1, p2);
        m.Reached = Alpha;
    }
}

TTriangleMeasures MeasureTriangle(const TTrianglePoints& sorted, bool withIncircle)
{
    TTriangleMeasures m;
    MeasureTriangle(sorted, withIncircle, m);
    return m;
}

std::optional<TVertex> LineIntersection(const TLine& line1, const TLine& line2)
{
    const TVertex& l1 = line1.Through;
    const TVertex& d1 = line1.Along;
    const TVertex& l2 = line2.Through;
    const TVertex& d2 = line2.Along;
    if (d1.X == 0 || d2.X == 0) return std::nullopt;
    const double k1 = ToDouble(Div(d1.Y, d1.X));
    const double k2 = ToDouble(Div(d2.Y, d2.X));
    if (Extended(k1) - k2 == 0) return std::nullopt;
    const double x = ToDouble(Div(Extended(k1) * l1.X - l1.Y - Extended(k2) * l2.X + l2.Y, Extended(k1) - k2));
    const double y = ToDouble(Div(Extended(d1.Y) * x - Extended(d1.Y) * l1.X + Extended(d1.X) * l1.Y, d1.X));
    return TVertex{x, y};
}

// Each bisector passes through a side's midpoint along what TurnedDirection gives from an end and
// that midpoint with kQuarterTurn; a direction that comes out exactly upright has X 0, for which
// LineIntersection gives nothing.
std::pair<TLine, TLine> CircumcentreLines(const TTrianglePoints& sorted)
{
    const TVertex m01 = Midpoint(sorted[0], sorted[1]);
    const TVertex m12 = Midpoint(sorted[1], sorted[2]);
    const TVertex d12 = TurnedDirection(sorted[2], m12, kQuarterTurn);
    const TVertex d01 = TurnedDirection(sorted[0], m01, kQuarterTurn);
    return {{m01, d01}, {m12, d12}};
}

// TurnSign picks the turn that swings each ray towards P1; the ray between P0 and P2 is turned at
// P0 by alpha / 2 and at P2 by gamma / 2, and the line at P2 comes first in the pair.
std::pair<TLine, TLine> IncentreLines(const TTrianglePoints& sorted, double alpha, double gamma)
{
    const TVertex& p0 = sorted[0];
    const TVertex& p1 = sorted[1];
    const TVertex& p2 = sorted[2];
    const int s0 = TurnSign(p0, p1, p2);
    const int s2 = TurnSign(p2, p1, p0);
    const TVertex b0 = TurnedDirection(p2, p0, Extended(s0) * alpha / 2);
    const TVertex b2 = TurnedDirection(p0, p2, Extended(s2) * gamma / 2);
    return {{p2, b2}, {p0, b0}};
}

// A side with run dx and rise dy has the bisector dx(x − mx) + dy(y − my) = 0; putting the AB one,
// solved for x, into the BC one gives yc over dx1·dy2 − dy1·dx2. For a (0, 0), b (2, 0), c (0, 2):
// yc = 4 / 4 = 1, xc = 1, radius √2.
TCircle CircumcircleByEquations(TVertex a, TVertex b, TVertex c)
{
    const TVertex mab = Midpoint(a, b);
    const TVertex mbc = Midpoint(b, c);
    const double dx1 = ToDouble(Extended(b.X) - a.X);
    const double dy1 = ToDouble(Extended(b.Y) - a.Y);
    const double dx2 = ToDouble(Extended(c.X) - b.X);
    const double dy2 = ToDouble(Extended(c.Y) - b.Y);
    const Extended ex1 = dx1, ey1 = dy1, ex2 = dx2, ey2 = dy2;
    const double yc = ToDouble(Div(ex1 * (ex2 * mbc.X + ey2 * mbc.Y - ex2 * mab.X) - ey1 * mab.Y * ex2,
                                   ex1 * ey2 - ey1 * ex2));
    const double xc = ToDouble(mab.X - Div(ey1 * yc, ex1) + Div(ey1 * mab.Y, ex1));
    return {{xc, yc}, DistanceTo({xc, yc}, a)};
}

double DistanceTo(TVertex centre, TVertex point)
{
    const Extended ux = Extended(centre.X) - point.X;
    const Extended uy = Extended(centre.Y) - point.Y;
    return ToDouble(platform::Sqrt(ux * ux + uy * uy));
}

// For a (0, 0), b (2, 0), c (0, 2): U (2, 0), V (0, 2), D = 8, |U|² = |V|² = 4, centre (0 + 8/8, 0
// + 8/8) = (1, 1).
TDeterminantCentre CircumcentreByDeterminant(TVertex a, TVertex b, TVertex c)
{
    TDeterminantCentre r;
    r.U = {ToDouble(Extended(b.X) - a.X), ToDouble(Extended(b.Y) - a.Y)};
    r.V = {ToDouble(Extended(c.X) - a.X), ToDouble(Extended(c.Y) - a.Y)};
    const Extended ux = r.U.X, uy = r.U.Y, vx = r.V.X, vy = r.V.Y;
    r.D = ToDouble(2 * (ux * vy - uy * vx));
    if (r.D == 0) return r;
    const Extended u2 = ux * ux + uy * uy;
    const Extended v2 = vx * vx + vy * vy;
    const double x = ToDouble(a.X + Div(vy * u2 - uy * v2, r.D));
    const double y = ToDouble(a.Y + Div(ux * v2 - vx * u2, r.D));
    r.Centre = TVertex{x, y};
    return r;
}

// For a (0, 0), b (4, 0), c (0, 3) the weights are 5, 3 and 4 with sum 12, giving (12/12, 12/12) =
// (1, 1), one unit from both legs.
TWeightedIncentre IncentreBySideWeights(TVertex a, TVertex b, TVertex c)
{
    TWeightedIncentre r;
    r.OppositeA = PointDistance(b.X, b.Y, c.X, c.Y);
    r.OppositeB = PointDistance(a.X, a.Y, c.X, c.Y);
    r.OppositeC = PointDistance(a.X, a.Y, b.X, b.Y);
    const Extended wa = r.OppositeA, wb = r.OppositeB, wc = r.OppositeC;
    r.Sum = ToDouble(wa + wb + wc);
    if (r.Sum == 0) return r;
    const double x = ToDouble(Div(wa * a.X + wb * b.X + wc * c.X, r.Sum));
    const double y = ToDouble(Div(wa * a.Y + wb * b.Y + wc * c.Y, r.Sum));
    r.Centre = TVertex{x, y};
    return r;
}

bool IsTheIncentre(TVertex crossing, const TWeightedIncentre& byWeights)
{
    if (!byWeights.Centre) return false;
    const Extended dx = Extended(crossing.X) - byWeights.Centre->X;
    const Extended dy = Extended(crossing.Y) - byWeights.Centre->Y;
    // The tolerance grows with the perimeter: with Sum 12 a crossing within 1.2e-8 of the weighted
    // centre counts.
    return platform::Sqrt(dx * dx + dy * dy) <= Extended(byWeights.Sum) * 1e-9L;
}

void DrawCircle(const TWorldCanvas& world, platform::TColor penColor, int32_t penWidth, const TCircle& circle)
{
    platform::TCanvas& canvas = world.Canvas;
    canvas.Pen.Color = penColor;
    canvas.Pen.Width = penWidth;
    world.CircleOutline(circle.Centre.X, circle.Centre.Y, circle.Radius);
}

std::optional<TVertex> DrawCircleAtIntersection(const TWorldCanvas& world, platform::TColor penColor,
                                                int32_t penWidth, double radius, const TLine& line1,
                                                const TLine& line2)
{
    const std::optional<TVertex> centre = LineIntersection(line1, line2);
    if (centre) DrawCircle(world, penColor, penWidth, {*centre, radius});
    return centre;
}
