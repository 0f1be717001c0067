#pragma once
// The coordinate page's commands as evaluations: the four points' and the
// ratio's texts in; the answer lines of the results box, the picture to draw
// and the working out. Exact where the typed numbers allow (see
// CoordinateNumber.h): equations keep whole coefficients reduced by their
// greatest common divisor with a positive first coefficient, and every "is it
// on, parallel, tangent" is decided on the fractions, never on roundings.
//
// The line's slope form is written y = kx + b with k and b as the fractions
// they are: "y = 4/3x + 2/3", "y = 2x − 0,5" (a fraction whose decimal ends
// within six places as a decimal), "y = 3" for a horizontal line; a vertical
// line has none, and the working says so.
#include "geometry/working/Outcome.h"
#include "geometry/working/WorkingSection.h"

#include <array>
#include <string>
#include <vector>

enum class TCoordinateCommand {
    Distance,        // AB
    Midpoint,        // the middle of AB
    Divide,          // the point P of AB with AP : PB = λ
    Line,            // the line AB: ax + by + c = 0 and y = kx + b
    CircleCentre,    // the circle with centre A through B
    CircleDiameter,  // the circle on the diameter AB
    CircleThree,     // the circle through A, B, C
    PointPosition,   // C against the circle with centre A through B and the line AB
    LinesMeet,       // the lines AB and CD
    LineCircle,      // the line CD and the circle with centre A through B
    Vectors,         // AB⃗ and CD⃗
};
inline constexpr int kCoordinateCommands = 11;

// The menu item's caption: "Відстань AB", the results box's heading too.
std::string CoordinateCaption(TCoordinateCommand command);

// The page's fields as typed: x and y of A, B, C, D in that order, and λ.
struct TCoordinateInput {
    std::array<std::string, 8> Points{"1", "2", "4", "6", "-2", "3", "5", "-1"};
    std::string Ratio = "1";
};

enum class TCoordinateStage {
    Points,  // the coordinates the command uses, in the order A, B, C, D
    Ratio,   // λ (the division only)
    Result,  // the computation; it never faults
};

// What a command draws, in world coordinates, beside the axes.
struct TCoordinateMark {
    std::string Name;
    double X = 0;
    double Y = 0;
};
struct TCoordinateSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Arrow = false;   // a vector: an arrowhead at the end
    bool Second = false;  // in the second colour
};
struct TCoordinateLineShape {  // ax + by + c = 0, drawn across the whole picture
    double A = 0, B = 0, C = 0;
};
struct TCoordinateCircleShape {
    double X = 0, Y = 0, R = 0;
};
// An angle marked by an arc at a vertex, from one direction to the other counter-clockwise.
struct TCoordinateAngle {
    double X = 0, Y = 0;
    double FromX = 0, FromY = 0, ToX = 0, ToY = 0;
    std::string Name;
};
struct TCoordinatePicture {
    std::vector<TCoordinateMark> Given;  // the points the command used, lettered
    std::vector<TCoordinateSegment> Segments;
    std::vector<TCoordinateLineShape> Lines;
    std::vector<TCoordinateCircleShape> Circles;
    std::vector<TCoordinateAngle> Angles;
    std::vector<TCoordinateMark> Found;  // the points found, marked in the second colour
};

struct TCoordinateOutcome {
    // The results box's lines: the caption first, then the answers, each
    // indented by two spaces. After a fault, the caption and where it stopped.
    std::vector<std::string> Lines;
    TCoordinatePicture Picture;
    TWorkingSection Working;
    TStop<TCoordinateStage> Stop;
};

TCoordinateOutcome EvaluateCoordinates(TCoordinateCommand command, const TCoordinateInput& input);
