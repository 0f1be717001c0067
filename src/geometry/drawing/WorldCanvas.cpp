/*
 * Draws world shapes with two mappings at once: WorldToPixelX/Y gives the rounded pixel box for
 * the bitmap, and WorldToExactX/Y gives the unrounded QRectF passed alongside for the scene.
 */
#include "geometry/drawing/WorldCanvas.h"

using platform::Extended;

double TWorldCanvas::ExactX(Extended x) const { return WorldToExactX(x, Window, Width); }

double TWorldCanvas::ExactY(Extended y) const { return WorldToExactY(y, Window, Height); }

void TWorldCanvas::Ellipse(double x1, double y1, double x2, double y2) const
{
    // Separate locals fix the order x1, y1, x2, y2, because the order in which call arguments are
    // evaluated is unspecified, so it would be unknown which mapping fails first.
    const int32_t left = X(x1);
    const int32_t top = Y(y1);
    const int32_t right = X(x2);
    const int32_t bottom = Y(y2);
    Canvas.Ellipse(left, top, right, bottom, QRectF(QPointF(ExactX(x1), ExactY(y1)), QPointF(ExactX(x2), ExactY(y2))));
}

TPixelBox TWorldCanvas::CircleBox(double cx, double cy, double r) const
{
    TPixelBox box;
    // The edge is formed in extended precision before mapping: with cx = 1e16 and r = 1, a double
    // sum would round 1e16 - 1 back to 1e16.
    box.X1 = X(Extended(cx) - r);
    box.Y1 = Y(Extended(cy) - r);
    box.X2 = X(Extended(cx) + r);
    box.Y2 = Y(Extended(cy) + r);
    return box;
}

void TWorldCanvas::CircleOutline(double cx, double cy, double r) const
{
    const TPixelBox box = CircleBox(cx, cy, r);
    // An arc whose start and end rays coincide is the whole outline.
    const QRectF exact(QPointF(ExactX(Extended(cx) - r), ExactY(Extended(cy) - r)),
                       QPointF(ExactX(Extended(cx) + r), ExactY(Extended(cy) + r)));
    Canvas.Arc(box.X1, box.Y1, box.X2, box.Y2, 0, 0, 0, 0, exact);
}
