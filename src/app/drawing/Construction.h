#pragma once
// The construction: the one command that draws the current figure, with its
// world window, the regular polygon's circles, the axes, the outline and the
// letters. Its handler is TForm1::N8Click; the parts it draws are in
// drawing/FigureDrawing.h and the drawing's state in drawing/Drawing.h.
#include "geometry/drawing/WorldCanvas.h"
#include "geometry/values/WorldWindow.h"

class TForm2;

// The start of every picture on the drawing window, as the construction makes
// it: the marks of the former picture hidden, the picture blanked first when
// «Очищення» is ticked, the window in front, the bitmap at the picture's size,
// the world window `fitted` (or the typed one with «статичний») shown in its
// fields, and the grid when asked for. The axes and the figure follow.
TWorldCanvas StartPicture(TForm2& form2, const TWorldWindow& fitted);
