#pragma once
// The working window's buttons, one row each.
#include "platform/widgets/CommandTable.h"

class TFormWorking;

platform::TCommandTable<TFormWorking> FormWorkingCommands();
