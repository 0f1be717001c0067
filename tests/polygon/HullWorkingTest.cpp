/*
 * Tests the step-by-step working that the hull evaluations and JarvisMarch write. Exact step texts
 * are checked for the march and for the automatic hull, including the start's choice and points
 * passed on a line. Further tests check the cut at fifty steps with a summary, that the results
 * match the form's fields, and the failure text when turns overflow. On 200 seeded random sets,
 * the march with working must return the same hull as PlainJarvisMarch, and its steps must chain
 * from the start back to it. The helpers pull step texts out of a section, find the newest section
 * by caption, and cut the steps after the corner list.
 */
#include "FormsFixture.h"
#include "PolygonFixtures.h"
#include "platform/core/Errors.h"
#include "geometry/polygon/ConvexHull.h"
#include "geometry/polygon/HullEvaluations.h"
#include "geometry/polygon/HullWorking.h"
#include "app/working/FormWorking.h"
#include "platform/core/TextConversion.h"

#include <QLineEdit>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>

namespace {

// Collects each step's text in order, so whole workings compare as string lists.
std::vector<std::string> StepTexts(const TWorkingSection& section)
{
    std::vector<std::string> texts;
    for (const TWorkingStep& step : section.Steps) texts.push_back(step.Text);
    return texts;
}

// (0, 0), (1, 1), (2, 4) ... on y = x * x: every point a corner of the hull.
std::vector<TVertex> Parabola(int count)
{
    std::vector<TVertex> points;
    for (int x = 0; x < count; ++x) points.push_back({double(x), double(x) * x});
    return points;
}

// The newest section of the command: the construction that follows a hull may
// add the figure check's after it.
const TWorkingSection& Newest(const std::string& caption)
{
    // Looks from the back so that a later run of the same command wins. The check's own section
    // may follow it.
    const std::vector<TWorkingSection>& sections = FormWorking->Sections();
    const auto it = std::find_if(sections.rbegin(), sections.rend(),
                                 [&](const TWorkingSection& s) { return s.Caption == caption; });
    // Throws if the caption is missing, so the test fails instead of using an end iterator.
    if (it == sections.rend()) throw std::runtime_error("no section " + caption);
    return *it;
}
const char* const kMarch = "N-кутник — Побудова опуклої оболонки (Джарвіса)";
const char* const kScans = "N-кутник — Побудова опуклої оболонки (Авт.)";
// Any command other than N24Click maps to the scans' caption.
const char* Caption(void (TForm1::*command)()) { return command == &TForm1::N24Click ? kMarch : kScans; }

// The steps up to the hull's corners; the area and perimeter steps that follow
// are the polygon measures' own.
std::vector<std::string> HullSteps(const TWorkingSection& section)
{
    // Keeps the steps up to and including the first one that starts with "Вершини по порядку: ";
    // with no such step, all steps are kept.
    std::vector<std::string> texts = StepTexts(section);
    const auto corners = std::find_if(texts.begin(), texts.end(),
                                      [](const std::string& t) { return t.starts_with("Вершини по порядку: "); });
    if (corners != texts.end()) texts.erase(corners + 1, texts.end());
    return texts;
}

bool HasStep(const TWorkingSection& section, const std::string& text)
{
    const std::vector<std::string> texts = StepTexts(section);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Runs a hull command; the message of the error that ended it, or "".
std::string RunCommand(void (TForm1::*command)())
{
    // Returns e.what() of a platform error that ends the command, or an empty string when it
    // finishes.
    try {
        (Form1->*command)();
    } catch (const platform::Error& e) {
        return e.what();
    }
    return {};
}

// The hulls' working on values, without windows.
class HullWorkingValues : public ::testing::Test {
protected:
    // Expected numbers in the step texts use a comma separator.
    void SetUp() override { platform::SetDecimalSeparator(','); }

    // Raises the stored stop and returns its what() text; when Raise does not throw, the result is
    // empty, meaning no fault.
    static std::string Message(const THullOutcome& out)
    {
        try {
            out.Stop.Raise();
        } catch (const platform::Error& e) {
            return e.what();
        }
        return {};
    }
};

using HullEvaluation = THullOutcome (*)(const THullInput&);

TEST_F(HullWorkingValues, MarchWorkingNamesTheStartAndEveryStepWithItsReason)
{
    // Three points at the lowest height, one of them inside the bottom side.
    const THullOutcome out = EvaluateJarvisHull({{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {2, 0}}});
    ASSERT_EQ(Message(out), "");

    const TWorkingSection& section = out.Working;
    EXPECT_EQ(section.Caption, kMarch);
    // Input points are named A, B, C… in input order.
    EXPECT_EQ(section.Figure, "точки A(0; 0), B(4; 0), C(4; 4), D(0; 4), E(2; 2), F(2; 0)");
    // The lowest points at y = 0 are A, B and F, and the rightmost of them, B, is the start. Step
    // 4 passes F on the bottom side and takes the farther point, back at the start. The final list
    // renames the corners A–D by their place in the hull.
    const std::vector<std::string> expected = {
        "Початкова точка",
        "B(4; 0) — найнижча точка (найменше y = 0); з 3 найнижчих точок — найправіша",
        "Обхід: кожна наступна вершина лишає всі точки ліворуч від сторони",
        "Крок 1: з B(4; 0) до C(4; 4) — праворуч від прямої BC не лишається жодної точки",
        "Крок 2: з C(4; 4) до D(0; 4) — праворуч від прямої CD не лишається жодної точки",
        "Крок 3: з D(0; 4) до A(0; 0) — праворуч від прямої DA не лишається жодної точки",
        "Крок 4: з A(0; 0) до B(4; 0) — праворуч від прямої AB не лишається жодної точки; ближче на цій прямій "
        "ще 1 точка — береться найдальша; це початкова точка — оболонку замкнено",
        "Оболонка стає фігурою",
        "Вершини по порядку: A(4; 0), B(4; 4), C(0; 4), D(0; 0)",
    };
    EXPECT_EQ(HullSteps(section), expected);
    // The shoelace sum for the square of side 4 is 32, and half of it gives the area 16.
    EXPECT_TRUE(HasStep(section, "S = ½ · |Σ| = ½ · |32| = 16 (кв. од.)"));
    EXPECT_TRUE(HasStep(section, "P = AB + BC + CD + DA = 4 + 4 + 4 + 4 = 16 (од.)"));
    EXPECT_EQ(section.Results, (std::vector<TWorkingResult>{{"S", "16", kAreaUnit}, {"P", "16", kLengthUnit}}));
    EXPECT_EQ(AnswerLine(section), "Відповідь: S = 16 кв. од.; P = 16 од.");
    EXPECT_TRUE(section.Failure.empty());
}

// A(0,0), G(0,1) and E(0,3) share the least x = 0, and the first by number, A, starts the hull. C
// repeats B, and the inside point F(1,1) is never a vertex. The shoelace sum over the six corners
// is 0 + 0 + 12 + 6 + 0 + 0 = 18, so S = 9.
TEST_F(HullWorkingValues, AutomaticHullWorkingListsTheCornersInTheOrderFound)
{
    // The repeated point is taken again from the corner it coincides with.
    const THullOutcome out = EvaluateAutomaticHull({{{0, 0}, {4, 0}, {4, 0}, {2, 3}, {0, 3}, {1, 1}, {0, 1}}});
    ASSERT_EQ(Message(out), "");

    const TWorkingSection& section = out.Working;
    EXPECT_EQ(section.Caption, kScans);
    const std::vector<std::string> expected = {
        "Початкова точка",
        "A(0; 0) — найлівіша точка (найменше x = 0); з 3 таких точок — перша за номером",
        "Вершини в порядку знаходження: від останньої знайденої вершини праворуч не лишається жодної точки",
        "Вершина 2: B(4; 0) — праворуч від прямої AB не лишається жодної точки",
        "Вершина 3: C(4; 0) — збігається з B, праворуч точок немає",
        "Вершина 4: D(2; 3) — праворуч від прямої CD не лишається жодної точки",
        "Вершина 5: E(0; 3) — праворуч від прямої DE не лишається жодної точки",
        "Вершина 6: G(0; 1) — праворуч від прямої EG не лишається жодної точки",
        "Оболонка стає фігурою",
        "Вершини по порядку: A(0; 0), B(4; 0), C(4; 0), D(2; 3), E(0; 3), F(0; 1)",
    };
    EXPECT_EQ(HullSteps(section), expected);
    EXPECT_TRUE(HasStep(section, "S = ½ · |Σ| = ½ · |18| = 9 (кв. од.)"));
}

TEST_F(HullWorkingValues, HullWorkingOfManyPointsStopsAtFiftyStepsWithASummary)
{
    struct Case {
        HullEvaluation evaluate;
        const char* more;
        const char* fiftieth;
    };
    // The march's sixty steps end back at the start; the scans take 59 corners after it.
    for (const Case& c : {Case{EvaluateJarvisHull, "… ще 10 кроків", "Крок 50: "},
                          Case{EvaluateAutomaticHull, "… ще 9 кроків", "Вершина 51: "}}) {
        SCOPED_TRACE(c.more);
        // Sixty parabola points all lie on the hull, so both evaluations pass fifty steps.
        const THullOutcome out = c.evaluate({Parabola(60)});
        ASSERT_EQ(Message(out), "");
        const TWorkingSection& section = out.Working;
        // The figure text lists the first points and then gives the total count instead of naming
        // all 60.
        EXPECT_TRUE(section.Figure.ends_with("F(5; 25), … (усього 60 вершин)")) << section.Figure;
        // The summary is found by its kind, not by its text.
        const auto summary = std::find_if(section.Steps.begin(), section.Steps.end(),
                                          [](const TWorkingStep& s) { return s.Kind == TWorkingStepKind::Summary; });
        ASSERT_NE(summary, section.Steps.end());
        EXPECT_EQ(summary->Text, c.more);
        // The fiftieth step is the last one listed.
        EXPECT_TRUE((summary - 1)->Text.starts_with(c.fiftieth)) << (summary - 1)->Text;
        // Then the hull's corners, and the area's and perimeter's steps.
        EXPECT_EQ((summary + 1)->Text, "Оболонка стає фігурою");
    }
}

TEST_F(FormsTest, HullWorkingResultsAreTheFieldsTexts)
{
    // Figures cover interior points, fractions, a line, repeated points, one point, none, and
    // Pentagram().
    const std::vector<std::vector<TVertex>> figures = {
        {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 2}, {1, 3}, {3, 1}},
        {{0.5, -1.25}, {3.333, 0.1}, {2.75, 4.5}, {-1.5, 2.25}, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{1, 1}, {1, 1}, {1, 1}},
        {{2.5, -1}},
        {},
        Pentagram(),
    };
    for (auto command : {&TForm1::N20Click, &TForm1::N24Click}) {
        for (const std::vector<TVertex>& figure : figures) {
            SCOPED_TRACE(::testing::Message() << figure.size() << " points, "
                                              << (command == &TForm1::N20Click ? "scans" : "march"));
            LoadFigure(figure);
            dialogs.Shown.clear();
            const size_t before = FormWorking->Sections().size();
            // No figure here may end the command with an error.
            ASSERT_EQ(RunCommand(command), "");
            // A sound hull adds its own section only; the check that follows finds nothing.
            if (&figure == &figures.front()) {
                EXPECT_EQ(FormWorking->Sections().size(), before + 1);
            }
            // The newest section with the command's caption is used, since the check may add its
            // own section after it.
            const TWorkingSection& section = Newest(Caption(command));
            ASSERT_EQ(section.Results.size(), 2u);
            // The section's results must be the very texts shown in the area and perimeter fields.
            EXPECT_EQ(section.Results[0].Text, Form1->Edit15->text().toStdString());
            EXPECT_EQ(section.Results[1].Text, Form1->Edit23->text().toStdString());
        }
    }
}

TEST_F(HullWorkingValues, HullWorkingOfPointsTooFarApartSaysWhereItStopped)
{
    // Every turn value of these points overflows.
    const std::vector<TVertex> far = {{-1e308, -1e308}, {1e308, -1e308}, {0, 1e308}};
    struct Case {
        HullEvaluation evaluate;
        const char* caption;
        const char* lastStep;
    };
    for (const Case& c :
         {Case{EvaluateJarvisHull, kMarch,
               "Крок 1: повороти не обчислюються — координати точок надто великі або не є числами"},
          Case{EvaluateAutomaticHull, kScans,
               "Пошук вершин не вдався: повороти не обчислюються — координати точок надто великі або не є числами"}}) {
        SCOPED_TRACE(c.lastStep);
        const THullOutcome out = c.evaluate({far});
        // The overflow stops the run before any corner is found.
        EXPECT_EQ(Message(out), platform::kOverflow);
        const TWorkingSection& section = out.Working;
        EXPECT_EQ(section.Caption, c.caption);
        EXPECT_EQ(section.Failure, "пошук вершин оболонки: " + FailureInWords(platform::kOverflow));
        // The march ends on its first step, while the scans end on a single line saying the search
        // failed.
        EXPECT_EQ(section.Steps.back().Text, c.lastStep);
        EXPECT_TRUE(section.Results.empty());
    }
}

// The name a step gives a point: "B" of "B(4; 0)".
std::string NameIn(const std::string& text, size_t from)
{
    // Takes the text from `from` up to the next '('.
    return text.substr(from, text.find('(', from) - from);
}

// The march writing its working takes the same corners as the plain one, and
// its steps chain from the start back to it.
TEST(HullWorking, MarchWithItsWorkingGivesThePlainHullAndChainsItsSteps)
{
    // A fixed seed keeps the 200 random sets the same on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-6, 6);
    std::vector<std::vector<TVertex>> sets = {Parabola(60), Pentagram(), {{1, 1}, {1, 1}}, {{3, 4}}};
    for (int set = 0; set < 200; ++set) {
        // Sizes run from 2 to 31 points.
        std::vector<TVertex> points(2 + set % 30);
        // Coarse whole points give lines of points and repeats; halves and thirds round.
        for (TVertex& p : points) p = {coordinate(random) / (1.0 + set % 3), coordinate(random) / (1.0 + set % 3)};
        sets.push_back(points);
    }
    for (const std::vector<TVertex>& points : sets) {
        SCOPED_TRACE(::testing::Message() << points.size() << " points");
        TWorkingSection section;
        // The same points go through the march with working and through PlainJarvisMarch, and the
        // two hulls must agree corner for corner.
        const std::vector<TVertex> hull = JarvisMarch(points, &section);
        const std::vector<TVertex> plain = PlainJarvisMarch(points);
        ASSERT_EQ(hull.size(), plain.size());
        for (size_t i = 0; i < hull.size(); ++i) {
            EXPECT_EQ(hull[i].X, plain[i].X);
            EXPECT_EQ(hull[i].Y, plain[i].Y);
        }
        // Points by the names the working gives them.
        std::map<std::string, TVertex> named;
        // Names follow VertexName for 1-based input positions, as in the working's texts.
        for (size_t i = 0; i < points.size(); ++i) named[VertexName(int(i) + 1)] = points[i];
        ASSERT_GE(section.Steps.size(), 2u);
        // Step 0 is the heading, so step 1 starts with the start point's name.
        const std::string start = NameIn(section.Steps[1].Text, 0);
        EXPECT_EQ(named[start].X, hull[0].X);
        EXPECT_EQ(named[start].Y, hull[0].Y);
        std::string from = start;
        size_t steps = 0;
        bool closed = false;
        for (const TWorkingStep& step : section.Steps) {
            // Only steps of the form "Крок n: з X до Y" count; other lines starting with "Крок"
            // lack ": з ".
            if (!step.Text.starts_with("Крок ") || step.Text.find(": з ") == std::string::npos) continue;
            ++steps;
            // Each step must start where the one before it ended.
            EXPECT_EQ(NameIn(step.Text, step.Text.find(": з ") + std::string(": з ").size()), from);
            from = NameIn(step.Text, step.Text.find(" до ") + std::string(" до ").size());
            // Each step's end up to the hull's size is the next corner; later steps have no corner
            // to compare with.
            if (steps < hull.size()) {
                EXPECT_EQ(named[from].X, hull[steps].X);
                EXPECT_EQ(named[from].Y, hull[steps].Y);
            }
            closed = step.Text.ends_with("оболонку замкнено");
        }
        // Steps are counted only when the working is not cut short and there is more than one
        // point. A closed working has one step per corner; one not closed has one more.
        if (points.size() > 1 && hull.size() < size_t(HullWorkingSteps)) {
            EXPECT_EQ(steps, hull.size() + (closed ? 0 : 1));
            if (closed) {  // back at the start's place
                EXPECT_EQ(named[from].X, hull[0].X);
                EXPECT_EQ(named[from].Y, hull[0].Y);
            }
        }
    }
}

TEST(HullWorking, MarchCountsThePointsItPassesOnALine)
{
    // From the start (4, 0) the way up passes (4, 1) and (4, 2); the way back
    // along the bottom passes (1, 0), (2, 0) and (3, 0).
    const std::vector<TVertex> points = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {0, 3}};
    TWorkingSection section;
    JarvisMarch(points, &section);
    const std::vector<std::string> expected = {
        "Початкова точка",
        "E(4; 0) — найнижча точка (найменше y = 0); з 5 найнижчих точок — найправіша",
        "Обхід: кожна наступна вершина лишає всі точки ліворуч від сторони",
        "Крок 1: з E(4; 0) до H(4; 3) — праворуч від прямої EH не лишається жодної точки; ближче на цій прямій "
        "ще 2 точки — береться найдальша",
        "Крок 2: з H(4; 3) до I(0; 3) — праворуч від прямої HI не лишається жодної точки",
        "Крок 3: з I(0; 3) до A(0; 0) — праворуч від прямої IA не лишається жодної точки",
        "Крок 4: з A(0; 0) до E(4; 0) — праворуч від прямої AE не лишається жодної точки; ближче на цій прямій "
        "ще 3 точки — береться найдальша; це початкова точка — оболонку замкнено",
    };
    // JarvisMarch alone writes only the search steps, so the list ends at step 4, without the
    // steps the evaluation adds after it.
    EXPECT_EQ(StepTexts(section), expected);
}

}  // namespace
