#pragma once
// The area and the convexity of the figure in the store, each written to its
// field with its section in the working: the polygon and quadrilateral menus
// differ only in caption and field.
#include "geometry/polygon/PolygonEvaluations.h"

class QLineEdit;
class TOwnSectionFirst;

// The store's figure after its closing copy is written (the measures leave it there).
TStoredMeasureInput ClosedStoredFigure(const char* caption);

// Writes the closing copy, then S to two decimals; the section "caption" shows the shoelace sum.
void WriteStoredArea(const char* caption, QLineEdit* field);
// Writes the closing copy, then "Опуклий" or "Неопуклий"; the section shows the
// turns, through `order` when the command ran the check before.
void WriteStoredConvexity(const char* caption, QLineEdit* field, TOwnSectionFirst* order = nullptr);
