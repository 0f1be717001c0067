/*
 * Checks the drawing window Form2 as the user meets it: its fixed layout and starting texts, the
 * clear, rebuild and colour buttons, the thickness spinner, copying with Ctrl+C, how a
 * construction brings the window forward and fits it to the screen, and what closing resets. Most
 * tests store the default triangle, run the main window's construction through Construct, then
 * drive Form2 with real Qt events or by calling its handlers directly. The pixel checks rest on
 * the triangle's fitted world window of -1..5, mapped onto the 500 x 500 picture at 500 / 6 ≈ 83.3
 * pixels per unit.
 */
#include "app/drawing/Drawing.h"
#include "DrawingFixture.h"
#include "platform/widgets/OuterGeometry.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/Shape.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using platform::clBlack;
using platform::clWhite;

// Runs on the window before anything has shown it, so positions, texts and check states are the
// ones it starts with.
TEST_F(DrawingTest, WindowLayoutAndStartTexts)
{
    TForm2& f = *Form2;
    EXPECT_EQ(f.objectName(), "Form2");
    EXPECT_EQ(f.windowTitle(), "Побудова");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.pos(), QPoint(180, 90));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());  // the user can't resize it
    // The central widget only takes its laid-out size once the window is shown; hiding it again
    // puts the window back in its starting state.
    f.show();
    EXPECT_EQ(f.centralWidget()->size(), QSize(654, 544));
    f.hide();

    struct Control {
        QWidget* widget;
        const char* name;
        QRect geometry;  // an empty size: only the position is laid down
    };
    // Labels, check boxes and the up-down carry a zero size here, which the loop below treats as a
    // position-only check.
    const Control controls[] = {
        {f.Image1, "Image1", {96, 8, 500, 500}},   {f.Label1, "Label1", {8, 8, 0, 0}},
        {f.Edit1, "Edit1", {32, 8, 57, 21}},       {f.Label2, "Label2", {8, 40, 0, 0}},
        {f.Edit2, "Edit2", {32, 32, 57, 21}},      {f.CheckBox3, "CheckBox3", {24, 64, 0, 0}},
        {f.Button1, "Button1", {0, 96, 81, 25}},   {f.Button2, "Button2", {0, 120, 81, 25}},
        {f.Button3, "Button3", {0, 144, 81, 25}},  {f.Label5, "Label5", {16, 168, 0, 0}},
        {f.Edit5, "Edit5", {8, 184, 25, 21}},      {f.UpDown1, "UpDown1", {33, 184, 0, 0}},
        {f.Label3, "Label3", {0, 216, 0, 0}},      {f.Edit3, "Edit3", {24, 216, 57, 21}},
        {f.Label4, "Label4", {0, 240, 0, 0}},      {f.Edit4, "Edit4", {24, 240, 57, 21}},
        {f.CheckBox1, "CheckBox1", {0, 272, 0, 0}}, {f.CheckBox2, "CheckBox2", {0, 296, 0, 0}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.widget->objectName(), c.name);
        EXPECT_EQ(c.widget->pos(), c.geometry.topLeft());
        // QRect::isEmpty is true for a zero width or height, so such an entry skips the size
        // comparison.
        if (!c.geometry.isEmpty()) {
            EXPECT_EQ(c.widget->size(), c.geometry.size());
        }
    }

    EXPECT_EQ(f.Label1->text(), "X=");
    EXPECT_EQ(f.Label2->text(), "Y=");
    EXPECT_EQ(f.Label3->text(), "min");
    EXPECT_EQ(f.Label4->text(), "max");
    EXPECT_EQ(f.Label5->text(), "Товщина");
    EXPECT_EQ(f.Button1->text(), "Очищення");
    EXPECT_EQ(f.Button2->text(), "Перебудувати");
    EXPECT_EQ(f.Button3->text(), "Колір");
    EXPECT_EQ(f.CheckBox3->text(), "цілі");
    EXPECT_EQ(f.CheckBox1->text(), "статичний");
    EXPECT_EQ(f.CheckBox2->text(), "очищення");
    EXPECT_FALSE(f.CheckBox3->isChecked());
    EXPECT_FALSE(f.CheckBox1->isChecked());
    EXPECT_TRUE(f.CheckBox2->isChecked());
    EXPECT_TRUE(f.Edit1->isReadOnly() && f.Edit1->text().isEmpty());
    EXPECT_TRUE(f.Edit2->isReadOnly() && f.Edit2->text().isEmpty());
    EXPECT_TRUE(f.Edit5->isReadOnly());
    EXPECT_EQ(f.Edit5->text(), "1");
    EXPECT_EQ(f.Edit3->text(), "-20");
    EXPECT_EQ(f.Edit4->text(), "20");
    EXPECT_EQ(f.UpDown1->Associate(), f.Edit5);
    EXPECT_EQ(f.UpDown1->Min(), 1);
    EXPECT_EQ(f.UpDown1->Max(), 10);
    EXPECT_EQ(f.UpDown1->Position(), 1);
    EXPECT_EQ(f.Image1->Picture().GraphicKind(), platform::TPicture::Kind::Empty);
    EXPECT_EQ(f.ColorDialog1Color, clBlack);

    // The handles sit just outside the picture, hidden until the user asks for them.
    const QPoint handlePlaces[] = {{342, 0}, {596, 0}, {596, 254}, {596, 508},
                                   {342, 508}, {88, 508}, {88, 254}, {88, 0}};
    // The handles go clockwise from the top middle around the picture at (96, 8), 500 x 500: left
    // ones at 96 - 8 = 88, right ones at 96 + 500 = 596, top ones at 8 - 8 = 0, bottom ones at 8 +
    // 500 = 508, and the middle ones at 96 + 250 - 4 = 342 across or 8 + 250 - 4 = 254 down.
    for (int i = 0; i < 8; ++i) {
        platform::TShape* shape = f.Handles()[size_t(i)];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(shape->objectName(), QString("Shape%1").arg(i + 1));
        EXPECT_FALSE(shape->isVisibleTo(&f));
        EXPECT_EQ(shape->pos(), handlePlaces[i]);
        // Index 4 is Shape5, the bottom-middle handle and the only 9 x 9 one.
        EXPECT_EQ(shape->size(), i == 4 ? QSize(9, 9) : QSize(8, 8));
    }

    EXPECT_EQ(f.N1->objectName(), "N1");
    EXPECT_EQ(f.N1->title(), "Файл");
    const QList<QAction*> items = f.N1->actions();
    // ASSERT ends the test here on a wrong count, so the indexing below never reads past the list.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], f.N2);
    EXPECT_EQ(items[1], f.N3);
    EXPECT_EQ(items[2], f.N4);
    EXPECT_EQ(items[3], f.N5);
    EXPECT_EQ(f.N2->objectName(), "N2");
    EXPECT_EQ(f.N2->text(), "Записати");
    EXPECT_EQ(f.N3->objectName(), "N3");
    EXPECT_EQ(f.N3->text(), "Прочитати");
    EXPECT_EQ(f.N4->objectName(), "N4");
    EXPECT_EQ(f.N4->text(), "Надрукувати");
    EXPECT_EQ(f.N5->objectName(), "N5");
    EXPECT_EQ(f.N5->text(), "Копіювати");
    EXPECT_EQ(f.N5->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    // The menu bar carries just the Файл menu.
    EXPECT_EQ(f.menuBar()->actions().size(), 1);
}

TEST_F(DrawingTest, ClearGivesAWhiteBitmapOfTheControlsSize)
{
    StoreDefaultTriangle();
    ASSERT_EQ(Construct(), "");
    ASSERT_FALSE(AllWhite());

    // The handles would do this; until the next clear the old bitmap stays.
    Form2->Image1->resize(300, 200);
    // Resizing the control leaves the bitmap at 500 x 500; the click on Button1 then makes one of
    // the control's 300 x 200 and fills it white.
    EXPECT_EQ(Surface().size(), QSize(500, 500));

    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    EXPECT_EQ(Surface().size(), QSize(300, 200));
    EXPECT_TRUE(AllWhite());
    // After the clear the canvas has a black pen and a solid white brush.
    platform::TCanvas& canvas = Form2->Image1->Canvas();
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Brush.Style, platform::TBrushStyle::Solid);
    EXPECT_EQ(canvas.Brush.Color, clWhite);
    EXPECT_EQ(canvas.Pen.Width, 1);  // left as the figure pen had it
}

// With nothing in the picture yet, the clear creates a white bitmap at the control's 500 x 500
// instead of leaving the picture empty.
TEST_F(DrawingTest, ClearOnAnEmptyPictureMakesTheBitmap)
{
    Form2->Button1Click();
    EXPECT_EQ(Form2->Image1->Picture().GraphicKind(), platform::TPicture::Kind::Bitmap);
    EXPECT_EQ(Surface().size(), QSize(500, 500));
    EXPECT_TRUE(AllWhite());
}

TEST_F(DrawingTest, ALoadedJpegIsDrawnOnLikeABitmap)
{
    // What loading a ".jpg" file leaves in the picture.
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(qRgb(90, 120, 150));
    StoreDefaultTriangle();
    ASSERT_EQ(Construct(), "");
    // Taken from an ordinary construction, so the clearing cases below can demand exactly the same
    // pixels.
    const QImage drawing = Surface();

    struct Case {
        const char* name;
        bool blank;
        bool closedFirst;
    };
    // Each case loads the 40 x 30 photo again first; blank ticks the clearing box, and closedFirst
    // goes through closing and the main window's construction instead of the rebuild button.
    const Case cases[] = {
        {"rebuilt with clearing", true, false},
        {"rebuilt over the photo", false, false},
        {"constructed after the window was closed over the photo", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form2->Image1->Picture().AssignJpeg(QByteArray("jpeg data"), photo);
        if (c.closedFirst) {
            // Closing empties the vertex store, so the triangle is stored again before
            // constructing.
            ASSERT_TRUE(Form2->close());
            StoreDefaultTriangle();
        }
        Form2->CheckBox2->setChecked(c.blank);
        if (c.closedFirst)
            EXPECT_EQ(Construct(), "");  // the main window's construction
        else
            Form2->Button2->click();  // "Перебудувати", as a user would
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_EQ(Form2->Image1->Picture().GraphicKind(), platform::TPicture::Kind::Bitmap);
        // The triangle's fitted window runs from -1 to 5, so each path writes -1 into XMin and
        // into the min field.
        EXPECT_EQ(Form2->Drawing->Window.XMin, -1.0);
        EXPECT_EQ(Form2->Edit3->text(), "-1");
        if (c.blank) {
            EXPECT_EQ(Surface(), drawing);
        } else {
            // The triangle over the photo, which shows where nothing was drawn.
            EXPECT_EQ(Surface().size(), QSize(500, 500));
            // Without clearing, the figure is drawn over the picture, so the photo's top-left
            // corner keeps its colour.
            EXPECT_EQ(Pixel(5, 5), platform::FromQRgb(qRgb(90, 120, 150)));
            EXPECT_EQ(Pixel(100, 100), clWhite);  // beyond the photo: the white of the resize
            // B (4, 0) and C (0, 3) meet halfway at (2, 1.5): x = 3 × 83.3 = 250 and y = 500 - 2.5
            // × 83.3 ≈ 292.
            EXPECT_EQ(Pixel(250, 292), platform::clRed);  // halfway along B-C
        }
    }

    // The clear button alone turns it white.
    Form2->Image1->Picture().AssignJpeg(QByteArray("jpeg data"), photo);
    // Called directly, the clear handler still replaces the JPEG with a white 500 x 500 bitmap.
    Form2->Button1Click();
    EXPECT_EQ(Form2->Image1->Picture().GraphicKind(), platform::TPicture::Kind::Bitmap);
    EXPECT_EQ(Surface().size(), QSize(500, 500));
    EXPECT_TRUE(AllWhite());
}

TEST_F(DrawingTest, EveryConstructionBringsTheDrawingToTheFront)
{
    StoreDefaultTriangle();
    Form1->show();
    // The first round shows the hidden window; the second must bring the already visible one in
    // front of Form1 again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // The student works in the main window; the drawing, if shown, is behind it.
        Form1->raise();
        // Form1 is active before each construction, so Form2 ends up active only if the
        // construction activates it.
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        ASSERT_EQ(Construct(), "");
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form2));
        EXPECT_EQ(QApplication::activeWindow(), Form2);
    }
}

TEST_F(DrawingTest, AMinimisedDrawingComesBackWithTheNextConstruction)
{
    StoreDefaultTriangle();
    Form1->show();
    ASSERT_EQ(Construct(), "");
    // Minimised between the two constructions, so the second must restore the window as well as
    // show it.
    Form2->showMinimized();
    ASSERT_TRUE(Form2->isMinimized());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    ASSERT_EQ(Construct(), "");
    EXPECT_FALSE(Form2->isMinimized());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form2));
}

TEST_F(DrawingTest, CtrlCInAFieldCopiesThePictureUnlessTextIsSelected)
{
    StoreDefaultTriangle();
    ASSERT_EQ(Construct(), "");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // Runs on the read-only Edit1 and on the editable Edit3.
    for (QLineEdit* field : {Form2->Edit1, Form2->Edit3}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setText("x=1,5");
        field->setFocus();
        field->deselect();
        // Text is put on the clipboard first, so an image found afterwards can only come from the
        // key press.
        clipboard.setText("before");
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        // The clipboard image is converted to RGB32 before it is compared with the picture.
        EXPECT_EQ(clipboard.image().convertToFormat(QImage::Format_RGB32), Surface());

        // Text selected in the field: Ctrl+C copies it, as in any field.
        field->setSelection(2, 3);
        // setSelection(2, 3) picks "1,5" out of "x=1,5"; with a selection Ctrl+C places that text
        // and no image.
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard.text(), "1,5");
        EXPECT_TRUE(clipboard.image().isNull());
    }
}

// A screen of 1600 x 1000 pixels at 200 % gives the program 800 x 500 of its
// own: the window keeps to it and its client area scrolls, the picture keeps its
// size. Where the window fits, it keeps its layout's size and place.
TEST_F(DrawingTest, TheWindowFitsTheScreenItIsOnAndThePictureScrollsIntoView)
{
    // The destructor drops the screen-area override however the test ends, a failed ASSERT's early
    // return included.
    struct ScreenGuard {
        ~ScreenGuard() { platform::SetAvailableScreenAreaForTesting({}); }
    } guard;
    StoreDefaultTriangle();
    TForm2& f = *Form2;
    const QSize natural = f.size();
    QScrollBar* vertical = f.ClientScroll->verticalScrollBar();
    QScrollBar* horizontal = f.ClientScroll->horizontalScrollBar();

    platform::SetAvailableScreenAreaForTesting(QRect(0, 0, 1920, 1040));
    ASSERT_EQ(Construct(), "");
    // Pending events are processed so the window's placement and size are settled before they are
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.pos(), QPoint(180, 90));
    EXPECT_EQ(f.size(), natural);
    EXPECT_EQ(f.centralWidget()->size(), QSize(654, 544));
    EXPECT_EQ(vertical->maximum(), 0);
    EXPECT_EQ(horizontal->maximum(), 0);

    // 800 x 500 cannot hold the 654 x 544 client plus its frame, so the construction has to shrink
    // the window and let ClientScroll scroll.
    const QRect small(0, 0, 800, 500);
    platform::SetAvailableScreenAreaForTesting(small);
    f.hide();
    ASSERT_EQ(Construct(), "");
    QCoreApplication::processEvents();
    // Adding the frame margins makes the check cover the title bar and borders, not just the
    // client geometry.
    const QRect outer(f.pos(), f.size().grownBy(platform::FrameMargins(f)));
    EXPECT_TRUE(small.contains(outer)) << outer.x() << ", " << outer.y() << ", " << outer.width() << " x " << outer.height();
    EXPECT_EQ(f.Image1->size(), QSize(500, 500));
    EXPECT_EQ(Surface().size(), QSize(500, 500));
    EXPECT_EQ(f.Image1->Picture().Image().size(), QSize(500, 500));
    EXPECT_GT(vertical->maximum(), 0);
    EXPECT_EQ(horizontal->maximum(), 0);  // the window grew by the bar's width instead
    // Scrolled down, the picture's bottom row is in view.
    vertical->setValue(vertical->maximum());
    QCoreApplication::processEvents();
    QWidget* viewport = f.ClientScroll->viewport();
    // Rows run 0..499, so (0, 499) and (499, 499) are the bottom row's ends, mapped into viewport
    // coordinates.
    EXPECT_TRUE(viewport->rect().contains(f.Image1->mapTo(viewport, QPoint(0, 499))));
    EXPECT_TRUE(viewport->rect().contains(f.Image1->mapTo(viewport, QPoint(499, 499))));

    // Back on a large screen the window takes its full size again.
    platform::SetAvailableScreenAreaForTesting(QRect(0, 0, 1920, 1040));
    f.hide();
    // After another hide and construction on the large area the window is back to its natural size
    // with no vertical scrolling.
    ASSERT_EQ(Construct(), "");
    QCoreApplication::processEvents();
    EXPECT_EQ(f.size(), natural);
    EXPECT_EQ(vertical->maximum(), 0);
}

TEST_F(DrawingTest, ColourDialogRemembersItsLastColour)
{
    StoreDefaultTriangle();
    ASSERT_EQ(Construct(), "");
    const QImage before = Surface();

    // The dialog stub answers the three clicks in turn: a colour, a cancel as nullopt, then green.
    dialogs.Colors = {QColor(10, 20, 30), std::nullopt, QColor(Qt::green)};
    QTest::mouseClick(Form2->Button3, Qt::LeftButton);
    EXPECT_EQ(dialogs.LastColorInitial, QColor(Qt::black));  // not the red figure pen
    // The value holds red in its lowest byte: (10, 20, 30) becomes 0x1E140A, read 0x1E, 0x14, 0x0A
    // from the top.
    EXPECT_EQ(Form2->Drawing->FigurePenColor, 0x1E140Au);
    EXPECT_EQ(Surface(), before);  // nothing is redrawn

    // Cancelled: nothing changes, and it opens on the colour it returned last.
    Form2->Button3Click();
    EXPECT_EQ(dialogs.LastColorInitial, QColor(10, 20, 30));
    EXPECT_EQ(Form2->Drawing->FigurePenColor, 0x1E140Au);

    Form2->Button3Click();
    EXPECT_EQ(dialogs.LastColorInitial, QColor(10, 20, 30));
    EXPECT_EQ(Form2->Drawing->FigurePenColor, 0x00FF00u);

    // The rebuild draws vertex A's outline in the new colour.
    QTest::mouseClick(Form2->Button2, Qt::LeftButton);
    // Vertex A at (0, 0) maps to x = 1 × 83.3 ≈ 83 and y = 500 - 83.3 ≈ 417.
    EXPECT_EQ(Pixel(83, 417), 0x00FF00u);
}

TEST_F(DrawingTest, ThicknessSpinnerSetsTheFigurePen)
{
    Form2->UpDown1->Click(false);  // at its minimum already
    EXPECT_EQ(Form2->Edit5->text(), "1");
    EXPECT_EQ(Form2->Drawing->FigurePenWidth, 1);
    // Eleven clicks up from 1 would reach 12, but the spinner stops at its maximum of 10.
    for (int step = 2; step <= 12; ++step) Form2->UpDown1->Click(true);
    EXPECT_EQ(Form2->Edit5->text(), "10");
    EXPECT_EQ(Form2->Drawing->FigurePenWidth, 10);
    Form2->UpDown1->Click(false);
    EXPECT_EQ(Form2->Drawing->FigurePenWidth, 9);

    StoreDefaultTriangle();
    ASSERT_EQ(Construct(), "");
    // The construction takes its pen width from the spinner. A-B runs at y ≈ 417, so y = 420 lies
    // 3 pixels off the line, within the 4.5 a 9-pixel pen covers on each side.
    EXPECT_EQ(Form2->Image1->Canvas().Pen.Width, 9);
    // A 9-pixel pen paints beside the 1-pixel line from A to B as well.
    EXPECT_EQ(Pixel(200, 420), platform::clRed);
}

TEST_F(DrawingTest, ClosingHidesTheWindowAndResetsTheMainWindow)
{
    StoreDefaultTriangle();
    ASSERT_EQ(Construct(), "");
    ASSERT_TRUE(Form2->isVisible());
    Form2->Drawing->FigurePenWidth = 4;
    Form1->Edit7->setText("7");
    Form1->Edit7->setReadOnly(false);
    const QImage drawing = Surface();

    // The close is accepted; the window is only hidden, as the pointer check at the end shows it
    // still exists.
    EXPECT_TRUE(Form2->close());
    EXPECT_FALSE(Form2->isVisible());
    // Closing empties the vertex store, clears the accepted flag and puts Edit7 back to "3" and
    // read-only.
    EXPECT_EQ(VertexCount, 0);
    EXPECT_FALSE(FigureAccepted);
    EXPECT_EQ(Form1->Edit7->text(), "3");
    EXPECT_TRUE(Form1->Edit7->isReadOnly());
    // The pen, the world window and the drawing stay.
    EXPECT_EQ(Form2->Drawing->FigurePenWidth, 4);
    EXPECT_EQ(Form2->Drawing->FigurePenColor, platform::clRed);
    EXPECT_EQ(Form2->Drawing->Window.XMin, -1.0);
    EXPECT_EQ(Surface(), drawing);
    EXPECT_NE(Form2, nullptr);
}
