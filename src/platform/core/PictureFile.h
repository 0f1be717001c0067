#pragma once
// Picture files: BMP (our own reader and writer), JPEG (libjpeg), PNG (Qt), the
// choice of decoder by extension, and writing a file so that a failure never
// destroys the file it was meant to replace.
#include "platform/core/FileAccess.h"
#include "platform/core/Picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

inline constexpr const char* kBitmapNotValid = "Bitmap image is not valid";
inline constexpr const char* kPngNotValid = "PNG image is not valid";

// Larger pictures are refused as damaged.
inline constexpr qint64 kMaxPictureSide = 32767;
inline constexpr qint64 kMaxPicturePixels = qint64(1) << 26;
// Picture files are read up to this size: the largest picture as an
// uncompressed 32-bit BMP, with room for its headers. Every picture file the
// program writes is smaller (24-bit BMP, compressed PNG, JPEG data it read).
inline constexpr qint64 kMaxPictureFileBytes = 4 * kMaxPicturePixels + (qint64(1) << 20);

// What a picture file decodes to: a bitmap (".bmp", ".png") or a JPEG image
// that keeps the file's own data beside their decoding.
struct TPictureData {
    TPicture::Kind Kind = TPicture::Kind::Empty;
    QImage Image;  // Format_RGB32
    QByteArray JpegData;
};

// Uncompressed 24-bit BMP: file header, 40-byte info header, rows bottom-up,
// each padded to a multiple of 4 bytes.
QByteArray EncodeBmp(const QImage& image);
// Baseline JFIF colour JPEG at the given quality, the encoder's defaults for the rest.
QByteArray EncodeJpeg(const QImage& image, int quality = 90);
QByteArray EncodePng(const QImage& image);

// Each throws PlatformError with its decoder's message on damaged data:
// kBitmapNotValid, "JPEG error #<libjpeg's message number>", kPngNotValid.
QImage DecodeBmp(const QByteArray& data);
QImage DecodeJpeg(const QByteArray& data);
QImage DecodePng(const QByteArray& data);

// The decoder chosen by the extension (without its dot, letter case ignored):
// "bmp" and "png" give a bitmap, "jpg" and "jpeg" a JPEG image; any other fails
// with "Unknown picture file extension (.<extension>)".
TPictureData DecodePicture(const QByteArray& data, const QString& extension);
// The whole load of a picture file: the extension first, then the file
// ("Cannot open file "<path>". <reason>"; only a regular file of at most
// kMaxPictureFileBytes), then DecodePicture.
TPictureData ReadPictureFile(const QString& path);
// ReadPictureFile, and the picture takes the result only when it was read completely.
void LoadPictureFile(TPicture& picture, const QString& path);

// The picture's data for a file of that extension ("bmp", "jpg", "png"): a JPEG
// image saved as JPEG keeps its own data; everything else is encoded afresh from
// what the picture shows. An empty picture gives no data.
QByteArray PictureFileData(const TPicture& picture, const QString& extension);

}  // namespace platform
