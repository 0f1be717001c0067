#pragma once
// The construction: the one command that draws the current figure, with its
// world window, the regular polygon's circles, the axes, the outline and the
// letters. Its handler is TForm1::N8Click; the parts it draws are in
// drawing/FigureDrawing.h and the drawing's state in drawing/Drawing.h.
#include "geometry/drawing/WorldCanvas.h"
#include "geometry/values/WorldWindow.h"
#include "platform/core/Canvas.h"

class TForm2;

// The start of every picture on the drawing window, as the construction makes
// it: the marks of the former picture hidden, the picture blanked first when
// «Очищення» is ticked, the window in front, the bitmap at the picture's size,
// the world window `fitted` (or the typed one with «статичний») shown in its
// fields, and the grid when asked for. The axes and the figure follow.
TWorldCanvas StartPicture(TForm2& form2, const TWorldWindow& fitted);

class TForm1;

// The outline of a figure that has become faulty while it is moved by hand:
// amber, one pixel wider than the figure pen, so it cannot pass for a figure built.
inline constexpr platform::TColor kFaultyFigureColor = 0x00A5FF;

// The figure in the store drawn again as the construction draws it, on a blank
// picture and without its check: in the world window the picture has now (so
// nothing jumps while a vertex is moved), or, with `keepWindow` false, in the
// one the construction would choose, the window shown. Faulty: in the warning
// style. Raises nothing: a part that cannot be drawn (a circle whose side is no
// number) is left out.
void RedrawStoredFigure(TForm1& form1, TForm2& form2, bool faulty, bool keepWindow = true);
