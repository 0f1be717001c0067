#pragma once
// The triangle menu's computing commands, one evaluation each: the page's six
// coordinate fields in, as typed; out the values reached, the texts the fields
// receive, the working and where a fault stopped it. The handlers apply them.
#include "geometry/triangle/PickCount.h"
#include "geometry/triangle/TriangleCircles.h"
#include "geometry/triangle/TriangleGeometry.h"
#include "geometry/working/Outcome.h"

#include <array>
#include <optional>
#include <string>

// The texts of Edit1 .. Edit6: x and y of A, then of B, then of C.
struct TTriangleFields {
    std::array<std::string, 6> Texts;
};

// Each field through the integer conversion, in field order: the first text
// that does not convert raises its fault.
TLatticeTriangle LatticeTriangleOf(const TTriangleFields& fields);
// Each field through the floating-point conversion, likewise.
TTrianglePoints TrianglePointsOf(const TTriangleFields& fields);
TTrianglePoints AsPoints(const TLatticeTriangle& t);

// "Побудова": the vertices the store receives before the construction runs.
enum class TBuildStage { Read };
struct TTriangleBuildOutcome {
    std::optional<TTrianglePoints> Points;
    TStop<TBuildStage> Stop;
};
TTriangleBuildOutcome EvaluateTriangleBuild(const TTriangleFields& fields);

// "!!!!!!!!!": whether the three sides make a triangle.
enum class TExistenceStage { Read, Sides, Inequalities };
struct TExistenceOutcome {
    std::optional<TLatticeTriangle> Triangle;
    std::optional<TSideLengths> Sides;
    std::optional<TTriangleInequalities> Inequalities;
    std::optional<std::string> Verdict;  // Label2
    TWorkingSection Working;
    TStop<TExistenceStage> Stop;
};
TExistenceOutcome EvaluateTriangleExistence(const TTriangleFields& fields);

// "Довжини сторін".
enum class TSideLengthsStage { Read, Sides };
struct TSideLengthsOutcome {
    std::optional<TLatticeTriangle> Triangle;
    std::optional<TSideLengths> Sides;
    std::optional<std::string> Caption;  // Label3
    TWorkingSection Working;
    TStop<TSideLengthsStage> Stop;
};
TSideLengthsOutcome EvaluateTriangleSideLengths(const TTriangleFields& fields);

// "Площа": Heron's formula, the vector product and Pick's theorem. The command
// stores the triangle read and runs the figure check midway, so it evaluates
// in two phases around the check.
enum class TAreasStage { Read, Check, Heron, Vector, Pick };
struct TAreasOutcome {
    std::optional<TLatticeTriangle> Triangle;  // what the store receives
    std::optional<TSideLengths> Sides;
    std::optional<THeronArea> Heron;
    std::optional<WideInt> Determinant;
    std::optional<double> VectorArea;
    std::optional<TLatticeSides> PickSides;
    std::optional<TPickCount> Pick;
    std::optional<double> PickArea;
    // In the order they are written.
    std::optional<std::string> HeronText;   // Edit16
    std::optional<std::string> VectorText;  // Edit18
    std::optional<std::string> PickTip;     // Edit21's tool tip
    std::optional<std::string> PickText;    // Edit21
    TWorkingSection Working;
    TStop<TAreasStage> Stop;
};
// Up to the check: the triangle read, and Stop.At == Check unless a field
// faulted.
TAreasOutcome EvaluateTriangleAreas(const TTriangleFields& fields);
// After the check: the three areas of the triangle read. Nothing when the
// outcome has stopped already.
void ContinueTriangleAreas(TAreasOutcome& areas);

// "Вписане коло", "Описане коло", "Кола". Each stores its points and runs the
// construction before it measures, so it evaluates in two phases around it.
enum class TTriangleCircles {
    Inscribed,     // "Вписане коло" (integer fields): both circles
    Circumscribed, // "Описане коло": the circumscribed one, by equations when the bisectors fail
    Both,          // "Кола": both circles, from floating-point fields
};
enum class TCirclesStage { Read, Build, Measures, Circumcircle, Incircle };
struct TCirclesInput {
    TTriangleFields Fields;
    TTriangleCircles Which = TTriangleCircles::Both;
};
struct TCirclesOutcome {
    TTriangleCircles Which = TTriangleCircles::Both;
    // As read, in input order: what the store receives.
    std::optional<TTrianglePoints> Points;
    TTrianglePoints Sorted{};
    // After a fault in them, the ones up to TTriangleMeasures::Reached hold.
    TTriangleMeasures Measures;
    // The circles drawn, the circumscribed one first.
    std::optional<TCircle> Circumcircle;
    std::optional<TCircle> Incircle;
    // The radius the store keeps (CircumRadius), where the command sets it: by
    // the equations or the coordinates of "Описане коло".
    std::optional<double> KeptCircumRadius;
    TWorkingSection Working;
    TStop<TCirclesStage> Stop;
};
// Up to the construction: the points read, and Stop.At == Build unless a field
// faulted.
TCirclesOutcome EvaluateTriangleCircles(const TCirclesInput& input);
// After the construction: the measures and the circles. Nothing when the
// outcome has stopped already.
void ContinueTriangleCircles(TCirclesOutcome& circles);
