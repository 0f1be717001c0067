#pragma once
// The polygon tab's entry commands as evaluations: a typed vertex, or random
// ones. The texts are converted here, so a text that is no number is a fault of
// the outcome, at the stage it was met.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/values/Vertex.h"
#include "geometry/working/Outcome.h"

struct TVertexEntryInput {
    std::string CountText;  // N
    std::string XText;
    std::string YText;
    int32_t Cursor = 0;  // the slot of the vertex typed last, 0 before the first
    char DecimalSeparator = ',';
};

enum class TVertexEntryStage { Count, Coordinates, X, Y };

struct TVertexEntryOutcome {
    std::optional<int32_t> Count;
    // The count fits the store (0 to MaxVertices); nothing further is done otherwise.
    bool CountInStore = false;
    // Both texts pass the entry's test of a coordinate.
    bool CoordinatesValid = false;
    // The cursor moves on to Slot, before the texts are converted: a text the
    // conversion refuses leaves it moved.
    bool Advanced = false;
    int32_t Slot = 0;
    std::optional<double> X;
    std::optional<double> Y;
    std::optional<std::string> Line;  // the list's line for the vertex
    TStop<TVertexEntryStage> Stop;
};

// One typed vertex: the count, the test of both texts, then the vertex in the
// next slot while the figure has room for it.
TVertexEntryOutcome EvaluateVertexEntry(const TVertexEntryInput& input);

struct TRandomPointsInput {
    std::string CountText;
    uint64_t Seed = 0;  // the generator's seed: the same seed, the same points
};

enum class TRandomPointsStage { Count, Points };

struct TRandomPointsOutcome {
    std::optional<int32_t> Count;
    bool CountInStore = false;
    // Whole coordinates from -49 to 50, and their list lines.
    std::vector<TVertex> Points;
    std::vector<std::string> Lines;
    TStop<TRandomPointsStage> Stop;
};

TRandomPointsOutcome EvaluateRandomPoints(const TRandomPointsInput& input);
