// The triangle menu's circles, drawn over the construction of the triangle.
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "app/main/Form1.h"
#include "app/main/LiveResults.h"
#include "app/state/VertexStore.h"
#include "app/triangle/TriangleFields.h"
#include "app/working/FormWorking.h"
#include "geometry/drawing/WorldCanvas.h"
#include "geometry/triangle/TriangleEvaluations.h"
#include "platform/widgets/Image.h"

namespace {

// The circles found, the circumscribed one first, in the figure's pen.
void DrawTriangleCircles(const TCirclesOutcome& circles, int32_t width, int32_t height)
{
    // The boxes map Y with the X range as well; the construction has just made
    // both ranges equal.
    TDrawing& drawing = *Form2->Drawing;
    const TWorldWindow window{drawing.Window.XMin, drawing.Window.XMax, drawing.Window.XMin, drawing.Window.XMax};
    const TWorldCanvas world{drawing.Canvas(), window, width, height};
    if (circles.Circumcircle) DrawCircle(world, drawing.FigurePenColor, drawing.FigurePenWidth, *circles.Circumcircle);
    if (circles.Incircle) DrawCircle(world, drawing.FigurePenColor, drawing.FigurePenWidth, *circles.Incircle);
}

// The circles of the triangle in the fields, measured and drawn over the figure
// already drawn again; the radius kept as the command keeps it.
TLiveRun CirclesAgain(TForm1& form, TTriangleCircles which)
{
    TCirclesOutcome circles = EvaluateTriangleCircles({ReadTriangleFields(form), which});
    ContinueTriangleCircles(circles);
    if (circles.KeptCircumRadius) CircumRadius = *circles.KeptCircumRadius;
    if (circles.Circumcircle || circles.Incircle)
        RunEvaluation(circles.Working, circles.Stop,
                      [&] { DrawTriangleCircles(circles, Form2->Image1->width(), Form2->Image1->height()); });
    return {circles.Working, circles.Stop.Faulted()};
}

// Stores the points read, builds, measures and draws. "Вписане коло" takes the
// picture's size after the construction, the other two before it.
void RunTriangleCircles(TForm1& form, TTriangleCircles which)
{
    const bool sizeAfterBuild = which == TTriangleCircles::Inscribed;
    // The construction's check, if it shows a section, follows the circles' own.
    TOwnSectionFirst order;
    // The count is the triangle's even when a field then turns the command down.
    VertexCount = 3;
    const TTriangleFields fields = ReadTriangleFields(form);
    TCirclesOutcome circles = EvaluateTriangleCircles({fields, which});
    int32_t width = 0, height = 0;
    const auto pictureSize = [&] {
        const TForm2& form2 = *Form2;
        width = form2.Image1->width();
        height = form2.Image1->height();
    };
    if (circles.Points) {
        StoreTriangle(*circles.Points);
        if (!sizeAfterBuild) pictureSize();
        // A fault of the construction ends the circles too.
        RunEvaluation(circles.Working, circles.Stop, [&] { form.N8Click(); });
    }
    ContinueTriangleCircles(circles);
    if (circles.KeptCircumRadius) CircumRadius = *circles.KeptCircumRadius;
    if (circles.Circumcircle || circles.Incircle) {
        if (sizeAfterBuild) pictureSize();
        RunEvaluation(circles.Working, circles.Stop, [&] { DrawTriangleCircles(circles, width, height); });
    }
    const int section = order.Append(circles.Working);
    circles.Stop.Raise();
    // The figure moved by hand is drawn again first; its circles then go over it.
    LiveResults().Remember("triangle-circles", section, {[&form, which] { return CirclesAgain(form, which); }, {}});
}

}  // namespace

void TForm1::N21Click() { RunTriangleCircles(*this, TTriangleCircles::Inscribed); }

void TForm1::N22Click() { RunTriangleCircles(*this, TTriangleCircles::Circumscribed); }

void TForm1::N23Click() { RunTriangleCircles(*this, TTriangleCircles::Both); }
