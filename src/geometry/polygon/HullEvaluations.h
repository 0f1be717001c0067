#pragma once
// The polygon menu's two convex hulls as evaluations: the figure's points in,
// the hull, the list it becomes and its measures out, with the working.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/values/Vertex.h"
#include "geometry/working/Outcome.h"
#include "geometry/working/WorkingSection.h"

struct THullInput {
    // The stored figure's vertices, the points the hull wraps.
    std::vector<TVertex> Points;
};

enum class THullStage {
    Corners,    // finding the hull
    List,       // the hull's corners into the store and their lines
    Area,       // the closing copy written, S for its field
    Perimeter,  // P for its field
};

struct THullOutcome {
    // The corners in the order they become the figure; none when finding them faulted.
    std::optional<std::vector<TVertex>> Hull;
    // How many of them reach the store: all, or up to the one whose line faulted.
    int32_t Stored = 0;
    // The vertex list's lines, as far as they were written: the march's count
    // line first, then a line per corner.
    std::vector<std::string> Lines;
    // The area's and the perimeter's fields.
    std::optional<std::string> Area;
    std::optional<std::string> Perimeter;
    TWorkingSection Working;
    TStop<THullStage> Stop;
};

// The hull by repeated scans ("Авт."), listed without a count line.
THullOutcome EvaluateAutomaticHull(const THullInput& input);
// The hull by the Jarvis march, listed after a line with its count.
THullOutcome EvaluateJarvisHull(const THullInput& input);
