// The angles, medians, altitudes and bisectors through the windows: the box's
// lines replaced per command, the picture, the working, and what a bad field or
// a flat triangle leaves.
#include "TriangleFixture.h"
#include "app/drawing/Drawing.h"
#include "app/working/FormWorking.h"
#include "geometry/drawing/WorldCanvas.h"
#include "geometry/triangle/TriangleElements.h"
#include "platform/core/TextConversion.h"
#include "platform/widgets/Memo.h"

namespace {

QStringList BoxLines() { return Form1->TriangleElements->Lines(); }

TEST_F(TriangleTest, EachElementsCommandReplacesItsOwnLinesInTheBox)
{
    EXPECT_TRUE(BoxLines().isEmpty());
    EXPECT_TRUE(Form1->TriangleElements->isReadOnly());
    Type(0, 0, 4, 0, 0, 3);
    EXPECT_EQ(Run(&TForm1::NMediansClick), "");
    EXPECT_EQ(Run(&TForm1::NAnglesClick), "");
    const QStringList angles = {"∠A = 90°", "∠B = 36,87°", "∠C = 53,13°", "Трикутник прямокутний, різносторонній"};
    const QStringList medians = {"m_a = 2,5", "m_b = 4,27", "m_c = 3,61", "M₁(2; 1,5)", "M₂(0; 1,5)", "M₃(2; 0)",
                                 "M(1,33; 1)"};
    // In the menu's order, whatever the order they ran in.
    EXPECT_EQ(BoxLines(), angles + medians);

    Type(0, 0, 4, 0, 2, 2);
    EXPECT_EQ(Run(&TForm1::NAnglesClick), "");
    EXPECT_EQ(BoxLines(), QStringList({"∠A = 45°", "∠B = 45°", "∠C = 90°", "Трикутник прямокутний, рівнобедрений"}) +
                              medians);
    EXPECT_TRUE(dialogs.Shown.empty());
}

TEST_F(TriangleTest, ElementsAreDrawnOverTheConstructionWithTheirWorking)
{
    Type(0, 0, 10, 0, 1, 2);
    EXPECT_EQ(Run(&TForm1::NAltitudesClick), "");
    // The triangle as "Побудова" builds it.
    EXPECT_EQ(VertexCount, 3);
    EXPECT_EQ(Vertices[3].X, 1);
    const TTriangleElementsOutcome out = TriangleElementsOf({{0, 0}, {10, 0}, {1, 2}}, TTriangleElement::Altitudes);
    const TWorldCanvas world = Form2->Drawing->World();
    for (const TElementPoint& point : out.Drawing.Points) {
        SCOPED_TRACE(point.Name);
        EXPECT_EQ(Pixel(world.X(point.At.X), world.Y(point.At.Y)), out.Drawing.Color);
    }
    const TWorkingSection& section = FormWorking->Sections().back();
    EXPECT_EQ(section.Caption, "Трикутник — Висоти");
    EXPECT_EQ(section.Figure, "△ABC, A(0; 0), B(10; 0), C(1; 2)");
    EXPECT_TRUE(section.Failure.empty());
}

TEST_F(TriangleTest, ABadFieldStopsTheElementsWithItsMessageAndKeepsTheBox)
{
    Type(0, 0, 4, 0, 0, 3);
    Run(&TForm1::NBisectorsClick);
    const QStringList before = BoxLines();
    Type({"0", "0", "4", "x", "0", "3"});
    std::string expected;
    try {
        platform::StrToInt("x");
    } catch (const platform::Error& e) {
        expected = e.what();
    }
    EXPECT_EQ(Run(&TForm1::NBisectorsClick), expected);
    EXPECT_EQ(BoxLines(), before);
    EXPECT_FALSE(FormWorking->Sections().back().Failure.empty());
}

// Three points on a line: the construction's check may ask, the box says why
// there is nothing, and no error box follows.
TEST_F(TriangleTest, AFlatTriangleGetsAPlainLineAndNoFault)
{
    Type(0, 0, 1, 1, 3, 3);
    for (auto handler : {&TForm1::NAnglesClick, &TForm1::NMediansClick, &TForm1::NAltitudesClick, &TForm1::NBisectorsClick})
        EXPECT_EQ(Run(handler), "");
    const QString line = "Трикутник не існує: точки A, B і C лежать на одній прямій";
    EXPECT_EQ(BoxLines(), QStringList({line, line, line, line}));
    for (const ShownDialog& d : dialogs.Shown) EXPECT_NE(d.Kind, "error");
}

}  // namespace
