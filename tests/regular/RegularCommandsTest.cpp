/*
 * Tests the regular-polygon commands of the main form. The build command (N18Click) stores the
 * vertices, lists them in Memo3, runs the figure check and draws in Form2. The area command
 * (N19Click) stores and lists the vertices and writes the area into Edit17 without drawing. The
 * fixture types the count, side and angle fields and runs a command directly to catch its error
 * message. It then reads the globals Vertices, VertexCount and EntryCursor, the recorded dialogs
 * and single pixels of Form2's picture. The failure cases pin which changes happen before the
 * failing step and which never happen.
 */
#include "FormsFixture.h"
#include "SurfaceMapping.h"
#include "app/drawing/Form2.h"
#include "platform/core/Canvas.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/core/Errors.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"
#include "geometry/regular/RegularPolygon.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <vector>

using platform::clBlack;
using platform::clRed;
using platform::clWhite;

namespace {

class RegularTest : public FormsTest {
protected:
    // Edit19 holds the count, Edit20 the side and Edit22 the angle in degrees.
    static void Fields(const QString& n, const QString& side, const QString& degrees)
    {
        Form1->Edit19->setText(n);
        Form1->Edit20->setText(side);
        Form1->Edit22->setText(degrees);
    }
    // Runs a command; the message of the error that ended it, or "".
    static std::string Run(void (TForm1::*command)())
    {
        try {
            (Form1->*command)();
        } catch (const platform::Error& e) {
            return e.what();
        }
        return {};
    }
    static QStringList Memo3() { return Form1->Memo3->Lines(); }
    static const QImage& Surface() { return Form2->Image1->Picture().Image(); }
    static platform::TColor Pixel(int x, int y) { return platform::FromQRgb(Surface().pixel(x, y)); }

    // A first picture to tell whether a command blanked it: the default triangle.
    void DrawEarlierPicture()
    {
        Vertices[1] = {0, 0};
        Vertices[2] = {4, 0};
        Vertices[3] = {0, 3};
        VertexCount = 3;
        Form1->N8Click();
        ASSERT_EQ(Pixel(83, 417), clRed);
        Form1->Memo3->Clear();
    }

    // Every pixel of the circle's outline over this box is black on the surface, or red
    // where the polygon's outline runs over it, or under a vertex letter's white box.
    // The inside is filled white, so a box one pixel off puts outline pixels where the
    // surface is white.
    static void ExpectCircle(int x1, int y1, int x2, int y2)
    {
        QRegion letters;
        const platform::TCanvas probe;
        for (int32_t i = 1; i <= VertexCount; ++i)
            letters += QRect(QPoint(SurfaceX(Vertices[i].X) + 10, SurfaceY(Vertices[i].Y) + 10), probe.TextExtent("W"));
        QImage alone(Surface().size(), QImage::Format_RGB32);
        alone.fill(platform::ToQRgb(clWhite));
        platform::TCanvas canvas(&alone);
        canvas.Ellipse(x1, y1, x2, y2);
        int outline = 0;
        int misses = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x) {
                if (platform::FromQRgb(alone.pixel(x, y)) != clBlack) continue;
                ++outline;
                const platform::TColor seen = Pixel(x, y);
                // The bool adds 1 for each outline pixel that the surface shows in a colour other
                // than the two outline colours and that lies outside the letters.
                misses += seen != clBlack && seen != clRed && !letters.contains(QPoint(x, y));
            }
        EXPECT_GT(outline, 100);
        EXPECT_EQ(misses, 0) << "box " << x1 << "," << y1 << " - " << x2 << "," << y2;
    }
};

}  // namespace

// The default fields give a triangle with side 5: R = 5 / (2 sin 60°) = 2.887, listed as "2,89".
// Its other vertices sit at ±120°, giving (-1.443, ±2.5). The window starts at -2.5 - 1 = -3.5.
// The empty last line is the check's crossing line.
TEST_F(RegularTest, BuildStoresListsAndDrawsTheDefaultTriangle)
{
    Form1->Memo3->Add("earlier");
    Form1->N18->trigger();
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(VertexCount, 3);
    EXPECT_EQ(EntryCursor, 1);
    EXPECT_EQ(Vertices[1].X, RegularPolygonRadius(TRegularCircle::Circumscribed, 3, 5));
    EXPECT_EQ(Vertices[1].Y, 0.0);
    // The vertex lines, then the check's line.
    EXPECT_EQ(Memo3(), QStringList({"earlier", "2,89      0", "-1,44      2,5", "-1,44      -2,5", ""}));
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->Edit3->text(), "-3,5");  // the smallest coordinate, -2.5, minus 1
    EXPECT_EQ(Pixel(SurfaceX(Vertices[1].X), SurfaceY(Vertices[1].Y)), clRed);  // the outline starts at A
}

// A square with side 5 has R = 3.5355, so the window runs to ±4.54. With the origin at pixel 250,
// the scale is about 55.1 px per unit, so R maps to 250 ± 195, i.e. 55..445, and r = 2.5 maps to
// 112..388. Turned by 45°, the window is ±3.5 at 71.4 px per unit, so R maps to -3..503.
TEST_F(RegularTest, BuiltSquaresWithTheirWindowsAndCircles)
{
    struct Case {
        const char* degrees;
        bool circumscribed, inscribed;
        QStringList lines;
        const char* minShown;
        std::vector<std::array<int, 4>> boxes;
    };
    const Case cases[] = {
        {"0", true, false, {"3,54      0", "0      3,54", "-3,54      0", "0      -3,54", ""}, "-4,54",
         {{55, 445, 445, 55}}},
        {"0", false, true, {"3,54      0", "0      3,54", "-3,54      0", "0      -3,54", ""}, "-4,54",
         {{112, 388, 388, 112}}},
        {"0", true, true, {"3,54      0", "0      3,54", "-3,54      0", "0      -3,54", ""}, "-4,54",
         {{55, 445, 445, 55}, {112, 388, 388, 112}}},
        // Turned by 45 degrees the window is tighter and the circle through the
        // vertices runs beyond the picture.
        {"45", true, false, {"2,5      2,5", "-2,5      2,5", "-2,5      -2,5", "2,5      -2,5", ""}, "-3,5",
         {{-3, 503, 503, -3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.degrees) + (c.circumscribed ? " circumscribed" : "") +
                     (c.inscribed ? " inscribed" : ""));
        Form1->Memo3->Clear();
        Fields("4", "5", c.degrees);
        Form1->CheckBox1->setChecked(c.circumscribed);
        Form1->CheckBox2->setChecked(c.inscribed);
        ASSERT_EQ(Run(&TForm1::N18Click), "");
        EXPECT_EQ(Memo3(), c.lines);
        EXPECT_EQ(Form2->Edit3->text(), c.minShown);
        for (const auto& box : c.boxes) ExpectCircle(box[0], box[1], box[2], box[3]);
        // (253, 247) lies near the origin but off both axes, inside every circle drawn.
        EXPECT_EQ(Pixel(250 + 3, 250 - 3), clWhite);  // the brush filled the insides
    }
    EXPECT_TRUE(dialogs.Shown.empty());
}

// R = 5 / (2 sin 30°) = 5. There are six vertex lines plus the check line, seven in all.
TEST_F(RegularTest, HexagonHasTheSideAsItsRadius)
{
    Fields("6", "5", "0");
    ASSERT_EQ(Run(&TForm1::N18Click), "");
    EXPECT_EQ(Vertices[1].X, 5.0);
    EXPECT_EQ(Memo3().first(), "5      0");
    EXPECT_EQ(Memo3().size(), 7);
    EXPECT_TRUE(dialogs.Shown.empty());  // its parallel sides pass the check
}

// Successive builds append their lines to Memo3. The area command replaces the whole list with its
// own vertices and adds no check line.
TEST_F(RegularTest, ListGrowsOverBuildsUntilTheAreaEmptiesIt)
{
    ASSERT_EQ(Run(&TForm1::N18Click), "");
    Fields("4", "5", "45");
    ASSERT_EQ(Run(&TForm1::N18Click), "");
    EXPECT_EQ(Memo3(), QStringList({"2,89      0", "-1,44      2,5", "-1,44      -2,5", "", "2,5      2,5",
                                    "-2,5      2,5", "-2,5      -2,5", "2,5      -2,5", ""}));
    Fields("3", "5", "0");
    ASSERT_EQ(Run(&TForm1::N19Click), "");
    EXPECT_EQ(Memo3(), QStringList({"2,89      0", "-1,44      2,5", "-1,44      -2,5"}));
}

// The count fails to convert only after the optional blanking, so the earlier red pixel survives
// only when blanking is off. VertexCount and the emptied list stay as they were.
TEST_F(RegularTest, BuildBlanksThePictureFirstOnlyWhenAskedTo)
{
    for (bool clearFirst : {false, true}) {
        SCOPED_TRACE(clearFirst);
        Form2->CheckBox2->setChecked(true);
        DrawEarlierPicture();
        Form2->CheckBox2->setChecked(clearFirst);
        // The count fails to convert after the blanking, so nothing else is drawn.
        Fields("три", "5", "0");
        EXPECT_EQ(Run(&TForm1::N18Click), "'три' is not a valid integer value");
        EXPECT_EQ(Pixel(83, 417), clearFirst ? clWhite : clRed);
        EXPECT_EQ(VertexCount, 3);
        EXPECT_TRUE(Memo3().isEmpty());
    }
}

// A count that fails to convert changes nothing. Once the count converts, it is stored with the
// cursor back at 1 before the side or angle is converted; a count of 0 fails at the radius's
// division. In no case is vertex 1 written or the window shown.
TEST_F(RegularTest, BuildFailuresLeaveWhatWasDoneBefore)
{
    struct Case {
        const char *n, *side, *degrees, *message;
        int32_t vertexCount;
    };
    const Case cases[] = {
        {"abc", "5", "0", "'abc' is not a valid integer value", 7},
        {"4", "5 см", "0", "'5 см' is not a valid floating point value", 4},
        {"4", "5", "45°", "'45°' is not a valid floating point value", 4},
        {"0", "5", "0", "Floating point division by zero", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Vertices[1] = {9, 9};
        VertexCount = 7;
        EntryCursor = 2;
        Fields(c.n, c.side, c.degrees);
        EXPECT_EQ(Run(&TForm1::N18Click), c.message);
        EXPECT_EQ(VertexCount, c.vertexCount);
        EXPECT_EQ(EntryCursor, c.vertexCount == 7 ? 2 : 1);
        EXPECT_EQ(Vertices[1].X, 9.0);  // no vertex written
        EXPECT_TRUE(Memo3().isEmpty());
        EXPECT_FALSE(Form2->isVisible());
    }
}

// With two vertices the check asks its question; the queued No resets the tabs, leaving
// VertexCount 0 and Form2 hidden.
TEST_F(RegularTest, CountsBelowThreeAreBuiltAndLeftToTheCheck)
{
    // Two vertices: the check names the fault and asks; No resets the tabs.
    dialogs.Answers = {platform::TAnswer::No};
    Fields("2", "5", "0");
    ASSERT_EQ(Run(&TForm1::N18Click), "");
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "question");
    EXPECT_EQ(VertexCount, 0);
    EXPECT_FALSE(Form2->isVisible());

    // One vertex: sin π is not quite 0 in extended precision, so the radius is some
    // 5E19 and its two-decimal line is beyond the rounding's range.
    Fields("1", "5", "0");
    EXPECT_EQ(Run(&TForm1::N18Click), "Invalid floating point operation");
    EXPECT_EQ(VertexCount, 1);
    EXPECT_GT(std::abs(Vertices[1].X), 1e19);
}

// Each count outside what the store can hold, typed into either command, gets a message dialog
// naming 1000. The count, cursor, list, area field and picture all keep their earlier state.
TEST_F(RegularTest, CountsTheStoreCannotHoldAreRefusedBeforeAnythingChanges)
{
    Form2->CheckBox2->setChecked(true);
    DrawEarlierPicture();
    Form1->Memo3->Add("earlier");
    Form1->Edit17->setText("1");
    EntryCursor = 2;
    for (const char* count : {"-1", "1001", "$80000000", "2147483647"}) {
        for (auto command : {&TForm1::N18Click, &TForm1::N19Click}) {
            SCOPED_TRACE(std::string(count) + (command == &TForm1::N18Click ? " build" : " area"));
            dialogs.Shown.clear();
            Fields(count, "5", "0");
            ASSERT_EQ(Run(command), "");
            ASSERT_EQ(dialogs.Shown.size(), 1u);
            EXPECT_EQ(dialogs.Shown[0].Kind, "message");
            EXPECT_EQ(dialogs.Shown[0].Caption, "Помилка");
            EXPECT_TRUE(dialogs.Shown[0].Text.contains("1000"));
            EXPECT_EQ(VertexCount, 3);
            EXPECT_EQ(EntryCursor, 2);
            EXPECT_EQ(Memo3(), QStringList({"earlier"}));
            EXPECT_EQ(Form1->Edit17->text(), "1");
            EXPECT_EQ(Pixel(83, 417), clRed);  // not blanked
        }
    }
}

// 1000 vertex lines plus the check line make 1001. The area command lists only the 1000 vertices,
// and its value is 1000 / (4 tan(π/1000)) = 79577.21 for side 1.
TEST_F(RegularTest, FullStoreIsBuilt)
{
    Fields("1000", "1", "0");
    ASSERT_EQ(Run(&TForm1::N18Click), "");
    EXPECT_EQ(VertexCount, 1000);
    EXPECT_EQ(Memo3().size(), 1001);
    EXPECT_EQ(Vertices[1001].X, Vertices[1].X);  // the construction's closing copy
    ASSERT_EQ(Run(&TForm1::N19Click), "");
    EXPECT_EQ(Memo3().size(), 1000);
    EXPECT_EQ(Form1->Edit17->text(), "79577,21");  // 1000 / (4 tan(π / 1000)) for the side 1
}

// Triangle area √3/4 · 25 = 10.825, shown as "10,83"; hexagon area 3√3/2 · 25 = 64.95.
TEST_F(RegularTest, AreaIsThatOfThePolygonTheBuildMakesFromTheSameFields)
{
    struct Case {
        const char *n, *degrees, *area;
        QStringList lines;
    };
    const Case cases[] = {
        // The values of more polygons are pinned on the evaluations.
        {"3", "0", "10,83", {"2,89      0", "-1,44      2,5", "-1,44      -2,5"}},
        {"6", "0", "64,95",
         {"5      0", "2,5      4,33", "-2,5      4,33", "-5      0", "-2,5      -4,33", "2,5      -4,33"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " " + c.degrees);
        Form1->Memo3->Add("earlier");
        Fields(c.n, "5", c.degrees);
        ASSERT_EQ(Run(&TForm1::N19Click), "");
        EXPECT_EQ(Form1->Edit17->text(), c.area);
        EXPECT_EQ(Memo3(), c.lines);
        EXPECT_EQ(VertexCount, c.lines.size());
        EXPECT_EQ(EntryCursor, 1);
        EXPECT_EQ(Vertices[VertexCount + 1].X, Vertices[1].X);  // the closing copy
        EXPECT_EQ(Vertices[VertexCount + 1].Y, Vertices[1].Y);
        EXPECT_FALSE(Form2->isVisible());  // nothing drawn

        // The build computes the very same vertices, bit for bit.
        std::vector<TVertex> listed(Vertices.begin() + 1, Vertices.begin() + 1 + VertexCount);
        Form1->Memo3->Clear();
        ASSERT_EQ(Run(&TForm1::N18Click), "");
        EXPECT_EQ(Memo3().mid(0, VertexCount), c.lines);
        for (int32_t i = 1; i <= VertexCount; ++i) {
            EXPECT_EQ(Vertices[i].X, listed[i - 1].X) << i;
            EXPECT_EQ(Vertices[i].Y, listed[i - 1].Y) << i;
        }
        // Hiding Form2 lets the next case check again that the area command draws nothing.
        Form2->hide();
        Form1->Memo3->Clear();
    }
    EXPECT_TRUE(dialogs.Shown.empty());
}

// Each case adds "earlier" yet expects an empty list, so the area command empties Memo3 even when
// the count fails to convert. Edit17 keeps its "1" in every case.
TEST_F(RegularTest, AreaFailuresLeaveWhatWasDoneBefore)
{
    struct Case {
        const char *n, *side, *degrees, *message;
        int32_t vertexCount;
    };
    const Case cases[] = {
        {"abc", "5", "0", "'abc' is not a valid integer value", 7},
        {"4", "", "0", "'' is not a valid floating point value", 4},
        {"4", "5", "45°", "'45°' is not a valid floating point value", 4},
        // π / 0 for the radius, before any vertex.
        {"0", "5", "0", "Floating point division by zero", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Vertices[1] = {9, 9};
        VertexCount = 7;
        Form1->Memo3->Add("earlier");
        Form1->Edit17->setText("1");
        Fields(c.n, c.side, c.degrees);
        EXPECT_EQ(Run(&TForm1::N19Click), c.message);
        EXPECT_EQ(VertexCount, c.vertexCount);
        EXPECT_TRUE(Memo3().isEmpty());
        EXPECT_EQ(Vertices[1].X, 9.0);
        EXPECT_EQ(Form1->Edit17->text(), "1");
    }
}

// A side of 1E10 gives an area of 1E20, beyond the two-decimal rounding. The error comes only
// after the vertices are stored, listed and closed; Vertices[5] is overwritten from {9, 9} by the
// closing copy.
TEST_F(RegularTest, AreaBeyondTheFieldsRoundingLeavesThePolygonListedAndClosed)
{
    // S = 1E20 for the side 1E10: the vertices are stored and listed, the closing
    // copy written, the field kept.
    Vertices[5] = {9, 9};
    Form1->Edit17->setText("1");
    Fields("4", "10000000000", "0");
    EXPECT_EQ(Run(&TForm1::N19Click), platform::kInvalidOperation);
    EXPECT_EQ(VertexCount, 4);
    EXPECT_EQ(Memo3().size(), 4);
    EXPECT_EQ(Vertices[5].X, Vertices[1].X);
    EXPECT_EQ(Vertices[5].Y, Vertices[1].Y);
    EXPECT_EQ(Form1->Edit17->text(), "1");
}

// The area command leaves EntryCursor at 1, so the next typed vertex lands in slot 2.
TEST_F(RegularTest, NextVertexTypedOnThePolygonTabGoesIntoSlotTwo)
{
    ASSERT_EQ(Run(&TForm1::N19Click), "");
    Form1->Edit7->setText("5");
    AddVertex("7", "8");
    EXPECT_EQ(EntryCursor, 2);
    EXPECT_EQ(Vertices[2].X, 7.0);
}

// Through the menu the error is caught and shown in an "error" dialog whose text ends in a period,
// while the command leaves the earlier area value on screen.
TEST_F(RegularTest, MenuItemsReachTheCommandsThroughTheErrorBox)
{
    Form1->N19->trigger();
    EXPECT_EQ(Form1->Edit17->text(), "10,83");
    Fields("0", "5", "0");
    Form1->N18->trigger();
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "error");
    EXPECT_EQ(dialogs.Shown[0].Text, "Floating point division by zero.");
}
