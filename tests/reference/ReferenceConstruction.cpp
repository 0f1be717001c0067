// The construction as it was before the text cache and the fast check: the
// former check behind the hidden button and every text shaped and drawn by
// QPainter. The arithmetic, the mapping and the fitted window are the program's
// own, as they were only reshaped since.
#include "Reference.h"

#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "geometry/values/VertexLetter.h"
#include "geometry/drawing/WorldMapping.h"
#include "platform/widgets/Dialogs.h"
#include "platform/core/FloatMath.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace reference {

using platform::Div;
using platform::Extended;
using platform::Pi;
using platform::RoundTo2;
using platform::Sin;
using platform::Tan;
using platform::ToDouble;

namespace {

// Widens to 64 bits and clamps to the int32 range, so a pixel offset saturates instead of
// wrapping: Add(INT32_MAX, 5) gives INT32_MAX, and Add(INT32_MIN, -10) gives INT32_MIN.
int32_t Add(int32_t a, int32_t b)
{
    const int64_t sum = int64_t(a) + b;
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

double FieldNumber(const QLineEdit* edit) { return platform::StrToFloat(edit->text().toStdString()); }

// Rounds to two decimals before formatting, so a window bound of -4.5355 is shown as its
// two-decimal value -4.54.
std::string FormatTwoDecimals(double v) { return platform::FloatToStr(RoundTo2(v)); }

// Both mappings read Form2's current window, so they give the figure's pixels only after N8Click
// has stored the fitted or typed window.
int32_t SurfaceX(double x) { return ::WorldToPixelX(x, Form2->Drawing->Window, Form2->Image1->width()); }
int32_t SurfaceY(double y) { return ::WorldToPixelY(y, Form2->Drawing->Window, Form2->Image1->height()); }

// The box runs from (-r, -r) to (r, r), so the circle is centred on the origin; Ellipse uses the
// canvas's current pen and brush, which N8Click leaves as black pen and solid white brush, so the
// inside is filled white.
void DrawOriginCircle(platform::TCanvas& canvas, double r)
{
    const int32_t x1 = SurfaceX(-r);
    const int32_t y1 = SurfaceY(-r);
    const int32_t x2 = SurfaceX(r);
    const int32_t y2 = SurfaceY(r);
    canvas.Ellipse(x1, y1, x2, y2);
}

}  // namespace

// Measures the text with the canvas font against the target image, returns early when the text box
// lies wholly off the image, fills that box with the brush colour when the brush is solid, and
// then draws the text with antialiasing off, so every pixel is either the font colour or the brush
// colour.
void TextOut(platform::TCanvas& canvas, int x, int y, const QString& text)
{
    QImage* image = canvas.Target();
    if (!image || image->isNull()) return;
    const QFontMetrics fm(canvas.Font, image);
    const QSize ext(fm.horizontalAdvance(text), fm.height());
    // The sums are taken in 64 bits so that a coordinate near INT32_MAX plus the text width cannot
    // wrap and pass the test.
    if (int64_t(x) + ext.width() <= 0 || x >= image->width() || int64_t(y) + ext.height() <= 0 || y >= image->height())
        return;
    {
        QPainter painter(image);
        if (canvas.Brush.Style == platform::TBrushStyle::Solid)
            painter.fillRect(QRect(QPoint(x, y), ext), platform::ToQColor(canvas.Brush.Color));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(canvas.Font);
        painter.setPen(platform::ToQColor(canvas.FontColor));
        // drawText places the baseline at the point, so adding the ascent puts the text's top at
        // y, the same corner as the filled box.
        painter.drawText(QPoint(x, y + QFontMetrics(canvas.Font, image).ascent()), text);
    }
    // Called after the painter's scope closes, so the painting is finished before the change is
    // reported.
    if (canvas.OnChange) canvas.OnChange();
}

// The crossing line goes into Memo3 every time, even when it is empty. FigureAccepted is set true
// before the question, so after a No, whether N8Click still draws depends on what Button3Click
// leaves in it.
void ErrorClick(TForm1& form1)
{
    const TFigureCheckResult result = RunFigureCheck();
    form1.Memo3->Add(QString::fromStdString(result.CrossingLine));
    FigureAccepted = true;
    if (!result.ProblemFound) return;
    const platform::TAnswer answer =
        platform::Dialogs().Question(&form1, "Перевірка", QString::fromStdString(result.Question));
    if (answer == platform::TAnswer::No) form1.Button3Click();
}

// Each arrowhead is a closed triangle drawn from the tip and back. It is then flood-filled black
// on both sides of the axis line, because that line splits the triangle into two regions. The
// brush goes back to white afterwards, so the text boxes drawn later stay white.
void DrawAxes()
{
    using namespace platform;
    TImage* image = Form2->Image1;
    TCanvas& canvas = image->Canvas();
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;

    const TWorldWindow& f = Form2->Drawing->Window;

    // Y axis with its arrowhead.
    const int32_t x0 = SurfaceX(0);
    const int32_t yBottom = SurfaceY(f.YMin);
    const int32_t yTop = SurfaceY(f.YMax);
    canvas.MoveTo(x0, yBottom);
    canvas.LineTo(x0, yTop);
    canvas.LineTo(Add(x0, 5), Add(yTop, 5));
    canvas.LineTo(Add(x0, -5), Add(yTop, 5));
    canvas.LineTo(x0, yTop);
    TextOut(canvas, Add(x0, -10), Add(yTop, 5), "Y");
    canvas.Brush.Color = clBlack;
    // The seeds lie one pixel either side of the axis and four pixels below the tip, one inside
    // each half of the arrowhead.
    canvas.FloodFill(Add(x0, -1), Add(yTop, 4), clBlack);
    canvas.FloodFill(Add(x0, 1), Add(yTop, 4), clBlack);
    canvas.Brush.Color = clWhite;

    // X axis with its arrowhead.
    const int32_t xLeft = SurfaceX(f.XMin);
    const int32_t xRight = SurfaceX(f.XMax);
    const int32_t y0 = SurfaceY(0);
    canvas.MoveTo(xLeft, y0);
    canvas.LineTo(xRight, y0);
    canvas.LineTo(Add(xRight, -5), Add(y0, 5));
    canvas.LineTo(Add(xRight, -5), Add(y0, -5));
    canvas.LineTo(xRight, y0);
    canvas.Brush.Color = clBlack;
    canvas.FloodFill(Add(xRight, -4), Add(y0, 1), clBlack);
    canvas.FloodFill(Add(xRight, -4), Add(y0, -1), clBlack);
    canvas.Brush.Color = clWhite;
    TextOut(canvas, Add(xRight, -10), Add(y0, 5), "X");

    // Ticks at 1 and -1 on both axes.
    const int32_t x1 = SurfaceX(1);
    canvas.MoveTo(x1, Add(y0, -2));
    canvas.LineTo(x1, Add(y0, 2));
    TextOut(canvas, x1, Add(y0, 5), "1");

    const int32_t xMinus1 = SurfaceX(-1);
    canvas.MoveTo(xMinus1, Add(y0, -2));
    canvas.LineTo(xMinus1, Add(y0, 2));
    TextOut(canvas, xMinus1, Add(y0, 5), "-1");

    const int32_t yMinus1 = SurfaceY(-1);
    canvas.MoveTo(Add(x0, -2), yMinus1);
    canvas.LineTo(Add(x0, 2), yMinus1);
    TextOut(canvas, Add(x0, 5), yMinus1, "-1");

    const int32_t y1 = SurfaceY(1);
    canvas.MoveTo(Add(x0, -2), y1);
    canvas.LineTo(Add(x0, 2), y1);
    TextOut(canvas, Add(x0, 5), y1, "1");
}

// The order matters: the check runs first, then the optional blanking, the bitmap size, the
// window, the circles, the axes and the outline. The letters come last, so each piece overdraws
// the ones before it.
void N8Click(TForm1& form1)
{
    using namespace platform;

    // The check has the last word; it has already spoken to the user.
    ErrorClick(form1);
    // A figure the check did not accept leaves the picture and the window untouched.
    if (!FigureAccepted) return;

    // Blank through the clear button when asked, then show the window.
    TForm2& form2 = *Form2;
    const bool blank = form2.CheckBox2->isChecked();
    if (blank) form2.Button1Click();
    form2.setVisible(true);

    // Size the bitmap to the picture control and blank it.
    TImage* image = form2.Image1;
    const int32_t w = image->width();
    const int32_t h = image->height();
    TCanvas* canvas = &image->Canvas();
    canvas->Pen.Color = clWhite;
    canvas->Brush.Style = TBrushStyle::Solid;
    canvas->Brush.Color = clWhite;
    // The bitmap takes the control's current size. The canvas is fetched again afterwards rather
    // than reused from before the resize.
    image->Picture().SetWidth(w);
    image->Picture().SetHeight(h);
    canvas = &image->Canvas();
    // The pen is white as well as the brush, so the blanking rectangle leaves no border.
    if (blank) canvas->Rectangle(0, 0, w, h);
    canvas->Pen.Color = clBlack;

    // The window that fits the figure.
    const int32_t n = VertexCount;
    Form2->Drawing->Window = FitWorldWindow(StoredFigure(n));

    // Or the fixed window typed in the drawing window.
    if (form2.CheckBox1->isChecked()) {
        // The fixed window takes its Y bounds from the typed X bounds, so it is always square.
        Form2->Drawing->Window.XMin = FieldNumber(form2.Edit3);
        Form2->Drawing->Window.XMax = FieldNumber(form2.Edit4);
        Form2->Drawing->Window.YMin = Form2->Drawing->Window.XMin;
        Form2->Drawing->Window.YMax = Form2->Drawing->Window.XMax;
    }

    // Show the window that is used.
    form2.Edit3->setText(QString::fromStdString(FormatTwoDecimals(Form2->Drawing->Window.XMin)));
    form2.Edit4->setText(QString::fromStdString(FormatTwoDecimals(Form2->Drawing->Window.XMax)));

    // The regular polygon's circles, for whatever figure is built.
    if (form1.CheckBox1->isChecked()) {
        const double a = FieldNumber(form1.Edit20);
        // Circumradius a / (2 sin(π/n)): a square with side 5 gives 5 / (2 · 0.7071) = 3.5355. The
        // inscribed radius on the next branch, a / (2 tan(π/n)), gives 2.5 for the same square.
        const double r = ToDouble(Div(a, 2 * Sin(Div(Pi, Extended(n)))));
        DrawOriginCircle(*canvas, r);
    }
    if (form1.CheckBox2->isChecked()) {
        const double a = FieldNumber(form1.Edit20);
        const double r = ToDouble(Div(a, 2 * Tan(Div(Pi, Extended(n)))));
        DrawOriginCircle(*canvas, r);
    }


    // The axes are drawn after the circles, so axis pixels overwrite circle pixels.
    DrawAxes();

    // The closed outline in the figure pen.
    canvas = &image->Canvas();
    canvas->Pen.Color = Form2->Drawing->FigurePenColor;
    canvas->Pen.Width = Form2->Drawing->FigurePenWidth;
    // The closing copy lets the loop run to n + 1 and end back at vertex 1. The first LineTo goes
    // to the point already reached, so it has no length.
    Vertices[n + 1] = Vertices[1];
    canvas->MoveTo(SurfaceX(Vertices[1].X), SurfaceY(Vertices[1].Y));
    for (int32_t i = 1; i <= n + 1; ++i) canvas->LineTo(SurfaceX(Vertices[i].X), SurfaceY(Vertices[i].Y));

    // A letter beside each vertex, on a white box.
    for (int32_t i = 1; i <= n; ++i)
        TextOut(*canvas, Add(SurfaceX(Vertices[i].X), 10), Add(SurfaceY(Vertices[i].Y), 10), VertexLetter(i));
}

}  // namespace reference
