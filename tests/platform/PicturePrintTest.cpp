/*
 * Checks printing of a picture file. A table checks how FitToPage places a picture on a page. A
 * real print of a small BMP goes to a PDF printer, and the file that printing uses is checked to
 * live in the user's temporary folder.
 */
#include "QtPrinters.h"
#include "platform/core/Errors.h"
#include "platform/core/PictureFile.h"
#include "platform/widgets/PicturePrint.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(PicturePrint, FitsThePictureToThePageKeepingItsProportions)
{
    struct Case {
        QSize picture;
        QRect page;
        QRect expected;
    };
    // In the fourth row a 3:1 picture on a 100×100 page at (10,20) is scaled to width 100 and
    // height 33.3, rounded to 33. Centring it leaves 33.3 above, so y is 20 + 33 = 53. The last
    // two rows have a zero side in the picture or the page, and both give an empty rectangle.
    const Case cases[] = {
        {{500, 500}, {0, 0, 1000, 2000}, {0, 500, 1000, 1000}},   // square on a tall page: the width decides
        {{500, 250}, {0, 0, 1000, 1000}, {0, 250, 1000, 500}},    // wide
        {{300, 600}, {0, 0, 1000, 1000}, {250, 0, 500, 1000}},    // tall: the height decides
        {{3, 1}, {10, 20, 100, 100}, {10, 53, 100, 33}},          // rounded to the nearest pixel, page offset kept
        {{1000, 1000}, {0, 0, 100, 50}, {25, 0, 50, 50}},         // shrunk as well
        {{0, 10}, {0, 0, 100, 100}, {}},
        {{10, 10}, {0, 0, 0, 100}, {}},
    };
    for (const Case& c : cases) {
        // No two rows share a picture size, so the size alone names the failing row.
        SCOPED_TRACE(testing::PrintToString(c.picture));
        EXPECT_EQ(FitToPage(c.picture, c.page), c.expected);
    }
}

TEST(PicturePrint, PrintsTheFileToAPdfPrinter)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("tempgraf.bmp");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    // PrintPictureFile takes a path rather than an image, so a red 40×20 BMP is written to disk
    // first.
    WriteFileReplacing(picture, EncodeBmp(image));

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("out.pdf"));
    PrintPictureFile(picture, printer);
    QFile pdf(dir.filePath("out.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray data = pdf.readAll();
    EXPECT_TRUE(data.startsWith("%PDF"));
    // Only the PDF header and an image object are checked here; the placement is covered by the
    // table above.
    EXPECT_TRUE(data.contains("/Image"));  // the picture is on the page
}

TEST(PicturePrint, TheFileGoesToTheUsersTemporaryFolder)
{
    // The expected path is built from QDir::temp(), so it follows whatever temporary folder Qt
    // reports.
    EXPECT_EQ(PrintFilePath(), QDir::temp().filePath("tempgraf.bmp"));
}
