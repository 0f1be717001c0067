#pragma once
// The main window's menu items and buttons, one row each.
#include "platform/widgets/CommandTable.h"

class TForm1;

platform::TCommandTable<TForm1> Form1Commands();
