#include "geometry/polygon/PolygonRules.h"

#include "geometry/polygon/PolygonWorking.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/core/FloatMath.h"

using platform::Extended;
using platform::ToDouble;

namespace {

// The measures without their working: the loops keep nothing on the way.
struct NoWorking {};

// Whole coordinates of at most 2^20 make every product and every partial sum
// of the shoelace formula a whole number below 2^53: the extended steps and
// their storing round nothing and cannot fail, so the sum is the exact one,
// which 64-bit integers give without the chain of stores the extended steps
// wait on. Returns false, having summed nonsense, for any other figure (and
// having kept nonsense terms in `working`, which the caller then starts again).
template <class Working>
bool ExactShoelace(std::span<const TVertex> figure, int64_t& sum, [[maybe_unused]] Working* working)
{
    constexpr double kLimit = 1048576.0;  // 2^20
    bool whole = true;
    auto whole20 = [&whole](double v) {
        const double inRange = std::fabs(v) <= kLimit ? v : 0.0;  // NaN too: 0, then 0 != v
        const int32_t i = static_cast<int32_t>(inRange);
        whole &= static_cast<double>(i) == v;
        return int64_t(i);
    };
    const size_t n = figure.size();
    int64_t s = 0;
    int64_t ax = whole20(figure[0].X);
    int64_t ay = whole20(figure[0].Y);
    for (size_t i = 1; i <= n; ++i) {
        const TVertex& b = figure[i < n ? i : 0];  // the last side closes the polygon
        const int64_t bx = whole20(b.X);
        const int64_t by = whole20(b.Y);
        const int64_t term = ax * by - bx * ay;
        s += term;
        if constexpr (!std::is_same_v<Working, NoWorking>) {
            if (i <= kWorkingStepsShown) working->Terms.push_back({figure[i - 1], b, static_cast<double>(term)});
        }
        ax = bx;
        ay = by;
    }
    sum = s;
    return whole;
}

// The shoelace sum, keeping its terms in `working` unless that is null.
template <class Working>
double Shoelace(std::span<const TVertex> figure, [[maybe_unused]] Working* working)
{
    constexpr bool kWorking = !std::is_same_v<Working, NoWorking>;
    const size_t n = figure.size();
    if (int64_t exact = 0; n > 0 && ExactShoelace(figure, exact, working)) {
        const double sum = static_cast<double>(exact);
        const double area = std::fabs(sum) * 0.5;
        if constexpr (kWorking) {
            working->Reached = n;
            working->Done = true;
            working->Whole = true;
            working->Sum = sum;
            working->Area = area;
        }
        return area;
    }
    if constexpr (kWorking) working->Terms.clear();
    double s = 0;
    for (size_t i = 0; i < n; ++i) {
        const TVertex& a = figure[i];
        const TVertex& b = figure[i + 1 < n ? i + 1 : 0];
        const Extended plus = Extended(a.X) * b.Y;
        const Extended minus = Extended(b.X) * a.Y;
        if constexpr (kWorking) {
            // The term as shown; the sum takes the two products in its own step.
            if (i < kWorkingStepsShown) working->Terms.push_back({a, b, static_cast<double>(plus - minus)});
        }
        // One step, one formula: the first product is added, then the second subtracted.
        s = ToDouble(Extended(s) + plus - minus);
        if constexpr (kWorking) working->Reached = i + 1;
    }
    const double area = std::fabs(s) * 0.5;
    if constexpr (kWorking) {
        working->Done = true;
        working->Sum = s;
        working->Area = area;
    }
    return area;
}

template <class Working>
double Perimeter(std::span<const TVertex> figure, [[maybe_unused]] Working* working)
{
    constexpr bool kWorking = !std::is_same_v<Working, NoWorking>;
    const size_t n = figure.size();
    double l = 0;
    for (size_t i = 0; i < n; ++i) {
        const TVertex& a = figure[i];
        const TVertex& b = figure[i + 1 < n ? i + 1 : 0];
        const Extended dx = Extended(a.X) - b.X;
        const Extended dy = Extended(a.Y) - b.Y;
        const Extended side = platform::Sqrt(dx * dx + dy * dy);
        if constexpr (kWorking) {
            if (i < kWorkingStepsShown) working->Sides.push_back({a, b, static_cast<double>(side)});
        }
        l = ToDouble(Extended(l) + side);
        if constexpr (kWorking) working->Reached = i + 1;
    }
    if constexpr (kWorking) {
        working->Done = true;
        working->Perimeter = l;
    }
    return l;
}

template <class Working>
bool Convexity(std::span<const TVertex> figure, [[maybe_unused]] Working* working)
{
    constexpr bool kWorking = !std::is_same_v<Working, NoWorking>;
    const size_t n = figure.size();
    if (n == 0) {
        if constexpr (kWorking) working->Done = true;
        return true;
    }
    // Vertex k + 1 of the closed polygon: the first again after the last.
    const auto next = [&](size_t k) -> const TVertex& { return figure[k + 1 < n ? k + 1 : 0]; };

    // Edge k runs from vertex k to vertex k + 1; the edge after the last is the
    // first again, so the last turn is the one at vertex 1. Each edge is needed by
    // two neighbouring turns only, so it is carried along instead of kept in a table.
    const double firstEx = ToDouble(Extended(next(0).X) - figure[0].X);
    const double firstEy = ToDouble(Extended(next(0).Y) - figure[0].Y);
    double ex = firstEx;
    double ey = firstEy;
    size_t nonNegative = 0;
    [[maybe_unused]] bool firstNonNegative = true;
    for (size_t k = 0; k < n; ++k) {
        double nextEx = firstEx;
        double nextEy = firstEy;
        if (k + 1 < n) {
            nextEx = ToDouble(Extended(next(k + 1).X) - figure[k + 1].X);
            nextEy = ToDouble(Extended(next(k + 1).Y) - figure[k + 1].Y);
        }
        const double turn = ToDouble(Extended(ex) * nextEy - Extended(nextEx) * ey);
        if (turn >= 0) ++nonNegative;
        if constexpr (kWorking) {
            const TConvexityTurn step{k, ex, ey, nextEx, nextEy, turn};
            if (k < kWorkingStepsShown) working->Turns.push_back(step);
            if (k == 0) firstNonNegative = turn >= 0;
            else if (!working->FirstDiffering && (turn >= 0) != firstNonNegative) working->FirstDiffering = step;
            if (turn > 0 && working->Positive++ == 0) working->FirstPositive = step;
            if (turn < 0 && working->Negative++ == 0) working->FirstNegative = step;
            working->Reached = k + 1;
            working->NonNegative = nonNegative;
        }
        ex = nextEx;
        ey = nextEy;
    }
    const bool convex = nonNegative == n || nonNegative == 0;
    if constexpr (kWorking) {
        working->Done = true;
        working->Convex = convex;
    }
    return convex;
}

// The orientation of c against the line from a to b, exactly enough for the
// sign: extended precision holds the products of any two doubles' differences.
int Orientation(const TVertex& a, const TVertex& b, const TVertex& c)
{
    const Extended v = (Extended(b.X) - a.X) * (Extended(c.Y) - a.Y) - (Extended(b.Y) - a.Y) * (Extended(c.X) - a.X);
    return (v > 0) - (v < 0);
}

// c, on the line through a and b, lies within the segment's box.
bool WithinBox(const TVertex& a, const TVertex& b, const TVertex& c)
{
    return std::min(a.X, b.X) <= c.X && c.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= c.Y &&
           c.Y <= std::max(a.Y, b.Y);
}

// The segments ab and cd have at least one point in common, ends included.
bool SegmentsMeet(const TVertex& a, const TVertex& b, const TVertex& c, const TVertex& d)
{
    const int d1 = Orientation(c, d, a);
    const int d2 = Orientation(c, d, b);
    const int d3 = Orientation(a, b, c);
    const int d4 = Orientation(a, b, d);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && WithinBox(c, d, a)) || (d2 == 0 && WithinBox(c, d, b)) || (d3 == 0 && WithinBox(a, b, c)) ||
           (d4 == 0 && WithinBox(a, b, d));
}

// The first two sides of the closed figure, not neighbours, with a point in
// common. Sides of no length are left out first, so the sides on either side
// of a repeated vertex count as neighbours.
std::optional<std::pair<size_t, size_t>> TouchingSides(std::span<const TVertex> figure)
{
    const size_t n = figure.size();
    const auto next = [&](size_t k) -> const TVertex& { return figure[k + 1 < n ? k + 1 : 0]; };
    // Each side with its box: sides whose boxes are apart cannot meet, which
    // settles nearly every pair of a large figure with two comparisons.
    struct Side {
        size_t K;
        double MinX, MaxX, MinY, MaxY;
    };
    std::vector<Side> sides;
    for (size_t k = 0; k < n; ++k) {
        const TVertex& a = figure[k];
        const TVertex& b = next(k);
        if (a.X != b.X || a.Y != b.Y)
            sides.push_back({k, std::min(a.X, b.X), std::max(a.X, b.X), std::min(a.Y, b.Y), std::max(a.Y, b.Y)});
    }
    const size_t m = sides.size();
    for (size_t i = 0; i < m; ++i) {
        const Side& p = sides[i];
        for (size_t j = i + 2; j < m; ++j) {
            if (i == 0 && j == m - 1) continue;  // the last side and the first meet at vertex 1
            const Side& q = sides[j];
            if (q.MinX > p.MaxX || q.MaxX < p.MinX || q.MinY > p.MaxY || q.MaxY < p.MinY) continue;
            if (SegmentsMeet(figure[p.K], next(p.K), figure[q.K], next(q.K))) return std::pair{p.K, q.K};
        }
    }
    return std::nullopt;
}

// A measure's steps go into the section also when it faults: the fault goes on
// after them, unchanged.
template <class Record, class Measure>
auto WithSteps(TWorkingSection& section, Record& record, Measure measure,
               void (*steps)(TWorkingSection&, const Record&))
{
    try {
        const auto value = measure();
        steps(section, record);
        return value;
    } catch (...) {
        steps(section, record);
        throw;
    }
}

}  // namespace

double PolygonArea(std::span<const TVertex> figure, TWorkingSection* working)
{
    if (!working) return Shoelace<NoWorking>(figure, nullptr);
    TShoelace shoelace;
    shoelace.VertexCount = figure.size();
    return WithSteps(*working, shoelace, [&] { return Shoelace(figure, &shoelace); }, AddAreaSteps);
}

double PolygonPerimeter(std::span<const TVertex> figure, TWorkingSection* working)
{
    if (!working) return Perimeter<NoWorking>(figure, nullptr);
    TPerimeterSides sides;
    sides.VertexCount = figure.size();
    return WithSteps(*working, sides, [&] { return Perimeter(figure, &sides); }, AddPerimeterSteps);
}

bool IsConvexPolygon(std::span<const TVertex> figure, TConvexity* turns)
{
    if (!turns) return Convexity<NoWorking>(figure, nullptr);
    *turns = TConvexity{};
    turns->VertexCount = figure.size();
    return Convexity(figure, turns);
}

namespace {

// The figure's own rule on the turns the turn rule kept.
bool FigureConvexity(std::span<const TVertex> figure, TConvexity& working)
{
    IsConvexPolygon(figure, &working);
    if (working.Positive > 0 && working.Negative > 0) {
        working.Convex = false;
    } else if (working.Positive == 0 && working.Negative == 0) {
        working.Flat = true;
        working.Convex = true;
    } else {
        // One sign only: the polygon still winds more than once round when its
        // sides cross, as a star's do.
        working.TouchingSides = TouchingSides(figure);
        working.Convex = !working.TouchingSides;
    }
    return working.Convex;
}

}  // namespace

bool IsConvexFigure(std::span<const TVertex> figure, TWorkingSection* working)
{
    TConvexity convexity;
    if (!working) return FigureConvexity(figure, convexity);
    return WithSteps(*working, convexity, [&] { return FigureConvexity(figure, convexity); }, AddConvexitySteps);
}

std::optional<std::pair<size_t, size_t>> FirstTouchingSides(std::span<const TVertex> figure)
{
    return TouchingSides(figure);
}

bool SidesMeet(std::span<const TVertex> figure, size_t i, size_t j)
{
    const size_t n = figure.size();
    const auto next = [&](size_t k) -> const TVertex& { return figure[k + 1 < n ? k + 1 : 0]; };
    return SegmentsMeet(figure[i], next(i), figure[j], next(j));
}
