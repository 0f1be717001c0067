// The coordinate page through the windows: the menu's items in their place,
// the answers' blocks in the box, the picture on the drawing window and
// «Перебудувати» drawing it again.
#include "FormsFixture.h"
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "geometry/coordinates/CoordinateDrawing.h"
#include "platform/core/Errors.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace {

// The helpers read the drawing window's picture, and Run calls a Form1 menu handler, turning a
// platform::Error it throws into that error's message.
class CoordinateCommandsTest : public FormsTest {
protected:
    static const QImage& Surface() { return Form2->Image1->Picture().Image(); }
    static platform::TColor Pixel(double x, double y)
    {
        const TWorldCanvas world = Form2->Drawing->World();
        // World maps world coordinates to pixels, so Pixel(5, 0) reads the pixel where the point
        // (5; 0) is drawn.
        return platform::FromQRgb(Surface().pixel(world.X(x), world.Y(y)));
    }
    static std::string Run(void (TForm1::*command)())
    {
        try {
            (Form1->*command)();
        } catch (const platform::Error& e) {
            return e.Message();
        }
        // An empty string means the command finished without throwing a platform::Error.
        return {};
    }
};

TEST_F(CoordinateCommandsTest, TheMenuFollowsTheRegularPolygonsAndThePageTheFourOthers)
{
    QStringList menus;
    for (QAction* a : Form1->menuBar()->actions())
        if (a->menu()) menus << a->menu()->objectName();
    ASSERT_GE(menus.indexOf("NCoordinates"), 1);
    // The Coordinates menu must sit right after the menu named n17 in the menu bar; the check
    // above ensures it was found and is not first.
    EXPECT_EQ(menus.indexOf("NCoordinates"), menus.indexOf("n17") + 1);
    EXPECT_EQ(Form1->NCoordinates->title(), "Координати");
    // The Coordinates page is the fifth tab, at index 4.
    EXPECT_EQ(Form1->PageControl1->indexOf(Form1->TabSheet5), 4);
    EXPECT_EQ(Form1->PageControl1->tabText(4), "Координати");
    EXPECT_EQ(Form1->EditDy->text(), "-1");
    EXPECT_EQ(Form1->EditRatio->text(), "1");
}

TEST_F(CoordinateCommandsTest, ACommandReplacesOnlyItsOwnAnswers)
{
    Form1->NDistanceClick();
    Form1->NMidpointClick();
    // Each command keeps its own block of a caption and indented answers. With B moved to (1; 5)
    // and A at (1; 2), only the distance block is replaced (AB = 3), while the midpoint block
    // keeps its earlier answer.
    EXPECT_EQ(Form1->CoordinateResults->Lines(), QStringList({"Відстань AB", "  AB = 5", "Середина AB", "  M(2,5; 4)"}));
    Form1->EditBx->setText("1");
    Form1->EditBy->setText("5");
    Form1->NDistanceClick();
    EXPECT_EQ(Form1->CoordinateResults->Lines(), QStringList({"Відстань AB", "  AB = 3", "Середина AB", "  M(2,5; 4)"}));
}

TEST_F(CoordinateCommandsTest, ThePictureIsDrawnAndRebuiltFromTheLastCommand)
{
    // The line CD meets the circle with centre A through B at (−5; 0) and (5; 0).
    const char* const xy[] = {"0", "0", "5", "0", "-10", "0", "10", "0"};
    QLineEdit* const fields[] = {Form1->EditAx, Form1->EditAy, Form1->EditBx, Form1->EditBy,
                                 Form1->EditCx, Form1->EditCy, Form1->EditDx, Form1->EditDy};
    // A(0; 0), B(5; 0), C(−10; 0), D(10; 0): the circle has radius 5 and the line CD runs along
    // the x axis.
    for (int i = 0; i < 8; ++i) fields[i]->setText(xy[i]);
    Form1->NLineCircleClick();
    // The given points span −10 to 10, and the fitted window runs from −11 to 11.
    EXPECT_EQ(Form2->Drawing->Window.XMin, -11);
    EXPECT_EQ(Form2->Drawing->Window.XMax, 11);
    // The found point (5; 0) is drawn in the second colour, and the circle's top (0; 5) in the
    // figure pen.
    EXPECT_EQ(Pixel(5, 0), kCoordinateSecondColor);
    EXPECT_EQ(Pixel(0, 5), Form2->Drawing->FigurePenColor);

    Form2->Button1Click();  // cleared
    EXPECT_EQ(Pixel(5, 0), platform::clWhite);
    // Button2Click draws the last coordinate command's picture again after Button1Click cleared
    // it.
    Form2->Button2Click();
    EXPECT_EQ(Pixel(5, 0), kCoordinateSecondColor);

    // A construction takes «Перебудувати» back.
    Form1->N4Click();
    // After a construction command, Rebuild is false.
    EXPECT_FALSE(Form2->Rebuild);
}

TEST_F(CoordinateCommandsTest, AFieldThatIsNoNumberIsNamedAndDrawsNothing)
{
    Form1->EditCx->setText("два");
    Form2->Button1Click();
    // A field that is not a number stops the command with a message naming the coordinate and the
    // point, and the block shows the caption followed by that stop line.
    EXPECT_EQ(Run(&TForm1::NVectorsClick), "Координата x точки C: «два» — не число");
    EXPECT_EQ(Form1->CoordinateResults->Lines(),
              QStringList({"Вектори AB⃗ і CD⃗", "  Зупинено: Координата x точки C: «два» — не число"}));
    // A stopped command leaves Rebuild false.
    EXPECT_FALSE(Form2->Rebuild);
    // The distance does not read C.
    EXPECT_EQ(Run(&TForm1::NDistanceClick), "");
}

}  // namespace
