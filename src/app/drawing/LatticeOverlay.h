#pragma once
// The lattice points of Pick's count marked over the drawing window's picture:
// interior and boundary points in two colours, with a legend of their numbers
// (a point marks overlay, so never part of the picture).
#include "app/drawing/PointMarksOverlay.h"
#include "geometry/triangle/PickCount.h"

class TLatticeOverlay : public TPointMarksOverlay {
    Q_OBJECT
public:
    // Lies over `picture` (its parent), which the drawing draws on.
    TLatticeOverlay(QWidget& picture, const TDrawing& drawing);

    // Marks the points of the triangle in the drawing's present world window;
    // nothing for a triangle whose box is beyond the listing's limit.
    void ShowPoints(const TLatticeTriangle& t);
    // The points marked, or last marked.
    const TLatticeListing& Points() const { return points_; }

    // The legend's two lines: "внутрішні точки (I = 3)", "граничні точки (B = 8)".
    QString InteriorCaption() const;
    QString BoundaryCaption() const;

    static const QColor InteriorColor;
    static const QColor BoundaryColor;

protected:
    int DotDiameter(double spacing) const override;

private:
    TLatticeListing points_;
};
