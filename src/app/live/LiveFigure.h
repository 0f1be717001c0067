#pragma once
// The figure on the drawing taken in hand. A vertex the pointer rests on
// (within kVertexHitRadius pixels, the cursor a hand) is dragged with the left
// button; a press that no move over the vertex went before moves the picture; Tab on the picture
// chooses a vertex and the arrow keys move it; a coordinate typed on the
// triangle page moves it too. At every step the figure is drawn again in the
// world window it has, the page's fields and list line follow, and the results
// on display are computed again (LiveResults); the figure check asks nothing
// until the hand lets go. Each change is one step of the undo history.
class TForm1;
class TForm2;

inline constexpr int kVertexHitRadius = 6;

// Hooks the picture's pointer and keys and the triangle page's fields.
void InstallLiveFigure(TForm1& form1, TForm2& form2);

// The store slot of the vertex chosen from the keyboard; 0 when none.
int SelectedVertex();
// The vertex of the figure on the picture within reach of the pixel (x, y) of
// the picture, the nearest; 0 when none or when the figure cannot be taken.
int VertexUnderPointer(int x, int y);
