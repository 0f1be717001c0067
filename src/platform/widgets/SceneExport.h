#pragma once
// The picture's scene out of the program on a printer page (as an SVG file:
// SceneSvg.h).
#include "platform/core/Scene.h"

class QPrinter;

namespace platform {

// The scene on one page at the printer's resolution, fitted to the page with its
// proportions kept and centred. Nothing for an empty picture; a printer that
// refuses to start fails with kPrinterNotValid.
void PrintScene(const TScene& scene, QPrinter& printer);

}  // namespace platform
