/*
 * Starts a painter on the printer, fits the scene's size into the page viewport and renders the
 * scene there; an empty fitted box renders nothing.
 */
#include "platform/widgets/SceneExport.h"

#include "platform/core/Errors.h"
#include "platform/widgets/PicturePrint.h"

#include <QPainter>
#include <QPrinter>

namespace platform {

void PrintScene(const TScene& scene, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) throw PlatformError(kPrinterNotValid);
    const QRect box = FitToPage(scene.Size(), painter.viewport());
    if (!box.isEmpty()) scene.Render(painter, box);
    painter.end();
}

}  // namespace platform
