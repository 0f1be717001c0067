#include "geometry/polygon/PolygonEvaluations.h"

#include "geometry/polygon/PolygonRules.h"
#include "geometry/polygon/PolygonWorking.h"
#include "platform/core/NumberFormat.h"

namespace {

void StartMeasureSection(TWorkingSection& section, const TStoredMeasureInput& input)
{
    section.Caption = input.Caption;
    section.Figure = PolygonFigureText(input.Figure);
}

}  // namespace

TAreaOutcome EvaluateStoredArea(const TStoredMeasureInput& input)
{
    TAreaOutcome out;
    StartMeasureSection(out.Working, input);
    RunEvaluation(out.Working, out.Stop, [&] {
        out.Stop.At = TAreaStage::Sum;
        out.Area = PolygonArea(input.Figure, &out.Working);
        out.Stop.At = TAreaStage::Field;
        out.AreaText = platform::FormatTwoDecimals(*out.Area);
        out.Working.Result("S", *out.AreaText);
    });
    if (out.Stop.Faulted() && out.Stop.At == TAreaStage::Field)
        out.Working.Step("S не вдалося округлити до двох знаків для поля: число завелике");
    return out;
}

TConvexityOutcome EvaluateStoredConvexity(const TStoredMeasureInput& input)
{
    TConvexityOutcome out;
    StartMeasureSection(out.Working, input);
    RunEvaluation(out.Working, out.Stop, [&] {
        out.Stop.At = TConvexityStage::Turns;
        out.Convex = IsConvexFigure(input.Figure, &out.Working);
        out.Stop.At = TConvexityStage::Verdict;
        out.VerdictText = *out.Convex ? "Опуклий" : "Неопуклий";
        out.Working.Result("", *out.VerdictText);
    });
    return out;
}

TFigureCheckOutcome EvaluateFigureCheck(const TFigureCheckInput& input)
{
    TFigureCheckOutcome out;
    TFigureCheckResult& result = out.Result;
    StartFigureCheckSection(out.Working, input.Figure);
    RunEvaluation(out.Working, out.Stop, [&] {
        RunFigureCheck(input.Figure, result, [&](int slot) {
            out.Messages[size_t(slot)] = CheckSlotText(slot);
            AddCheckFinding(out.Working, input.Figure, result, slot);
        });
        out.CrossingLine = result.CrossingLine;
        if (result.ProblemFound) out.Question = result.Question;
    });
    // The tests done name the stage: a fault stops at the next one.
    out.Stop.At = TCheckStage(result.TestsDone);
    EndFigureCheckSection(out.Working, result);
    return out;
}
