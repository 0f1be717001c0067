#pragma once
// The coordinate grid a student reads coordinates off: light lines at a round
// step across the whole picture, short ticks on the axes and a number at each
// tick where it fits. Drawn through a world canvas under everything else the
// construction draws, so the bitmap, its scene and every copy of it carry it.
#include "geometry/drawing/WorldCanvas.h"
#include "platform/core/Canvas.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

// Light blue-grey, like squared paper: under the black axes and the figure.
inline constexpr platform::TColor GridColor = 0xF0DCC8;

// The round step for a window `span` wide: of 1, 2 and 5 times a power of ten,
// the one nearest by ratio to a tenth of it, so about ten parts (six to
// sixteen) cross the picture. 0 for a span of no width or none that can be
// measured.
double GridStep(double span);

// A grid number as the picture shows it: the program's display (up to 15
// significant digits, the user's decimal separator), the minus sign "−",
// thin spaces between thousands from five digits on, and powers of ten as
// "1,5 · 10⁻⁶" instead of "1,5E-6".
QString GridNumber(double value);

struct TGridLine {
    int32_t Pixel = 0;   // column of a vertical line, row of a horizontal one
    double Value = 0;    // its world coordinate
};

struct TGridLabel {
    QString Text;
    QRect Box;  // where the text stands, on its white box
};

// What the grid of a world canvas draws: the lines that fall on the picture,
// the axes' tick marks, and the numbers placed so that no two overlap and none
// covers an axis, an arrowhead or the axes' captions "X" and "Y". Numbers of
// the x axis stand centred below their tick (above it at the picture's bottom),
// those of the y axis to the left of theirs (to the right at the left edge), a
// single "0" at the origin's lower left. An axis off the picture has its
// numbers along the picture's edge nearest to it.
struct TGridPlan {
    double Step = 0;  // 0: no grid (a window of no width, or too far out to number)
    std::vector<TGridLine> Columns;
    std::vector<TGridLine> Rows;
    // The row of the x axis and the column of the y axis, or the picture's edge
    // nearest to an axis off it; the numbers stand beside them. Ticks only on
    // an axis the picture shows: at the edge they would read as minus signs.
    int32_t TickRow = 0;
    int32_t TickColumn = 0;
    bool XAxisTicks = false;
    bool YAxisTicks = false;
    std::vector<TGridLabel> Labels;
};
TGridPlan PlanGrid(const TWorldCanvas& world);

// Draws the plan: lines in GridColor, black ticks, numbers on white boxes in
// the canvas's font. The canvas's pen and brush are as they were afterwards.
void DrawGrid(const TWorldCanvas& world, const TGridPlan& plan);
inline void DrawGrid(const TWorldCanvas& world) { DrawGrid(world, PlanGrid(world)); }
