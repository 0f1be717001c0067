// The SVG writer over any drawing: the bytes are a list of canvas operations on a
// small picture (lines at unrounded positions, boxes, ellipses, arcs, fills,
// pixels, texts of any UTF-16 units in a few fonts), and the SVG of its scene is
// always a well-formed XML document whose root is <svg>.
//
// Input, operation by operation: one byte chooses it, the bytes after it are its
// arguments (coordinates are bytes, a little off the picture either side); the
// input ends where its bytes do.
#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "Check.h"
#include "platform/core/Picture.h"
#include "platform/core/SceneSvg.h"

namespace {

constexpr int kWidth = 60, kHeight = 40;

class TBytes {
public:
    TBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    int Coordinate() { return int(Byte()) - 100; }
    // A UTF-16 unit from the ranges the vertex letters and other texts use,
    // with the controls, the surrogates and the specials (U+FFF0 to U+FFFF).
    // Scripts the font lacks are left out: each sends Qt through the system's
    // fonts for a fallback, which costs time and finds nothing new here.
    char16_t Unit()
    {
        static constexpr char16_t kBlocks[] = {0x0000, 0x0000, 0x0100, 0x0400, 0x2000, 0x2100, 0xD800, 0xDC00};
        const uint8_t low = Byte(), high = Byte();
        return high == 0xFF ? char16_t(0xFFF0 | (low & 0xF)) : char16_t(kBlocks[high % 8] | low);
    }
    // Any double, NaN and the infinities among them.
    double Real()
    {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= uint64_t(Byte()) << (8 * i);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    QString Units(int most)
    {
        QString s;
        for (int n = Byte() % (most + 1); n > 0; --n) s += QChar(Unit());
        return s;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// The canvas's font, another family, and one no system has whose name needs
// escaping; of any of 30 sizes, bold or not, italic or not.
const QString kFamilies[] = {QString(), QStringLiteral("DejaVu Serif"), QStringLiteral("A&B \"<x>\" \x01")};

QFont Font(uint8_t family, uint8_t style)
{
    QFont font = platform::TCanvas::DefaultFont();
    if (family % 3 > 0) font.setFamily(kFamilies[family % 3]);
    font.setPixelSize(1 + style % 30);
    font.setBold(style / 30 % 2);
    font.setItalic(style / 60 % 2);
    return font;
}

void QuietWarnings(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(QuietWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Texts are measured and drawn with fonts, which need the application object.
    static int argc = 1;
    static char name[] = "svg_write";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace platform;
    TBytes in(data, size);
    TPicture picture;
    TCanvas& c = picture.Canvas(kWidth, kHeight);
    while (in.More()) {
        switch (in.Byte() % 12) {
        case 0: c.MoveTo(in.Coordinate(), in.Coordinate()); break;
        case 1: c.LineTo(in.Coordinate(), in.Coordinate()); break;
        case 2: {
            const int x = in.Coordinate(), y = in.Coordinate();
            const double dx = in.Real(), dy = in.Real();
            c.LineTo(x, y, QPointF(dx, dy));
            break;
        }
        case 3: c.Rectangle(in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()); break;
        case 4: c.Ellipse(in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()); break;
        case 5: {
            int a[8];
            for (int& v : a) v = in.Coordinate();
            c.Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
            break;
        }
        case 6: {
            const int x = in.Coordinate(), y = in.Coordinate();
            c.TextOut(x, y, in.Units(8));
            break;
        }
        case 7: {
            const int x = in.Coordinate(), y = in.Coordinate();
            c.FloodFill(x, y, TColor(in.Byte() % 2 ? clBlack : c.Pen.Color));
            break;
        }
        case 8:
            c.Pen.Color = TColor(in.Byte()) * 0x010203;
            c.Pen.Width = in.Byte() % 6;
            c.Pen.Mode = in.Byte() % 8 == 0 ? TPenMode::NotXor : TPenMode::Copy;
            break;
        case 9:
            c.Brush.Color = TColor(in.Byte()) * 0x030201;
            c.Brush.Style = in.Byte() % 2 ? TBrushStyle::Solid : TBrushStyle::Clear;
            c.FontColor = TColor(in.Byte()) * 0x020301;
            break;
        case 10: c.Font = Font(in.Byte(), in.Byte()); break;
        case 11: {
            const int x = in.Coordinate(), y = in.Coordinate();
            c.SetPixel(x, y, TColor(in.Byte()) * 0x010101);
            break;
        }
        }
    }
    const QByteArray svg = SceneSvg(picture.Scene());
    const std::string input(reinterpret_cast<const char*>(data), size);
    QXmlStreamReader xml(svg);
    bool root = false;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && !root) {
            root = true;
            Require(xml.name() == u"svg", "the document's root is <svg>", input);
        }
    Require(!xml.hasError(), "the SVG is well-formed XML", input);
    Require(root, "the SVG has its root element", input);
    return 0;
}
