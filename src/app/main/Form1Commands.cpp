/*
 * Builds the main window's table of commands from the list in Form1CommandList.h. Each MENU, ITEM,
 * BAR and BUTTON entry becomes one TCommandRow, in the list's order: the menus left to right, each
 * followed by its items, then the buttons. Each row carries the member and handler of its name,
 * its caption and the path of the source holding the handler. Form1Commands hands the same
 * constant array out on every call.
 */
#include "app/main/Form1Commands.h"

#include "app/main/Form1.h"
#include "app/main/Form1CommandList.h"

namespace {

// The sources that define the handlers, by the names the list gives them.
constexpr const char* kMain = "src/app/main/Form1.cpp";
constexpr const char* kTask = "src/app/task/TaskCommands.cpp";
constexpr const char* kUndo = "src/app/task/TaskUndo.cpp";
constexpr const char* kTriangle = "src/app/triangle/TriangleCommands.cpp";
constexpr const char* kCircles = "src/app/triangle/TriangleCircleCommands.cpp";
constexpr const char* kElements = "src/app/triangle/TriangleElementsCommands.cpp";
constexpr const char* kQuadrilateral = "src/app/quadrilateral/QuadrilateralCommands.cpp";
constexpr const char* kConstruction = "src/app/drawing/Construction.cpp";
constexpr const char* kPolygon = "src/app/polygon/PolygonCommands.cpp";
constexpr const char* kHulls = "src/app/polygon/HullCommands.cpp";
constexpr const char* kEntry = "src/app/polygon/PolygonEntry.cpp";
constexpr const char* kRegular = "src/app/regular/RegularCommands.cpp";
constexpr const char* kCoordinates = "src/app/coordinates/CoordinateCommands.cpp";

#define ROW_MENU(Name, Caption) ORTALIS_MENU(TForm1, Name, Caption),
// k##File turns the list's File into its constant, so Triangle becomes kTriangle. __VA_ARGS__
// chains the entry's modifiers, such as .Shortcut(…).AfterSeparator(), onto the row, and the
// trailing comma separates the rows.
#define ROW_ITEM(Name, Caption, File, ...) ORTALIS_ITEM(TForm1, Name, Caption, k##File) __VA_ARGS__,
#define ROW_BAR(Name, Caption, File, ...) ORTALIS_BAR_ITEM(TForm1, Name, Caption, k##File) __VA_ARGS__,
#define ROW_BUTTON(Name, Caption, File, ...) ORTALIS_BUTTON(TForm1, Name, Caption, k##File) __VA_ARGS__,
constexpr platform::TCommandRow<TForm1> kCommands[] = {ORTALIS_FORM1_COMMANDS(ROW_MENU, ROW_ITEM, ROW_BAR, ROW_BUTTON)};
#undef ROW_MENU
#undef ROW_ITEM
#undef ROW_BAR
#undef ROW_BUTTON

}  // namespace

platform::TCommandTable<TForm1> Form1Commands() { return kCommands; }
