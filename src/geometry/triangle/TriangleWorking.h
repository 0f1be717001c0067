#pragma once
// The steps of the triangle menu's working, as a model solution sets them out:
// a = BC, b = AC, c = AB throughout, each formula in letters, then the student's
// numbers put in, then the value ("=" only where the printed numbers give it
// exactly, "≈" for a rounding). Each routine adds the steps of one value the
// command has just computed; the evaluations call them in the order the section
// reads. Where the program's rule and the geometry part ways (a triangle that
// "exists" by rounding, Heron's formula losing digits, a vertical line without a
// slope) a plain note says what was computed and what is true. No widget in sight.
#include "geometry/triangle/PickCount.h"
#include "geometry/triangle/TriangleCircles.h"
#include "geometry/triangle/TriangleGeometry.h"
#include "geometry/working/WorkingSection.h"

#include <array>
#include <string>

// "△ABC, A(0; 0), B(4; 0), C(0; 3)" of the integer fields, as read.
std::string TriangleFigure(const TLatticeTriangle& t);
// The same of the floating-point fields, each coordinate as the student typed it.
std::string TypedTriangleFigure(const std::array<std::string, 6>& texts);
// "Трикутник — Площа".
std::string TriangleCaption(const std::string& item);

// "Сторони: a = BC = √((0 − 4)² + (3 − 0)²) = √25 = 5", then b = AC and c = AB.
void LatticeSideSteps(TWorkingSection& s, const TLatticeTriangle& t, const TSideLengths& sides);
// The three inequalities in the program's order, each as far as the printed
// lengths can show it, the note when the triangle exists only by rounding (or
// fails only by it), and the verdict as the result.
void InequalitySteps(TWorkingSection& s, const TLatticeTriangle& t, const TSideLengths& sides,
                     const TTriangleInequalities& inequalities);

// Heron's formula from its semi-perimeter on; `determinant` says why a product
// below zero came out.
void HeronSteps(TWorkingSection& s, const TLatticeTriangle& t, const THeronArea& heron, WideInt determinant);
// S = ½·|(x₂ − x₁)(y₃ − y₁) − (x₃ − x₁)(y₂ − y₁)|, exactly, and the note when
// Heron's formula lost digits that the vector product keeps.
void VectorSteps(TWorkingSection& s, const TLatticeTriangle& t, WideInt determinant, const THeronArea& heron);
// Pick's count of the sides and the interior, S = В + Г/2 − 1, and the lattice link.
void PickSteps(TWorkingSection& s, const TLatticeTriangle& t, const TLatticeSides& sides, const TPickCount& count,
               bool flat);
// The exact area of a lattice triangle as the working writes it: "6", "2,5",
// "9 223 372 032 559 808 512,5"; `twice` is 2S.
std::string HalfOfInteger(WideInt twice);

// The circle commands. The measures are of the points sorted by y; the working
// names the sides after the input vertices.
// The sides and S, as far as they were reached (p too when `withIncircle`).
void MeasureSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& sorted,
                  const TTriangleMeasures& m, bool withIncircle);
// R = abc / (4S).
void CircumRadiusSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& sorted,
                       const TTriangleMeasures& m);
// r = S / p.
void InRadiusSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& sorted,
                   const TTriangleMeasures& m);
// Why the measures stopped where they did, when the step is one that can say.
void MeasureFailureSteps(TWorkingSection& s, const TTriangleMeasures& m, bool withIncircle);

// How the program placed the circumscribed circle's centre.
enum class TCircumcentreMethod {
    Slopes,       // the crossing of the perpendicular bisectors by their slopes
    Equations,    // the equations of the bisectors of AB and BC
    Coordinates,  // the formula from the coordinates (vectors AB⃗ and AC⃗)
};
// The centre from the equations of the perpendicular bisectors to AB and BC and
// their solution; `centre` is the program's, `method` how it got there (a note
// says why the slopes did not serve); with `radiusFromCentre` R = OA follows.
void CircumcentreSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& sorted,
                       TVertex centre, TCircumcentreMethod method, bool radiusFromCentre, double radius);
// The circumscribed circle's centre not found: three points on a line.
void NoCircumcentreSteps(TWorkingSection& s);

// The centre of the inscribed circle, the crossing of the bisectors, from the
// coordinates weighted by the opposite sides; `centre` is the program's. When
// the bisectors' slopes gave no centre (`bySlopes` false), the note says why:
// `crossing` is the point they gave, if any.
void IncentreSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& sorted,
                   const TWeightedIncentre& w, const std::optional<TVertex>& centre, bool bySlopes,
                   const std::pair<TLine, TLine>& bisectors, const std::optional<TVertex>& crossing);
