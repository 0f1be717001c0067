/*
 * Prints a scene fitted to the printer's page by FitToPage; a painter that cannot begin throws
 * PlatformError.
 */
#include "platform/SceneExport.h"

#include "platform/Errors.h"
#include "platform/PicturePrint.h"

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
