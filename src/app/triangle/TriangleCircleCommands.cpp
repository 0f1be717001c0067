// The triangle menu's circles, drawn over the construction of the triangle.
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "geometry/drawing/WorldCanvas.h"
#include "platform/widgets/Image.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"
#include "app/triangle/RecordTriangleWorking.h"
#include "geometry/triangle/TriangleCircles.h"
#include "app/triangle/TriangleFields.h"
#include "geometry/triangle/TriangleWorking.h"

namespace {

// Draws the circles of w.Which about w.Points, noting in w what it computed.
void DrawTriangleCircles(TCirclesWorking& w, int32_t width, int32_t height)
{
    const TTrianglePoints& input = *w.Points;
    const bool inscribed = w.Which != TTriangleCircles::Circumscribed;
    w.Sorted = SortByY(input);
    const TTrianglePoints& sorted = w.Sorted;
    MeasureTriangle(sorted, inscribed, w.Measures);
    const TTriangleMeasures& m = w.Measures;

    // The boxes map Y with the X range as well; the construction has just made
    // both ranges equal.
    TDrawing& drawing = *Form2->Drawing;
    const TWorldWindow window{drawing.Window.XMin, drawing.Window.XMax, drawing.Window.XMin, drawing.Window.XMax};
    const TWorldCanvas world{drawing.Canvas(), window, width, height};
    const platform::TColor color = drawing.FigurePenColor;
    const int32_t penWidth = drawing.FigurePenWidth;

    const auto [bisector01, bisector12] = CircumcentreLines(sorted);
    w.CircumcentreSought = true;
    w.Circumcentre = DrawCircleAtIntersection(world, color, penWidth, m.CircumRadius, bisector01, bisector12);
    // Where neither method of the command can place the centre (a level side;
    // for "Описане коло" also a vertical AB, on which its equations divide by
    // zero), the coordinates give it for any triangle that is not flat.
    const auto byDeterminant = [&] {
        w.DeterminantSought = true;
        w.ByDeterminant = CircumcentreByDeterminant(input[0], input[1], input[2]);
        return w.ByDeterminant->Centre;
    };
    if (!inscribed) {
        if (w.Circumcentre) return;
        if (input[0].X != input[1].X) {
            // A level side left the first method without a centre.
            w.EquationsSought = true;
            w.ByEquations = CircumcircleByEquations(input[0], input[1], input[2]);
            const TCircle& circle = *w.ByEquations;
            CircumRadius = circle.Radius;
            DrawCircle(world, color, penWidth, circle);
        } else if (const auto centre = byDeterminant()) {
            // The radius as the equations take it: the distance to A.
            const TCircle circle{*centre, DistanceTo(*centre, input[0])};
            w.DeterminantRadius = circle.Radius;
            CircumRadius = circle.Radius;
            DrawCircle(world, color, penWidth, circle);
        }
        return;
    }
    if (!w.Circumcentre) {
        if (const auto centre = byDeterminant()) {
            w.DeterminantRadius = m.CircumRadius;
            DrawCircle(world, color, penWidth, {*centre, m.CircumRadius});
        }
    }
    const auto [atP2, atP0] = IncentreLines(sorted, m.Alpha, m.Gamma);
    w.IncentreSought = true;
    w.IncentreBisectors = {atP2, atP0};
    w.Incentre = LineIntersection(atP2, atP0);
    const TWeightedIncentre byWeights = IncentreBySideWeights(input[0], input[1], input[2]);
    if (w.Incentre && IsTheIncentre(*w.Incentre, byWeights)) {
        DrawCircle(world, color, penWidth, {*w.Incentre, m.InRadius});
        return;
    }
    // An upright bisector (an isosceles triangle with a level base, say), one
    // upright but for rounding, or two slopes that came out equal: the
    // coordinates give the centre of any triangle that is not flat, and the
    // radius stays S / p.
    w.WeightsSought = true;
    w.ByWeights = byWeights;
    if (byWeights.Centre) DrawCircle(world, color, penWidth, {*byWeights.Centre, m.InRadius});
}

}  // namespace

void TForm1::N21Click()
{
    TCirclesWorking w;
    w.Which = TTriangleCircles::Inscribed;
    RecordTriangleWorking(w, CirclesWorking, [&] {
        VertexCount = 3;
        w.Points = AsPoints(ReadTriangle(*this));
        StoreTriangle(*w.Points);
        N8Click();
        const TForm2& form2 = *Form2;
        DrawTriangleCircles(w, form2.Image1->width(), form2.Image1->height());
    });
}

namespace {

// The start of the two commands that read the fields as floating-point numbers:
// store the triangle, take the picture's size, build, then draw the circles.
void CirclesFromFloatFields(TForm1& form, TTriangleCircles which)
{
    TCirclesWorking w;
    w.Which = which;
    RecordTriangleWorking(w, CirclesWorking, [&] {
        VertexCount = 3;
        w.Points = ReadTrianglePoints(form);
        StoreTriangle(*w.Points);
        const TForm2& form2 = *Form2;
        const int32_t width = form2.Image1->width();
        const int32_t height = form2.Image1->height();
        form.N8Click();
        DrawTriangleCircles(w, width, height);
    });
}

}  // namespace

void TForm1::N22Click() { CirclesFromFloatFields(*this, TTriangleCircles::Circumscribed); }

void TForm1::N23Click() { CirclesFromFloatFields(*this, TTriangleCircles::Both); }
