#include "app/main/Form1Commands.h"

#include "app/main/Form1.h"

namespace {

constexpr const char* kMain = "src/app/main/Form1.cpp";
constexpr const char* kTask = "src/app/task/TaskCommands.cpp";
constexpr const char* kTriangle = "src/app/triangle/TriangleCommands.cpp";
constexpr const char* kCircles = "src/app/triangle/TriangleCircleCommands.cpp";
constexpr const char* kQuadrilateral = "src/app/quadrilateral/QuadrilateralCommands.cpp";
constexpr const char* kConstruction = "src/app/drawing/Construction.cpp";
constexpr const char* kPolygon = "src/app/polygon/PolygonCommands.cpp";
constexpr const char* kHulls = "src/app/polygon/HullCommands.cpp";
constexpr const char* kEntry = "src/app/polygon/PolygonEntry.cpp";
constexpr const char* kRegular = "src/app/regular/RegularCommands.cpp";

// The menu bar from left to right, each menu followed by its items from the top,
// then the buttons of the pages and the two below them.
constexpr platform::TCommandRow<TForm1> kCommands[] = {
    ORTALIS_MENU(TForm1, NFile, "Файл"),
    ORTALIS_ITEM(TForm1, NOpenTask, "Відкрити завдання…", kTask).Shortcut(Qt::CTRL | Qt::Key_O),
    ORTALIS_ITEM(TForm1, NSaveTask, "Зберегти завдання…", kTask).Shortcut(Qt::CTRL | Qt::Key_S),
    ORTALIS_ITEM(TForm1, NQuit, "Вихід", kTask).Shortcut(Qt::CTRL | Qt::Key_Q).AfterSeparator(),

    ORTALIS_MENU(TForm1, N1, "Трикутник"),
    ORTALIS_ITEM(TForm1, N4, "Побудова", kTriangle),
    ORTALIS_ITEM(TForm1, N3, "Площа", kTriangle),
    ORTALIS_ITEM(TForm1, N5, "Довжини сторін", kTriangle),
    ORTALIS_ITEM(TForm1, N21, "Вписане коло", kCircles),
    ORTALIS_ITEM(TForm1, N22, "Описане коло", kCircles),
    ORTALIS_ITEM(TForm1, N2, "!!!!!!!!!", kTriangle).Hidden(),
    ORTALIS_ITEM(TForm1, N23, "Кола", kCircles).Hidden(),

    ORTALIS_MENU(TForm1, N6, "Чотирикутник"),
    ORTALIS_ITEM(TForm1, N11, "Побудова", kMain),
    ORTALIS_ITEM(TForm1, N13, "Плоша", kQuadrilateral),
    ORTALIS_ITEM(TForm1, N12, "Опуклість", kQuadrilateral),

    ORTALIS_MENU(TForm1, N7, "N-кутник"),
    ORTALIS_ITEM(TForm1, N8, "Побудова", kConstruction),
    ORTALIS_ITEM(TForm1, N9, "Площа", kPolygon),
    ORTALIS_ITEM(TForm1, N10, "Опуклість", kPolygon),
    ORTALIS_ITEM(TForm1, N20, "Побудова опуклої оболонки (Авт.)", kHulls),
    ORTALIS_ITEM(TForm1, N24, "Побудова опуклої оболонки (Джарвіса)", kHulls),

    ORTALIS_MENU(TForm1, n17, "Правильний n-кутник"),
    ORTALIS_ITEM(TForm1, N18, "Побудувати", kRegular),
    ORTALIS_ITEM(TForm1, N19, "Площа", kRegular),

    ORTALIS_MENU(TForm1, N14, "Налаштування"),
    ORTALIS_ITEM(TForm1, N15, "Змінити...", kMain),

    // The working of the commands, just before the help.
    ORTALIS_BAR_ITEM(TForm1, NWorking, "Хід розв'язання", kMain).Shortcut(Qt::CTRL | Qt::Key_R),
    ORTALIS_BAR_ITEM(TForm1, N16, "Допомога", kMain),

    ORTALIS_BUTTON(TForm1, Button2, "Додати", kQuadrilateral),
    ORTALIS_BUTTON(TForm1, Button1, "додати", kEntry),
    ORTALIS_BUTTON(TForm1, Button4, "Випадкові точки", kEntry),
    // Below the pages, never shown: the figure check and the reset of the entry
    // tabs, which the commands click.
    ORTALIS_BUTTON(TForm1, Error, "Перевірка", kPolygon).Hidden(),
    ORTALIS_BUTTON(TForm1, Button3, "Початковий стан", kMain).Hidden(),
};

}  // namespace

platform::TCommandTable<TForm1> Form1Commands() { return kCommands; }
