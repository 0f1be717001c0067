#pragma once
// The drawing window's menu items and buttons, one row each.
#include "platform/widgets/CommandTable.h"

class TForm2;

platform::TCommandTable<TForm2> Form2Commands();
