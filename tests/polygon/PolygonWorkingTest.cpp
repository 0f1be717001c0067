// The working of the polygon measures and of the figure check: the steps as
// written, the summaries of long figures, the findings naming their vertices
// and sides, and the sections of commands that stop with a fault.
#include "FormsFixture.h"
#include "PolygonFixtures.h"
#include "platform/core/Errors.h"
#include "geometry/polygon/FigureCheck.h"
#include "geometry/polygon/PolygonEvaluations.h"
#include "geometry/polygon/PolygonRules.h"
#include "geometry/polygon/PolygonWorking.h"
#include "app/working/FormWorking.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> StepTexts(const TWorkingSection& section)
{
    std::vector<std::string> texts;
    for (const TWorkingStep& step : section.Steps) texts.push_back(step.Text);
    return texts;
}

bool HasStep(const TWorkingSection& section, const std::string& text)
{
    const auto texts = StepTexts(section);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// y = x * x for x = 1 .. n: convex, whole, and every term exact.
std::vector<TVertex> Parabola(int n)
{
    std::vector<TVertex> figure;
    for (int x = 1; x <= n; ++x) figure.push_back({double(x), double(x) * x});
    return figure;
}

const std::vector<TVertex> kTriangle = {{0, 0}, {4, 0}, {0, 3}};
const std::vector<TVertex> kSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
const std::vector<TVertex> kArrow = {{0, 0}, {2, 1}, {4, 0}, {2, 3}};
const std::vector<TVertex> kBowTie = {{0, 0}, {4, 4}, {4, 0}, {0, 4}};

TEST(PolygonWorking, ShoelaceTermsAsWritten)
{
    TWorkingSection section;
    PolygonArea(kTriangle, &section);
    const std::vector<std::string> expected = {
        "Площа за координатами вершин (формула Гаусса)",
        "S = ½ · |Σ|, де Σ = (x₁y₂ − x₂y₁) + (x₂y₃ − x₃y₂) + … + (xₙy₁ − x₁yₙ): після останньої вершини знову "
        "береться перша",
        "Доданки:",
        "x₁y₂ − x₂y₁ = 0 · 0 − 4 · 0 = 0",
        "x₂y₃ − x₃y₂ = 4 · 3 − 0 · 0 = 12",
        "x₃y₁ − x₁y₃ = 0 · 0 − 0 · 3 = 0",
        "Σ = 0 + 12 + 0 = 12",
        "S = ½ · |Σ| = ½ · |12| = 6 (кв. од.)",
    };
    EXPECT_EQ(StepTexts(section), expected);
    EXPECT_EQ(section.Steps[3].Kind, TWorkingStepKind::Line);  // the terms belong to their step
    EXPECT_EQ(PolygonFigureText(kTriangle), "A(0; 0), B(4; 0), C(0; 3)");
    EXPECT_EQ(PolygonGiven(kTriangle), "△ABC, A(0; 0), B(4; 0), C(0; 3)");
    EXPECT_EQ(PolygonGiven(kSquare), "чотирикутник ABCD, A(0; 0), B(4; 0), C(4; 4), D(0; 4)");

    // Fractions go the extended way; a clockwise figure has a negative sum, in parentheses as a term.
    section = {};
    PolygonArea(std::vector<TVertex>{{0, 0}, {0, 1.5}, {3, 0}}, &section);
    auto texts = StepTexts(section);
    EXPECT_EQ(texts[4], "x₂y₃ − x₃y₂ = 0 · 0 − 3 · 1,5 = −4,5");
    EXPECT_EQ(texts[6], "Σ = 0 + (−4,5) + 0 = −4,5");
    EXPECT_EQ(texts[7], "Σ < 0: вершини задано за годинниковою стрілкою; площа — модуль суми");
    EXPECT_EQ(texts[8], "S = ½ · |Σ| = ½ · |−4,5| = 2,25 (кв. од.)");

    // Coordinates as typed, in full: the chain stays exact until a value needs rounding.
    section = {};
    PolygonArea(std::vector<TVertex>{{0, 0}, {3.14159, 0}, {1, 2.5}}, &section);
    texts = StepTexts(section);
    EXPECT_EQ(texts[4], "x₂y₃ − x₃y₂ = 3,14159 · 2,5 − 1 · 0 = 7,853975");
    EXPECT_EQ(texts[6], "Σ = 0 + 7,853975 + 0 = 7,853975");
    EXPECT_EQ(texts[7], "S = ½ · |Σ| = ½ · |7,853975| ≈ 3,93 (кв. од.)");
    // Coordinates that are no short decimal are not multiplied on the page as
    // rounded numbers: each term and the sum are given by value.
    section = {};
    PolygonArea(Pentagram(), &section);
    texts = StepTexts(section);
    EXPECT_TRUE(texts[3].starts_with("x₁y₂ − x₂y₁ ≈ ")) << texts[3];
    EXPECT_EQ(texts[3].find("·"), std::string::npos) << texts[3];
}

TEST(PolygonWorking, PerimeterSidesAsWritten)
{
    TWorkingSection section;
    const double p = PolygonPerimeter(kTriangle, &section);
    EXPECT_EQ(p, PolygonPerimeter(kTriangle));
    const std::vector<std::string> expected = {
        "Периметр — сума довжин сторін",
        "Сторони: AB = √((x₂ − x₁)² + (y₂ − y₁)²), …",
        "AB = √((4 − 0)² + (0 − 0)²) = √16 = 4",
        "BC = √((0 − 4)² + (3 − 0)²) = √25 = 5",
        "CA = √((0 − 0)² + (0 − 3)²) = √9 = 3",
        "P = AB + BC + CA = 4 + 5 + 3 = 12 (од.)",
    };
    EXPECT_EQ(StepTexts(section), expected);

    // The first side is longer than a double holds: the sum stops there, and says so.
    const std::vector<TVertex> huge = {{-1e308, 0}, {1e308, 0}};
    section = {};
    EXPECT_THROW(PolygonPerimeter(huge, &section), platform::MathError);
    const std::vector<std::string> stopped = {
        "Периметр — сума довжин сторін",
        "Сторони: AB = √((x₂ − x₁)² + (y₂ − y₁)²), …",
        "AB = √(((1 · 10³⁰⁸) − (−1 · 10³⁰⁸))² + (0 − 0)²) — число за межами тих, які зберігає програма",
        "На стороні AB її довжина чи сума з нею виходить за межі чисел, які зберігає програма",
    };
    EXPECT_EQ(StepTexts(section), stopped);

    // √ of a square that is not whole: ≈ from there on.
    section = {};
    PolygonPerimeter(std::vector<TVertex>{{0, 0}, {1, 4}}, &section);
    EXPECT_EQ(StepTexts(section)[2], "AB = √((1 − 0)² + (4 − 0)²) = √17 ≈ 4,12");
    EXPECT_EQ(StepTexts(section).back(), "P = AB + BA ≈ 8,25 (од.)");
}

// A figure of 25 vertices: 20 steps one by one, then a summary line, and the
// value objects keep no more than they show.
TEST(PolygonWorking, LongFiguresAreSummed)
{
    const auto figure = Parabola(25);
    EXPECT_EQ(PolygonFigureText(figure),
              "A(1; 1), B(2; 4), C(3; 9), D(4; 16), E(5; 25), F(6; 36), … (усього 25 вершин)");

    TWorkingSection area;
    const double s = PolygonArea(figure, &area);
    EXPECT_EQ(s, PolygonArea(figure));
    auto texts = StepTexts(area);
    ASSERT_EQ(texts.size(), 3 + 20 + 1 + 2u);
    EXPECT_EQ(texts[3], "x₁y₂ − x₂y₁ = 1 · 4 − 2 · 1 = 2");
    EXPECT_EQ(area.Steps[23].Kind, TWorkingStepKind::Summary);
    EXPECT_EQ(texts[23], "… ще 5 кроків");
    // The parabola runs anticlockwise: Σ = 2S. Whole terms: the sum is exact.
    EXPECT_EQ(texts[24], "Σ = 2 + 6 + 12 + … = " + SchoolNumber(2 * s));

    TWorkingSection perimeter;
    const double p = PolygonPerimeter(figure, &perimeter);
    texts = StepTexts(perimeter);
    ASSERT_EQ(texts.size(), 2 + 20 + 1 + 1u);
    EXPECT_EQ(texts[22], "… ще 5 кроків");
    EXPECT_EQ(texts[23], "P = AB + BC + CD + … + YA" + ThenValue(p) + " (од.)");

    TWorkingSection turns;
    EXPECT_TRUE(IsConvexFigure(figure, &turns));
    texts = StepTexts(turns);
    EXPECT_EQ(texts[3], "Повороти:");
    EXPECT_EQ(texts[4], "у вершині B: AB⃗(1; 3) × BC⃗(1; 5) = 1 · 5 − 1 · 3 = 2 > 0");
    EXPECT_EQ(texts[24], "… ще 5 кроків");
    EXPECT_EQ(texts[25], "Усі 25 поворотів > 0: знак один");
    EXPECT_EQ(texts.back(), "Жодні дві несусідні сторони не мають спільних точок: многокутник сам себе не перетинає");
}

TEST(PolygonWorking, ConvexityNamesTheTurnsOrTheSidesThatRuleItOut)
{
    struct Case {
        const char* name;
        std::vector<TVertex> figure;
        std::string verdict;  // the last step
    };
    // Vertex 23 (W) of the parabola pushed up turns the other way; its turn is
    // past the twentieth, so it gets a line of its own after the summary.
    auto dented = Parabola(25);
    dented[22].Y = 560;
    const std::string selfCrossing = "Такий многокутник не опуклий: опуклий многокутник лежить по один бік від прямої, "
                                     "що містить будь-яку його сторону, тому його несусідні сторони спільних точок не "
                                     "мають";
    const Case cases[] = {
        {"arrow", kArrow, "Поворот у вершині B < 0, а у вершині C > 0: знаки різні"},
        {"bow-tie", kBowTie, "Поворот у вершині B < 0, а у вершині D > 0: знаки різні"},
        {"dented parabola", dented, "Поворот у вершині B > 0, а у вершині W < 0: знаки різні"},
        {"square", kSquare, "Жодні дві несусідні сторони не мають спільних точок: многокутник сам себе не перетинає"},
        {"pentagram", Pentagram(), selfCrossing},
        // A zero turn has no sign.
        {"collinear clockwise", {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}},
         "Жодні дві несусідні сторони не мають спільних точок: многокутник сам себе не перетинає"},
        {"flat", {{0, 0}, {1, 1}, {2, 2}},
         "Усі повороти = 0: усі вершини лежать на одній прямій, і многокутника, що обмежує частину площини, немає. "
         "Різних знаків немає, тож відповідь — «Опуклий»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWorkingSection section;
        EXPECT_EQ(IsConvexFigure(c.figure, &section), IsConvexFigure(c.figure));
        EXPECT_EQ(StepTexts(section).back(), c.verdict);
    }

    TWorkingSection section;
    IsConvexFigure(kArrow, &section);
    EXPECT_TRUE(HasStep(section, "у вершині B: AB⃗(2; 1) × BC⃗(2; −1) = 2 · (−1) − 2 · 1 = −4 < 0"));

    section = {};
    IsConvexFigure(dented, &section);
    EXPECT_TRUE(HasStep(section, "у вершині W: VW⃗(1; 76) × WX⃗(1; 16) = 1 · 16 − 1 · 76 = −60 < 0"));

    section = {};
    IsConvexFigure(std::vector<TVertex>{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}}, &section);
    EXPECT_TRUE(HasStep(section, "Усі ненульові повороти (4 з 5) < 0: знак один"));

    section = {};
    IsConvexFigure(Pentagram(), &section);
    EXPECT_TRUE(HasStep(section, "Усі 5 поворотів > 0: знак один"));
    EXPECT_TRUE(HasStep(section, "Сторони AB і CD мають спільну точку, хоч вони й не сусідні: многокутник перетинає "
                                 "сам себе"));
}

TEST(PolygonWorking, CheckFindingsNameTheirVerticesAndSides)
{
    struct Case {
        const char* name;
        std::vector<TVertex> figure;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"repeated vertex", {{0, 0}, {3, 0}, {3, 0}, {0, 3}},
         {"Вершини B і C збігаються: B(3; 0), C(3; 0)", "Три вершини поспіль A, B, C лежать на одній прямій"}},
        {"bow-tie", kBowTie,
         {"Многокутник неопуклий: у вершині D поворот іншого знаку, ніж у вершині B",
          "Сторони AB і CD перетинаються: пряма через сторону CD перетинає сторону AB"}},
        // The line through CD cuts AB although the sides themselves do not meet: the check says so.
        {"inward corner", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},
         {"Многокутник неопуклий: у вершині D поворот іншого знаку, ніж у вершині B",
          "Сторони AB і CD перетинаються: пряма через сторону CD перетинає сторону AB",
          "Насправді сторони AB і CD спільних точок не мають: перевірка дивиться лише, чи перетинає пряма, що "
          "містить сторону CD, сторону AB."}},
        {"collinear at the closing vertices", {{2, 0}, {4, 4}, {0, 0}, {1, 0}},
         {"Три вершини поспіль C, D, A лежать на одній прямій"}},
        {"two vertices", {{0, 0}, {3, 1}},
         {"Три вершини поспіль A, B, A лежать на одній прямій (так буває завжди, коли вершин менше трьох)",
          "Задано менше трьох вершин: 2"}},
        {"empty", {}, {"Вершин не задано"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TFigureCheckOutcome check = EvaluateFigureCheck({c.figure});
        const TFigureCheckResult& result = check.Result;
        const TWorkingSection& section = check.Working;
        EXPECT_EQ(section.Caption, "Перевірка фігури");
        std::vector<std::string> expected = {"Знайдено"};
        expected.insert(expected.end(), c.findings.begin(), c.findings.end());
        EXPECT_EQ(StepTexts(section), expected);
        ASSERT_EQ(section.Results.size(), 1u);
        EXPECT_EQ(section.Results[0].Text, "запитано «" + result.Question + "»");
    }
}

// From 32 vertices on, equal vertices are found by sorting; the pair named is
// still the first by number, as the pair by pair walk finds it.
TEST(PolygonWorking, CoincidingPairIsTheFirstByNumber)
{
    auto figure = Parabola(40);
    figure[8] = figure[14] = {-5, 0};              // vertices 9 and 15: they sort first
    figure[6] = figure[19] = figure[32] = {1e3, 0};  // vertices 7, 20, 33: the first pair by number
    const TFigureCheckOutcome sorted = EvaluateFigureCheck({figure});
    EXPECT_EQ(sorted.Result.CoincidingVertices, (std::array<int32_t, 2>{7, 20}));
    EXPECT_TRUE(HasStep(sorted.Working, "Вершини G і T збігаються: G(1000; 0), T(1000; 0)"));

    figure.resize(31);  // pair by pair
    EXPECT_EQ(RunFigureCheck(figure).CoincidingVertices, (std::array<int32_t, 2>{7, 20}));
}

class PolygonWorkingCommands : public FormsTest {
protected:
    const TWorkingSection& Last() const { return FormWorking->Sections().back(); }
    size_t Count() const { return FormWorking->Sections().size(); }
};

// Each command adds one section whose result is its field's text.
TEST_F(PolygonWorkingCommands, ResultsAreTheFieldsTexts)
{
    const std::vector<std::pair<const char*, std::vector<TVertex>>> figures = {
        {"triangle", kTriangle}, {"square", kSquare},         {"arrow", kArrow},
        {"bow-tie", kBowTie},    {"25 vertices", Parabola(25)}, {"fractions", {{0, 0}, {0.5, 0}, {0.5, 0.25}}},
    };
    for (const auto& [name, figure] : figures) {
        SCOPED_TRACE(name);
        LoadFigure(figure);
        const size_t before = Count();
        Form1->N9->trigger();
        ASSERT_EQ(Count(), before + 1);
        EXPECT_EQ(Last().Caption, "N-кутник — Площа");
        EXPECT_EQ(Last().Figure, PolygonGiven(figure));
        EXPECT_EQ(Last().Find, "S");
        ASSERT_EQ(Last().Results.size(), 1u);
        EXPECT_EQ(Last().Results[0].Text, Form1->Edit15->text().toStdString());
        EXPECT_EQ(Last().Results[0].Unit, kAreaUnit);

        Form1->N10->trigger();
        ASSERT_EQ(Count(), before + 2);
        EXPECT_EQ(Last().Caption, "N-кутник — Опуклість");
        ASSERT_EQ(Last().Results.size(), 1u);
        EXPECT_EQ(Last().Results[0], (TWorkingResult{"", Form1->Edit10->text().toStdString()}));
    }
    EXPECT_TRUE(dialogs.Shown.empty());
}

// The construction runs the check on every build: a sound figure adds nothing,
// a faulty one its findings before the question is asked.
TEST_F(PolygonWorkingCommands, CheckAddsASectionOnlyForProblems)
{
    LoadFigure(kSquare);
    Form1->ErrorClick();
    EXPECT_EQ(Count(), 0u);

    LoadFigure(kBowTie);
    Form1->ErrorClick();
    ASSERT_EQ(Count(), 1u);
    EXPECT_EQ(Last().Caption, "Перевірка фігури");
    EXPECT_EQ(Last().Results[0].Text, "запитано «Многокутник: неопуклий  перетин сторін  Виконувати?»");
    ASSERT_EQ(dialogs.Shown.size(), 1u);
}

TEST_F(PolygonWorkingCommands, FaultingCommandsKeepWhatTheyReached)
{
    struct Case {
        const char* name;
        std::vector<TVertex> figure;
        QAction* TForm1::*item;
        std::string caption;
        std::string where;    // the step named before the cause
        const char* message;  // the fault
    };
    const Case cases[] = {
        // The second term, 1e200 · 1e200, is beyond what the sum can store.
        {"area sum", {{0, 0}, {1e200, 0}, {1e200, 1e200}}, &TForm1::N9, "N-кутник — Площа",
         "сума Σ: ", platform::kOverflow},
        // The sum is fine; its two-decimal rounding for the field is not.
        {"area field", {{0, 0}, {1e9, 0}, {0, 1e9}}, &TForm1::N9, "N-кутник — Площа",
         "S для поля «Площа» (до двох знаків): ", platform::kInvalidOperation},
        {"convexity", {{-1e308, 0}, {1e308, 0}, {0, 1}}, &TForm1::N10, "N-кутник — Опуклість",
         "повороти: ", platform::kOverflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadFigure(c.figure);
        Form1->Edit15->setText("was");
        Form1->Edit10->setText("was");
        const size_t before = Count();
        (Form1->*c.item)->trigger();
        ASSERT_EQ(Count(), before + 1);
        EXPECT_EQ(Last().Caption, c.caption);
        EXPECT_EQ(Last().Failure, c.where + FailureInWords(c.message));
        EXPECT_EQ(Form1->Edit15->text(), "was");
        EXPECT_EQ(Form1->Edit10->text(), "was");
        ASSERT_FALSE(dialogs.Shown.empty());
        EXPECT_EQ(dialogs.Shown.back().Kind, "error");
    }
}

// The check stops at the crossing test (1e17 cannot be rounded to two decimals):
// its section, with what the tests before found, is shown although no question is asked.
TEST_F(PolygonWorkingCommands, FaultingCheckShowsWhatWasFound)
{
    const std::vector<TVertex> figure = {{0, 0}, {1e17, 0}, {0, 1e17}, {0, 0}};
    LoadFigure(figure);
    Form1->Error->click();
    ASSERT_EQ(Count(), 1u);
    const TFigureCheckOutcome check = EvaluateFigureCheck({figure});
    EXPECT_EQ(Last().Steps, check.Working.Steps);
    EXPECT_EQ(Last().Failure, "тест перетину сторін: " + FailureInWords(platform::kInvalidOperation));
}

}  // namespace
