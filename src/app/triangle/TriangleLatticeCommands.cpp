#include "app/triangle/TriangleLatticeCommands.h"

#include "app/drawing/Form2.h"
#include "app/drawing/LatticeOverlay.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"
#include "geometry/triangle/PickCount.h"
#include "app/triangle/TriangleFields.h"
#include "app/working/FormWorking.h"

void ShowTriangleLattice(const TLatticeTriangle& t)
{
    if (!LatticeBoxFits(t)) return;
    // The section's triangle may no longer be the one drawn: build it first, as
    // the menu's construction does, so the marks land on its picture.
    VertexCount = 3;
    StoreTriangle(AsPoints(t));
    Form1->N8Click();
    if (!FigureAccepted) return;  // nothing new drawn
    Form2->LatticeOverlay->ShowPoints(t);
}

void ConnectTriangleLattice()
{
    if (FormWorking) FormWorking->ShowLattice = ShowTriangleLattice;
}
