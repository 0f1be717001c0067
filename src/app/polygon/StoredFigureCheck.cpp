/*
 * Runs the figure check on the stored vertices; one path writes the messages and closing copies
 * back and rethrows a fault, the other only reports whether anything was wrong.
 */
#include "app/polygon/StoredFigureCheck.h"

#include "app/state/VertexStore.h"

TFigureCheckInput StoredFigureCheckInput()
{
    const std::span<const TVertex> figure = StoredFigure(ClampedVertexCount(VertexCount));
    return {std::vector<TVertex>(figure.begin(), figure.end())};
}

void ApplyStoredFigureCheck(const TFigureCheckOutcome& check)
{
    const int32_t n = check.Result.VertexCount;
    for (int k = 1; k <= 5; ++k) CheckMessages[size_t(k)] = check.Messages[size_t(k)];
    // A faulted check writes only the copy of vertex 1, leaving slot N + 2 as it was.
    WriteClosingCopies(n, check.Stop.Faulted() ? 1 : 2);
}

TFigureCheckResult CheckStoredFigure()
{
    const TFigureCheckOutcome check = EvaluateFigureCheck(StoredFigureCheckInput());
    ApplyStoredFigureCheck(check);
    check.Stop.Raise();
    return check.Result;
}

bool StoredFigureFaulty()
{
    const TFigureCheckOutcome check = EvaluateFigureCheck(StoredFigureCheckInput());
    return check.Result.ProblemFound || check.Stop.Faulted();
}
