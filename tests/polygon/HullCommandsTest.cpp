/*
 * Tests the two hull commands on the main form and the hull evaluations behind them. On a figure
 * loaded with LoadFigure, a command replaces the 1-based Vertices store with the hull's corners
 * and closes it with a copy of slot 1. It also rewrites Memo1, fills the area and perimeter
 * fields, runs the figure check and shows Form2. The pure evaluations are checked on values, both
 * when they finish and when they stop at a stage with an error. Further tests cover what a fault
 * leaves on the windows, the check's question on an empty store, and the overlay that marks hull
 * corners apart from the other points.
 */
#include "FormsFixture.h"
#include "PolygonFixtures.h"
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "app/drawing/PointMarksOverlay.h"
#include "geometry/drawing/WorldMapping.h"
#include "platform/widgets/Image.h"
#include "platform/core/Picture.h"
#include "platform/widgets/Memo.h"
#include "platform/core/Errors.h"
#include "platform/core/TextConversion.h"
#include "geometry/polygon/HullEvaluations.h"
#include "app/working/FormWorking.h"

#include <QAction>
#include <QPushButton>

namespace {

// One row of the command test: the command as a member pointer, the points loaded, and the Memo1
// lines and area and perimeter texts expected after it; the march's list opens with a count line
// that the scans' list lacks.
struct HullCommandCase {
    const char* name;
    void (TForm1::*command)();
    std::vector<TVertex> figure;
    QStringList memo1;
    QString area;
    QString perimeter;
};

TEST_F(FormsTest, HullCommandsReplaceListMeasureAndBuildTheFigure)
{
    const std::vector<TVertex> squareWithInside = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {1, 3}, {3, 1}};
    // For the triangle (0,0), (4,0), (2,3), the perimeter is 4 + 2·√13 ≈ 11.211, shown as "11,21".
    // For the line, both 0→1→2→0 and 0→2→0 give 4·√2 ≈ 5.657, shown as "5,66". The scans keep the
    // repeated and collinear points, while the march drops them.
    const std::vector<HullCommandCase> cases = {
        {"scans, square", &TForm1::N20Click, squareWithInside,
         {"0      0", "4      0", "4      4", "0      4"}, "16", "16"},
        {"march, square", &TForm1::N24Click, squareWithInside,
         {"4", "4      0", "4      4", "0      4", "0      0"}, "16", "16"},
        {"scans, repeated point", &TForm1::N20Click, {{0, 0}, {4, 0}, {4, 0}, {2, 3}},
         {"0      0", "4      0", "4      0", "2      3"}, "6", "11,21"},
        {"march, repeated point", &TForm1::N24Click, {{0, 0}, {4, 0}, {4, 0}, {2, 3}},
         {"3", "4      0", "2      3", "0      0"}, "6", "11,21"},
        {"scans, line", &TForm1::N20Click, {{0, 0}, {1, 1}, {2, 2}},
         {"0      0", "1      1", "2      2"}, "0", "5,66"},
        {"march, line", &TForm1::N24Click, {{0, 0}, {1, 1}, {2, 2}}, {"2", "0      0", "2      2"}, "0", "5,66"},
        {"march, one place", &TForm1::N24Click, {{1, 1}, {1, 1}, {1, 1}}, {"1", "1      1"}, "0", "0"},
        {"scans, one point", &TForm1::N20Click, {{2.5, -1}}, {"2,5      -1"}, "0", "0"},
        {"march, one point", &TForm1::N24Click, {{2.5, -1}}, {"1", "2,5      -1"}, "0", "0"},
        // An empty store gives an empty figure; the check then says so.
        {"scans, empty", &TForm1::N20Click, {}, {}, "0", "0"},
        {"march, empty", &TForm1::N24Click, {}, {"0"}, "0", "0"},
    };
    for (const HullCommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadFigure(c.figure);
        // Plants a value past the closing copy's slot; the check below proves the command writes
        // no further than that copy.
        Vertices[c.figure.size() + 3] = {55, 66};
        // Cursor, button, memos, picture and dialog log are put in a known state so that each
        // later check shows what the command itself changed; the "old line" proves Memo1 is
        // replaced, not appended to.
        EntryCursor = 2;
        Form1->Button1->setEnabled(false);
        Form1->Memo1->Clear();
        Form1->Memo1->Add("old line");
        Form1->Memo3->Clear();
        Form2->hide();
        dialogs.Shown.clear();

        (Form1->*c.command)();

        // The march's list has one count line on top, so its corner count is one less than its
        // lines: "march, square" has 5 lines and 4 corners.
        const int32_t hullCount = int32_t(c.memo1.size()) - (c.command == &TForm1::N24Click ? 1 : 0);
        EXPECT_EQ(VertexCount, hullCount);
        EXPECT_EQ(Form1->Memo1->Lines(), c.memo1);
        EXPECT_EQ(Form1->Edit15->text(), c.area);
        EXPECT_EQ(Form1->Edit23->text(), c.perimeter);
        // With at least one corner, the slot right after the corners holds a copy of slot 1,
        // closing the figure.
        if (hullCount > 0) {
            EXPECT_EQ(Vertices[hullCount + 1].X, Vertices[1].X);
            EXPECT_EQ(Vertices[hullCount + 1].Y, Vertices[1].Y);
        }
        // Past the closing copies nothing is touched; the entry keeps its place.
        EXPECT_EQ(Vertices[c.figure.size() + 3].X, 55);
        // The command leaves the entry state alone: the cursor stays at 2 and the button stays
        // disabled.
        EXPECT_EQ(EntryCursor, 2);
        EXPECT_FALSE(Form1->Button1->isEnabled());
        // The construction ran: the check wrote its line and the picture is shown.
        EXPECT_EQ(Form1->Memo3->Lines().size(), 1);
        EXPECT_TRUE(Form2->isVisible());
    }
}

// The evaluations alone, on values: no window, no store.
class HullEvaluationTest : public ::testing::Test {
protected:
    // Expected texts use a comma as decimal separator, as in "11,21", so it is set before each
    // test.
    void SetUp() override { platform::SetDecimalSeparator(','); }

    using Evaluation = THullOutcome (*)(const THullInput&);
    // Turns a stop into its error text by raising it and catching the platform error; if Raise
    // returns without throwing, the result is empty.
    static std::string Message(const THullOutcome& out)
    {
        try {
            out.Stop.Raise();
        } catch (const platform::Error& e) {
            return e.Message();
        }
        return {};
    }
};

TEST_F(HullEvaluationTest, EachHullGivesItsCornersListAndMeasures)
{
    struct Case {
        const char* name;
        Evaluation evaluate;
        std::vector<TVertex> points;
        std::vector<TVertex> hull;
        std::vector<std::string> lines;
        const char *area, *perimeter;
    };
    const std::vector<TVertex> squareWithInside = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {1, 3}, {3, 1}};
    // The march begins at the lowest, rightmost point (4,0), and the scans at (0,0), so the same
    // square comes back in two orders.
    const Case cases[] = {
        {"scans, square", EvaluateAutomaticHull, squareWithInside, {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
         {"0      0", "4      0", "4      4", "0      4"}, "16", "16"},
        {"march, square", EvaluateJarvisHull, squareWithInside, {{4, 0}, {4, 4}, {0, 4}, {0, 0}},
         {"4", "4      0", "4      4", "0      4", "0      0"}, "16", "16"},
        {"scans, repeated point", EvaluateAutomaticHull, {{0, 0}, {4, 0}, {4, 0}, {2, 3}},
         {{0, 0}, {4, 0}, {4, 0}, {2, 3}}, {"0      0", "4      0", "4      0", "2      3"}, "6", "11,21"},
        {"march, line", EvaluateJarvisHull, {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {2, 2}},
         {"2", "0      0", "2      2"}, "0", "5,66"},
        {"scans, empty", EvaluateAutomaticHull, {}, {}, {}, "0", "0"},
        {"march, empty", EvaluateJarvisHull, {}, {}, {"0"}, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The evaluation takes only the points, so it runs without touching the form or the store.
        const THullOutcome out = c.evaluate(THullInput{c.points});
        EXPECT_FALSE(out.Stop.Faulted());
        // A run with no fault is expected to stop at the Perimeter stage, the last one.
        EXPECT_EQ(out.Stop.At, THullStage::Perimeter);
        ASSERT_TRUE(out.Hull);
        ASSERT_EQ(out.Hull->size(), c.hull.size());
        for (size_t i = 0; i < c.hull.size(); ++i) {
            EXPECT_EQ((*out.Hull)[i].X, c.hull[i].X);
            EXPECT_EQ((*out.Hull)[i].Y, c.hull[i].Y);
        }
        // Stored counts the corners written out; on success it equals the whole hull.
        EXPECT_EQ(out.Stored, int32_t(c.hull.size()));
        EXPECT_EQ(out.Lines, c.lines);
        EXPECT_EQ(out.Area, c.area);
        EXPECT_EQ(out.Perimeter, c.perimeter);
        // The working's results repeat the area and perimeter texts, each with its unit constant.
        EXPECT_EQ(out.Working.Results,
                  (std::vector<TWorkingResult>{{"S", c.area, kAreaUnit}, {"P", c.perimeter, kLengthUnit}}));
        EXPECT_TRUE(out.Working.Failure.empty());
    }
}

// Each stage that can fault: finding the corners (every turn overflows), a
// corner's line (beyond the two-decimal rounding) and the area's text (likewise).
struct HullFault {
    const char* name;
    THullOutcome (*evaluate)(const THullInput&);
    std::vector<TVertex> points;
    THullStage stage;
    const char* message;
    int32_t hullSize;  // -1: no hull
    // How many of the hull's corners had been written when the fault hit; in the windowed test
    // these fill the first slots of the store.
    int32_t stored;
    // The list lines written before the fault.
    std::vector<std::string> lines;
};

// Shared by the value test and the windowed test, so both check the same stops.
std::vector<HullFault> HullFaults()
{
    // Products of coordinates near 1e308 exceed the double range, so the corners are never found
    // and no hull is given.
    const std::vector<TVertex> far = {{-1e308, -1e308}, {1e308, -1e308}, {0, 1e308}};
    // The hull is found, but a corner at 1e17 cannot be written as a line. Stored runs one ahead
    // of the listed corners. The scans list (0,0), store (1e17,0) and stop, so 2 are stored. The
    // march writes its count line "3", stores (1e17,0) and stops, so 1 is stored.
    const std::vector<TVertex> wide = {{0, 0}, {1e17, 0}, {0, 1}};
    // Every corner is stored and listed, but the area 1e9·1e9 = 1e18 cannot be turned into text,
    // so the run stops at the Area stage.
    const std::vector<TVertex> large = {{0, 0}, {1e9, 0}, {1e9, 1e9}, {0, 1e9}};
    return {
        {"scans, far", EvaluateAutomaticHull, far, THullStage::Corners, platform::kOverflow, -1, 0, {}},
        {"march, far", EvaluateJarvisHull, far, THullStage::Corners, platform::kOverflow, -1, 0, {}},
        {"scans, wide", EvaluateAutomaticHull, wide, THullStage::List, platform::kInvalidOperation, 3, 2,
         {"0      0"}},
        {"march, wide", EvaluateJarvisHull, wide, THullStage::List, platform::kInvalidOperation, 3, 1, {"3"}},
        {"scans, large", EvaluateAutomaticHull, large, THullStage::Area, platform::kInvalidOperation, 4, 4,
         {"0      0", "1000000000      0", "1000000000      1000000000", "0      1000000000"}},
        {"march, large", EvaluateJarvisHull, large, THullStage::Area, platform::kInvalidOperation, 4, 4,
         {"4", "1000000000      0", "1000000000      1000000000", "0      1000000000", "0      0"}},
    };
}

TEST_F(HullEvaluationTest, FaultKeepsTheStageAndWhatWasReached)
{
    for (const HullFault& c : HullFaults()) {
        SCOPED_TRACE(c.name);
        const THullOutcome out = c.evaluate(THullInput{c.points});
        ASSERT_TRUE(out.Stop.Faulted());
        EXPECT_EQ(out.Stop.At, c.stage);
        EXPECT_EQ(Message(out), c.message);
        EXPECT_EQ(out.Hull ? int32_t(out.Hull->size()) : -1, c.hullSize);
        EXPECT_EQ(out.Stored, c.stored);
        EXPECT_EQ(out.Lines, c.lines);
        // A fault leaves both measures unset.
        EXPECT_FALSE(out.Area);
        EXPECT_FALSE(out.Perimeter);
        // The step it stopped at, then the cause in words.
        static constexpr const char* kSteps[] = {"пошук вершин оболонки: ", "список вершин: ", "площа S: "};
        // The prefix is chosen by the stage's integer value, which takes Corners, List and Area to
        // be 0, 1 and 2.
        EXPECT_EQ(out.Working.Failure, kSteps[int(c.stage)] + FailureInWords(c.message));
        EXPECT_TRUE(out.Working.Results.empty());
    }
}

// Applied to the windows, a fault leaves the store, the list and the fields as
// far as the evaluation got, and draws nothing.
TEST_F(FormsTest, HullFaultsLeaveWhatWasDoneBefore)
{
    for (const HullFault& c : HullFaults()) {
        SCOPED_TRACE(c.name);
        LoadFigure(c.points);
        Form1->Memo1->Clear();
        Form1->Memo1->Add("old line");
        Form1->Edit15->setText("old S");
        Form1->Edit23->setText("old P");
        Form2->hide();
        // Counts the sections first, so the test can require exactly one new one.
        const size_t sections = FormWorking->Sections().size();
        // The evaluation's function pointer tells which menu command goes with the case.
        const bool march = c.evaluate == EvaluateJarvisHull;
        std::string message;
        // The command passes the evaluation's error on; its message is caught and compared.
        try {
            (Form1->*(march ? &TForm1::N24Click : &TForm1::N20Click))();
        } catch (const platform::Error& e) {
            message = e.Message();
        }
        EXPECT_EQ(message, c.message);
        // With no hull the store keeps its input count; otherwise it holds the hull's size even
        // where fewer corners were stored, e.g. 3 for "scans, wide" with 2 stored.
        EXPECT_EQ(VertexCount, c.hullSize < 0 ? int32_t(c.points.size()) : c.hullSize);
        QStringList lines;
        for (const std::string& line : c.lines) lines << QString::fromStdString(line);
        // Without a hull the list is never touched; with one it holds just the lines written
        // before the fault.
        EXPECT_EQ(Form1->Memo1->Lines(), c.hullSize < 0 ? QStringList{"old line"} : lines);
        // The slots past those stored keep the figure; the closing copy only once listed.
        const THullOutcome out = c.evaluate(THullInput{c.points});
        for (int32_t i = 1; i <= int32_t(c.points.size()); ++i) {
            // Slot i is a hull corner up to Stored and the input point beyond it; for "march,
            // wide" only slot 1 changes.
            const TVertex expected = i <= c.stored ? (*out.Hull)[i - 1] : c.points[i - 1];
            EXPECT_EQ(Vertices[i].X, expected.X) << i;
            EXPECT_EQ(Vertices[i].Y, expected.Y) << i;
        }
        // The closing copy is written only when every corner was listed, so only a fault at Area
        // leaves it; otherwise the slot must still hold 777.0 as before the command.
        const bool closed = c.stage == THullStage::Area;
        EXPECT_EQ(Vertices[c.points.size() + 1].X, closed ? Vertices[1].X : 777.0);
        EXPECT_EQ(Form1->Edit15->text(), "old S");
        EXPECT_EQ(Form1->Edit23->text(), "old P");
        // A fault stops the command before anything is drawn or shown.
        EXPECT_FALSE(Form2->isVisible());
        // The form shows the evaluation's working as one new section with the same caption, steps
        // and failure text.
        ASSERT_EQ(FormWorking->Sections().size(), sections + 1);
        const TWorkingSection& shown = FormWorking->Sections().back();
        EXPECT_EQ(shown.Caption, out.Working.Caption);
        EXPECT_EQ(shown.Steps, out.Working.Steps);
        EXPECT_EQ(shown.Failure, out.Working.Failure);
    }
}

TEST_F(FormsTest, HullOfAnEmptyStoreIsQuestionedByTheCheck)
{
    // Both menu actions are triggered with nothing loaded; each must ask the check's question once
    // and leave the store empty.
    for (QAction* item : {Form1->N20, Form1->N24}) {
        SCOPED_TRACE(item->objectName().toStdString());
        dialogs.Shown.clear();
        item->trigger();
        ASSERT_EQ(dialogs.Shown.size(), 1u);
        EXPECT_EQ(dialogs.Shown[0].Text, "Многокутник:  не задано вершин  Виконувати?");
        EXPECT_EQ(VertexCount, 0);
    }
}

// Applies each command to its own result: the hull of a hull is itself, so a second run leaves the
// list as it was.
TEST_F(FormsTest, HullCommandsRunFromTheMenuOnTheirOwnOutput)
{
    LoadFigure({{0, 4}, {3, 1}, {0, 0}, {5, 5}, {2, 3}});
    Form1->N20->trigger();
    const QStringList scanned = {"0      4", "0      0", "3      1", "5      5"};
    EXPECT_EQ(Form1->Memo1->Lines(), scanned);
    // Shoelace on (0,4), (0,0), (3,1), (5,5): 0 + 0 + 10 + 20 = 30, half of which is 15.
    EXPECT_EQ(Form1->Edit15->text(), "15");
    Form1->N20->trigger();
    EXPECT_EQ(Form1->Memo1->Lines(), scanned);

    // The march on the scans' result starts at (0,0), the lowest point, and heads its list with
    // the count 4.
    Form1->N24->trigger();
    const QStringList marched = {"4", "0      0", "3      1", "5      5", "0      4"};
    EXPECT_EQ(Form1->Memo1->Lines(), marched);
    Form1->N24->trigger();
    EXPECT_EQ(Form1->Memo1->Lines(), marched);
    // A sound hull raises no question in the check that follows.
    EXPECT_TRUE(dialogs.Shown.empty());
}

// The overlay alone, as it paints over the picture.
QImage HullMarks()
{
    // The overlay alone is painted into a transparent image of its size, so any pixel it leaves
    // alone has alpha 0.
    const THullPointsOverlay& overlay = *Form2->HullPointsOverlay;
    QImage image(overlay.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    Form2->HullPointsOverlay->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QColor MarkAt(const QImage& marks, TVertex p)
{
    // Maps a world point to the picture's pixel with the drawing's window and size; adding 0.5
    // before truncating rounds non-negative pixel coordinates to the nearest one.
    const TDrawing& d = *Form2->Drawing;
    return marks.pixelColor(int(WorldToExactX(p.X, d.Window, d.Width()) + 0.5),
                            int(WorldToExactY(p.Y, d.Window, d.Height()) + 0.5));
}

TEST_F(FormsTest, HullCommandsShowThePointsTheHullWrapsUntilTheNextConstruction)
{
    const std::vector<TVertex> points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {1, 3}, {3, 1}};
    const std::vector<TVertex> inside = {{2, 2}, {1, 3}, {3, 1}};
    for (void (TForm1::*command)() : {&TForm1::N20Click, &TForm1::N24Click}) {
        LoadFigure(points);
        (Form1->*command)();
        // Both commands show the same two groups, with counts: 4 hull corners and 3 other points.
        const THullPointsOverlay& overlay = *Form2->HullPointsOverlay;
        ASSERT_TRUE(overlay.isVisible());
        ASSERT_EQ(overlay.Groups().size(), 2u);
        EXPECT_EQ(overlay.Groups()[0].Caption, "вершини оболонки (4)");
        EXPECT_EQ(overlay.Groups()[1].Caption, "інші точки множини (3)");

        // The picture is the hull's construction as ever, without a mark in it.
        const QImage drawn = Form2->Image1->Picture().Image().copy();
        // Another command hides the overlay, and the picture stays as it was drawn, which shows
        // the marks were never painted into it.
        Form1->N8Click();
        EXPECT_FALSE(overlay.isVisible());
        EXPECT_EQ(Form2->Image1->Picture().Image(), drawn);

        (Form1->*command)();  // the hull of the hull: no other point
        EXPECT_EQ(overlay.Groups()[1].Caption, "інші точки множини (0)");
        // The figure is reloaded so that the inside points exist again before the marks are read.
        LoadFigure(points);
        (Form1->*command)();
        const QImage marks = HullMarks();
        for (const TVertex& p : inside) EXPECT_EQ(MarkAt(marks, p), THullPointsOverlay::OtherColor);
        EXPECT_EQ(MarkAt(marks, {4, 4}), THullPointsOverlay::HullColor);
        // (2,3) is not in the set, so no mark covers it and the pixel stays transparent.
        EXPECT_EQ(MarkAt(marks, {2, 3}).alpha(), 0);

        // Gone when the picture is blanked, as the lattice marks are.
        Form2->Button1Click();
        EXPECT_FALSE(overlay.isVisible());
    }
    // Answering No in the check draws nothing, and nothing is marked.
    LoadFigure({{0, 0}, {1, 1}, {2, 2}});
    // The queued No answers the check's question about the line of points, so the command stops
    // before any drawing.
    dialogs.Answers.push_back(platform::TAnswer::No);
    Form1->N20Click();
    EXPECT_FALSE(Form2->HullPointsOverlay->isVisible());
}

}  // namespace
