#pragma once
// The six coordinate fields of the triangle page and the store they fill.
#include "geometry/triangle/TriangleEvaluations.h"

class TForm1;

// The texts of Edit1 .. Edit6, as typed.
TTriangleFields ReadTriangleFields(const TForm1& form);

// Vertices[1..3] := A, B, C (VertexCount is the caller's).
void StoreTriangle(const TTrianglePoints& points);
