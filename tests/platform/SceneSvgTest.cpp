#include "ExternalTool.h"
#include "geometry/values/VertexLetter.h"
#include "platform/core/Picture.h"
#include "platform/core/PictureFile.h"
#include "platform/core/SceneSvg.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace platform;

namespace {

// What an XML parser reads in the document: the elements by name and the text
// of the <text> elements, in order; or the parser's complaint.
struct TParsed {
    std::string error;
    std::map<QString, int> elements;
    QString texts;
    QXmlStreamAttributes root;
};

TParsed Parse(const QByteArray& svg)
{
    TParsed parsed;
    QXmlStreamReader xml(svg);
    bool inText = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (parsed.elements.empty()) parsed.root = xml.attributes();
            ++parsed.elements[xml.name().toString()];
            inText = xml.name() == u"text";
            break;
        case QXmlStreamReader::Characters:
            if (inText) parsed.texts += xml.text();
            break;
        case QXmlStreamReader::EndElement: inText = false; break;
        default: break;
        }
    }
    if (xml.hasError()) parsed.error = xml.errorString().toStdString() + " at line " + std::to_string(xml.lineNumber());
    return parsed;
}

// The SVG as rsvg-convert draws it, or a null image when it refused the file.
QImage Rsvg(const QByteArray& svg)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("in.svg"), out = dir.filePath("out.png");
    WriteFileReplacing(in, svg);
    RunTool("rsvg-convert", {"-o", out, in});
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// The box of the pixels darker than threshold within area.
QRect InkBox(const QImage& image, const QRect& area, int threshold)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < threshold) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST(SceneSvg, WritesTheShapesAtThePicturesPixelsWithDecimalPointsInAnyLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));  // "," as the decimal separator
    TPicture picture;
    TCanvas& c = picture.Canvas(200, 120);
    c.Pen.Color = clRed;
    c.MoveTo(10, 10, QPointF(10.25, 9.75));
    c.LineTo(180, 60);
    c.Pen.Width = 2;
    c.Brush.Color = 0x00FF00;
    c.Ellipse(50, 40, 150, 110);
    c.Pen.Width = 1;
    c.Arc(20, 20, 120, 90, 120, 20, 20, 90);
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen.Color = clBlack;
    c.Rectangle(5, 80, 40, 100);
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = 0xFF0000;
    c.FloodFill(20, 90, clBlack);  // pixels: a box's inside in another colour
    c.Brush.Color = clWhite;
    c.TextOut(120, 5, "AB & <C>");
    const QByteArray svg = SceneSvg(picture.Scene());
    QLocale::setDefault(saved);

    const TParsed parsed = Parse(svg);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.root.value("width"), u"200");
    EXPECT_EQ(parsed.root.value("height"), u"120");
    EXPECT_EQ(parsed.root.value("viewBox"), u"0 0 200 120");
    EXPECT_EQ(parsed.elements.at("polyline"), 1);
    EXPECT_EQ(parsed.elements.at("ellipse"), 2);  // the fill, then the outline
    EXPECT_EQ(parsed.elements.at("path"), 3);     // the arc, the box, the filled pixels
    EXPECT_EQ(parsed.elements.at("text"), 1);
    EXPECT_EQ(parsed.texts, "AB & <C>");
    // The line from its unrounded start, through pixel centres; the even pen's
    // ellipse half a pixel up and left of the odd one's place.
    EXPECT_TRUE(svg.contains("points=\"10.75,10.25 180.5,60.5\"")) << svg.constData();
    EXPECT_TRUE(svg.contains("<ellipse cx=\"100\" cy=\"75\" rx=\"49.5\" ry=\"34.5\" fill=\"#00ff00\"/>"));
    EXPECT_TRUE(svg.contains("<ellipse cx=\"99.5\" cy=\"74.5\" rx=\"49.5\" ry=\"34.5\" fill=\"none\" stroke=\"#ff0000\" "
                             "stroke-width=\"2\"/>"));
    EXPECT_TRUE(svg.contains("font-family=\"DejaVu Sans\" font-size=\"11\""));

    // A loaded picture goes in whole, as PNG.
    TPicture loaded;
    QImage pixels(7, 3, QImage::Format_RGB32);
    pixels.fill(Qt::blue);
    loaded.AssignBitmap(pixels);
    const TParsed withImage = Parse(SceneSvg(loaded.Scene()));
    ASSERT_EQ(withImage.error, "");
    EXPECT_EQ(withImage.elements.at("image"), 1);
    EXPECT_TRUE(SceneSvg(TPicture().Scene()).isEmpty());
}

// Every vertex letter and any text at all, as the canvas's texts: the document
// parses, and its texts are what was written less what XML cannot carry as text.
TEST(SceneSvg, AnyTextMakesWellFormedXml)
{
    std::mt19937 random(28);
    std::vector<QString> texts;
    for (int i = 0; i < 256; ++i) texts.push_back(VertexLetter(i));
    for (int n = 0; n < 300; ++n) {
        QString text;
        const int length = int(random() % 6) + 1;
        for (int k = 0; k < length; ++k) {
            // Mostly the troublesome ranges: controls, markup, surrogates, non-characters.
            static const char16_t kPicks[] = {0x0, 0x9, 0xA, 0xD, 0x1F, '&', '<', '>', '"', '\'', 0x7F, 0x98,
                                              0xD800, 0xDC00, 0xFFFE, 0xFFFF, 0x0416, ' '};
            text += QChar(random() % 3 == 0 ? char16_t(random() % 0x530) : kPicks[random() % std::size(kPicks)]);
        }
        texts.push_back(text);
    }
    TPicture picture;
    TCanvas& c = picture.Canvas(400, 300);
    QString carried;
    for (size_t i = 0; i < texts.size(); ++i) {
        c.TextOut(int(i % 20) * 20, int(i / 20) * 8, texts[i]);
        for (qsizetype k = 0; k < texts[i].size(); ++k) {
            const QChar ch = texts[i][k];
            if (ch.isHighSurrogate() && k + 1 < texts[i].size() && texts[i][k + 1].isLowSurrogate()) {
                carried += ch;
                carried += texts[i][++k];
            } else if (!ch.isSurrogate() && ch.category() != QChar::Other_Control && ch.unicode() < 0xFFFE) {
                carried += ch;
            }
        }
    }
    ASSERT_EQ(picture.Scene().Elements(), texts.size());
    const QByteArray svg = SceneSvg(picture.Scene());
    const TParsed parsed = Parse(svg);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.texts, carried);
    EXPECT_FALSE(Rsvg(svg).isNull()) << "rsvg-convert (librsvg2-bin) refused it or did not run";
}

// Where the font draws a box for a control character, the SVG has that box; a
// tab or line break leaves a gap in both; markup characters stand as themselves.
TEST(SceneSvg, LettersLookAsInTheBitmap)
{
    const std::vector<QString> letters = {"A", VertexLetter(192), VertexLetter(193), VertexLetter(201),
                                          VertexLetter(202), VertexLetter(223), VertexLetter(63), VertexLetter(88),
                                          "&", "<", "\"", QString(QChar(0xD800)), QString(QChar(0xFFFF)),
                                          QString("X") + QChar(0x1) + "Y"};
    constexpr int kCell = 40;
    TPicture picture;
    TCanvas& c = picture.Canvas(kCell * int(letters.size()), 30);
    for (size_t i = 0; i < letters.size(); ++i) c.TextOut(int(i) * kCell + 10, 8, letters[i]);
    const QImage rendered = Rsvg(SceneSvg(picture.Scene()));
    ASSERT_EQ(rendered.size(), picture.Image().size()) << "rsvg-convert (librsvg2-bin) refused it or did not run";
    for (size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "letter " << i << " U+" << std::hex << int(letters[i][0].unicode()));
        const QRect cell(int(i) * kCell, 0, kCell, 30);
        const QRect bitmap = InkBox(picture.Image(), cell, 160);
        const QRect svg = InkBox(rendered, cell, 200);
        ASSERT_EQ(bitmap.isEmpty(), svg.isEmpty());
        if (bitmap.isEmpty()) continue;
        EXPECT_NEAR(svg.left(), bitmap.left(), 1);
        EXPECT_NEAR(svg.right(), bitmap.right(), 1);
        EXPECT_NEAR(svg.top(), bitmap.top(), 1);
        EXPECT_NEAR(svg.bottom(), bitmap.bottom(), 1);
    }
}
