#include "FormsFixture.h"
#include "PolygonFixtures.h"
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "app/drawing/PointMarksOverlay.h"
#include "geometry/drawing/WorldMapping.h"
#include "platform/widgets/Image.h"
#include "platform/core/Picture.h"
#include "platform/widgets/Memo.h"

#include <QAction>
#include <QPushButton>

namespace {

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
        Vertices[c.figure.size() + 3] = {55, 66};
        EntryCursor = 2;
        Form1->Button1->setEnabled(false);
        Form1->Memo1->Clear();
        Form1->Memo1->Add("old line");
        Form1->Memo3->Clear();
        Form2->hide();
        dialogs.Shown.clear();

        (Form1->*c.command)();

        const int32_t hullCount = int32_t(c.memo1.size()) - (c.command == &TForm1::N24Click ? 1 : 0);
        EXPECT_EQ(VertexCount, hullCount);
        EXPECT_EQ(Form1->Memo1->Lines(), c.memo1);
        EXPECT_EQ(Form1->Edit15->text(), c.area);
        EXPECT_EQ(Form1->Edit23->text(), c.perimeter);
        if (hullCount > 0) {
            EXPECT_EQ(Vertices[hullCount + 1].X, Vertices[1].X);
            EXPECT_EQ(Vertices[hullCount + 1].Y, Vertices[1].Y);
        }
        // Past the closing copies nothing is touched; the entry keeps its place.
        EXPECT_EQ(Vertices[c.figure.size() + 3].X, 55);
        EXPECT_EQ(EntryCursor, 2);
        EXPECT_FALSE(Form1->Button1->isEnabled());
        // The construction ran: the check wrote its line and the picture is shown.
        EXPECT_EQ(Form1->Memo3->Lines().size(), 1);
        EXPECT_TRUE(Form2->isVisible());
    }
}

TEST_F(FormsTest, HullOfAnEmptyStoreIsQuestionedByTheCheck)
{
    for (QAction* item : {Form1->N20, Form1->N24}) {
        SCOPED_TRACE(item->objectName().toStdString());
        dialogs.Shown.clear();
        item->trigger();
        ASSERT_EQ(dialogs.Shown.size(), 1u);
        EXPECT_EQ(dialogs.Shown[0].Text, "Многокутник:  не задано вершин  Виконувати?");
        EXPECT_EQ(VertexCount, 0);
    }
}

TEST_F(FormsTest, HullCommandsRunFromTheMenuOnTheirOwnOutput)
{
    LoadFigure({{0, 4}, {3, 1}, {0, 0}, {5, 5}, {2, 3}});
    Form1->N20->trigger();
    const QStringList scanned = {"0      4", "0      0", "3      1", "5      5"};
    EXPECT_EQ(Form1->Memo1->Lines(), scanned);
    EXPECT_EQ(Form1->Edit15->text(), "15");
    Form1->N20->trigger();
    EXPECT_EQ(Form1->Memo1->Lines(), scanned);

    Form1->N24->trigger();
    const QStringList marched = {"4", "0      0", "3      1", "5      5", "0      4"};
    EXPECT_EQ(Form1->Memo1->Lines(), marched);
    Form1->N24->trigger();
    EXPECT_EQ(Form1->Memo1->Lines(), marched);
    EXPECT_TRUE(dialogs.Shown.empty());
}

// The overlay alone, as it paints over the picture.
QImage HullMarks()
{
    const THullPointsOverlay& overlay = *Form2->HullPointsOverlay;
    QImage image(overlay.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    Form2->HullPointsOverlay->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QColor MarkAt(const QImage& marks, TVertex p)
{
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
        const THullPointsOverlay& overlay = *Form2->HullPointsOverlay;
        ASSERT_TRUE(overlay.isVisible());
        ASSERT_EQ(overlay.Groups().size(), 2u);
        EXPECT_EQ(overlay.Groups()[0].Caption, "вершини оболонки (4)");
        EXPECT_EQ(overlay.Groups()[1].Caption, "інші точки множини (3)");

        // The picture is the hull's construction as ever, without a mark in it.
        const QImage drawn = Form2->Image1->Picture().Image().copy();
        Form1->N8Click();
        EXPECT_FALSE(overlay.isVisible());
        EXPECT_EQ(Form2->Image1->Picture().Image(), drawn);

        (Form1->*command)();  // the hull of the hull: no other point
        EXPECT_EQ(overlay.Groups()[1].Caption, "інші точки множини (0)");
        LoadFigure(points);
        (Form1->*command)();
        const QImage marks = HullMarks();
        for (const TVertex& p : inside) EXPECT_EQ(MarkAt(marks, p), THullPointsOverlay::OtherColor);
        EXPECT_EQ(MarkAt(marks, {4, 4}), THullPointsOverlay::HullColor);
        EXPECT_EQ(MarkAt(marks, {2, 3}).alpha(), 0);

        // Gone when the picture is blanked, as the lattice marks are.
        Form2->Button1Click();
        EXPECT_FALSE(overlay.isVisible());
    }
    // Answering No in the check draws nothing, and nothing is marked.
    LoadFigure({{0, 0}, {1, 1}, {2, 2}});
    dialogs.Answers.push_back(platform::TAnswer::No);
    Form1->N20Click();
    EXPECT_FALSE(Form2->HullPointsOverlay->isVisible());
}

}  // namespace
