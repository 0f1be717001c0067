// The coordinate grid: its round step, its numbers, where they stand, and the
// construction drawing it under the figure into everything made of the picture.
#include "DrawingFixture.h"
#include "app/drawing/Drawing.h"
#include "geometry/drawing/FigureDrawing.h"
#include "geometry/drawing/GridDrawing.h"
#include "geometry/drawing/WorldMapping.h"
#include "platform/core/Picture.h"
#include "platform/core/SceneSvg.h"
#include "platform/core/TextConversion.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <cmath>
#include <limits>
#include <vector>

namespace {

QImage White(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(platform::ToQRgb(platform::clWhite));
    return image;
}

QStringList Texts(const TGridPlan& plan)
{
    QStringList texts;
    for (const TGridLabel& label : plan.Labels) texts << label.Text;
    return texts;
}

}  // namespace

TEST(GridStep, TheRoundStepNearestToATenth)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double span, step;
    } cases[] = {
        {100, 10}, {102, 10}, {10, 1}, {6, 0.5}, {30, 2}, {35, 5}, {42, 5}, {16, 2}, {0.6, 0.05}, {0.3, 0.02},
        {-100, 10}, {4294967292.0, 5e8}, {1e-300, 1e-301}, {0, 0}, {inf, 0}, {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        EXPECT_DOUBLE_EQ(GridStep(c.span), c.step);
    }
}

TEST(GridNumber, TheProgramsDisplayWithTheMinusSignAndThinSpaces)
{
    const char saved = platform::DecimalSeparator();
    const struct {
        char separator;
        double value;
        const char* text;
    } cases[] = {
        {',', 40, "40"},          {',', -50, "−50"},           {',', 0.5, "0,5"},
        {'.', -2.5, "−2.5"},      {',', 0.1 * 3, "0,3"},       {',', 1000, "1000"},
        {',', 20000, "20\u2009000"},  {',', -1500000, "−1\u2009500\u2009000"}, {',', 1e20, "1 · 10²⁰"},
        {',', -1.5e-6, "−1,5 · 10⁻⁶"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::SetDecimalSeparator(c.separator);
        EXPECT_EQ(GridNumber(c.value), QString::fromUtf8(c.text));
    }
    platform::SetDecimalSeparator(saved);
}

// On every window, wide or narrow, around the origin or away from it, on the
// picture's start size and on a small one: about ten lines each way, numbers
// that overlap nothing the axes draw nor each other, all on the picture.
TEST(PlanGrid, NumbersStandClearOfEachOtherAndOfTheAxes)
{
    const char saved = platform::DecimalSeparator();
    platform::SetDecimalSeparator(',');
    const struct {
        const char* name;
        double min, max;
    } windows[] = {
        {"a figure of ±50", -51, 51},     {"typed ±50", -50, 50},         {"typed ±5", -5, 5},
        {"the default triangle", -1, 5},  {"typed away from the origin", 7.5, 23.25},
        {"origin at a corner", 0, 10},    {"mirrored", 20, -20},          {"decimals", -0.3, 0.3},
        {"thousands", -123456, 987654},   {"no vertices", 2147483646, -2147483646},
    };
    const QSize sizes[] = {{500, 500}, {150, 90}};
    for (const QSize size : sizes)
        for (const auto& w : windows) {
            SCOPED_TRACE(testing::Message() << w.name << " on " << size.width() << " x " << size.height());
            QImage axes = White(size.width(), size.height());
            platform::TCanvas canvas(&axes);
            const TWorldCanvas world{canvas, {w.min, w.max, w.min, w.max}, size.width(), size.height()};
            const TGridPlan plan = PlanGrid(world);
            DrawAxes(world, false);

            const double parts = std::fabs(w.max - w.min) / plan.Step;
            EXPECT_TRUE(parts >= 6 && parts <= 16) << parts;
            EXPECT_GE(plan.Columns.size(), 5u);
            EXPECT_GE(plan.Rows.size(), 5u);
            if (size.width() == 500) {
                EXPECT_GE(plan.Labels.size(), 6u);
            }
            const QRect surface(QPoint(0, 0), size);
            for (size_t i = 0; i < plan.Labels.size(); ++i) {
                const TGridLabel& a = plan.Labels[i];
                SCOPED_TRACE(a.Text.toStdString());
                EXPECT_TRUE(surface.contains(a.Box));
                EXPECT_EQ(a.Box.size(), canvas.TextExtent(a.Text));
                for (size_t j = i + 1; j < plan.Labels.size(); ++j)
                    EXPECT_FALSE(a.Box.adjusted(-1, -1, 1, 1).intersects(plan.Labels[j].Box)) << plan.Labels[j].Text.toStdString();
                // Nothing of the axes (lines, arrowheads, "X", "Y") under a number or touching it.
                const QRect around = a.Box.adjusted(-1, -1, 1, 1) & surface;
                for (int y = around.top(); y <= around.bottom(); ++y)
                    for (int x = around.left(); x <= around.right(); ++x)
                        ASSERT_EQ(platform::FromQRgb(axes.pixel(x, y)), platform::clWhite) << x << ", " << y;
            }
            EXPECT_LE(Texts(plan).count("0"), 1);  // the origin numbered once for both axes
        }
    platform::SetDecimalSeparator(saved);
}

TEST(PlanGrid, AFigureOfFiftyIsNumberedByTensOnBothAxes)
{
    const char saved = platform::DecimalSeparator();
    platform::SetDecimalSeparator(',');
    QImage image = White(500, 500);
    platform::TCanvas canvas(&image);
    const TWorldCanvas world{canvas, {-51, 51, -51, 51}, 500, 500};
    const TGridPlan plan = PlanGrid(world);
    EXPECT_EQ(plan.Step, 10);
    ASSERT_EQ(plan.Columns.size(), 11u);
    EXPECT_EQ(plan.Columns.front().Value, -50);
    EXPECT_EQ(plan.Columns.front().Pixel, world.X(-50));
    EXPECT_EQ(plan.TickRow, 250);
    EXPECT_EQ(plan.TickColumn, 250);
    QStringList below, left;
    for (const TGridLabel& label : plan.Labels) {
        if (label.Box.top() > 250) below << label.Text;
        if (label.Box.right() < 250) left << label.Text;
    }
    const QStringList tens = {"−50", "−40", "−30", "−20", "−10", "10", "20", "30", "40"};
    for (const QString& text : tens) {
        EXPECT_TRUE(below.contains(text)) << text.toStdString();
        EXPECT_TRUE(left.contains(text)) << text.toStdString();
    }
    EXPECT_EQ(Texts(plan).count("0"), 1);
    platform::SetDecimalSeparator(saved);
}

// Away from the origin the numbers stand along the picture's left and bottom
// edges, with no ticks there that would read as minus signs.
TEST(PlanGrid, AWindowAwayFromTheOriginIsNumberedAlongTheEdges)
{
    QImage image = White(500, 500);
    platform::TCanvas canvas(&image);
    const TWorldCanvas world{canvas, {7.5, 23.25, 7.5, 23.25}, 500, 500};
    const TGridPlan plan = PlanGrid(world);
    EXPECT_EQ(plan.Step, 2);
    EXPECT_FALSE(plan.XAxisTicks || plan.YAxisTicks);
    EXPECT_EQ(plan.TickRow, 499);
    EXPECT_EQ(plan.TickColumn, 0);
    QStringList bottom, left;
    for (const TGridLabel& label : plan.Labels) {
        if (label.Box.bottom() >= 480) bottom << label.Text;
        if (label.Box.left() <= 5) left << label.Text;
    }
    EXPECT_GE(bottom.size(), 6);
    EXPECT_GE(left.size(), 6);
    DrawGrid(world, plan);
    // Left of the numbers at the left edge, nothing but the grid's colour and white.
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 5; ++x) {
            const platform::TColor c = platform::FromQRgb(image.pixel(x, y));
            ASSERT_TRUE(c == platform::clWhite || c == GridColor) << x << ", " << y;
        }
}

TEST(PlanGrid, NoGridWhereTheWindowHasNoWidthOrNoRoundNumbers)
{
    const double inf = std::numeric_limits<double>::infinity();
    const TWorldWindow windows[] = {{5, 5, 5, 5}, {1e17, 1e17 + 64, 1e17, 1e17 + 64}, {-inf, inf, -inf, inf},
                                    {-1e308, 1e308, -1e308, 1e308}};
    for (const TWorldWindow& window : windows) {
        SCOPED_TRACE(window.XMax);
        QImage image = White(100, 100);
        const QImage before = image;
        platform::TCanvas canvas(&image);
        const TWorldCanvas world{canvas, window, 100, 100};
        const TGridPlan plan = PlanGrid(world);
        EXPECT_EQ(plan.Step, 0);
        EXPECT_TRUE(plan.Columns.empty() && plan.Rows.empty() && plan.Labels.empty());
        DrawGrid(world);
        EXPECT_EQ(image, before);
    }
}

TEST_F(DrawingTest, TheGridCheckBoxStartsOffBelowTheOtherBoxes)
{
    EXPECT_EQ(Form2->CheckBoxGrid->objectName(), "CheckBoxGrid");
    EXPECT_EQ(Form2->CheckBoxGrid->text(), "Сітка");
    EXPECT_FALSE(Form2->CheckBoxGrid->isChecked());
    EXPECT_EQ(Form2->CheckBoxGrid->pos(), QPoint(0, 320));
    EXPECT_EQ(Form2->CheckBox2->nextInFocusChain(), Form2->CheckBoxGrid);
}

// The grid lies under the axes and the figure, the regular polygon's circles let
// it show through, and the copy and the SVG of the picture carry it.
TEST_F(DrawingTest, TheConstructionDrawsTheGridUnderTheFigure)
{
    StoreFigure({{-50, -40}, {45, -10}, {-20, 50}});
    ASSERT_EQ(Construct(), "");
    EXPECT_EQ(CountPixels(GridColor), 0);  // off: the picture as ever
    const QImage plain = Surface();

    Form2->CheckBoxGrid->setChecked(true);
    ASSERT_EQ(Construct(), "");
    const TWorldCanvas world = Form2->Drawing->World();
    EXPECT_EQ(world.Window.XMin, -51);
    EXPECT_EQ(Pixel(world.X(-30), world.Y(-30)), GridColor);           // a crossing of two lines
    EXPECT_EQ(Pixel(world.X(-30), 100), GridColor);
    EXPECT_EQ(Pixel(world.X(-50), world.Y(-40)), platform::clRed);     // the figure over it
    EXPECT_EQ(Pixel(world.X(0), 100), platform::clBlack);              // the axis over it
    EXPECT_EQ(Pixel(world.X(-10), world.Y(0) + 2), platform::clBlack);  // a tick
    // The whole outline is there over the grid, pixel for pixel.
    int outline = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            if (platform::FromQRgb(plain.pixel(x, y)) == platform::clRed) {
                ++outline;
                ASSERT_EQ(Pixel(x, y), platform::clRed) << x << ", " << y;
            }
    EXPECT_GT(outline, 500);

    Form2->N5Click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), Surface());
    const QByteArray svg = platform::SceneSvg(Form2->Image1->Picture().Scene());
    EXPECT_TRUE(svg.toLower().contains("#c8dcf0"));

    // The regular polygon's circle (side 50: radius 28.87) is an outline over the grid.
    Form1->CheckBox1->setChecked(true);
    Form1->Edit20->setText("50");
    ASSERT_EQ(Construct(), "");
    EXPECT_EQ(Pixel(world.X(10), world.Y(10)), GridColor);
}
