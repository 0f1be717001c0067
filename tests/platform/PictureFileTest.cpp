/*
 * Exercises the picture file layer: BMP, JPEG and PNG encoders and decoders working on byte
 * arrays, DecodePicture choosing a decoder by extension, and the file calls ReadPictureFile,
 * LoadPictureFile, PictureFileData and WriteFileReplacing. Helpers build the inputs: patterned and
 * smooth images, BMP headers laid out byte by byte, and a JPEG whose last scan is copied many
 * times. Failures arrive as PlatformError, which ErrorOf turns into its message, and JPEG failures
 * carry libjpeg's message code in that text. File tests work inside a QTemporaryDir, and one
 * lowers the process file-size limit around a single call.
 */
#include "QtPrinters.h"
#include "platform/core/Errors.h"
#include "platform/core/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace platform;

namespace {

// Every pixel different, an odd width so that BMP rows need padding.
QImage Pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 37 % 256, y * 59 % 256, (x * y + 11) % 256));
    return image;
}

// Smooth colours, which JPEG keeps close.
QImage Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 128));
    return image;
}

// Reads a little-endian 32-bit value at a byte offset. The top byte is widened to uint32_t before
// the 24-bit shift so the shift cannot overflow a signed int.
uint32_t U32(const QByteArray& d, int at)
{
    return uint8_t(d[at]) | uint8_t(d[at + 1]) << 8 | uint8_t(d[at + 2]) << 16 | uint32_t(uint8_t(d[at + 3])) << 24;
}
// Little-endian 16-bit value, returned as uint32_t so it compares directly with unsigned literals
// such as 24u.
uint32_t U16(const QByteArray& d, int at) { return uint8_t(d[at]) | uint8_t(d[at + 1]) << 8; }

// The message of the PlatformError the action raises, or "".
template <class F>
std::string ErrorOf(F&& action)
{
    // Only PlatformError is caught; any other exception escapes and fails the test. An empty
    // result therefore means the action succeeded, which tests check with EXPECT_EQ(..., "").
    try {
        action();
    } catch (const PlatformError& e) {
        return e.what();
    }
    return {};
}

// The text DecodeJpeg is expected to raise for a libjpeg message code from jerror.h.
std::string JpegError(int code) { return "JPEG error #" + std::to_string(code); }

// A BMP file by hand: 14-byte file header, then the info header, palette and rows.
QByteArray Bmp(const QByteArray& infoHeader, const QByteArray& palette, const QByteArray& rows)
{
    QByteArray file("BM");
    auto put32 = [](QByteArray& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    };
    // Pixel data starts after the 14-byte file header, the info header and the palette: with
    // Info40 (40 bytes) and a 16-byte palette, that is 70. The file size field adds the row bytes
    // to this, and a zero reserved field sits between the two.
    const uint32_t offset = uint32_t(14 + infoHeader.size() + palette.size());
    put32(file, offset + uint32_t(rows.size()));
    put32(file, 0);
    put32(file, offset);
    return file + infoHeader + palette + rows;
}

// The 40-byte info header, in order: header size, width, height (negative for top-down rows), one
// plane, bits per pixel, compression, then image size, two resolutions, colours used and colours
// important. 4-byte fields take 36 bytes and the two 2-byte fields take 4.
QByteArray Info40(int32_t w, int32_t h, int bpp, uint32_t compression, uint32_t coloursUsed = 0)
{
    QByteArray out;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    };
    put(40, 4);
    put(uint32_t(w), 4);
    put(uint32_t(h), 4);
    put(1, 2);
    put(uint32_t(bpp), 2);
    put(compression, 4);
    put(0, 4);
    put(0, 4);
    put(0, 4);
    put(coloursUsed, 4);
    put(0, 4);
    return out;
}

// Each int is cut to one char, so values from 0 to 255 become single bytes.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) out.append(char(v));
    return out;
}

// A flat grey progressive JPEG, arithmetic coded, whose last scan is repeated:
// the decoder takes a repeated scan (with a warning) and goes over the whole
// picture again for each, while each copy costs the file only a few bytes.
QByteArray RepeatedScanJpeg(int width, int height, int repeats)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest has libjpeg allocate the output buffer and set its size when compression
    // finishes. The buffer is released with std::free once it has been copied into a QByteArray.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    // Arithmetic coding plus simple progression give a file of several small scans. With every
    // sample at 128 the scans hold almost nothing, so each copy adds only a few bytes.
    info.arith_code = TRUE;
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(width), 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray file(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    // The last two bytes are the end-of-image marker, and lastIndexOf finds the start-of-scan
    // marker of the final scan. The result keeps the whole original up to the end marker, appends
    // that final scan `repeats` more times, then closes with the end marker. With repeats = 100,
    // the last scan appears 101 times.
    const qsizetype end = file.size() - 2;  // the end-of-image marker
    const qsizetype lastScan = file.lastIndexOf(QByteArray("\xFF\xDA", 2));
    return file.left(end) + file.mid(lastScan, end - lastScan).repeated(repeats) + file.mid(end);
}

}  // namespace

TEST(PictureFile, BmpIsTheStandardUncompressedLayoutAndReadsBackExactly)
{
    const QImage image = Pattern(7, 3);
    const QByteArray bmp = EncodeBmp(image);
    const int rowBytes = 24;  // 7 * 3 = 21, padded to 24
    // 54 bytes of headers (14 + 40) plus three padded rows of 24 bytes make 126 bytes.
    ASSERT_EQ(bmp.size(), 54 + rowBytes * 3);
    EXPECT_EQ(bmp.left(2), "BM");
    EXPECT_EQ(U32(bmp, 2), uint32_t(bmp.size()));
    EXPECT_EQ(U32(bmp, 10), 54u);  // pixels right after the headers
    EXPECT_EQ(U32(bmp, 14), 40u);  // info header size
    EXPECT_EQ(U32(bmp, 18), 7u);
    EXPECT_EQ(U32(bmp, 22), 3u);  // positive height: bottom-up
    EXPECT_EQ(U16(bmp, 26), 1u);
    EXPECT_EQ(U16(bmp, 28), 24u);
    EXPECT_EQ(U32(bmp, 30), 0u);  // uncompressed
    // The first row stored is the bottom one, blue-green-red, then zero padding.
    const QRgb bottomLeft = image.pixel(0, 2);
    // Offset 54 begins the bottom row (y = 2) because the height is positive, and each pixel is
    // stored blue first.
    EXPECT_EQ(uint8_t(bmp[54]), qBlue(bottomLeft));
    EXPECT_EQ(uint8_t(bmp[55]), qGreen(bottomLeft));
    EXPECT_EQ(uint8_t(bmp[56]), qRed(bottomLeft));
    // Bytes 75 to 77 follow the 21 pixel bytes of the first row and must be zero padding.
    EXPECT_EQ(bmp.mid(54 + 21, 3), QByteArray(3, '\0'));

    // BMP is lossless, so decoding must give back the very image that was encoded.
    EXPECT_EQ(DecodeBmp(bmp), image);
    // What other programs read agrees.
    EXPECT_EQ(QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32), image);
}

TEST(PictureFile, BmpReaderTakesTheCommonVariants)
{
    struct Case {
        const char* name;
        QByteArray file;
        QImage expected;
    };
    QImage twoByTwo(2, 2, QImage::Format_RGB32);
    twoByTwo.setPixel(0, 0, qRgb(255, 0, 0));
    twoByTwo.setPixel(1, 0, qRgb(0, 0, 255));
    twoByTwo.setPixel(0, 1, qRgb(0, 255, 0));
    twoByTwo.setPixel(1, 1, qRgb(255, 255, 255));

    // Each pixel byte indexes this four-colour palette. With a height of -2, the first stored row
    // is the top one, and each row of two indexes is padded to four bytes.
    const QByteArray palette = Bytes({0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0});  // BGRx
    // The 12-byte core header has 16-bit width and height fields, and its palette entries are
    // three bytes each, which is why the palette below has six bytes.
    QByteArray core = Bytes({12, 0, 0, 0, 2, 0, 2, 0, 1, 0, 1, 0});  // 2 x 2, 1 bit
    QImage blackWhite(2, 2, QImage::Format_RGB32);
    blackWhite.fill(qRgb(0, 0, 0));
    blackWhite.setPixel(1, 0, qRgb(255, 255, 255));
    blackWhite.setPixel(0, 1, qRgb(255, 255, 255));

    // In the 1-bit case each row is one byte padded to four, with the most significant bit as the
    // leftmost pixel. In the 16-bit case the three masks follow the header, and each two-pixel row
    // is exactly four bytes, so no padding is needed.
    const Case cases[] = {
        {"8-bit palette, rows top-down",
         Bmp(Info40(2, -2, 8, 0, 4), palette, Bytes({0, 1, 0, 0, 2, 3, 0, 0})), twoByTwo},
        {"16-bit 5-6-5 bit fields",
         Bmp(Info40(2, 2, 16, 3), Bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}),
             Bytes({0xE0, 0x07, 0xFF, 0xFF, 0x00, 0xF8, 0x1F, 0x00})),
         twoByTwo},
        {"32-bit, no bit fields", Bmp(Info40(2, 2, 32, 0), {}, Bytes({0, 255, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 255, 0, 0, 0})),
         twoByTwo},
        {"old core header, 1 bit", Bmp(core, Bytes({0, 0, 0, 255, 255, 255}), Bytes({0x80, 0, 0, 0, 0x40, 0, 0, 0})),
         blackWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeBmp(c.file), c.expected);
    }
}

TEST(PictureFile, DamagedBmpIsNotValid)
{
    // The 5 x 4 image has 15-byte rows padded to 16. Offset 28 is bits per pixel, 30 is
    // compression and 18 is the low byte of the width. Setting offset 20 puts 0x7F into the third
    // byte of the width.
    const QByteArray good = EncodeBmp(Pattern(5, 4));
    QByteArray badMagic = good;
    badMagic[0] = 'X';
    QByteArray badDepth = good;
    badDepth[28] = 7;
    QByteArray rle = good;
    rle[30] = 1;
    QByteArray zeroWidth = good;
    zeroWidth[18] = 0;
    QByteArray huge = good;
    huge[20] = 0x7F;  // a width of millions
    // "header only" stops partway through the info header. The last case declares three colours
    // for a 1-bit image, whose palette can hold only two.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"header only", good.left(30)},
        {"rows cut short", good.left(good.size() - 1)},
        {"not BM", badMagic},
        {"7 bits per pixel", badDepth},
        {"run-length compressed", rle},
        {"zero width", zeroWidth},
        {"huge", huge},
        {"more colours than the depth holds", Bmp(Info40(1, 1, 1, 0, 3), QByteArray(12, '\0'), QByteArray(4, '\0'))},
    };
    for (const auto& [name, data] : cases) {
        SCOPED_TRACE(name);
        // Every kind of damage must give the same single message.
        EXPECT_EQ(ErrorOf([&] { DecodeBmp(data); }), "Bitmap image is not valid");
    }
}

TEST(PictureFile, JpegIsBaselineColourQuality90AndReadsBackClose)
{
    const QImage image = Gradient(64, 48);
    const QByteArray jpeg = EncodeJpeg(image, 90);
    ASSERT_GT(jpeg.size(), 20);
    EXPECT_EQ(uint8_t(jpeg[0]), 0xFF);
    EXPECT_EQ(uint8_t(jpeg[1]), 0xD8);
    // The JFIF identifier sits at byte 6, after the 2-byte SOI marker, the APP0 marker and APP0's
    // 2-byte length.
    EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));

    // Walk the markers up to the scan.
    bool baseline = false;
    bool progressive = false;
    int components = 0;
    QByteArray lumaTable;
    int at = 2;
    // Each segment is 0xFF, a marker byte, then a big-endian length that counts itself but not the
    // marker, so the next segment starts at at + 2 + length. The walk stops at the scan because
    // entropy-coded data follows it.
    while (at + 4 <= jpeg.size() && uint8_t(jpeg[at]) == 0xFF) {
        const uint8_t marker = uint8_t(jpeg[at + 1]);
        const int length = int(uint8_t(jpeg[at + 2])) << 8 | uint8_t(jpeg[at + 3]);
        if (marker == 0xC0) {
            baseline = true;
            // In a start-of-frame segment, at + 4 holds the precision, at + 5 to at + 8 hold the
            // height and width, and at + 9 holds the component count.
            components = uint8_t(jpeg[at + 9]);
        }
        if (marker == 0xC2) progressive = true;
        // A first byte of 0 means an 8-bit table with id 0, and its 64 values follow. Only the
        // first table in the segment is read.
        if (marker == 0xDB && uint8_t(jpeg[at + 4]) == 0x00) lumaTable = jpeg.mid(at + 5, 64);
        if (marker == 0xDA) break;
        at += 2 + length;
    }
    EXPECT_TRUE(baseline);
    EXPECT_FALSE(progressive);
    EXPECT_EQ(components, 3);
    // The standard luminance table scaled for quality 90 (factor 20 %), in zigzag order.
    static const int kLuma[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                  14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                  18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                  49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    static const int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
    ASSERT_EQ(lumaTable.size(), 64);
    for (int i = 0; i < 64; ++i) {
        // kZigzag maps position i of the stored table to a row-major index in kLuma. Each base
        // value is scaled to 20 %, rounded and clamped to 1..255. For example, i = 0 gives (16 *
        // 20 + 50) / 100 = 3, and i = 1 gives (11 * 20 + 50) / 100 = 2.
        const int expected = std::clamp((kLuma[kZigzag[i]] * 20 + 50) / 100, 1, 255);
        EXPECT_EQ(uint8_t(lumaTable[i]), expected) << i;
    }

    const QImage back = DecodeJpeg(jpeg);
    ASSERT_EQ(back.size(), image.size());
    int worst = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y);
            const QRgb b = back.pixel(x, y);
            // worst ends as the largest difference in any one channel over all pixels.
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 8);
}

TEST(PictureFile, DamagedJpegGivesLibjpegsMessageNumber)
{
    const QByteArray good = EncodeJpeg(Gradient(64, 48), 90);
    // Half the file ends inside the entropy-coded data. libjpeg normally treats that as a warning,
    // and here it must surface as the error.
    const std::pair<const char*, std::pair<QByteArray, int>> cases[] = {
        {"empty", {{}, JERR_INPUT_EMPTY}},
        {"not a JPEG file", {QByteArray("BM not a jpeg at all"), JERR_NO_SOI}},
        {"cut off in the scan", {good.left(good.size() / 2), JWRN_JPEG_EOF}},
    };
    for (const auto& [name, c] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ErrorOf([&] { DecodeJpeg(c.first); }), JpegError(c.second));
    }
}

TEST(PictureFile, RepeatedScansCannotKeepTheJpegDecoderBusy)
{
    // 2048 x 2048 is 65536 blocks a scan, so 512 scans fit the cap. A hundred
    // repeats load as before; 600 (7 KB of file) are refused, where they took
    // seconds and a megabyte of them an hour.
    const QImage image = DecodeJpeg(RepeatedScanJpeg(2048, 2048, 100));
    // The image has 256 x 256 blocks of 8 x 8 pixels, which is 65536 blocks per scan. 101 copies
    // of the last scan stay within the cap, while 601 copies exceed the 512-scan budget. The grey
    // corner pixel shows that decoding reached the last block.
    EXPECT_EQ(image.size(), QSize(2048, 2048));
    EXPECT_EQ(image.pixel(2047, 2047), qRgb(128, 128, 128));
    EXPECT_EQ(ErrorOf([&] { DecodeJpeg(RepeatedScanJpeg(2048, 2048, 600)); }), JpegError(JERR_IMAGE_TOO_BIG));
}

TEST(PictureFile, PngReadsBackExactly)
{
    const QImage image = Pattern(9, 5);
    const QByteArray png = EncodePng(image);
    // Bytes 1 to 3 of the PNG signature spell PNG. Both truncated and non-PNG input give the same
    // message.
    EXPECT_EQ(png.mid(1, 3), "PNG");
    EXPECT_EQ(DecodePng(png), image);
    EXPECT_EQ(ErrorOf([&] { DecodePng(png.left(png.size() / 2)); }), "PNG image is not valid");
    EXPECT_EQ(ErrorOf([&] { DecodePng("no png"); }), "PNG image is not valid");
}

// Whatever picture the program holds, it writes a file it reads again: a
// photo's 8000 × 8000 as PNG and BMP, and the largest picture it takes.
TEST(PictureFile, TheLargestPicturesAreWrittenAndReadBack)
{
    QTemporaryDir dir;
    struct Case {
        QSize size;
        const char* extension;
    };
    const Case cases[] = {{{8000, 8000}, "png"}, {{8000, 8000}, "bmp"}, {{32767, 2048}, "png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()) + "." + c.extension);
        // 8000 x 8000 is 64 000 000 pixels and 32767 x 2048 is 67 106 816. The assertion keeps
        // every case within kMaxPicturePixels.
        ASSERT_LE(qint64(c.size.width()) * c.size.height(), kMaxPicturePixels);
        // A drawing's kind of picture: white, with lines across it.
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(Qt::white);
        // One red pixel every 97 columns, on row x modulo the height, so mismatches anywhere along
        // the width are caught.
        for (int x = 0; x < image.width(); x += 97) image.setPixel(x, x % image.height(), qRgb(255, 0, 0));
        TPicture picture;
        picture.AssignBitmap(image);
        const QString path = dir.filePath(QString("large.") + c.extension);
        WriteFileReplacing(path, PictureFileData(picture, c.extension));
        // The written file must fit the size limit that reading enforces. The 8000 x 8000 BMP has
        // 24000-byte rows, which need no padding, so it is 54 + 192 000 000 bytes.
        EXPECT_LE(QFileInfo(path).size(), kMaxPictureFileBytes);
        TPicture read;
        EXPECT_EQ(ErrorOf([&] { LoadPictureFile(read, path); }), "");
        EXPECT_EQ(read.Image().size(), c.size);
        EXPECT_TRUE(read.Image() == image);
    }
}

// Matching ignores case, and PNG data is kept as a Bitmap. Only the JPEG kind keeps its input
// bytes, and those bytes are exactly what was read.
TEST(PictureFile, TheExtensionChoosesTheDecoder)
{
    const QImage image = Pattern(4, 4);
    const QByteArray bmp = EncodeBmp(image);
    const QByteArray jpeg = EncodeJpeg(image, 90);
    const QByteArray png = EncodePng(image);
    struct Case {
        const char* extension;
        const QByteArray* data;
        TPicture::Kind kind;
    };
    const Case cases[] = {
        {"bmp", &bmp, TPicture::Kind::Bitmap}, {"BMP", &bmp, TPicture::Kind::Bitmap},
        {"jpg", &jpeg, TPicture::Kind::Jpeg},  {"JPEG", &jpeg, TPicture::Kind::Jpeg},
        {"Png", &png, TPicture::Kind::Bitmap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        const TPictureData read = DecodePicture(*c.data, c.extension);
        EXPECT_EQ(read.Kind, c.kind);
        EXPECT_EQ(read.Image.size(), QSize(4, 4));
        EXPECT_EQ(read.JpegData, c.kind == TPicture::Kind::Jpeg ? jpeg : QByteArray());
    }
    EXPECT_EQ(ErrorOf([&] { DecodePicture(bmp, "gif"); }), "Unknown picture file extension (.gif)");
    // BMP bytes named "jpg" go to the JPEG decoder, which finds no start-of-image marker.
    EXPECT_EQ(ErrorOf([&] { DecodePicture(bmp, "jpg"); }), JpegError(JERR_NO_SOI));  // by name, not content
}

TEST(PictureFile, ReadingAFileReportsTheFileFirstOrTheExtension)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.bmp");
    // After the quoted native path, the message gives the system's reason.
    EXPECT_EQ(ErrorOf([&] { ReadPictureFile(missing); }),
              "Cannot open file \"" + QDir::toNativeSeparators(missing).toStdString() + "\". No such file or directory");
    // An unknown extension is refused before the file is looked for.
    EXPECT_EQ(ErrorOf([&] { ReadPictureFile(dir.filePath("missing.gif")); }), "Unknown picture file extension (.gif)");
    EXPECT_EQ(ErrorOf([&] { ReadPictureFile(dir.filePath("noextension")); }), "Unknown picture file extension (.)");
    // A directory named like a picture passes the extension check and then fails when it is
    // opened.
    QDir(dir.path()).mkdir("folder.bmp");
    EXPECT_EQ(ErrorOf([&] { ReadPictureFile(dir.filePath("folder.bmp")); }),
              "Cannot open file \"" + QDir::toNativeSeparators(dir.filePath("folder.bmp")).toStdString() + "\". Is a directory");
    // Larger than any picture the program takes, even uncompressed: refused unread (the file is sparse).
    QFile huge(dir.filePath("huge.bmp"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Resizing creates a sparse file one byte over the limit without writing data. Reading must
    // refuse it from its size alone.
    ASSERT_TRUE(huge.resize(kMaxPictureFileBytes + 1));
    huge.close();
    EXPECT_EQ(ErrorOf([&] { ReadPictureFile(huge.fileName()); }),
              "Cannot open file \"" + QDir::toNativeSeparators(huge.fileName()).toStdString() + "\". Файл завеликий для малюнка (більше ніж 257 МБ)");
}

TEST(PictureFile, LoadingReplacesThePictureOnlyAfterACompleteRead)
{
    QTemporaryDir dir;
    TPicture picture;
    picture.AssignBitmap(Pattern(3, 3));
    const QString damaged = dir.filePath("damaged.bmp");
    // Seventy bytes keep the 54-byte headers but only 16 of the 120 row bytes that a 6 x 6 image
    // needs (rows of 18 bytes padded to 20).
    WriteFileReplacing(damaged, EncodeBmp(Pattern(6, 6)).left(70));
    EXPECT_EQ(ErrorOf([&] { LoadPictureFile(picture, damaged); }), "Bitmap image is not valid");
    // The failed load left the earlier 3 x 3 picture untouched.
    EXPECT_EQ(picture.Image(), Pattern(3, 3));

    // The upper-case extension still selects JPEG, and the picture keeps the file's exact bytes.
    const QString photo = dir.filePath("photo.JPG");
    const QByteArray jpeg = EncodeJpeg(Gradient(16, 8), 90);
    WriteFileReplacing(photo, jpeg);
    LoadPictureFile(picture, photo);
    EXPECT_EQ(picture.GraphicKind(), TPicture::Kind::Jpeg);
    EXPECT_EQ(picture.JpegData(), jpeg);
    EXPECT_EQ(picture.Image().size(), QSize(16, 8));
}

TEST(PictureFile, FileDataForEachExtension)
{
    TPicture picture;
    EXPECT_TRUE(PictureFileData(picture, "bmp").isEmpty());  // nothing drawn
    picture.AssignBitmap(Pattern(5, 2));
    EXPECT_EQ(PictureFileData(picture, "bmp"), EncodeBmp(Pattern(5, 2)));
    EXPECT_EQ(DecodePng(PictureFileData(picture, "png")), Pattern(5, 2));
    // A bitmap saved as jpg encodes at quality 90 and must match EncodeJpeg byte for byte, so
    // encoding has to give the same bytes every time.
    EXPECT_EQ(PictureFileData(picture, "jpg"), EncodeJpeg(Pattern(5, 2), 90));

    // A JPEG image keeps its own data as JPEG and becomes real BMP data as BMP.
    const QByteArray jpeg = EncodeJpeg(Gradient(16, 8), 75);
    const QImage decoded = DecodeJpeg(jpeg);
    picture.AssignJpeg(jpeg, decoded);
    EXPECT_EQ(PictureFileData(picture, "jpg"), jpeg);
    EXPECT_EQ(DecodeBmp(PictureFileData(picture, "bmp")), decoded);
}

TEST(PictureFile, WritingReplacesAFileOnlyWhenTheWholeWriteSucceeded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    WriteFileReplacing(path, "old contents");
    WriteFileReplacing(path, "new");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new");
    file.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.bmp"});  // no temporary left

#ifndef _WIN32
    // A write that fails half way (here the file size limit, which binds root too)
    // leaves the old file as it was. Windows has no such limit to set.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. The limit and handler are restored right after the call and before any assertion,
    // because a failing ASSERT would return from the test and leave them set.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = ErrorOf([&] { WriteFileReplacing(path, QByteArray(5000, 'x')); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    // rfind with a start position of 0 tests for a prefix, since the system's reason after the
    // path varies.
    EXPECT_EQ(error.rfind("Cannot create file \"" + path.toStdString() + "\". ", 0), 0u) << error;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.bmp"});
#endif

    const QString nowhere = dir.filePath("no/such/folder/picture.bmp");
    EXPECT_EQ(ErrorOf([&] { WriteFileReplacing(nowhere, "x"); }).rfind("Cannot create file \"" + QDir::toNativeSeparators(nowhere).toStdString() + "\". ", 0), 0u);
}

// Pupils name their folders and files in Ukrainian; on Windows the names must
// reach the system as they are, not through a narrow code page.
TEST(PictureFile, CyrillicFolderAndFileNamesAreWrittenAndReadBack)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QString::fromUtf8("Малюнки учня ґєії"));
    ASSERT_TRUE(QDir().mkpath(folder));
    TPicture picture;
    picture.AssignBitmap(Pattern(9, 5));
    // One name for each extension, so every encoder's write path and every decoder's read path
    // sees a Cyrillic name.
    for (const char* name : {"трикутник.bmp", "Трикутник АВС.jpg", "коло.png"}) {
        const QString path = QDir(folder).filePath(QString::fromUtf8(name));
        const QString extension = QFileInfo(path).suffix();
        WriteFileReplacing(path, PictureFileData(picture, extension));
        EXPECT_TRUE(QFileInfo::exists(path)) << name;
        const TPictureData read = ReadPictureFile(path);
        EXPECT_EQ(read.Image.size(), QSize(9, 5)) << name;
    }
    // Exactly three files means no temporary file remained beside them.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
    const QString missing = QDir(folder).filePath(QString::fromUtf8("немає.bmp"));
    // The error must contain the path with native separators, showing the name reached the message
    // intact.
    EXPECT_NE(ErrorOf([&] { ReadPictureFile(missing); }).find(QDir::toNativeSeparators(missing).toStdString()),
              std::string::npos);
}
