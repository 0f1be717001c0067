#pragma once
// The main window's menu items and buttons, each written once: the window's
// class expands this list into its members and handlers (a QMenu*, a QAction*
// and NameClick, a QPushButton* and NameClick), and its command table into rows
// (Form1Commands.cpp). A new command is one line here, its handler's body in its
// subject's folder, and its lines in docs/commands.md and docs/controls.md.
//
// MENU(Name, Caption)                 a menu on the bar; the ITEMs below it are its items
// ITEM(Name, Caption, File, ...)      an item of that menu; File names the handler's source
// BAR(Name, Caption, File, ...)       an item on the bar itself
// BUTTON(Name, Caption, File, ...)    a button the page's layout creates and places
// The trailing arguments are the row's modifiers: .Shortcut(…), .Hidden(), .AfterSeparator().
// The menu bar goes from left to right, each menu followed by its items from the
// top, then the buttons of the pages and the two below them.
#define ORTALIS_FORM1_COMMANDS(MENU, ITEM, BAR, BUTTON)                                       \
    MENU(NFile, "Файл")                                                                       \
    ITEM(NOpenTask, "Відкрити завдання…", Task, .Shortcut(Qt::CTRL | Qt::Key_O))              \
    ITEM(NSaveTask, "Зберегти завдання…", Task, .Shortcut(Qt::CTRL | Qt::Key_S))              \
    ITEM(NQuit, "Вихід", Task, .Shortcut(Qt::CTRL | Qt::Key_Q).AfterSeparator())              \
                                                                                              \
    MENU(NEdit, "Правка")                                                                     \
    ITEM(NUndo, "Скасувати", Undo, .Shortcut(Qt::CTRL | Qt::Key_Z))                           \
    ITEM(NRedo, "Повторити", Undo, .Shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))               \
                                                                                              \
    MENU(N1, "Трикутник")                                                                     \
    ITEM(N4, "Побудова", Triangle)                                                            \
    ITEM(N3, "Площа", Triangle)                                                               \
    ITEM(N5, "Довжини сторін", Triangle)                                                      \
    ITEM(N21, "Вписане коло", Circles)                                                        \
    ITEM(N22, "Описане коло", Circles)                                                        \
    ITEM(NAngles, "Кути", Elements)                                                           \
    ITEM(NMedians, "Медіани", Elements)                                                       \
    ITEM(NAltitudes, "Висоти", Elements)                                                      \
    ITEM(NBisectors, "Бісектриси", Elements)                                                  \
    ITEM(N2, "!!!!!!!!!", Triangle, .Hidden())                                                \
    ITEM(N23, "Кола", Circles, .Hidden())                                                     \
                                                                                              \
    MENU(N6, "Чотирикутник")                                                                  \
    ITEM(N11, "Побудова", Main)                                                               \
    ITEM(N13, "Плоша", Quadrilateral)                                                         \
    ITEM(N12, "Опуклість", Quadrilateral)                                                     \
                                                                                              \
    MENU(N7, "N-кутник")                                                                      \
    ITEM(N8, "Побудова", Construction)                                                        \
    ITEM(N9, "Площа", Polygon)                                                                \
    ITEM(N10, "Опуклість", Polygon)                                                           \
    ITEM(N20, "Побудова опуклої оболонки (Авт.)", Hulls)                                      \
    ITEM(N24, "Побудова опуклої оболонки (Джарвіса)", Hulls)                                  \
                                                                                              \
    MENU(n17, "Правильний n-кутник")                                                          \
    ITEM(N18, "Побудувати", Regular)                                                          \
    ITEM(N19, "Площа", Regular)                                                               \
                                                                                              \
    MENU(NCoordinates, "Координати")                                                          \
    ITEM(NDistance, "Відстань AB", Coordinates)                                               \
    ITEM(NMidpoint, "Середина AB", Coordinates)                                               \
    ITEM(NDivide, "Поділ AB у відношенні λ", Coordinates)                                     \
    ITEM(NLine, "Пряма AB", Coordinates)                                                      \
    ITEM(NCircleCentre, "Коло з центром A через B", Coordinates, .AfterSeparator())           \
    ITEM(NCircleDiameter, "Коло на діаметрі AB", Coordinates)                                 \
    ITEM(NCircleThree, "Коло через A, B, C", Coordinates)                                     \
    ITEM(NPointPosition, "Положення точки C", Coordinates, .AfterSeparator())                 \
    ITEM(NLinesMeet, "Перетин прямих AB і CD", Coordinates)                                   \
    ITEM(NLineCircle, "Перетин прямої CD і кола", Coordinates)                                \
    ITEM(NVectors, "Вектори AB⃗ і CD⃗", Coordinates, .AfterSeparator())                        \
                                                                                              \
    MENU(N14, "Налаштування")                                                                 \
    ITEM(N15, "Змінити...", Main)                                                             \
                                                                                              \
    /* The working of the commands, just before the help. */                                \
    BAR(NWorking, "Хід розв'язання", Main, .Shortcut(Qt::CTRL | Qt::Key_R))                   \
    BAR(N16, "Допомога", Main)                                                                \
                                                                                              \
    BUTTON(Button2, "Додати", Quadrilateral)                                                  \
    BUTTON(Button1, "додати", Entry)                                                          \
    BUTTON(Button4, "Випадкові точки", Entry)                                                 \
    /* Below the pages, never shown: the figure check and the reset of the */                \
    /* entry tabs, which the commands click. */                                               \
    BUTTON(Error, "Перевірка", Polygon, .Hidden())                                            \
    BUTTON(Button3, "Початковий стан", Main, .Hidden())
