#pragma once
// The triangle's angles, medians, altitudes and bisectors: "Кути", "Медіани",
// "Висоти" and "Бісектриси" of the triangle menu. One evaluation for the four:
// the page's fields in (whole numbers, as "Побудова" reads them), out the values,
// the lines of the page's box, what the drawing adds over the triangle and the
// working. Everything after the fields is a pure function of the three vertices
// (TriangleElementsOf), so it can be run again whenever a vertex moves.
//
// Letters, as a textbook writes them: the sides a = BC, b = AC, c = AB; the
// elements drawn to side a, b, c end in points numbered 1, 2, 3 after the
// letter of their common point: the medians AM₁, BM₂, CM₃ meet in the centroid
// M, the altitudes AH₁, BH₂, CH₃ in the orthocentre H, the bisectors AL₁, BL₂,
// CL₃ in the incentre I. Each command's points keep their own letters, so a
// picture that keeps several commands' drawings stays readable.
#include "geometry/triangle/TriangleEvaluations.h"
#include "geometry/values/Vertex.h"
#include "platform/core/Canvas.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct TWorldCanvas;

enum class TTriangleElement { Angles, Medians, Altitudes, Bisectors };

// The menu item's caption: "Кути", "Медіани", "Висоти", "Бісектриси".
const char* TriangleElementCaption(TTriangleElement which);

// Whether three lattice points make a triangle, decided exactly.
enum class TTriangleShape {
    Proper,     // a triangle
    OnePoint,   // all three vertices coincide
    Coinciding, // two vertices coincide
    Collinear,  // three different points on one line
};
TTriangleShape ShapeOf(const TLatticeTriangle& t);

enum class TAngleKind { Acute, Right, Obtuse };
enum class TSideKind { Scalene, Isosceles, Equilateral };

// What the drawing adds over the constructed triangle, in world coordinates.
struct TElementSegment {
    TVertex From;
    TVertex To;
    bool Dashed = false;  // the extension of a side to an altitude's foot
};
struct TElementPoint {
    std::string Name;  // "M₁", "H"
    TVertex At;
};
// An angle's arc at a vertex, between the rays to two others.
struct TElementArc {
    TVertex Vertex;
    TVertex Towards1;
    TVertex Towards2;
    bool Right = false;  // drawn as the square mark of a right angle
};
struct TElementsDrawing {
    platform::TColor Color = 0;
    std::vector<TElementSegment> Segments;
    std::vector<TElementArc> Arcs;
    std::vector<TElementPoint> Points;
    bool Empty() const { return Segments.empty() && Arcs.empty() && Points.empty(); }
};

enum class TElementsStage { Read, Elements };

struct TTriangleElementsInput {
    TTriangleFields Fields;
    TTriangleElement Which = TTriangleElement::Angles;
};

struct TTriangleElementsOutcome {
    TTriangleElement Which = TTriangleElement::Angles;
    // As read: what the store receives and the construction builds.
    std::optional<TLatticeTriangle> Triangle;
    TTriangleShape Shape = TTriangleShape::Proper;
    // For a triangle: the angles at A, B, C in degrees, or the median, altitude
    // or bisector to a, b, c.
    std::optional<std::array<double, 3>> Values;
    // "Кути": the kinds, decided on the integers.
    std::optional<TAngleKind> AngleKind;
    std::optional<TSideKind> SideKind;
    // The common point: M, H or I.
    std::optional<TVertex> Centre;
    // The feet on a, b, c (M₁.., H₁.., L₁..).
    std::optional<std::array<TVertex, 3>> Feet;
    // The lines the box TriangleElements shows for this command, in the program's
    // display (two decimals, the user's separator).
    std::vector<std::string> Lines;
    TElementsDrawing Drawing;
    TWorkingSection Working;
    TStop<TElementsStage> Stop;
};

// The fields through the integer conversion (the first text that does not
// convert stops it), then TriangleElementsOf.
TTriangleElementsOutcome EvaluateTriangleElements(const TTriangleElementsInput& input);
// The elements of a triangle of whole-number vertices; it never faults.
TTriangleElementsOutcome TriangleElementsOf(const TLatticeTriangle& t, TTriangleElement which);

// "тупокутний", "рівнобедрений".
const char* AngleKindText(TAngleKind kind);
const char* SideKindText(TSideKind kind);

// The segments, arcs and lettered points over a world canvas, in the drawing's
// colour; pen, brush and font colour as they were afterwards. A point is a dot
// of five pixels across centred on its pixel, its letter beside it.
void DrawTriangleElements(const TWorldCanvas& world, const TElementsDrawing& drawing);
