// The triangle menu's construction, existence, areas and side lengths, run as
// the menu runs them.
#include "app/drawing/Drawing.h"
#include "TriangleFixture.h"

#include <QAction>
#include <QLabel>

// Run gives back the text of the error a handler raised, or an empty string when it finished, as
// these expectations read it. ASSERT ends the case before a label is read once a handler has
// failed.
TEST_F(TriangleTest, ExistenceVerdicts)
{
    // The verdicts themselves are the evaluation's; here, where they go.
    Type(0, 0, 1, 0, 2, 0);
    // (0,0), (1,0) and (2,0) lie on the x-axis, so the verdict is the negative one. The next
    // triple is the 3-4-5 right triangle.
    ASSERT_EQ(Run(&TForm1::N2Click), "");
    EXPECT_EQ(Form1->Label2->text(), "Трикутник не існує");
    Type(0, 0, 4, 0, 0, 3);
    ASSERT_EQ(Run(&TForm1::N2Click), "");
    EXPECT_EQ(Form1->Label2->text(), "Трикутник існує");
    // Existence only reads and judges: nothing is stored and the drawing window stays hidden.
    EXPECT_EQ(VertexCount, 0);  // the store is not touched
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(TriangleTest, ABadFieldStopsEveryCommandBeforeItChangesAnything)
{
    // Every output a command could write gets a marker first, so any partial write would show.
    Form1->Label2->setText("before");
    Form1->Label3->setText("before");
    Form1->Edit16->setText("a");
    Form1->Edit18->setText("b");
    Form1->Edit21->setText("c");
    // The store is indexed from 1: slot 1 holds (9,9) and slot 3 holds (7,7), as the checks after
    // the build read back.
    StoreFigure({{9, 9}, {8, 8}, {7, 7}, {6, 6}});
    Type({"0", "0", "4", "0", "0", "3"});
    Form1->Edit4->setText("2,5");

    // Existence, side lengths and areas all read the fields before anything else, so each ends
    // with the conversion message and writes nothing.
    EXPECT_EQ(Run(&TForm1::N2Click), "'2,5' is not a valid integer value");
    EXPECT_EQ(Run(&TForm1::N5Click), "'2,5' is not a valid integer value");
    EXPECT_EQ(Run(&TForm1::N3Click), "'2,5' is not a valid integer value");
    EXPECT_EQ(Form1->Label2->text(), "before");
    EXPECT_EQ(Form1->Label3->text(), "before");
    EXPECT_EQ(Form1->Edit16->text(), "a");
    EXPECT_EQ(Form1->Edit18->text(), "b");
    EXPECT_EQ(Form1->Edit21->text(), "c");
    EXPECT_EQ(VertexCount, 4);

    // The construction has set the count already, and left the slots.
    EXPECT_EQ(Run(&TForm1::N4Click), "'2,5' is not a valid integer value");
    // The build set the count to 3 before its reading failed, while slots 1 and 3 still hold (9,9)
    // and (7,7).
    EXPECT_EQ(VertexCount, 3);
    EXPECT_EQ(Vertices[1].X, 9.0);
    EXPECT_EQ(Vertices[3].Y, 7.0);
    EXPECT_FALSE(Form2->isVisible());
    // The rebuild button then draws what the slots held.
    Form2->Button2Click();
    // The slots hold x values 9, 8 and 7, and the window reaches one unit past them, 6 to 10. The
    // 0 to 4 triangle below likewise gets -1 to 5.
    EXPECT_EQ(Form2->Drawing->Window.XMin, 6.0);
    EXPECT_EQ(Form2->Drawing->Window.XMax, 10.0);
}

TEST_F(TriangleTest, BuildStoresTheTriangleAndDrawsIt)
{
    Type(0, 0, 4, 0, 0, 3);
    Form1->N4->trigger();  // through the menu and the error boundary
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(VertexCount, 3);
    // Slot 2 is B(4,0) and slot 3 is C(0,3): the fields are stored in vertex order from slot 1.
    EXPECT_EQ(Vertices[2].X, 4.0);
    EXPECT_EQ(Vertices[3].Y, 3.0);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->Drawing->Window.XMin, -1.0);
    EXPECT_EQ(Form2->Drawing->Window.XMax, 5.0);
    EXPECT_EQ(Pixel(417, 417), platform::clRed);  // B
}

TEST_F(TriangleTest, ThreeAreasAndTheCountedPoints)
{
    struct Case {
        std::array<int, 6> xy;
        QString heron, vector, pick, tip;
    };
    // Worked: the 3-4-5 triangle has 3 interior and 8 boundary points, and 3 + 8/2 − 1 = 6. For
    // (0,0),(3,1),(1,2), 2 + 3/2 − 1 = 2,5, written with the decimal comma.
    const Case cases[] = {
        {{0, 0, 4, 0, 0, 3}, "6", "6", "6", "Внутрішніх точок: 3, граничних: 8"},
        {{0, 0, 1, 0, 2, 0}, "0", "0", "0", "Внутрішніх точок: 0, граничних: 3"},
        {{0, 0, 3, 1, 1, 2}, "2,5", "2,5", "2,5", "Внутрішніх точок: 2, граничних: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip.toStdString());
        Type(c.xy[0], c.xy[1], c.xy[2], c.xy[3], c.xy[4], c.xy[5]);
        ASSERT_EQ(Run(&TForm1::N3Click), "");
        EXPECT_EQ(Form1->Edit16->text(), c.heron);
        EXPECT_EQ(Form1->Edit18->text(), c.vector);
        EXPECT_EQ(Form1->Edit21->text(), c.pick);
        EXPECT_EQ(Form1->Edit21->toolTip(), c.tip);
        EXPECT_EQ(VertexCount, 3);
        // The areas command stores the triangle the same way the build does.
        EXPECT_EQ(Vertices[2].X, double(c.xy[2]));
    }
    // The flat one was questioned by the check and went on.
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Caption, "Перевірка");
}

TEST_F(TriangleTest, HeronsNegativeProductStopsTheAreasAfterTheCheck)
{
    Form1->Edit16->setText("a");
    Form1->Edit18->setText("b");
    Form1->Edit21->setText("c");
    // (3,24) and (15,120) both lie on y = 8x through A, so the points are collinear, with sides
    // √585, √9360 and √14625.
    Type(0, 0, 3, 24, 15, 120);
    dialogs.Answers = {platform::TAnswer::No};  // the check's No does not stop the areas
    EXPECT_EQ(Run(&TForm1::N3Click), "Invalid floating point operation");
    EXPECT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(Form1->Edit16->text(), "a");
    EXPECT_EQ(Form1->Edit18->text(), "b");
    EXPECT_EQ(Form1->Edit21->text(), "c");
    EXPECT_EQ(VertexCount, 0);  // the reset of the No answer
    // The slots keep what was stored before the reset, so slot 3 still holds C's x of 15.
    EXPECT_EQ(Vertices[3].X, 15.0);
}

TEST_F(TriangleTest, SideLengthCaption)
{
    struct Case {
        std::array<int, 6> xy;
        QString caption;
    };
    const Case cases[] = {
        {{0, 0, 4, 0, 0, 3}, "AB=4  BC=5   AC=3"},
        {{0, 0, 1, 1, 0, 2}, "AB=1,41  BC=1,41   AC=2"},
    };
    for (const Case& c : cases) {
        Type(c.xy[0], c.xy[1], c.xy[2], c.xy[3], c.xy[4], c.xy[5]);
        Form1->N5->trigger();
        // √2 is shown with two decimals and a comma, 1,41; whole lengths carry no decimals.
        EXPECT_EQ(Form1->Label3->text(), c.caption);
    }
    // Side lengths only read and measure: nothing is stored and no dialog is shown.
    EXPECT_EQ(VertexCount, 0);
    EXPECT_TRUE(dialogs.Shown.empty());
}
