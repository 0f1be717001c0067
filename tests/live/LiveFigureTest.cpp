// The figure taken in hand, driven as the user drives it: pointer and key
// events on the drawing window's picture, the commands through their menu items.
#include "DrawingFixture.h"
#include "app/drawing/Drawing.h"
#include "app/live/LiveFigure.h"
#include "app/main/LiveResults.h"
#include "app/task/TaskUndo.h"
#include "app/working/FormWorking.h"
#include "geometry/drawing/WorldMapping.h"
#include "geometry/task/TaskFile.h"
#include "geometry/triangle/TriangleEvaluations.h"
#include "platform/widgets/Memo.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

class LiveFigureTest : public DrawingTest {
protected:
    // Where the construction put the world point on the picture.
    static QPoint PixelOf(double x, double y)
    {
        const TDrawing& d = *Form2->Drawing;
        return {WorldToPixelX(x, d.Window, d.Width()), WorldToPixelY(y, d.Window, d.Height())};
    }
    // The pointer comes to rest on the place first, as a hand brings it there.
    static void Press(QPoint p)
    {
        QTest::mouseMove(Form2->Image1, p);
        QTest::mousePress(Form2->Image1, Qt::LeftButton, {}, p);
    }
    static void MoveTo(QPoint p) { QTest::mouseMove(Form2->Image1, p); }
    static void Release(QPoint p) { QTest::mouseRelease(Form2->Image1, Qt::LeftButton, {}, p); }
    static void Drag(QPoint from, std::initializer_list<QPoint> through)
    {
        Press(from);
        QPoint last = from;
        for (QPoint p : through) MoveTo(last = p);
        Release(last);
    }
    static void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Form2->Image1, Qt::Key(key), modifiers);
    }

    // The 3-4-5 triangle of the page's start values, built, with its areas and
    // both circles shown (their working in the window).
    void BuildRightTriangle()
    {
        Form1->PageControl1->setCurrentWidget(Form1->TabSheet1);
        Form1->N4->trigger();
        Form1->N3->trigger();
        Form1->N21->trigger();
        ASSERT_TRUE(Form2->isVisible());
        ASSERT_EQ(Form1->Edit16->text(), "6");
    }
    static QStringList TriangleTexts()
    {
        QStringList texts;
        for (const QLineEdit* e : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit6})
            texts << e->text();
        return texts;
    }
    // The working the circles command gives for the triangle in the fields.
    static std::string FreshCirclesWorking()
    {
        TTriangleFields fields;
        const QStringList texts = TriangleTexts();
        for (int i = 0; i < 6; ++i) fields.Texts[size_t(i)] = texts[i].toStdString();
        TCirclesOutcome circles = EvaluateTriangleCircles({fields, TTriangleCircles::Inscribed});
        ContinueTriangleCircles(circles);
        return SectionPlainText(circles.Working);
    }
    size_t Questions() const
    {
        size_t n = 0;
        for (const ShownDialog& d : dialogs.Shown) n += d.Kind == "question";
        return n;
    }
};

TEST_F(LiveFigureTest, DragOfCToFourThreeCarriesTheFieldsResultsAndWorking)
{
    BuildRightTriangle();
    const size_t sections = FormWorking->Sections().size();
    const TWorldWindow window = Form2->Drawing->Window;

    Drag(PixelOf(0, 3), {PixelOf(1, 3), PixelOf(3, 3), PixelOf(4, 3)});

    EXPECT_EQ(TriangleTexts(), (QStringList{"0", "0", "4", "0", "4", "3"}));
    EXPECT_EQ(Vertices[3].X, 4);
    EXPECT_EQ(Vertices[3].Y, 3);
    for (const QLineEdit* area : {Form1->Edit16, Form1->Edit18, Form1->Edit21}) EXPECT_EQ(area->text(), "6");
    // No new section: the circles' own, the newest, speaks of the new triangle.
    ASSERT_EQ(FormWorking->Sections().size(), sections);
    EXPECT_EQ(SectionPlainText(FormWorking->Sections().back()), FreshCirclesWorking());
    EXPECT_EQ(Questions(), 0u);
    // Nothing jumped.
    EXPECT_EQ(Form2->Drawing->Window.XMin, window.XMin);
    EXPECT_EQ(Form2->Drawing->Window.XMax, window.XMax);
    EXPECT_EQ(Form1->NUndo->text(), "Скасувати: перетягування вершини C");

    // The picture is the one the commands draw for that triangle from its fields.
    const QImage dragged = Surface().copy();
    Form1->N21->trigger();
    EXPECT_EQ(Surface(), dragged);
}

TEST_F(LiveFigureTest, APressAwayFromTheVerticesMovesThePictureAsEver)
{
    BuildRightTriangle();
    const QStringList texts = TriangleTexts();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {0.0, 3.0}}) {
        SCOPED_TRACE(QString("(%1; %2)").arg(x).arg(y).toStdString());
        const QPoint vertex = PixelOf(x, y);
        // Within reach the vertex is taken: a press and release without a move changes nothing.
        const QRect bounds = Form2->Image1->geometry();
        Drag(vertex + QPoint(4, -3), {});
        EXPECT_EQ(Form2->Image1->geometry(), bounds);
        EXPECT_EQ(VertexUnderPointer(vertex.x() + 4, vertex.y() - 3), vertex == PixelOf(0, 0) ? 1 : vertex == PixelOf(4, 0) ? 2 : 3);
        // Out of reach the press takes the picture.
        const QPoint off = vertex + QPoint(7, -7);
        EXPECT_EQ(VertexUnderPointer(off.x(), off.y()), 0);
        Drag(off, {off + QPoint(20, 10)});
        EXPECT_EQ(Form2->Image1->geometry(), bounds.translated(20, 10));
        Form2->Image1->setGeometry(bounds);
        // So does a press on the vertex that came with no rest over it.
        QTest::mouseMove(Form2->Image1, off);
        QTest::mousePress(Form2->Image1, Qt::LeftButton, {}, vertex);
        QTest::mouseMove(Form2->Image1, vertex + QPoint(20, 10));
        QTest::mouseRelease(Form2->Image1, Qt::LeftButton, {}, vertex + QPoint(20, 10));
        EXPECT_EQ(Form2->Image1->geometry(), bounds.translated(20, 10));
        Form2->Image1->setGeometry(bounds);
    }
    EXPECT_EQ(TriangleTexts(), texts);
    EXPECT_FALSE(Form1->NUndo->text().contains("перетягування"));
}

TEST_F(LiveFigureTest, ADragThroughACoincidenceAsksNothingUntilRelease)
{
    BuildRightTriangle();
    const qsizetype checkLines = Form1->Memo3->Lines().size();
    Press(PixelOf(0, 3));
    MoveTo(PixelOf(0, 0));  // C on A
    EXPECT_EQ(Form1->Edit16->text(), "—");
    EXPECT_EQ(Form1->Edit21->text(), "—");
    EXPECT_EQ(Questions(), 0u);
    EXPECT_EQ(Form1->Memo3->Lines().size(), checkLines);
    MoveTo(PixelOf(4, 3));
    EXPECT_EQ(Form1->Edit16->text(), "6");
    MoveTo(PixelOf(4, 0));  // C on B, and let go there
    EXPECT_EQ(Questions(), 0u);
    Release(PixelOf(4, 0));
    // The check at release: its list line and its question, once.
    EXPECT_EQ(Questions(), 1u);
    EXPECT_EQ(Form1->Memo3->Lines().size(), checkLines + 1);
}

TEST_F(LiveFigureTest, TheTrianglesElementsFollowADragAndShowADashWhileItIsFlat)
{
    BuildRightTriangle();
    Form1->NAngles->trigger();
    Form1->NMedians->trigger();
    const size_t sections = FormWorking->Sections().size();
    ASSERT_TRUE(Form1->TriangleElements->Lines().contains("∠A = 90°"));

    Press(PixelOf(0, 3));
    MoveTo(PixelOf(4, 0));  // C on B: no triangle, no elements
    EXPECT_EQ(Form1->TriangleElements->Lines(), QStringList{"—"});
    MoveTo(PixelOf(4, 4));
    Release(PixelOf(4, 4));

    // A(0; 0), B(4; 0), C(4; 4): right-angled at B, both groups of lines back.
    const QStringList lines = Form1->TriangleElements->Lines();
    EXPECT_TRUE(lines.contains("∠A = 45°")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("∠B = 90°")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("M(2,67; 1,33)")) << lines.join("\n").toStdString();
    // Their sections were rewritten in place, the medians' the newest.
    EXPECT_EQ(FormWorking->Sections().size(), sections);
    EXPECT_NE(SectionPlainText(FormWorking->Sections().back()).find("C(4; 4)"), std::string::npos);
}

TEST_F(LiveFigureTest, UndoAfterADragGivesBackTheVertexAndItsResultsAndRedoTheDrag)
{
    BuildRightTriangle();
    const std::string before = FreshCirclesWorking();
    Drag(PixelOf(0, 3), {PixelOf(4, 3)});
    const std::string after = FreshCirclesWorking();
    ASSERT_NE(before, after);

    Form1->NUndo->trigger();
    EXPECT_EQ(TriangleTexts(), (QStringList{"0", "0", "4", "0", "0", "3"}));
    EXPECT_EQ(Vertices[3].X, 0);
    EXPECT_EQ(Vertices[3].Y, 3);
    EXPECT_EQ(Form1->Edit16->text(), "6");
    EXPECT_EQ(SectionPlainText(FormWorking->Sections().back()), before);
    EXPECT_EQ(Form1->NRedo->text(), "Повторити: перетягування вершини C");

    Form1->NRedo->trigger();
    EXPECT_EQ(TriangleTexts(), (QStringList{"0", "0", "4", "0", "4", "3"}));
    EXPECT_EQ(Vertices[3].X, 4);
    EXPECT_EQ(SectionPlainText(FormWorking->Sections().back()), after);
    EXPECT_FALSE(Form1->NRedo->isEnabled());
}

TEST_F(LiveFigureTest, UndoTakesBackRandomPointsTheClosedDrawingAndAnOpenedTask)
{
    EXPECT_FALSE(Form1->NUndo->isEnabled());
    EXPECT_FALSE(Form1->NRedo->isEnabled());
    EXPECT_EQ(Form1->NUndo->text(), "Скасувати");

    Form1->Edit7->setText("5");
    Form1->Button4->click();
    const QStringList points = Form1->Memo1->Lines();
    ASSERT_EQ(points.size(), 5);
    EXPECT_EQ(Form1->NUndo->text(), "Скасувати: Випадкові точки");
    Form1->NUndo->trigger();
    EXPECT_TRUE(Form1->Memo1->Lines().isEmpty());
    EXPECT_EQ(VertexCount, 0);
    EXPECT_FALSE(Form1->NUndo->isEnabled());
    Form1->NRedo->trigger();
    EXPECT_EQ(Form1->Memo1->Lines(), points);
    EXPECT_EQ(VertexCount, 5);

    // Closing the drawing window resets the entry tabs: a step too.
    Form1->N8->trigger();
    ASSERT_TRUE(Form2->isVisible());
    Form2->close();
    EXPECT_TRUE(Form1->Memo1->Lines().isEmpty());
    Form1->NUndo->trigger();
    EXPECT_EQ(Form1->Memo1->Lines(), points);
    EXPECT_TRUE(Form2->isVisible());  // its figure was on the drawing: drawn again

    QTemporaryDir folder;
    TTask task;
    task.Triangle = {"1", "2", "7", "2", "1", "9"};
    const QString path = QDir(folder.path()).filePath("task.ortalis");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TaskFileData(task));
    file.close();
    dialogs.Files.push_back(platform::TFileChoice{path, 1});
    Form1->NOpenTask->trigger();
    EXPECT_EQ(TriangleTexts(), (QStringList{"1", "2", "7", "2", "1", "9"}));
    EXPECT_EQ(Form1->NUndo->text(), "Скасувати: Файл — Відкрити завдання");
    Form1->NUndo->trigger();
    EXPECT_EQ(TriangleTexts(), (QStringList{"0", "0", "4", "0", "0", "3"}));
    EXPECT_EQ(Form1->Memo1->Lines(), points);
}

TEST_F(LiveFigureTest, TabChoosesAVertexAndTheArrowsMoveItAsOneStep)
{
    BuildRightTriangle();
    const QImage picture = Surface().copy();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(SelectedVertex(), 3);
    // The mark lies over the picture, not in it.
    EXPECT_EQ(Surface(), picture);

    Key(Qt::Key_Right);
    EXPECT_EQ(TriangleTexts().mid(4), (QStringList{"1", "3"}));
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(TriangleTexts().mid(4), (QStringList{"1", "13"}));
    EXPECT_EQ(Form1->Edit16->text(), "26");
    EXPECT_EQ(Form1->NUndo->text(), "Скасувати: переміщення вершини C");
    Form1->NUndo->trigger();
    EXPECT_EQ(TriangleTexts().mid(4), (QStringList{"0", "3"}));
    EXPECT_EQ(Form1->Edit16->text(), "6");

    // Past the last vertex Tab lets go of the choice.
    Key(Qt::Key_Tab);
    EXPECT_EQ(SelectedVertex(), 0);
}

TEST_F(LiveFigureTest, ArrowsMoveAPolygonVertexByATenthWithoutWholeNumbers)
{
    Form1->PageControl1->setCurrentWidget(Form1->TabSheet3);
    for (const auto& [x, y] : {std::pair{"0", "0"}, {"4", "0"}, {"4", "4"}, {"0", "4"}}) {
        Form1->Edit7->setText("4");
        AddVertex(x, y);
    }
    Form1->N8->trigger();
    Form1->N9->trigger();
    ASSERT_EQ(Form1->Edit15->text(), "16");
    Key(Qt::Key_Backtab);  // backwards from none: the last vertex
    EXPECT_EQ(SelectedVertex(), 4);
    Key(Qt::Key_Right);
    EXPECT_EQ(Form1->Memo1->Lines().back(), "0,1      4");
    EXPECT_EQ(Form1->Edit15->text(), "15,8");
    Form2->CheckBox3->setChecked(true);
    Key(Qt::Key_Right);
    EXPECT_EQ(Vertices[4].X, 1);
}

TEST_F(LiveFigureTest, ATypedCoordinateCarriesTheResultsAndBadTextShowsADash)
{
    BuildRightTriangle();
    const size_t sections = FormWorking->Sections().size();
    const auto type = [](const char* text) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(Form1->Edit6, &in);
        Form1->Edit6->setText(text);
        QTest::keyClick(Form1->Edit6, Qt::Key_Return);
    };
    type("4");
    EXPECT_EQ(Vertices[3].Y, 4);
    EXPECT_EQ(Form1->Edit16->text(), "8");
    EXPECT_EQ(FormWorking->Sections().size(), sections);
    EXPECT_EQ(SectionPlainText(FormWorking->Sections().back()), FreshCirclesWorking());

    type("4x");
    for (const QLineEdit* area : {Form1->Edit16, Form1->Edit18, Form1->Edit21}) EXPECT_EQ(area->text(), "—");
    EXPECT_TRUE(dialogs.Shown.empty());
    EXPECT_EQ(Vertices[3].Y, 4);
}

TEST_F(LiveFigureTest, ALongDragKeepsOneSectionPerCommand)
{
    BuildRightTriangle();
    const size_t sections = FormWorking->Sections().size();
    Press(PixelOf(0, 3));
    for (int i = 0; i < 300; ++i) MoveTo(PixelOf(i % 2 ? 1 : 2, 3 + i % 3));
    Release(PixelOf(2, 3));
    EXPECT_EQ(FormWorking->Sections().size(), sections);
    EXPECT_EQ(TaskHistory().UndoCount(), 4u);  // the three commands and the drag

    // The text rewritten in place reads as the same sections written afresh.
    FormWorking->WriteReplaced();
    const QString inPlace = FormWorking->WorkingText->toPlainText();
    EXPECT_TRUE(inPlace.contains(QString::fromStdString(FormWorking->Sections().back().Caption)));
    FormWorking->Rewrite();
    EXPECT_EQ(inPlace, FormWorking->WorkingText->toPlainText());
}

}  // namespace
