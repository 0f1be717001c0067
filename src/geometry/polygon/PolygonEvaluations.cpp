/*
 * Builds the outcomes for the stored figure's area, its convexity and the figure check. Each one
 * opens a working section and runs inside RunEvaluation with Stop.At set for each stage; after a
 * fault the failure text is prefixed with the step's name. The area and convexity outcomes add a
 * note when the figure has fewer than three vertices or sides that touch, and keep the formula's
 * answer in the field. The figure check runs RunFigureCheck with a callback that records each
 * problem as it is found, and then takes its stage from TestsDone.
 */
#include "geometry/polygon/PolygonEvaluations.h"

#include "geometry/polygon/PolygonRules.h"
#include "geometry/polygon/PolygonWorking.h"
#include "platform/core/NumberFormat.h"

#include <span>

namespace {

void StartMeasureSection(TWorkingSection& section, const TStoredMeasureInput& input, const char* find)
{
    section.Caption = input.Caption;
    section.Figure = PolygonGiven(input.Figure);
    section.Find = find;
}

// Side k (0-based) as the working names it: "AB", the closing one "DA".
std::string SideLetters(size_t k, size_t n) { return VertexName(int(k + 1)) + VertexName(int((k + 1) % n + 1)); }

// What is true of a figure that the formula alone does not say: fewer than three
// vertices make no polygon, and a polygon that crosses itself has no area the
// shoelace sum could give. The field keeps the formula's number either way.
void AddAreaNotes(TWorkingSection& section, std::span<const TVertex> figure)
{
    const size_t n = figure.size();
    if (n < 3) {
        section.Note("Вершин менше трьох, тож многокутника немає: S = 0 дає лише формула.");
        return;
    }
    // FirstTouchingSides gives a pair of 0-based side indices, and SideLetters turns them into
    // letters. Only the first pair found is mentioned.
    if (const auto sides = FirstTouchingSides(figure))
        section.Note("Сторони " + SideLetters(sides->first, n) + " і " + SideLetters(sides->second, n) +
                     " мають спільну точку: многокутник перетинає сам себе. Тоді ½ · |Σ| — не його площа: частини, "
                     "які контур обходить у протилежних напрямках, віднімаються одна від одної. У полі — число "
                     "за формулою.");
}

// Where a measure stopped, before the cause in words.
template <class Outcome>
void NameTheStep(Outcome& out, const char* step)
{
    // Works for any outcome that has Working and Stop; an outcome with no fault is left as it is.
    if (out.Stop.Faulted()) out.Working.Failure = std::string(step) + ": " + out.Working.Failure;
}

}  // namespace

TAreaOutcome EvaluateStoredArea(const TStoredMeasureInput& input)
{
    TAreaOutcome out;
    StartMeasureSection(out.Working, input, "S");
    RunEvaluation(out.Working, out.Stop, [&] {
        out.Stop.At = TAreaStage::Sum;
        out.Area = PolygonArea(input.Figure, &out.Working);
        AddAreaNotes(out.Working, input.Figure);
        out.Stop.At = TAreaStage::Field;
        out.AreaText = platform::FormatTwoDecimals(*out.Area);
        AddFieldResult(out.Working, "S", *out.AreaText, *out.Area, kAreaUnit);
    });
    // Area has only two stages, so Stop.At alone picks the name.
    NameTheStep(out, out.Stop.At == TAreaStage::Sum ? "сума Σ" : "S для поля «Площа» (до двох знаків)");
    return out;
}

TConvexityOutcome EvaluateStoredConvexity(const TStoredMeasureInput& input)
{
    TConvexityOutcome out;
    StartMeasureSection(out.Working, input, "чи опуклий многокутник");
    RunEvaluation(out.Working, out.Stop, [&] {
        out.Stop.At = TConvexityStage::Turns;
        out.Convex = IsConvexFigure(input.Figure, &out.Working);
        // The note is added after the verdict has been computed, so it explains the answer without
        // changing it.
        if (input.Figure.size() < 3)
            out.Working.Note("Вершин менше трьох, тож многокутника немає і про опуклість говорити не можна: "
                             "«Опуклий» у полі — відповідь правила знаків.");
        else if (const auto sides = FirstTouchingSides(input.Figure))
            out.Working.Note("Сторони " + SideLetters(sides->first, input.Figure.size()) + " і " +
                             SideLetters(sides->second, input.Figure.size()) +
                             " мають спільну точку: многокутник перетинає сам себе, і про опуклість такої фігури не "
                             "говорять; «Неопуклий» означає лише, що опуклим многокутником вона не є.");
        out.Stop.At = TConvexityStage::Verdict;
        out.VerdictText = *out.Convex ? "Опуклий" : "Неопуклий";
        out.Working.Result("", *out.VerdictText);
    });
    NameTheStep(out, "повороти");
    return out;
}

TFigureCheckOutcome EvaluateFigureCheck(const TFigureCheckInput& input)
{
    TFigureCheckOutcome out;
    TFigureCheckResult& result = out.Result;
    StartFigureCheckSection(out.Working, input.Figure);
    RunEvaluation(out.Working, out.Stop, [&] {
        // The callback fires as soon as each test finds its problem, so the messages and the
        // working's findings stay in place if a later test faults.
        RunFigureCheck(input.Figure, result, [&](int slot) {
            out.Messages[size_t(slot)] = CheckSlotText(slot);
            AddCheckFinding(out.Working, input.Figure, result, slot);
        });
        out.CrossingLine = result.CrossingLine;
        // Question is always built by RunFigureCheck, but it is copied only when there is a
        // problem to ask about.
        if (result.ProblemFound) out.Question = result.Question;
    });
    // The tests done name the stage: a fault stops at the next one.
    out.Stop.At = TCheckStage(result.TestsDone);
    // The section is closed with the result as far as the tests filled it.
    EndFigureCheckSection(out.Working, result);
    return out;
}
