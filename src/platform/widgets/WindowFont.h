#pragma once
// The font every window is laid out for.
#include <QFont>

namespace platform {

// "MS Sans Serif" at 8 points (11 pixels). Where that face is missing, DejaVu Sans
// Condensed stands in: it comes closest in width, so captions fit their controls.
// On Windows its outline twin "Microsoft Sans Serif", else Tahoma or Segoe UI.
QFont WindowFont();

// The fonts in the folder "fonts" beside the executable, for the picture's
// letters where the system lacks them (Windows has no DejaVu Sans). Needs the
// application object; a missing folder is no fault.
void LoadBundledFonts();

}  // namespace platform
