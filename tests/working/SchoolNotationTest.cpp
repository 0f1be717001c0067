// How the working writes numbers and lays out a section: as a school textbook
// does, with "=" only where the number printed is the value.
#include "geometry/working/WorkingSection.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// These are the minus sign and the narrow no-break space that groups digits. Every expected text
// below is built from them.
const std::string kMinus = "\u2212";
const std::string kGap = "\u202F";

TEST(SchoolNumbers, RoundedOrExactAsPrinted)
{
    // The separator is set to a comma first, because every expected text uses one.
    platform::SetDecimalSeparator(',');
    struct Case {
        double value;
        std::string text;
        bool exact;
    };
    // 1234 keeps no gap, while 20 000 and longer numbers take one every three digits. 4e15 is
    // written out in full, but 8e18 and small values such as 0.004 take a power of ten. Trace of
    // −2.125: it is exactly representable, and the kept digit 2 is even, so the tie rounds to
    // −2,12 and is marked not exact. Trace of 9.999e-4: the mantissa rounds to 10,00, so the text
    // becomes 1 · 10⁻³.
    const Case cases[] = {
        {6, "6", true},
        {std::sqrt(25.0), "5", true},
        {10.0 / 4, "2,5", true},
        {0.1 + 0.2, "0,3", true},  // floating point's own dust is no rounding
        {std::sqrt(109.0), "10,44", false},
        {std::sqrt(18.0), "4,24", false},
        {-3, kMinus + "3", true},
        {2147483648.000015, "2" + kGap + "147" + kGap + "483" + kGap + "648", false},
        {-2.125, kMinus + "2,12", false},  // the fields' rounding, ties to even
        {20000, "20" + kGap + "000", true},
        {16e9, "16" + kGap + "000" + kGap + "000" + kGap + "000", true},
        {-12345.5, kMinus + "12" + kGap + "345,5", true},
        {1234, "1234", true},
        {-3.13e-10, kMinus + "3,13 · 10⁻¹⁰", true},
        {1.0 / 3000, "3,33 · 10⁻⁴", false},
        {8e18, "8 · 10¹⁸", true},
        {4e15, "4" + kGap + "000" + kGap + "000" + kGap + "000" + kGap + "000" + kGap + "000", true},
        {0.004, "4 · 10⁻³", true},
        {9.999e-4, "1 · 10⁻³", false},  // the mantissa rounding up moves the power
        {0.0099, "0,01", false},
        {std::numeric_limits<double>::quiet_NaN(), "не число", false},
        {-std::numeric_limits<double>::infinity(), kMinus + "∞", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each row pins three things: the text, whether that text is the value itself, and
        // ThenValue. ThenValue puts " = " before an exact text and " ≈ " before a rounded one, so
        // √109 gives " ≈ 10,44".
        const TShownNumber shown = ShowNumber(c.value);
        EXPECT_EQ(shown.Text, c.text);
        EXPECT_EQ(shown.Exact, c.exact);
        EXPECT_EQ(ThenValue(c.value), (c.exact ? " = " : " ≈ ") + c.text);
    }
    // A negative operand is bracketed, as in (−3). SchoolInteger takes a 128-bit integer: here
    // −2⁴⁰, grouped in threes. SchoolPoint writes a point as name(x; y), with a semicolon between
    // the coordinates.
    EXPECT_EQ(SchoolOperand(-3), "(" + kMinus + "3)");
    EXPECT_EQ(SchoolInteger(-(static_cast<__int128>(1) << 40)), kMinus + "1" + kGap + "099" + kGap + "511" + kGap + "627" + kGap + "776");
    EXPECT_EQ(SchoolOperandInteger(-12), "(" + kMinus + "12)");
    EXPECT_EQ(SchoolPoint("A", 0, -1.5), "A(0; " + kMinus + "1,5)");
}

TEST(SchoolNumbers, TextsOfThePlainDisplayAndWhatWasTyped)
{
    platform::SetDecimalSeparator(',');
    const std::pair<std::string, std::string> cases[] = {
        {"-3,13E-10", kMinus + "3,13 · 10⁻¹⁰"},
        {"8E18", "8 · 10¹⁸"},
        {"x = -3 - 2", "x = " + kMinus + "3 " + kMinus + " 2"},
        {"n-кутник, A1-B2", "n-кутник, A1-B2"},  // hyphens inside words and names stay
        {"S = 123456,75", "S = 123" + kGap + "456,75"},
        {"(-4)", "(" + kMinus + "4)"},
    };
    // SchoolText rewrites a display text. A hyphen used as a sign or an operator becomes a minus,
    // E notation becomes "· 10" with a superscript power, and long numbers take gaps.
    for (const auto& [display, school] : cases) EXPECT_EQ(SchoolText(display), school) << display;
    // TypedNumber only trims the blanks and swaps the hyphen for a minus. The digits stay as
    // typed, so 2,125 keeps all three places where ShowNumber would round.
    EXPECT_EQ(TypedNumber("  -2,125 "), kMinus + "2,125");
    EXPECT_EQ(TypedNumber("2,125"), "2,125");
}

TEST(SectionShape, GivenFindSolutionNumberedStepsAndOneAnswerLine)
{
    platform::SetDecimalSeparator(',');
    TWorkingSection section;
    section.Caption = "Трикутник — Площа";
    section.Figure = "△ABC, A(0; 0), B(4; 0), C(0; 3)";
    section.Find = "S";
    // A Part prints as an unnumbered heading. Steps are numbered from 1 and indented two spaces. A
    // Line under a step is indented four, and a Note two, and neither takes a number, so the next
    // step is still 2). All Results join into one answer line, separated by "; ", each with its
    // unit and with any Beside text in brackets.
    section.Part("Формула Герона");
    section.Step("p = (a + b + c) / 2 = (5 + 3 + 4) / 2 = 6");
    section.Line("p − a = 1");
    section.Note("Перевірка: добуток векторів дає те саме.");
    section.Step("S = √(6 · 1 · 3 · 2) = √36 = 6");
    section.Result("S", "6", kAreaUnit);
    section.Result("∠A", "90", kDegreeUnit);
    section.Results.back().Beside = "точно";
    EXPECT_EQ(SectionPlainText(section),
              "Трикутник — Площа\n"
              "Дано: △ABC, A(0; 0), B(4; 0), C(0; 3).\n"
              "Знайти: S.\n"
              "Розв'язання.\n"
              "Формула Герона\n"
              "  1) p = (a + b + c) / 2 = (5 + 3 + 4) / 2 = 6\n"
              "    p − a = 1\n"
              "  Перевірка: добуток векторів дає те саме.\n"
              "  2) S = √(6 · 1 · 3 · 2) = √36 = 6\n"
              "Відповідь: S = 6 кв. од.; ∠A = 90° (точно)\n");
    // SectionHtml anchors the caption with "s" followed by the index it is given, here s7.
    const std::string html = SectionHtml(section, 7);
    EXPECT_NE(html.find("<a name=\"s7\"></a>Трикутник — Площа"), std::string::npos);
    EXPECT_NE(html.find("<b>Відповідь:</b> S = 6 кв. од.; ∠A = 90° (точно)"), std::string::npos);

    TWorkingSection stopped;
    stopped.Caption = "Правильний n-кутник — Площа";
    stopped.Failure = FailureInWords("'abc' is not a valid integer value");
    // A section with a Failure and no steps prints only its caption and a "Зупинено:" line.
    // FailureInWords puts the quoted value in «» and calls an empty one an empty field.
    EXPECT_EQ(SectionPlainText(stopped), "Правильний n-кутник — Площа\nЗупинено: «abc» — не ціле число\n");
    EXPECT_EQ(FailureInWords("'' is not a valid floating point value"), "порожнє поле замість числа");
    EXPECT_EQ(FailureInWords("'1,2,3' is not a valid floating point value"), "«1,2,3» — не число");
}

}  // namespace
