// The reader every section's property test relies on: it must pass a sound
// model solution and catch each kind of untrue or unschooled line.
#include "WorkingChains.h"

#include <gtest/gtest.h>

namespace {

const std::string kGap = "\u202F";

TEST(WorkingChains, SoundLinesPass)
{
    const std::string lines[] = {
        "Сторони: a = BC = √((0 − 4)² + (3 − 0)²) = √25 = 5;  b = AC = 3;  c = AB = 4.",
        "p = (a + b + c) / 2 = (5 + 3 + 4) / 2 = 6.",
        "S = √(p(p − a)(p − b)(p − c)) = √(6 · 1 · 3 · 2) = √36 = 6 (кв. од.).",
        "R = abc / (4S) = 5 · 3 · 4 / (4 · 6) = 2,5 (од.).",
        "AB = √((1 − 0)² + (1 − 0)²) = √2 ≈ 1,41",
        "S = ½·|(4 − 0)(3 − 0) − (0 − 0)(0 − 0)| = ½·|12| = 6",
        "p − a = 5,12 − 5 ≈ 0,1",
        "S = √(2,5 · 10⁻²⁰) ≈ 1,58 · 10⁻¹⁰",
        "D = (−2" + kGap + "000" + kGap + "000" + kGap + "000)·2 = −4" + kGap + "000" + kGap + "000" + kGap + "000",
        "AB + BC = 1,41 + 2,83 = 4,24 > AC ≈ 4,23",
        "x₀ = 2, y₀ = 1,5; O(2; 1,5)",
        "cos A = 0 ; ∠A = 90°",
        "k = (y₂ − y₁) / (x₂ − x₁): сторона n-кутника A1-B2 вертикальна",
        "Відповідь: S = 6 кв. од.; R = 2,5 од.; r = 1 од.",
    };
    for (const std::string& line : lines) EXPECT_EQ(LineFaults(line), std::vector<std::string>{}) << line;
}

TEST(WorkingChains, EachUntruthIsFound)
{
    const std::string lines[] = {
        "√109 = 10,44",                             // a rounding written with =
        "AB + BC = 4,24 + 4,24 = 8,49",             // the printed numbers sum to 8,48
        "(10,44 + 10,3 + 7,81) / 2 = 14,27",        // a half written as if exact
        "√109 ≈ 10,45",                             // ≈ but off in the last digit
        "S ≈ 1,58 · 10⁻⁹ = √(2,5 · 10⁻²⁰)",         // off by a power of ten
        "AB + BC = 8,48 > AC = 8,48",               // the inequality is not true of the page
        "4,24 ≤ 4,2",
        "'abc' is not a valid floating point value",  // a platform message
        "x = -3",                                   // a hyphen for the minus
        "S = 3,13E-10",                             // E for a power of ten
        "S = NAN",
        "tan A = 1",
    };
    for (const std::string& line : lines) EXPECT_FALSE(LineFaults(line).empty()) << line;
}

TEST(WorkingChains, StepNumbersAndLabelsAreNoPartOfAChain)
{
    const std::vector<TSectionLine> lines = {
        {TSectionLineKind::Given, "Дано: △ABC, A(0; 0), B(4; 0), C(0; 3)."},
        {TSectionLineKind::Step, "2) p = (5 + 3 + 4) / 2 = 6"},
        {TSectionLineKind::Step, "12) S = 4 − 1 = 3"},
    };
    EXPECT_EQ(WorkingFaults(lines), std::vector<std::string>{});
    EXPECT_EQ(WorkingFaults({{TSectionLineKind::Step, "3) S = 4 − 1 = 2"}}).size(), 1u);
}

}  // namespace
