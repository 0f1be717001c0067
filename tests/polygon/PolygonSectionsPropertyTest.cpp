// Every line of every polygon, quadrilateral, hull, check and regular polygon
// section read as a teacher would: each "=" true of the numbers printed, each "≈"
// to the last digit shown, no Latin platform text, no hyphen for a minus; over
// flat, coinciding, huge, crossing, clockwise and faulting figures. And the
// honesty notes: each on a figure that calls for it and one that does not.
#include "PolygonFixtures.h"
#include "WorkingChains.h"
#include "geometry/polygon/HullEvaluations.h"
#include "geometry/polygon/PolygonEvaluations.h"
#include "geometry/regular/RegularEvaluations.h"
#include "geometry/polygon/PolygonRules.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Figure {
    const char* name;
    std::vector<TVertex> vertices;
};

std::vector<Figure> Figures()
{
    std::vector<TVertex> many;  // 30 whole points on a parabola: summaries past 20 steps
    for (int x = -15; x < 15; ++x) many.push_back({double(x), double(x * x)});
    return {
        {"triangle", {{0, 0}, {4, 0}, {0, 3}}},
        {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
        {"square clockwise", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}},
        {"arrow", {{0, 0}, {2, 1}, {4, 0}, {2, 3}}},
        {"bow-tie", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}},
        {"pentagram", Pentagram()},
        {"inward corner", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}},
        {"flat", {{0, 0}, {1, 1}, {2, 2}}},
        {"coinciding", {{1, 1}, {1, 1}, {1, 1}}},
        {"repeated vertex", {{0, 0}, {3, 0}, {3, 0}, {0, 3}}},
        {"two vertices", {{0, 0}, {3, 1}}},
        {"one vertex", {{2.5, -1}}},
        {"none", {}},
        {"fractions", {{0, 0}, {0.5, 0}, {0.5, 0.25}}},
        {"rounded coordinates", {{0, 0}, {3.14159, 0}, {1, 2.5}}},
        {"negative fractions", {{-1.25, -2.5}, {3.333, 0.1}, {2.75, 4.5}, {-1.5, 2.25}}},
        {"tiny", {{0, 0}, {1e-4, 0}, {0, 1e-4}}},
        {"huge", {{0, 0}, {1e9, 0}, {0, 1e9}}},
        {"beyond a double", {{0, 0}, {1e200, 0}, {1e200, 1e200}}},
        {"far apart", {{-1e308, -1e308}, {1e308, -1e308}, {0, 1e308}}},
        {"wide", {{0, 0}, {1e17, 0}, {0, 1}}},
        {"30 vertices", many},
    };
}

void ExpectSound(const TWorkingSection& section)
{
    SCOPED_TRACE(SectionPlainText(section));
    EXPECT_EQ(WorkingFaults(section), std::vector<std::string>{});
}

TEST(PolygonSections, EveryLineHoldsForEveryFigure)
{
    platform::SetDecimalSeparator(',');
    for (const Figure& f : Figures()) {
        SCOPED_TRACE(f.name);
        ExpectSound(EvaluateStoredArea({"N-кутник — Площа", f.vertices}).Working);
        ExpectSound(EvaluateStoredConvexity({"N-кутник — Опуклість", f.vertices}).Working);
        ExpectSound(EvaluateFigureCheck({f.vertices}).Working);
        ExpectSound(EvaluateAutomaticHull({f.vertices}).Working);
        ExpectSound(EvaluateJarvisHull({f.vertices}).Working);
    }
}

TEST(PolygonSections, EveryLineHoldsForEveryRegularPolygon)
{
    platform::SetDecimalSeparator(',');
    const TRegularInput inputs[] = {
        {"3", "5", "0"},  {"4", "5", "30"},   {"6", "5", "0"},     {"7", "2,125", "-15"}, {"12", "0,1", "90"},
        {"100", "1", "0"}, {"5", "-5", "0"},  {"5", "0", "0"},     {"2", "5", "0"},       {"1", "5", "0"},
        {"0", "5", "0"},  {"abc", "5", "0"}, {"4", "5 см", "0"}, {"4", "5", "45°"},     {"4", "1E10", "0"},
    };
    for (const TRegularInput& in : inputs) {
        SCOPED_TRACE(in.Count + " " + in.Side + " " + in.StartDegrees);
        ExpectSound(EvaluateRegularBuild(in).Working);
        ExpectSound(EvaluateRegularArea(in).Working);
    }
}

std::vector<std::string> Notes(const TWorkingSection& section)
{
    std::vector<std::string> notes;
    for (const TWorkingStep& step : section.Steps)
        if (step.Kind == TWorkingStepKind::Note) notes.push_back(step.Text);
    return notes;
}

bool HasNoteWith(const TWorkingSection& section, const std::string& words)
{
    for (const std::string& note : Notes(section))
        if (note.find(words) != std::string::npos) return true;
    return false;
}

// The fields keep the program's answer; the working says what is true of the figure.
TEST(PolygonSections, HonestyNotesWhereTheRuleAndTheGeometryDisagree)
{
    platform::SetDecimalSeparator(',');
    const std::vector<TVertex> bowTie = {{0, 0}, {4, 4}, {4, 0}, {0, 4}};
    const std::vector<TVertex> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const std::vector<TVertex> inwardCorner = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    const std::vector<TVertex> arrow = {{0, 0}, {2, 1}, {4, 0}, {2, 3}};

    // A self-crossing polygon: its sum is no area, and convexity does not apply.
    for (const auto& crossing : {bowTie, Pentagram()}) {
        const TAreaOutcome area = EvaluateStoredArea({"N-кутник — Площа", crossing});
        EXPECT_TRUE(HasNoteWith(area.Working, "перетинає сам себе. Тоді ½ · |Σ| — не його площа"));
        EXPECT_EQ(area.AreaText, platform::FormatTwoDecimals(PolygonArea(crossing)));  // the field keeps its number
        const TConvexityOutcome convexity = EvaluateStoredConvexity({"N-кутник — Опуклість", crossing});
        EXPECT_TRUE(HasNoteWith(convexity.Working, "про опуклість такої фігури не говорять"));
        EXPECT_EQ(convexity.VerdictText, "Неопуклий");
    }
    for (const auto& simple : {square, arrow, inwardCorner}) {
        EXPECT_TRUE(Notes(EvaluateStoredArea({"N-кутник — Площа", simple}).Working).empty());
        EXPECT_TRUE(Notes(EvaluateStoredConvexity({"N-кутник — Опуклість", simple}).Working).empty());
    }

    // Sides the check calls crossing that do not meet; sides that do meet get no note.
    const TFigureCheckOutcome apart = EvaluateFigureCheck({inwardCorner});
    EXPECT_TRUE(apart.Result.Found[kCrossingSidesSlot]);
    EXPECT_TRUE(HasNoteWith(apart.Working, "Насправді сторони AB і CD спільних точок не мають"));
    const TFigureCheckOutcome meeting = EvaluateFigureCheck({bowTie});
    EXPECT_TRUE(meeting.Result.Found[kCrossingSidesSlot]);
    EXPECT_TRUE(Notes(meeting.Working).empty());

    // Fewer than three vertices: no polygon, whatever the formulas give.
    for (const std::vector<TVertex>& few : {std::vector<TVertex>{{0, 0}, {3, 1}}, std::vector<TVertex>{{1, 1}}}) {
        EXPECT_TRUE(HasNoteWith(EvaluateStoredArea({"N-кутник — Площа", few}).Working, "Вершин менше трьох"));
        EXPECT_TRUE(HasNoteWith(EvaluateStoredConvexity({"N-кутник — Опуклість", few}).Working, "Вершин менше трьох"));
    }
    EXPECT_FALSE(HasNoteWith(EvaluateStoredArea({"N-кутник — Площа", arrow}).Working, "Вершин менше трьох"));
}

}  // namespace
