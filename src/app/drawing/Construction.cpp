// The construction: the one place where the current figure is drawn, with its
// world window, the regular polygon's circles, the axes, the outline and letters.
#include "app/drawing/Construction.h"
#include "platform/core/Errors.h"

#include "app/drawing/Drawing.h"
#include "geometry/drawing/FigureDrawing.h"
#include "app/drawing/Form2.h"
#include "geometry/drawing/GridDrawing.h"
#include "app/drawing/LatticeOverlay.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"
#include "geometry/regular/RegularPolygon.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QString>

namespace {

double FieldNumber(const QLineEdit* edit) { return platform::StrToFloat(edit->text().toStdString()); }

// The bitmap at the picture control's size, blanked white when asked; the pen
// black and the brush solid white afterwards.
platform::TCanvas& PrepareBitmap(TDrawing& drawing, bool blank)
{
    using namespace platform;
    TCanvas& first = drawing.Canvas();
    first.Pen.Color = clWhite;
    first.Brush.Style = TBrushStyle::Solid;
    first.Brush.Color = clWhite;
    TCanvas& canvas = drawing.FitBitmapToControl();
    if (blank) canvas.Rectangle(0, 0, drawing.Width(), drawing.Height());
    canvas.Pen.Color = clBlack;
    return canvas;
}

// The window typed into "min" and "max", taken for both axes. Each bound is
// written as soon as it is read, so a bad "max" leaves the typed "min" in place.
void UseTypedWindow(TWorldWindow& window, const TForm2& form2)
{
    window.XMin = FieldNumber(form2.Edit3);
    window.XMax = FieldNumber(form2.Edit4);
    window.YMin = window.XMin;
    window.YMax = window.XMax;
}

void ShowWorldWindow(TForm2& form2, const TWorldWindow& window)
{
    form2.Edit3->setText(QString::fromStdString(platform::FormatTwoDecimals(window.XMin)));
    form2.Edit4->setText(QString::fromStdString(platform::FormatTwoDecimals(window.XMax)));
}

}  // namespace

namespace {

// The start of a picture; `frozen` keeps the world window the picture has (a
// figure moved by hand: nothing jumps, nothing comes to the front), and a figure
// moved by hand is always drawn on a blank picture, or it would leave a trail.
TWorldCanvas StartPictureIn(TForm2& form2, const TWorldWindow& fitted, const TWorldWindow* frozen, bool byHand)
{
    TDrawing& drawing = *form2.Drawing;
    const bool blank = form2.CheckBox2->isChecked() || byHand;
    const bool fixedWindow = form2.CheckBox1->isChecked();
    const bool grid = form2.CheckBoxGrid->isChecked();

    // Marks over the former picture would not fit the new one.
    form2.LatticeOverlay->hide();
    form2.HullPointsOverlay->hide();
    // Blank through the clear button when asked, then show the window.
    if (blank) form2.Button1Click();
    if (!frozen) form2.ShowInFront();
    PrepareBitmap(drawing, blank);

    if (frozen) {
        drawing.Window = *frozen;
    } else {
        drawing.Window = fitted;
        if (fixedWindow) UseTypedWindow(drawing.Window, form2);
        ShowWorldWindow(form2, drawing.Window);
    }

    // The grid under everything else; its numbers take the place of the axes'
    // ticks at 1 and -1, which run together on a wide window.
    const TWorldCanvas world = drawing.World();
    if (grid) DrawGrid(world);
    return world;
}

// The construction's drawing of the store's figure: into the world window it
// fits (or the typed one), or into `frozen`, which leaves the window where it is.
void DrawStoredFigure(TForm1& form1, TForm2& form2, const TWorldWindow* frozen, bool faulty, bool byHand)
{
    const bool circumscribedCircle = form1.CheckBox1->isChecked();
    const bool inscribedCircle = form1.CheckBox2->isChecked();
    const bool grid = form2.CheckBoxGrid->isChecked();
    const int32_t n = ClampedVertexCount(VertexCount);
    const std::span<const TVertex> figure = StoredFigure(n);

    // «Перебудувати» builds the figure again from now on.
    form2.Rebuild = nullptr;
    const TWorldCanvas world = StartPictureIn(form2, FitWorldWindow(figure), frozen, byHand);
    TDrawing& drawing = *form2.Drawing;

    // The regular polygon's circles, for whatever figure is built; the side is
    // read afresh for each. Over the grid they are outlines, so it shows through.
    if (grid) world.Canvas.Brush.Style = platform::TBrushStyle::Clear;
    const auto side = [&form1] { return FieldNumber(form1.Edit20); };
    if (circumscribedCircle) DrawOriginCircle(world, RegularPolygonRadius(TRegularCircle::Circumscribed, n, side));
    if (inscribedCircle) DrawOriginCircle(world, RegularPolygonRadius(TRegularCircle::Inscribed, n, side));

    DrawAxes(world, !grid);
    WriteClosingCopies(n);
    if (faulty) DrawOutline(world, figure, kFaultyFigureColor, drawing.FigurePenWidth + 1);
    else DrawOutline(world, figure, drawing.FigurePenColor, drawing.FigurePenWidth);
    DrawVertexLetters(world, figure);
    drawing.Figure.assign(figure.begin(), figure.end());
}

}  // namespace

TWorldCanvas StartPicture(TForm2& form2, const TWorldWindow& fitted)
{
    return StartPictureIn(form2, fitted, nullptr, false);
}

void TForm1::N8Click()
{
    // Before the check, which would otherwise ask about the stale slots.
    if (RefuseUnfinishedEntry()) {
        FigureAccepted = false;
        return;
    }
    // The check has the last word; it has already spoken to the user.
    ErrorClick();
    if (!FigureAccepted) return;
    DrawStoredFigure(*this, *Form2, nullptr, false, false);
}

void RedrawStoredFigure(TForm1& form1, TForm2& form2, bool faulty, bool keepWindow)
{
    const TWorldWindow window = form2.Drawing->Window;
    try {
        DrawStoredFigure(form1, form2, keepWindow ? &window : nullptr, faulty, true);
    } catch (const platform::Error&) {
        // A circle's side that is no number: the rest stands; the next build says why.
    }
}
