/*
 * Fits a square world window around a coordinate command's picture and draws that picture over the
 * axes through a TWorldCanvas. FitCoordinateWindow feeds every finite coordinate of the marks,
 * segment ends and circle extremes into one range that starts at the origin. DrawCoordinatePicture
 * paints lines, circles, segments with their arrowheads, angle arcs and then the dots. It sets the
 * canvas pen, brush and font colour as it goes, and at the end leaves a black pen, a solid white
 * brush and a black font. Every pixel offset goes through Offset, which saturates rather than
 * wraps.
 */
#include "geometry/coordinates/CoordinateDrawing.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct TRange {
    double Min = 0;  // the origin is always in
    double Max = 0;
    void Take(double v)
    {
        // Infinities and NaN are dropped, so one runaway value cannot stretch the window.
        if (!std::isfinite(v)) return;
        Min = std::min(Min, v);
        Max = std::max(Max, v);
    }
};

// The sum is taken in 64 bits and clamped to the int32 range, so a point already near the edge of
// that range stays at the edge instead of wrapping: INT32_MAX plus 4 gives INT32_MAX.
int32_t Offset(int32_t a, int32_t b)
{
    const int64_t sum = int64_t(a) + b;
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

void Segment(const TWorldCanvas& world, double x1, double y1, double x2, double y2)
{
    platform::TCanvas& canvas = world.Canvas;
    canvas.MoveTo(world.X(x1), world.Y(y1), world.Exact(x1, y1));
    canvas.LineTo(world.X(x2), world.Y(y2), world.Exact(x2, y2));
}

// The arrowhead at (x2, y2): two strokes of 10 pixels at 25° to the shaft.
void ArrowHead(const TWorldCanvas& world, double x1, double y1, double x2, double y2)
{
    // The direction is measured in exact screen units, not rounded pixels, so short shafts still
    // get a true heading; dy is already flipped to screen y because ExactY is.
    const double dx = world.ExactX(x2) - world.ExactX(x1), dy = world.ExactY(y2) - world.ExactY(y1);
    const double length = std::hypot(dx, dy);
    // A zero-length shaft has no direction, and an infinite one has none that can be used, so no
    // head is drawn for either.
    if (!(length > 0) || !std::isfinite(length)) return;
    const int32_t tipX = world.X(x2), tipY = world.Y(y2);
    platform::TCanvas& canvas = world.Canvas;
    for (const double turn : {0.436, -0.436}) {
        const double c = std::cos(turn), s = std::sin(turn);
        // Each stroke is the shaft's unit vector turned by ±turn, reversed to point back along the
        // shaft and scaled to 10 px. A shaft pointing right (dx 100, dy 0) gives bx ≈ −9.06 and by
        // ≈ ∓4.22, so the strokes end about 9 px left and 4 px above and below the tip.
        const double bx = -(dx * c - dy * s) / length * 10, by = -(dx * s + dy * c) / length * 10;
        canvas.MoveTo(tipX, tipY);
        canvas.LineTo(Offset(tipX, int32_t(std::lround(bx))), Offset(tipY, int32_t(std::lround(by))));
    }
}

// The line ax + by + c = 0 between the window's edges.
void WholeLine(const TWorldCanvas& world, const TCoordinateLineShape& line)
{
    const TWorldWindow& w = world.Window;
    // A = B = 0 is no line, and any non-finite coefficient would give endpoints that cannot be
    // drawn.
    if (!Finite(line.A, line.B) || !std::isfinite(line.C) || (line.A == 0 && line.B == 0)) return;
    double x1, y1, x2, y2;
    // The variable solved for is the one with the larger coefficient, so the division never is by
    // zero and stays tame for steep lines. For x − 2y + 4 = 0 in a −20..20 window, |B| wins, and y
    // is −8 at x = −20 and 12 at x = 20.
    if (std::abs(line.B) >= std::abs(line.A)) {
        x1 = w.XMin, x2 = w.XMax;
        y1 = -(line.A * x1 + line.C) / line.B, y2 = -(line.A * x2 + line.C) / line.B;
    } else {
        y1 = w.YMin, y2 = w.YMax;
        x1 = -(line.B * y1 + line.C) / line.A, x2 = -(line.B * y2 + line.C) / line.A;
    }
    if (Finite(x1, y1) && Finite(x2, y2)) Segment(world, x1, y1, x2, y2);
}

void Dot(const TWorldCanvas& world, const TCoordinateMark& mark, platform::TColor color)
{
    // A mark with a non-finite coordinate is skipped entirely, letter included.
    if (!Finite(mark.X, mark.Y)) return;
    platform::TCanvas& canvas = world.Canvas;
    const int32_t x = world.X(mark.X), y = world.Y(mark.Y);
    canvas.Pen.Color = color;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = platform::TBrushStyle::Solid;
    canvas.Brush.Color = color;
    // A filled disc a few pixels across around the point; the brush is then reset to clear so the
    // label is drawn without a background box.
    canvas.Ellipse(Offset(x, -3), Offset(y, -3), Offset(x, 4), Offset(y, 4));
    canvas.Brush.Color = platform::clWhite;
    canvas.Brush.Style = platform::TBrushStyle::Clear;
    canvas.FontColor = color;
    // The letter sits to the right of and below the dot, in the dot's colour, and the font goes
    // back to black afterwards.
    canvas.TextOut(Offset(x, 6), Offset(y, 4), QString::fromStdString(mark.Name));
    canvas.FontColor = platform::clBlack;
}

}  // namespace

TWorldWindow FitCoordinateWindow(const TCoordinatePicture& picture)
{
    TRange range;
    // A point counts only when both coordinates are finite, and both go into the one range, so the
    // window comes out square.
    const auto take = [&range](double x, double y) {
        if (!Finite(x, y)) return;
        range.Take(x);
        range.Take(y);
    };
    for (const TCoordinateMark& m : picture.Given) take(m.X, m.Y);
    for (const TCoordinateMark& m : picture.Found) take(m.X, m.Y);
    for (const TCoordinateSegment& s : picture.Segments) take(s.X1, s.Y1), take(s.X2, s.Y2);
    for (const TCoordinateCircleShape& c : picture.Circles)
        if (std::isfinite(c.R)) take(c.X - c.R, c.Y - c.R), take(c.X + c.R, c.Y + c.R);
    // Points A(2; 5) and B(−3; 1) give a range of −3..5, so the window is −4..6 on both axes.
    TWorldWindow window{range.Min - 1, range.Max + 1, range.Min - 1, range.Max + 1};
    const double width = window.XMax - window.XMin;
    // The range always holds the origin and gets 1 on each side, so the width is at least 2; this
    // fallback is reached only when Max − Min overflows to infinity.
    if (!(width > 0) || !std::isfinite(width)) window = {-20, 20, -20, 20};
    return window;
}

void DrawCoordinatePicture(const TWorldCanvas& world, const TCoordinatePicture& picture, platform::TColor penColor,
                           int32_t penWidth)
{
    platform::TCanvas& canvas = world.Canvas;
    canvas.Brush.Style = platform::TBrushStyle::Clear;
    canvas.Pen.Color = penColor;
    canvas.Pen.Width = penWidth;
    // Lines and circles are drawn first in the figure pen, then segments, angle arcs and finally
    // the dots, so the marked points lie on top of everything else.
    for (const TCoordinateLineShape& line : picture.Lines) WholeLine(world, line);
    for (const TCoordinateCircleShape& c : picture.Circles)
        if (Finite(c.X, c.Y) && std::isfinite(c.R) && c.R > 0) world.CircleOutline(c.X, c.Y, c.R);
    for (const TCoordinateSegment& s : picture.Segments) {
        if (!Finite(s.X1, s.Y1) || !Finite(s.X2, s.Y2)) continue;
        // Both colour and width are set again for each segment, because a previous segment may
        // have switched to the second colour.
        canvas.Pen.Color = s.Second ? kCoordinateSecondColor : penColor;
        canvas.Pen.Width = penWidth;
        Segment(world, s.X1, s.Y1, s.X2, s.Y2);
        if (s.Arrow) ArrowHead(world, s.X1, s.Y1, s.X2, s.Y2);
    }
    canvas.Pen.Color = kCoordinateSecondColor;
    canvas.Pen.Width = 1;
    for (const TCoordinateAngle& angle : picture.Angles) {
        if (!Finite(angle.X, angle.Y)) continue;
        const int32_t x = world.X(angle.X), y = world.Y(angle.Y);
        // Rays on screen: y grows downwards, so a world direction's y turns.
        const double fx = angle.FromX, fy = angle.FromY, tx = angle.ToX, ty = angle.ToY;
        const double fl = std::hypot(fx, fy), tl = std::hypot(tx, ty);
        if (!(fl > 0) || !(tl > 0)) continue;
        // The arc's box reaches 22 px to either side of the vertex. Its start and end are given as
        // points 1000 px out along each ray, so rounding a direction to whole pixels barely turns
        // it.
        canvas.Arc(Offset(x, -22), Offset(y, -22), Offset(x, 23), Offset(y, 23),
                   Offset(x, int32_t(std::lround(fx / fl * 1000))), Offset(y, int32_t(std::lround(-fy / fl * 1000))),
                   Offset(x, int32_t(std::lround(tx / tl * 1000))), Offset(y, int32_t(std::lround(-ty / tl * 1000))));
        // The sum of the two unit rays points along the bisector, and the name is placed 30 px
        // along it. Opposite rays sum to zero, and then no name is written.
        const double mx = fx / fl + tx / tl, my = fy / fl + ty / tl;
        const double ml = std::hypot(mx, my);
        if (ml > 0) {
            canvas.FontColor = kCoordinateSecondColor;
            canvas.TextOut(Offset(x, int32_t(std::lround(mx / ml * 30)) - 4), Offset(y, int32_t(std::lround(-my / ml * 30)) - 7),
                           QString::fromStdString(angle.Name));
            canvas.FontColor = platform::clBlack;
        }
    }
    // Given points are drawn in black and found points in the second colour, after everything
    // else.
    for (const TCoordinateMark& m : picture.Given) Dot(world, m, platform::clBlack);
    for (const TCoordinateMark& m : picture.Found) Dot(world, m, kCoordinateSecondColor);
    // The canvas is left with a black pen and a solid white brush for whatever draws on it next.
    canvas.Pen.Color = platform::clBlack;
    canvas.Brush.Style = platform::TBrushStyle::Solid;
    canvas.Brush.Color = platform::clWhite;
}
