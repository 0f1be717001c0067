/*
 * Prints a picture file on one page. The file is read as loading reads it, a painter is started on
 * the printer, and the image is drawn into the box FitToPage computes from the painter's viewport.
 */
#include "platform/widgets/PicturePrint.h"

#include "platform/core/Errors.h"
#include "platform/core/PictureFile.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <cstdint>

namespace platform {

QRect FitToPage(QSize picture, const QRect& page)
{
    const int64_t w = picture.width();
    const int64_t h = picture.height();
    const int64_t pw = page.width();
    const int64_t ph = page.height();
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return {};
    int64_t tw = pw;
    int64_t th = ph;
    // The two proportions are compared by cross-multiplying in 64 bits, and adding half the
    // divisor rounds to the nearest pixel. Example: a 400x200 picture on a 1000x1000 page takes th
    // = (200000 + 200) / 400 = 500, at y offset 250.
    if (w * ph >= h * pw)
        th = (h * pw + w / 2) / w;  // the width decides
    else
        tw = (w * ph + h / 2) / h;  // the height decides
    if (tw < 1) tw = 1;
    if (th < 1) th = 1;
    return QRect(page.x() + int((pw - tw) / 2), page.y() + int((ph - th) / 2), int(tw), int(th));
}

QString PrintFilePath() { return QDir::temp().filePath("tempgraf.bmp"); }

void PrintPictureFile(const QString& path, QPrinter& printer)
{
    const TPictureData picture = ReadPictureFile(path);
    QPainter painter;
    if (!painter.begin(&printer)) throw PlatformError(kPrinterNotValid);
    painter.drawImage(FitToPage(picture.Image.size(), painter.viewport()), picture.Image);
    painter.end();
}

}  // namespace platform
