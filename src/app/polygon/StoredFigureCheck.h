#pragma once
// The figure check on the figure in the store, as the hidden button runs it.
#include "geometry/polygon/PolygonEvaluations.h"

// The store's N vertices, N clamped to the store.
TFigureCheckInput StoredFigureCheckInput();

// What the check leaves in the store: slots 1 to 5 of CheckMessages as the
// outcome has them (emptied first, a problem's text once found, so what was
// found before a fault stays), the closing copy of vertex 1 in slot N + 1 and,
// once the check finished, that of vertex 2 in slot N + 2 (the line test's own:
// a fault in an earlier test leaves that slot as it was).
void ApplyStoredFigureCheck(const TFigureCheckOutcome& check);

// Both, then the fault if any: the check without its question.
TFigureCheckResult CheckStoredFigure();

// The check run quietly on the store's figure, as while it is moved by hand:
// true when it finds a problem or faults. Writes nothing.
bool StoredFigureFaulty();
