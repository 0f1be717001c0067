/*
 * Reads the six triangle fields as typed, in Edit1..Edit6 order, and writes a triangle's points
 * into store slots 1 to 3.
 */
#include "app/triangle/TriangleFields.h"

#include "app/main/Form1.h"
#include "app/state/VertexStore.h"

#include <QLineEdit>

TTriangleFields ReadTriangleFields(const TForm1& f)
{
    const QLineEdit* const edits[] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6};
    TTriangleFields fields;
    for (size_t i = 0; i < fields.Texts.size(); ++i) fields.Texts[i] = edits[i]->text().toStdString();
    return fields;
}

void StoreTriangle(const TTrianglePoints& points)
{
    for (int i = 0; i < 3; ++i) Vertices[i + 1] = points[i];
    // A whole figure was just written, so no typed entry is left half done.
    EntryUnfinished = false;
}
