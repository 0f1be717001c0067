#pragma once
// The steps of the triangle menu's working, as a student writes them: each
// routine adds the steps of one value the command has just computed to its
// section. The evaluations call them in the order the section reads. No widget
// in sight.
#include "geometry/triangle/PickCount.h"
#include "geometry/triangle/TriangleCircles.h"
#include "geometry/triangle/TriangleGeometry.h"
#include "geometry/working/WorkingSection.h"

// "A(0; 0), B(4; 0), C(0; 3)".
std::string TriangleFigure(const TTrianglePoints& points);
// "Трикутник — Площа".
std::string TriangleCaption(const std::string& item);

// "AB = √((4 − 0)² + (0 − 0)²) = √16 = 4" for AB, BC, AC; "a = AB = …" when lettered.
void LatticeSideSteps(TWorkingSection& s, const TLatticeTriangle& t, const TSideLengths& sides, bool lettered);
// The three inequalities in turn, then the verdict as the result.
void InequalitySteps(TWorkingSection& s, const TSideLengths& sides, const TTriangleInequalities& inequalities);

// Heron's formula from its semi-perimeter on; `determinant` says why a product
// below zero came out.
void HeronSteps(TWorkingSection& s, const TSideLengths& sides, const THeronArea& heron, WideInt determinant);
void VectorSteps(TWorkingSection& s, const TLatticeTriangle& t, WideInt determinant, double area);
// Pick's count of the sides and the interior, the area, and the lattice link.
void PickSteps(TWorkingSection& s, const TLatticeTriangle& t, const TLatticeSides& sides, const TPickCount& count,
               bool flat, double area);

// The circle commands' measures of the points sorted by y, as far as they were
// reached: the sorted vertices named after the input ones, the sides, p when
// `withIncircle`, and S.
void MeasureSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& sorted,
                  const TTriangleMeasures& m, bool withIncircle);
// "Описане коло" and R = abc / (4S).
void CircumRadiusSteps(TWorkingSection& s, const TTriangleMeasures& m);
// "Вписане коло", r = S / p and the two angles, as far as they were reached.
void InRadiusSteps(TWorkingSection& s, const TTriangleMeasures& m);
// Why the measures stopped where they did, when the step is one that can say.
void MeasureFailureSteps(TWorkingSection& s, const TTriangleMeasures& m, bool withIncircle);

// The crossing of the perpendicular bisectors, or why there is none and where
// the centre is sought instead (`byEquations`: from the equations, else from
// the coordinates).
void CircumcentreSteps(TWorkingSection& s, const std::optional<TVertex>& crossing, bool byEquations);
// The circle from the equations of the perpendicular bisectors, R = OA.
void EquationCircleSteps(TWorkingSection& s, const TTrianglePoints& input, const TCircle& circle);
// The centre from the coordinates; `circumscribedOnly`: the command of the
// circumscribed circle alone, which says why its equations do not serve and
// shows R = OA with `radius`.
void DeterminantCentreSteps(TWorkingSection& s, const TTrianglePoints& input, const TDeterminantCentre& d,
                            bool circumscribedOnly, double radius);
// The crossing of the angle bisectors, where it is the centre.
void IncentreSteps(TWorkingSection& s, TVertex centre);
// Why the bisectors gave no centre (`crossing`: the one they gave, not the
// centre), then the centre from the coordinates.
void WeightedIncentreSteps(TWorkingSection& s, const TTrianglePoints& input, const std::pair<TLine, TLine>& bisectors,
                           const std::optional<TVertex>& crossing, const TWeightedIncentre& w);
