// The triangle menu's working read as a teacher reads it: the 3-4-5 triangle's
// model solutions line for line, each plain note on a figure that calls for it
// and one that does not, and every line of every command over a table of
// awkward figures true of the numbers it prints.
#include "WorkingChains.h"
#include "geometry/triangle/TriangleEvaluations.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The six texts are x and y of A, B and C in that order: index 3 is y of B and index 4 is x of C,
// as the failure messages below confirm.
TTriangleFields Fields(std::array<std::string, 6> texts) { return {texts}; }

// The outcome is read only after ContinueTriangleAreas has run on it, so each working checked here
// is the one left by both steps in this order.
TAreasOutcome Areas(const TTriangleFields& fields)
{
    TAreasOutcome areas = EvaluateTriangleAreas(fields);
    ContinueTriangleAreas(areas);
    return areas;
}

// Same two-step chain for the circle commands; which selects the inscribed circle, the
// circumscribed circle or both.
TCirclesOutcome Circles(const TTriangleFields& fields, TTriangleCircles which)
{
    TCirclesOutcome circles = EvaluateTriangleCircles({fields, which});
    ContinueTriangleCircles(circles);
    return circles;
}

// Keeps only each line's text from SectionLines, so comparisons are on wording alone.
std::vector<std::string> Lines(const TWorkingSection& s)
{
    std::vector<std::string> lines;
    for (const TSectionLine& line : SectionLines(s)) lines.push_back(line.Text);
    return lines;
}

// True when part occurs as a substring of any one line; a note can be checked without pinning the
// whole working.
bool Says(const TWorkingSection& s, const std::string& part)
{
    const std::vector<std::string> lines = Lines(s);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// The 3-4-5 right triangle with level side AB; that level side is what produces the missing-slope
// note in the circle workings.
const TTriangleFields kRight = Fields({"0", "0", "4", "0", "0", "3"});

class TriangleModelSolution : public ::testing::Test {
protected:
    // The comma separator matches the "2,5" and "1,5" in the expected lines.
    void SetUp() override { platform::SetDecimalSeparator(','); }
};

TEST_F(TriangleModelSolution, TheAreasOfTheRightTriangle)
{
    // Sides a = 5, b = 3, c = 4, p = 6, Heron 6·1·3·2 = 36; Pick counts gcds 4 + 1 + 3 = 8
    // boundary points and 3 interior, so 3 + 4 − 1 = 6, and all three answers agree.
    EXPECT_EQ(Lines(Areas(kRight).Working),
              (std::vector<std::string>{
                  "Трикутник — Площа",
                  "Дано: △ABC, A(0; 0), B(4; 0), C(0; 3).",
                  "Знайти: S.",
                  "Розв'язання.",
                  "1) Сторони: a = BC = √((0 − 4)² + (3 − 0)²) = √25 = 5",
                  "b = AC = √((0 − 0)² + (3 − 0)²) = √9 = 3",
                  "c = AB = √((4 − 0)² + (0 − 0)²) = √16 = 4",
                  "Формула Герона",
                  "2) p = (a + b + c) / 2 = (5 + 3 + 4) / 2 = 6",
                  "3) S = √(p(p − a)(p − b)(p − c)) = √(6 · 1 · 3 · 2) = √36 = 6 (кв. од.)",
                  "Векторний добуток",
                  "4) S = ½·|(x₂ − x₁)(y₃ − y₁) − (x₃ − x₁)(y₂ − y₁)| = ½·|(4 − 0)(3 − 0) − (0 − 0)(0 − 0)| = "
                  "½·|12| = 6 (кв. од.)",
                  "Формула Піка: S = В + Г/2 − 1 (В — вузли сітки всередині, Г — на сторонах)",
                  "5) Вузли сітки на кожній стороні без одного з її кінців: НСД модулів різниць координат кінців",
                  "AB: НСД(4; 0) = 4",
                  "BC: НСД(4; 3) = 1",
                  "AC: НСД(0; 3) = 3",
                  "6) Г = 4 + 1 + 3 = 8",
                  "7) Вузли всередині, пораховані стовпчик за стовпчиком: В = 3",
                  "8) S = В + Г/2 − 1 = 3 + 8/2 − 1 = 6 (кв. од.)",
                  "Відповідь: S (Герон) = 6 кв. од.; S (векторний добуток) = 6 кв. од.; S (Пік) = 6 кв. од.",
              }));
}

TEST_F(TriangleModelSolution, TheCirclesOfTheRightTriangle)
{
    // Steps 1–9 are shared by both circumscribed variants. Bisector of AB gives 8x = 16, so x = 2;
    // bisector of BC gives −8x + 6y = −7, so y = 9/6 = 1,5. Cramer's rule checks this: Δ = 48, x₀
    // = 96/48, y₀ = 72/48.
    const std::vector<std::string> measures = {
        "Сторони і площа",
        "1) Сторони: a = BC = √((0 − 4)² + (3 − 0)²) = √25 = 5",
        "b = AC = √((0 − 0)² + (3 − 0)²) = √9 = 3",
        "c = AB = √((4 − 0)² + (0 − 0)²) = √16 = 4",
        "2) p = (a + b + c) / 2 = (5 + 3 + 4) / 2 = 6",
        "3) S = √(p(p − a)(p − b)(p − c)) = √(6 · 1 · 3 · 2) = √36 = 6 (кв. од.)",
        "Описане коло",
        "4) R = abc / (4S) = 5 · 3 · 4 / (4 · 6) = 2,5 (од.)",
        "5) Центр O описаного кола однаково віддалений від вершин, тож лежить на серединних перпендикулярах до "
        "сторін. Точка (x; y) серединного перпендикуляра до відрізка з кінцями (x₁; y₁) і (x₂; y₂): "
        "(x − x₁)² + (y − y₁)² = (x − x₂)² + (y − y₂)², тобто 2(x₂ − x₁)x + 2(y₂ − y₁)y = x₂² + y₂² − x₁² − y₁²",
        "6) Серединний перпендикуляр до AB: 2·(4 − 0)x + 2·(0 − 0)y = 4² + 0² − 0² − 0², тобто 8x = 16",
        "7) Серединний перпендикуляр до BC: 2·(0 − 4)x + 2·(3 − 0)y = 0² + 3² − 4² − 0², тобто −8x + 6y = −7",
        "8) Розв'язуємо систему a₁x + b₁y = c₁, a₂x + b₂y = c₂: Δ = a₁b₂ − a₂b₁ = 8·6 − (−8)·0 = 48",
        "x₀ = (c₁b₂ − c₂b₁) / Δ = (16·6 − (−7)·0) / 48 = 2",
        "y₀ = (a₁c₂ − a₂c₁) / Δ = (8·(−7) − (−8)·16) / 48 = 1,5",
        "9) Центр O(2; 1,5)",
    };
    // The inscribed lines continue the numbering at 10; the incentre weights each vertex by its
    // opposite side: (3·4)/12 = 1 and (4·3)/12 = 1.
    const std::vector<std::string> inscribed = {
        "Вписане коло",
        "10) r = S / p = 6 / 6 = 1 (од.)",
        "11) Центр O₁ вписаного кола — точка перетину бісектрис; для A(x₁; y₁), B(x₂; y₂), C(x₃; y₃) його "
        "координати x₀ = (a·x₁ + b·x₂ + c·x₃) / (a + b + c), y₀ = (a·y₁ + b·y₂ + c·y₃) / (a + b + c)",
        "x₀ = (a·x₁ + b·x₂ + c·x₃) / (a + b + c) = (5·0 + 3·4 + 4·0) / (5 + 3 + 4) = 1",
        "y₀ = (a·y₁ + b·y₂ + c·y₃) / (a + b + c) = (5·0 + 3·0 + 4·3) / (5 + 3 + 4) = 1",
        "12) Центр O₁(1; 1)",
    };
    // The first sentence of the note is common to both variants; its ending differs. With both
    // circles the centre is said to come from vertex coordinates through vectors; with the
    // circumscribed circle alone it comes from the bisector equations.
    const std::string horizontal =
        "Перетин серединних перпендикулярів програма шукає через їхні кутові коефіцієнти (y = kx + b), але "
        "серединний перпендикуляр до горизонтальної сторони AB вертикальний, і кутового коефіцієнта в нього немає. ";

    std::vector<std::string> both = {"Трикутник — Кола", "Дано: △ABC, A(0; 0), B(4; 0), C(0; 3).", "Знайти: R, r.",
                                     "Розв'язання."};
    both.insert(both.end(), measures.begin(), measures.end());
    both.push_back(horizontal + "Тому програма знайшла центр за формулою з координат вершин (через вектори AB⃗ і "
                                "AC⃗), яка дає ту саму точку.");
    both.insert(both.end(), inscribed.begin(), inscribed.end());
    both.push_back("Відповідь: R = 2,5 од.; r = 1 од.");
    EXPECT_EQ(Lines(Circles(kRight, TTriangleCircles::Both).Working), both);

    std::vector<std::string> circumscribed = {"Трикутник — Описане коло", "Дано: △ABC, A(0; 0), B(4; 0), C(0; 3).",
                                              "Знайти: R.", "Розв'язання."};
    circumscribed.insert(circumscribed.end(), measures.begin(), measures.end());
    circumscribed.push_back(horizontal +
                            "Тому програма знайшла центр з рівнянь серединних перпендикулярів до AB і BC, як вище.");
    // Alone, the circumscribed working adds R = OA = √(4 + 2,25) = 2,5 in place of the inscribed
    // lines, confirming the centre.
    circumscribed.push_back("10) R = OA = √((x₁ − x₀)² + (y₁ − y₀)²) = √((0 − 2)² + (0 − 1,5)²) = 2,5 (од.)");
    circumscribed.push_back("Відповідь: R = 2,5 од.");
    EXPECT_EQ(Lines(Circles(kRight, TTriangleCircles::Circumscribed).Working), circumscribed);
}

TEST_F(TriangleModelSolution, ATriangleThatExistsOnlyByRounding)
{
    // (0,0), (1,1), (3,3) are collinear, since 1·3 − 3·1 = 0, yet the verdict stays "exists"; the
    // working must state the exact collinearity and that hundredths cannot separate the sums.
    const TExistenceOutcome flat = EvaluateTriangleExistence(Fields({"0", "0", "1", "1", "3", "3"}));
    // The verdict stays the program's; the working says what is true.
    EXPECT_EQ(flat.Verdict, "Трикутник існує");
    const TWorkingSection& s = flat.Working;
    SCOPED_TRACE(SectionPlainText(s));
    EXPECT_EQ(s.Caption, "Трикутник — Існування");
    EXPECT_TRUE(Says(s, "Насправді точки A, B, C лежать на одній прямій: (1 − 0)(3 − 0) − (3 − 0)(1 − 0) = 0, "
                        "тож a + c = b точно (√8 + √2 = √18)"));
    EXPECT_TRUE(Says(s, "до сотих їх не розрізнити"));
    EXPECT_EQ(WorkingFaults(s), std::vector<std::string>{});

    // The other way round: a true triangle so thin that the stored lengths add up exactly.
    const TExistenceOutcome thin = EvaluateTriangleExistence(Fields({"-2147483648", "0", "2147483647", "0", "0", "1"}));
    EXPECT_EQ(thin.Verdict, "Трикутник не існує");
    EXPECT_TRUE(Says(thin.Working, "Насправді точки A, B, C не лежать на одній прямій"));
    EXPECT_EQ(WorkingFaults(thin.Working), std::vector<std::string>{});

    // Where the verdict is true, neither correction note appears and the plain inequality a + c =
    // 9 > b = 3 is shown.
    const TWorkingSection right = EvaluateTriangleExistence(kRight).Working;
    EXPECT_FALSE(Says(right, "Насправді"));
    EXPECT_FALSE(Says(right, "не розрізнити"));
    EXPECT_TRUE(Says(right, "a + c = 5 + 4 = 9 > b = 3"));
    EXPECT_TRUE(Says(right, "Відповідь: Трикутник існує"));
}

TEST_F(TriangleModelSolution, HeronLosingDigitsThatTheVectorProductKeeps)
{
    // A long thin triangle: p − c is the difference of two nearly equal numbers.
    const TAreasOutcome thin = Areas(Fields({"-2147483648", "0", "2147483647", "0", "0", "50000000"}));
    // The exact area here is (2^32 − 1)·5·10⁷/2 = 107 374 182 375 000 000; Heron's cancelling p −
    // c misses it by 2000. Thousands are grouped with U+202F.
    ASSERT_FALSE(thin.Stop.Faulted());
    // The Heron and vector fields differ, so the note explains a visible discrepancy rather than
    // replacing either answer.
    EXPECT_NE(thin.HeronText, thin.VectorText);  // the fields keep their own answers
    const TWorkingSection& s = thin.Working;
    SCOPED_TRACE(SectionPlainText(s));
    EXPECT_TRUE(Says(s, "Формула Герона дала S ≈ 107\u202F374\u202F182\u202F375\u202F002\u202F000: множник p − c ≈ "));
    EXPECT_TRUE(Says(s, "точне значення S = 107\u202F374\u202F182\u202F375\u202F000\u202F000."));
    EXPECT_EQ(WorkingFaults(s), std::vector<std::string>{});
    EXPECT_FALSE(Says(Areas(kRight).Working, "Формула Герона дала"));
}

TEST_F(TriangleModelSolution, TheProgramsOwnCentreWhereItsRoundingShows)
{
    // The rounding note appears only where the program's own centre differs from the worked one;
    // the 3-4-5 centre is exact, so that figure gets no note.
    const std::string note = "Програма, рахуючи з округленнями, отримала центр O(";
    const TWorkingSection huge =
        Circles(Fields({"-2147483648", "0", "2147483647", "0", "0", "50000000"}), TTriangleCircles::Circumscribed).Working;
    SCOPED_TRACE(SectionPlainText(huge));
    EXPECT_TRUE(Says(huge, note));
    EXPECT_TRUE(Says(huge, "Центр O(−0,5; −46\u202F091\u202F860\u202F162,8)"));
    EXPECT_FALSE(Says(Circles(kRight, TTriangleCircles::Circumscribed).Working, note));
}

TEST_F(TriangleModelSolution, AVerticalLineHasNoSlope)
{
    // A level side gives an upright bisector, and the note appears; the slanted figure has
    // neither, so no slope is mentioned.
    const TWorkingSection level = Circles(kRight, TTriangleCircles::Both).Working;
    EXPECT_TRUE(Says(level, "вертикальний, і кутового коефіцієнта в нього немає"));
    // No side level, no bisector upright: the slopes serve, and nothing needs saying.
    const TWorkingSection slanted = Circles(Fields({"1", "0", "5", "1", "2", "4"}), TTriangleCircles::Both).Working;
    SCOPED_TRACE(SectionPlainText(slanted));
    EXPECT_FALSE(Says(slanted, "кутового коефіцієнта"));
    EXPECT_FALSE(Says(slanted, "кутові коефіцієнти"));
    EXPECT_EQ(WorkingFaults(slanted), std::vector<std::string>{});
    // An upright bisector of the incircle.
    const TWorkingSection isosceles = Circles(Fields({"0", "0", "6", "0", "3", "4"}), TTriangleCircles::Inscribed).Working;
    EXPECT_TRUE(Says(isosceles, "бісектриса кута C вертикальна, і кутового коефіцієнта в неї немає"));
}

TEST_F(TriangleModelSolution, AFaultNamesTheFieldOrTheStep)
{
    // The existence command needs integers and stops at "2,5" in y of B; the circle command
    // accepts fractions and stops later, at "x" in x of C.
    const TTriangleFields badly = Fields({"0", "0", "4", "2,5", "x", "3"});
    EXPECT_EQ(EvaluateTriangleExistence(badly).Working.Failure, "координата y точки B: «2,5» — не ціле число");
    EXPECT_EQ(Circles(badly, TTriangleCircles::Both).Working.Failure, "координата x точки C: «x» — не число");
    EXPECT_EQ(Areas(Fields({"0", "0", "", "0", "0", "3"})).Working.Failure,
              "координата x точки B: порожнє поле замість числа");
    // Collinear points give S = 0, so the failure names the R = abc/(4S) step; Heron's negative
    // product names the Heron step.
    EXPECT_EQ(Circles(Fields({"0", "0", "1", "1", "2", "2"}), TTriangleCircles::Circumscribed).Working.Failure,
              "R = abc / (4S): ділення на нуль");
    EXPECT_TRUE(Areas(Fields({"0", "0", "3", "24", "15", "120"})).Working.Failure.starts_with("S за формулою Герона: "));
}

// Every line of every triangle command, over figures that stress the rules.
TEST_F(TriangleModelSolution, EveryLineIsTrueOfTheNumbersItPrints)
{
    // Each figure stresses one rule: orientation, degeneracy, int32 extremes, upright sides or
    // bisectors, fractions, bad text or overflow. Each is run through existence, side lengths,
    // areas and all three circle choices.
    const std::array<std::string, 6> figures[] = {
        {"0", "0", "4", "0", "0", "3"},
        {"0", "0", "0", "3", "4", "0"},  // clockwise
        {"0", "0", "1", "1", "2", "2"},  // flat
        {"0", "0", "1", "1", "3", "3"},  // flat, "exists" by rounding
        {"0", "0", "0", "0", "4", "3"},  // two vertices in one place
        {"5", "5", "5", "5", "5", "5"},  // all three
        {"-2000000000", "-2000000000", "2000000000", "-2000000000", "0", "2000000000"},
        {"-2147483648", "0", "2147483647", "0", "0", "50000000"},
        {"-2147483648", "-2147483648", "2147483647", "-2147483648", "2147483647", "2147483647"},
        {"0", "0", "70000", "0", "0", "70000"},
        {"-7", "-3", "5", "-11", "2", "9"},
        {"0", "0", "3", "1", "1", "2"},
        {"0", "0", "6", "0", "3", "4"},    // an upright bisector
        {"0", "3", "0", "0", "4", "0"},    // an upright side AB
        {"0", "0", "4", "0", "2", "3"},    // a bisector upright but for rounding
        {"2", "0", "0", "3", "4", "3"},
        {"0", "0", "3", "24", "15", "120"},  // Heron's product below zero
        {"1", "0", "5", "1", "2", "4"},
        {"0", "0", "2", "0", "0", "1,5"},    // fractions: the integer commands stop
        {" 0,5", "0", "4,5", "3", "0,5", "3"},
        {"2,125", "-1", "3", "4,75", "-2", "0"},
        {"-1", "-1", "3", "-1", "-1", "2"},
        {"0", "0", "4", "2,5", "x", "3"},    // typed badly
        {"", "0", "4", "0", "0", "3"},
        {"0", "0", "1000000", "1", "2000000", "3"},
        {"0,1", "0,2", "0,3", "0,5", "0,7", "1,1"},
        {"1E300", "0", "0", "1E300", "0", "0"},  // overflow
    };
    for (const auto& texts : figures) {
        const TTriangleFields fields = Fields(texts);
        std::vector<TWorkingSection> sections = {EvaluateTriangleExistence(fields).Working,
                                                 EvaluateTriangleSideLengths(fields).Working, Areas(fields).Working};
        for (const TTriangleCircles which :
             {TTriangleCircles::Inscribed, TTriangleCircles::Circumscribed, TTriangleCircles::Both})
            sections.push_back(Circles(fields, which).Working);
        // No section may have a fault found by WorkingFaults, "!!!" in its caption, or the
        // substring "рад" in any line.
        for (const TWorkingSection& s : sections) {
            SCOPED_TRACE(SectionPlainText(s));
            EXPECT_EQ(WorkingFaults(s), std::vector<std::string>{});
            EXPECT_EQ(s.Caption.find("!!!"), std::string::npos);
            EXPECT_FALSE(Says(s, "рад"));
        }
    }
}

}  // namespace
