/*
 * Lists the working window's four buttons as command rows: each row names a TFormWorking button
 * member, its caption and the window's source file. FormWorkingCommands hands out the whole array
 * as the window's command table.
 */
#include "app/working/FormWorkingCommands.h"

#include "app/working/FormWorking.h"

namespace {

constexpr const char* kWindow = "src/app/working/FormWorking.cpp";

constexpr platform::TCommandRow<TFormWorking> kCommands[] = {
    ORTALIS_BUTTON(TFormWorking, WorkingCopy, "Копіювати", kWindow),
    ORTALIS_BUTTON(TFormWorking, WorkingPrint, "Друкувати", kWindow),
    ORTALIS_BUTTON(TFormWorking, WorkingSave, "Зберегти…", kWindow),
    ORTALIS_BUTTON(TFormWorking, WorkingClear, "Очистити", kWindow),
};

}  // namespace

platform::TCommandTable<TFormWorking> FormWorkingCommands() { return kCommands; }
