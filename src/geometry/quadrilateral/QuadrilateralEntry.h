#pragma once
// The quadrilateral tab's typed vertex as an evaluation: whole numbers only,
// converted here, so a refused text is a fault of the outcome.
#include <cstdint>
#include <optional>
#include <string>

#include "geometry/values/Vertex.h"
#include "geometry/working/Outcome.h"

inline constexpr int32_t kQuadrilateralVertices = 4;

struct TQuadrilateralEntryInput {
    std::string XText;
    std::string YText;
    int32_t Cursor = 0;  // shared with the polygon tab
};

enum class TQuadrilateralEntryStage { X, Y };

struct TQuadrilateralEntryOutcome {
    // The cursor moves on to Slot while the four slots have room, before the
    // texts are converted: a refused text leaves it moved.
    bool Advanced = false;
    int32_t Slot = 0;
    std::optional<double> X;
    std::optional<double> Y;
    // Whole numbers as they are, two spaces apart: this tab's list differs from
    // the two-decimal lines of the other tabs.
    std::optional<std::string> Line;
    TStop<TQuadrilateralEntryStage> Stop;
};

TQuadrilateralEntryOutcome EvaluateQuadrilateralEntry(const TQuadrilateralEntryInput& input);
