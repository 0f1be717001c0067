#pragma once
// The working of the two convex hulls: how each found its corners, written by
// the hull routines as they find them, and the hull as it becomes the figure.
// Pure functions.
#include <cstdint>
#include <span>
#include <string>

#include "geometry/values/Vertex.h"
#include "geometry/working/WorkingSection.h"

// Steps listed one by one before a summary line takes the rest.
constexpr int32_t HullWorkingSteps = 50;

// The section's heading: the command's caption and the points it starts from.
TWorkingSection HullSection(std::string caption, std::span<const TVertex> points);

// The march's start: the lowest point (`lowestCount` points share its height),
// or that there are no points; for more than one point, the heading of the walk.
void AddJarvisStart(TWorkingSection& section, std::span<const TVertex> points, int32_t start, int32_t lowestCount);
// Step `number` (1-based) of the march, from point `from` to point `corner`
// (indices into the points as given), passing `passedOnLine` nearer points on
// that line (-1 where not counted); `closing` when it came back to the start.
// Only the first HullWorkingSteps steps are written.
void AddJarvisStep(TWorkingSection& section, std::span<const TVertex> points, int32_t number, int32_t from,
                   int32_t corner, int32_t passedOnLine, bool closing);
// How the march of `steps` steps ended: the steps left out, then, when a fault
// ended it (`finished` false), the step it could not take and why, or, when
// rounding kept it from coming back to the start, what the hull is then.
void AddJarvisEnd(TWorkingSection& section, int32_t steps, bool closed, bool finished);

// The automatic hull's start and its corners in the order the scans took them
// (`hull` indexes `points`). `finished` is false when a fault ended the scans,
// which then took no corners.
void AddAutomaticHullSteps(TWorkingSection& section, std::span<const TVertex> points,
                           std::span<const int32_t> hull, bool finished);

// The hull as it becomes the figure: its corners in order, with the letters the
// drawing gives them.
void AddHullCorners(TWorkingSection& section, std::span<const TVertex> hull);
