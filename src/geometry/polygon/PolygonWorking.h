#pragma once
// The working of the polygon measures and of the figure check: steps built from
// the value objects the rules return, shared by the polygon, quadrilateral and
// hull commands. No widget in sight.
#include <span>
#include <string>

#include "geometry/values/Vertex.h"
#include "geometry/polygon/FigureCheck.h"
#include "geometry/polygon/PolygonRules.h"
#include "geometry/working/WorkingSection.h"

// "A(0; 0), B(4; 0), C(0; 3)"; a long figure as its first vertices and
// "… (усього 25 вершин)"; "вершин не задано" for none.
std::string PolygonFigureText(std::span<const TVertex> figure);

// The shoelace sum term by term (up to kWorkingStepsShown, then a summary), Σ and
// S = ½·|Σ|; after a fault, the terms reached and where the sum stopped.
void AddAreaSteps(TWorkingSection& section, const TShoelace& shoelace);

// The side lengths (up to kWorkingStepsShown, then a summary) and P as their sum;
// after a fault, the sides reached and where the sum stopped.
void AddPerimeterSteps(TWorkingSection& section, const TPerimeterSides& sides);

// The rule, the sign of the turn at each vertex (up to kWorkingStepsShown, then a
// summary), the first two turns of different signs, or else the first two sides
// that are not neighbours and meet, with why that rules convexity out.
void AddConvexitySteps(TWorkingSection& section, const TConvexity& convexity);

// The section "Перевірка фігури", filled as the check goes: its caption and
// figure first; each problem in words as its test finds it (`slot`), naming its
// vertices or sides from `result`; at the end the question put to the user, or
// after a fault the test it stopped at.
void StartFigureCheckSection(TWorkingSection& section, std::span<const TVertex> figure);
void AddCheckFinding(TWorkingSection& section, std::span<const TVertex> figure, const TFigureCheckResult& result,
                     int slot);
void EndFigureCheckSection(TWorkingSection& section, const TFigureCheckResult& result);
