/*
 * Tests TPicture and its TCanvas. A picture starts empty and gets a white bitmap the first time
 * its canvas is asked for; that canvas object, and its pen, is kept for every later access.
 * Resizing crops or grows from the top-left corner, and new area is white. Assigned JPEG data is
 * held until the first drawing or resize turns it into a bitmap with a fresh canvas. OnChange
 * fires once for each real change.
 */
#include "platform/core/Picture.h"

#include <gtest/gtest.h>
#include <functional>

using namespace platform;

namespace {

// Uses ToQRgb so the fill matches the colour mapping that the picture's own pixels are compared
// with.
QImage Filled(int w, int h, TColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(ToQRgb(colour));
    return image;
}

}  // namespace

TEST(Picture, FirstCanvasAccessMakesAWhiteBitmap)
{
    TPicture picture;
    EXPECT_EQ(picture.GraphicKind(), TPicture::Kind::Empty);
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_TRUE(picture.Image().isNull());

    // The requested size only matters while no bitmap exists. A later call with 10×10 returns the
    // same canvas and leaves the picture at 500×400.
    TCanvas& canvas = picture.Canvas(500, 400);
    EXPECT_EQ(picture.GraphicKind(), TPicture::Kind::Bitmap);
    EXPECT_EQ(picture.Image().size(), QSize(500, 400));
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
    EXPECT_EQ(canvas.Pixel(499, 399), clWhite);

    // The same canvas, with its pen, on every later access.
    canvas.Pen.Width = 4;
    EXPECT_EQ(&picture.Canvas(10, 10), &canvas);
    EXPECT_EQ(picture.Canvas(10, 10).Pen.Width, 4);
    EXPECT_EQ(picture.Width(), 500);
}

TEST(Picture, ResizeKeepsTheTopLeftContent)
{
    TPicture picture;
    TCanvas& canvas = picture.Canvas(6, 4);
    canvas.SetPixel(0, 0, clRed);
    canvas.SetPixel(5, 3, clBlack);
    canvas.SetPixel(2, 1, clBlack);

    // Shrinking to 3 columns drops column 5, so its black pixel is gone for good; growing again
    // fills that area with white.
    picture.SetWidth(3);
    EXPECT_EQ(picture.Image().size(), QSize(3, 4));
    EXPECT_EQ(canvas.Pixel(0, 0), clRed);
    EXPECT_EQ(canvas.Pixel(2, 1), clBlack);

    picture.SetWidth(8);
    picture.SetHeight(5);
    EXPECT_EQ(picture.Image().size(), QSize(8, 5));
    EXPECT_EQ(picture.Width(), 8);
    EXPECT_EQ(picture.Height(), 5);
    EXPECT_EQ(canvas.Pixel(0, 0), clRed);
    EXPECT_EQ(canvas.Pixel(2, 1), clBlack);
    // What was cut off does not come back; the new area is white.
    EXPECT_EQ(canvas.Pixel(5, 3), clWhite);
    EXPECT_EQ(canvas.Pixel(7, 4), clWhite);

    // Drawing goes on at the new size.
    canvas.Rectangle(0, 0, 8, 5);
    EXPECT_EQ(canvas.Pixel(7, 4), clBlack);

    // A zero side leaves nothing to show, and the size is kept for the next resize.
    picture.SetHeight(0);
    EXPECT_TRUE(picture.Image().isNull());
    EXPECT_EQ(picture.Width(), 8);
    picture.SetHeight(2);
    EXPECT_EQ(picture.Image().size(), QSize(8, 2));
}

TEST(Picture, JpegImageBecomesABitmapAtTheFirstDrawing)
{
    // The explicit length of 15 covers the two-byte start and end markers around 11 filler bytes.
    // The decoded pixels are supplied separately by the test as a 20×10 red image.
    const QByteArray data("\xFF\xD8 jpeg data \xFF\xD9", 15);
    struct Case {
        const char* name;
        std::function<void(TPicture&)> draw;
        QSize size;
    };
    // Canvas keeps 20×10, because an image already exists and the 500×500 request is ignored; the
    // width and height cases each change one side.
    const Case cases[] = {
        {"canvas", [](TPicture& p) { p.Canvas(500, 500); }, QSize(20, 10)},
        {"width", [](TPicture& p) { p.SetWidth(30); }, QSize(30, 10)},
        {"height", [](TPicture& p) { p.SetHeight(12); }, QSize(20, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPicture picture;
        // Setting pen width 3 before the JPEG is assigned shows that the old canvas is dropped:
        // the canvas obtained after the conversion has width 1.
        picture.Canvas(4, 4).Pen.Width = 3;
        picture.AssignJpeg(data, Filled(20, 10, clRed));
        EXPECT_EQ(picture.GraphicKind(), TPicture::Kind::Jpeg);
        EXPECT_EQ(picture.JpegData(), data);
        EXPECT_EQ(picture.Width(), 20);
        EXPECT_EQ(picture.Height(), 10);

        c.draw(picture);
        EXPECT_EQ(picture.GraphicKind(), TPicture::Kind::Bitmap);
        EXPECT_TRUE(picture.JpegData().isEmpty());
        ASSERT_EQ(picture.Image().size(), c.size);
        EXPECT_EQ(picture.Width(), c.size.width());
        EXPECT_EQ(picture.Height(), c.size.height());
        // The photo's pixels stay under the drawing; a larger side grows white.
        EXPECT_EQ(picture.Image().pixel(19, 9), ToQRgb(clRed));
        // The last pixel stays red only when the size is unchanged; a grown side ends in white.
        EXPECT_EQ(picture.Image().pixel(c.size.width() - 1, c.size.height() - 1),
                  c.size == QSize(20, 10) ? ToQRgb(clRed) : ToQRgb(clWhite));

        // With the canvas of a new bitmap.
        TCanvas& canvas = picture.Canvas(500, 500);
        EXPECT_EQ(canvas.Pen.Width, 1);
        canvas.Pen.Color = clBlack;
        canvas.MoveTo(0, 0);
        canvas.LineTo(5, 0);
        EXPECT_EQ(canvas.Pixel(4, 0), clBlack);
        EXPECT_EQ(picture.Image().pixel(4, 0), ToQRgb(clBlack));
    }
}

TEST(Picture, AssignedBitmapIsConvertedForDrawing)
{
    QImage indexed(3, 2, QImage::Format_Indexed8);
    // The colour table has a single red entry, and fill(0) sets every index to it.
    indexed.setColorTable({ToQRgb(clRed)});
    indexed.fill(0);
    TPicture picture;
    picture.AssignBitmap(indexed);
    TCanvas& canvas = picture.Canvas(1, 1);
    // The palette image has become RGB32 by the time its canvas is used, so SetPixel can store any
    // colour.
    EXPECT_EQ(picture.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(canvas.Pixel(2, 1), clRed);
    canvas.SetPixel(2, 1, clBlack);
    EXPECT_EQ(canvas.Pixel(2, 1), clBlack);
}

TEST(Picture, ReportsEveryChange)
{
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    TCanvas& canvas = picture.Canvas(10, 10);
    EXPECT_EQ(changes, 1);
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 5);
    canvas.Ellipse(0, 0, 4, 4);
    // The count so far is one for creating the canvas, one for the line and one for the ellipse;
    // MoveTo alone changes nothing.
    EXPECT_EQ(changes, 3);
    picture.SetWidth(12);
    picture.SetWidth(12);  // no change
    EXPECT_EQ(changes, 4);
    picture.AssignJpeg(QByteArray("x"), Filled(2, 2, clRed));
    picture.Clear();
    // The repeated SetWidth(12) is not counted, then AssignJpeg and Clear add one each: 4 + 2 = 6.
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(picture.GraphicKind(), TPicture::Kind::Empty);
}
