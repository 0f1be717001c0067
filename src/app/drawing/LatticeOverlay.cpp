#include "app/drawing/LatticeOverlay.h"

#include <algorithm>
#include <cmath>

// Blue and orange: far apart in hue and in lightness, so they stay apart for
// most kinds of colour blindness and on the red outline and black axes alike.
const QColor TLatticeOverlay::InteriorColor{0x1f, 0x5f, 0xd6};
const QColor TLatticeOverlay::BoundaryColor{0xf2, 0x8c, 0x00};

namespace {

std::vector<TVertex> WorldPoints(const std::vector<TLatticePoint>& points)
{
    std::vector<TVertex> world;
    world.reserve(points.size());
    for (const TLatticePoint& p : points) world.push_back({double(p.X), double(p.Y)});
    return world;
}

}  // namespace

TLatticeOverlay::TLatticeOverlay(QWidget& picture, const TDrawing& drawing)
    : TPointMarksOverlay(picture, drawing, "LatticeOverlay")
{
}

void TLatticeOverlay::ShowPoints(const TLatticeTriangle& t)
{
    points_ = ListLatticePoints(t);
    // The interior points above the boundary ones, and first in the legend.
    ShowGroups({
        {WorldPoints(points_.Interior), InteriorColor, InteriorCaption()},
        {WorldPoints(points_.Boundary), BoundaryColor, BoundaryCaption()},
    });
}

QString TLatticeOverlay::InteriorCaption() const
{
    return QString("внутрішні точки (I = %1)").arg(qulonglong(points_.Interior.size()));
}

QString TLatticeOverlay::BoundaryCaption() const
{
    return QString("граничні точки (B = %1)").arg(qulonglong(points_.Boundary.size()));
}

int TLatticeOverlay::DotDiameter(double spacing) const
{
    // The dots grow with the lattice's spacing on screen, within a readable range.
    return int(std::lround(std::isfinite(spacing) ? std::clamp(spacing * 0.35, 3.0, 9.0) : 3.0));
}
