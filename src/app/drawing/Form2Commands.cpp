/*
 * A constant table that TForm2::BuildMenu passes to platform::BuildCommands, which makes the menu,
 * the buttons' captions and the handler connections from its rows.
 */
#include "app/drawing/Form2Commands.h"

#include "app/drawing/Form2.h"

namespace {

// The last argument of each row names the source file that holds that row's handler.
constexpr const char* kWindow = "src/app/drawing/Form2.cpp";
constexpr const char* kPictureFile = "src/app/drawing/PictureFileCommands.cpp";

constexpr platform::TCommandRow<TForm2> kCommands[] = {
    ORTALIS_MENU(TForm2, N1, "Файл"),
    ORTALIS_ITEM(TForm2, N2, "Записати", kPictureFile),
    ORTALIS_ITEM(TForm2, N3, "Прочитати", kPictureFile),
    ORTALIS_ITEM(TForm2, N4, "Надрукувати", kPictureFile),
    ORTALIS_ITEM(TForm2, N5, "Копіювати", kPictureFile).Shortcut(Qt::CTRL | Qt::Key_C),

    ORTALIS_BUTTON(TForm2, Button1, "Очищення", kWindow),
    ORTALIS_BUTTON(TForm2, Button2, "Перебудувати", kWindow),
    ORTALIS_BUTTON(TForm2, Button3, "Колір", kWindow),
};

}  // namespace

platform::TCommandTable<TForm2> Form2Commands() { return kCommands; }
