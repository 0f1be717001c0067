/*
 * Finds a regular polygon's circumscribed or inscribed radius from its side, and walks its
 * vertices on a circle about the origin. The working passes R from the first into the second.
 */
#include "geometry/regular/RegularPolygon.h"

#include "platform/core/FloatMath.h"

using platform::Extended;
using platform::Pi;
using platform::ToDouble;

double RegularPolygonRadius(TRegularCircle circle, int32_t n, double side)
{
    return RegularPolygonRadius(circle, n, [side] { return side; });
}

// R = a / (2 sin(π/n)) and r = a / (2 tg(π/n)): n = 4, a = 2 gives R ≈ 1,414 and r = 1. For R the
// side is read before the trigonometry, and for r after it.
double RegularPolygonRadius(TRegularCircle circle, int32_t n, const std::function<double()>& readSide)
{
    if (circle == TRegularCircle::Circumscribed) {
        const double side = readSide();
        return ToDouble(platform::Div(side, platform::Sin(platform::Div(Pi, Extended(n))) * 2));
    }
    const Extended twoTangents = platform::Tan(platform::Div(Pi, Extended(n))) * 2;
    return ToDouble(platform::Div(readSide(), twoTangents));
}

double DegreesToRadians(double degrees) { return ToDouble(Extended(degrees) * Pi / 180); }

namespace {

TVertex OnCircle(double angle, double radius)
{
    return {ToDouble(platform::Cos(angle) * radius), ToDouble(platform::Sin(angle) * radius)};
}

}  // namespace

void WalkRegularPolygon(int32_t n, double radius, double startAngle,
                        const std::function<void(int32_t index, const TVertex& vertex)>& visit)
{
    double angle = startAngle;
    visit(1, OnCircle(angle, radius));
    // Vertex 1 is visited before the step 2π/n is found, so n = 1 yields that vertex alone. Each
    // angle is the previous one plus the step, rounded to double: from 0 with n = 4, the angles
    // are 0, π/2, π and 3π/2.
    const Extended step = platform::Div(2 * Pi, Extended(n));
    angle = ToDouble(step + angle);
    for (int32_t i = 2; i <= n; ++i) {
        visit(i, OnCircle(angle, radius));
        angle = ToDouble(step + angle);
    }
}
