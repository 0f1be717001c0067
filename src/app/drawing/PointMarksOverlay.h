#pragma once
// Points marked over the drawing window's picture, in groups of one colour
// each, with a legend line per group. A widget of its own over the picture
// control, never part of the picture, so saving, printing and copying the
// picture leave it out. It maps the points through the drawing's present world
// window, and goes away when the picture is drawn again (the drawing window
// hides it) or the control resized.
#include "geometry/values/Vertex.h"
#include "geometry/values/WorldWindow.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QWidget>

#include <vector>

class TDrawing;

struct TPointMarkGroup {
    std::vector<TVertex> Points;
    QColor Colour;
    QString Caption;  // its legend line
};

class TPointMarksOverlay : public QWidget {
    Q_OBJECT
public:
    // Lies over `picture` (its parent), which the drawing draws on.
    TPointMarksOverlay(QWidget& picture, const TDrawing& drawing, const char* name);

    // Marks the groups, the legend listing them in order; a later group is
    // painted beneath an earlier one. Hidden when no group has a point.
    void ShowGroups(std::vector<TPointMarkGroup> groups);
    const std::vector<TPointMarkGroup>& Groups() const { return groups_; }

protected:
    // The diameter of a dot, from the picture's pixels per world unit.
    virtual int DotDiameter(double spacing) const = 0;

    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The marks and the legend for the present world window, size and screen.
    void Render(qreal ratio);
    // The legend in the corner where it covers the fewest of the dots.
    void PaintLegend(QPainter& painter, const QVector<QPointF>& dots);

    const TDrawing& drawing_;
    std::vector<TPointMarkGroup> groups_;
    // Antialiased dots by the thousand take longer than a repaint should, so they
    // are drawn once into an image and the image shown until what it shows changes.
    QImage marks_;
    TWorldWindow marksWindow_;
};

// The points of a set beside the hull that a hull command made of them: the
// hull's vertices and the other points in two colours.
class THullPointsOverlay : public TPointMarksOverlay {
    Q_OBJECT
public:
    THullPointsOverlay(QWidget& picture, const TDrawing& drawing);

    void ShowPointSet(const std::vector<TVertex>& points, const std::vector<TVertex>& hull);

    static const QColor HullColor;
    static const QColor OtherColor;

protected:
    int DotDiameter(double spacing) const override;
};
