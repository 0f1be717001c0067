#pragma once
// The coordinate page's pictures: the window that shows a command's points and
// objects, and the objects drawn over the axes through a world canvas.
#include "geometry/coordinates/CoordinateEvaluations.h"
#include "geometry/drawing/WorldCanvas.h"
#include "geometry/values/WorldWindow.h"
#include "platform/core/Canvas.h"

// The second colour: found points, a vector laid off again, the angle's arc.
inline constexpr platform::TColor kCoordinateSecondColor = 0xC06000;  // blue-green, 0x00BBGGRR

// One range for both axes, as the construction's window: from the least
// coordinate of the points, found points and circles' extremes less 1 to the
// greatest plus 1, the origin always inside so the axes show. Things that are
// not finite are left out; a window that would have no width is ±20.
TWorldWindow FitCoordinateWindow(const TCoordinatePicture& picture);

// The picture's objects in the figure pen (lines, circles and segments) and
// the second colour (found points and what is marked besides), the given
// points as dots with their letters.
void DrawCoordinatePicture(const TWorldCanvas& world, const TCoordinatePicture& picture, platform::TColor penColor,
                           int32_t penWidth);
