#pragma once
// The polygon and quadrilateral commands that measure the stored figure, and the
// figure check, each as one evaluation: the store's vertices in, the fields'
// texts, the working and where a fault stopped it out (geometry/working/Outcome.h).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/polygon/FigureCheck.h"
#include "geometry/values/Vertex.h"
#include "geometry/working/Outcome.h"

// The figure a menu's measure takes: the menus differ only in the section's
// caption and the field the answer goes to.
struct TStoredMeasureInput {
    std::string Caption;
    std::vector<TVertex> Figure;  // vertices 1..N of the store
};

enum class TAreaStage { Sum, Field };

struct TAreaOutcome {
    std::optional<double> Area;
    std::optional<std::string> AreaText;  // the field's text: S to two decimals
    TWorkingSection Working;
    TStop<TAreaStage> Stop;
};

// S by the shoelace formula, its steps in the working; a sum too large to store
// or to round for the field stops it.
TAreaOutcome EvaluateStoredArea(const TStoredMeasureInput& input);

enum class TConvexityStage { Turns, Verdict };

struct TConvexityOutcome {
    std::optional<bool> Convex;
    std::optional<std::string> VerdictText;  // "Опуклий" or "Неопуклий"
    TWorkingSection Working;
    TStop<TConvexityStage> Stop;
};

// The figure's convexity (IsConvexFigure), its turns and sides in the working.
TConvexityOutcome EvaluateStoredConvexity(const TStoredMeasureInput& input);

struct TFigureCheckInput {
    std::vector<TVertex> Figure;  // vertices 1..N of the store, N clamped to the store
};

// The check's tests in the order they run, then the question.
enum class TCheckStage { Convexity, CoincidingVertices, CrossingSides, CollinearVertices, VertexCount, Question };

struct TFigureCheckOutcome {
    // What the tests found, as far as they went.
    TFigureCheckResult Result;
    // The check's message slots 1 to 5: a problem's text from the moment its
    // test found it, else empty (the check empties them first).
    std::array<std::string, 6> Messages;
    // The crossing test's verdict for the regular polygon's list, and the
    // question when a problem was found: both only once the check finished.
    std::optional<std::string> CrossingLine;
    std::optional<std::string> Question;
    TWorkingSection Working;
    TStop<TCheckStage> Stop;

    // A sound figure passes silently (every construction runs the check): the
    // working is shown for a problem or a fault only.
    bool ShowsWorking() const { return Result.ProblemFound || Stop.Faulted(); }
};

// The five tests of FigureCheck.h, each finding going into its slot and the
// working as soon as it is found.
TFigureCheckOutcome EvaluateFigureCheck(const TFigureCheckInput& input);
