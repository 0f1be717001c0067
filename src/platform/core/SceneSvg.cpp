#include "platform/core/SceneSvg.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace platform {

namespace {

// The document as it grows. Numbers are written with '.' whatever the locale,
// to a thousandth of a pixel at most, without trailing zeros.
class TSvgText {
public:
    QByteArray out;

    TSvgText& operator<<(const char* s)
    {
        out.append(s);
        return *this;
    }
    TSvgText& operator<<(double v)
    {
        if (!std::isfinite(v)) v = 0;
        char buffer[400];  // the longest a double in fixed notation can be
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 3);
        if (ec != std::errc()) return *this << "0";
        char* dot = std::find(buffer, end, '.');
        while (end > dot + 1 && end[-1] == '0') --end;
        if (end == dot + 1) end = dot;
        if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') buffer[0] = '0', end = buffer + 1;
        out.append(buffer, end - buffer);
        return *this;
    }
    TSvgText& operator<<(int v) { return *this << double(v); }
    // A colour as #rrggbb.
    TSvgText& Colour(TColor c)
    {
        static const char hex[] = "0123456789abcdef";
        const QRgb rgb = ToQRgb(c);
        const int parts[3] = {qRed(rgb), qGreen(rgb), qBlue(rgb)};
        out.append('#');
        for (int part : parts) out.append(hex[part >> 4]).append(hex[part & 15]);
        return *this;
    }
    // Text as XML character data (also fit for an attribute in double quotes);
    // characters XML cannot carry are dropped.
    TSvgText& Escaped(const QString& text)
    {
        QString escaped;
        escaped.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                escaped.append(c).append(text[++i]);
                continue;
            }
            switch (c.unicode()) {
            case '&': escaped.append(u"&amp;"); break;
            case '<': escaped.append(u"&lt;"); break;
            case '>': escaped.append(u"&gt;"); break;
            case '"': escaped.append(u"&quot;"); break;
            default:
                if (XmlCarries(c.unicode())) escaped.append(c);
            }
        }
        out.append(escaped.toUtf8());
        return *this;
    }
    TSvgText& Points(const std::vector<QPointF>& points, QPointF shift)
    {
        for (size_t i = 0; i < points.size(); ++i) {
            if (i > 0) *this << " ";
            *this << points[i].x() + shift.x() << "," << points[i].y() + shift.y();
        }
        return *this;
    }
    TSvgText& Path(const QPainterPath& path)
    {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            *this << (e.isMoveTo() ? "M" : e.isLineTo() ? "L" : e.isCurveTo() ? "C" : " ") << e.x << " " << e.y;
        }
        return *this;
    }

    // A code point XML 1.0 allows in a document (lone surrogates never).
    static bool XmlCarries(char32_t c)
    {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
               (c >= 0x10000 && c <= 0x10FFFF);
    }
};

// Whether a viewer shows the character as the picture does when it stands as
// text. The picture draws the font's box for a control character (a tab or a
// line break: a gap), which a viewer would not, and XML cannot carry most of
// them or a lone surrogate at all; those are written as the outline of what the
// picture draws.
bool AsText(char32_t c) { return TSvgText::XmlCarries(c) && QChar::category(c) != QChar::Other_Control; }

void Stroke(TSvgText& svg, const TScene::Op& op)
{
    svg << " fill=\"none\" stroke=\"";
    svg.Colour(op.color) << "\"";
    if (op.width > 1) svg << " stroke-width=\"" << op.width << "\"";
    svg << "/>\n";
}

void Ellipse(TSvgText& svg, const QRectF& box)
{
    svg << "<ellipse cx=\"" << box.center().x() << "\" cy=\"" << box.center().y() << "\" rx=\"" << box.width() / 2
        << "\" ry=\"" << box.height() / 2 << "\"";
}

void Box(TSvgText& svg, const QRectF& box)
{
    svg << "<rect x=\"" << box.x() << "\" y=\"" << box.y() << "\" width=\"" << box.width() << "\" height=\""
        << box.height() << "\"";
}

// A point of the ellipse in box at an angle counter-clockwise from three o'clock.
QPointF OnEllipse(const QRectF& box, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return {box.center().x() + box.width() / 2 * std::cos(a), box.center().y() - box.height() / 2 * std::sin(a)};
}

void Arc(TSvgText& svg, const TScene::Op& op)
{
    const QRectF box = TScene::StrokeBox(op.box.normalized()).translated(TScene::PenShift(op.width));
    if (std::abs(op.sweep) >= 360) {
        Ellipse(svg, box);
        return Stroke(svg, op);
    }
    const QPointF from = OnEllipse(box, op.start), to = OnEllipse(box, op.start + op.sweep);
    // Counter-clockwise on the screen is SVG's negative direction.
    svg << "<path d=\"M" << from.x() << " " << from.y() << "A" << box.width() / 2 << " " << box.height() / 2 << " 0 "
        << (std::abs(op.sweep) > 180 ? "1 " : "0 ") << (op.sweep > 0 ? "0 " : "1 ") << to.x() << " " << to.y() << "\"";
    Stroke(svg, op);
}

// A text's style, opened as a group its consecutive texts share.
void OpenTextGroup(TSvgText& svg, const QFont& font, TColor color)
{
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    svg << "<g font-family=\"";
    svg.Escaped(font.family()) << "\" font-size=\"" << size << "\"";
    if (font.weight() != QFont::Normal) svg << " font-weight=\"" << int(font.weight()) << "\"";
    if (font.italic()) svg << " font-style=\"italic\"";
    if (font.underline() || font.strikeOut())
        svg << " text-decoration=\"" << (font.underline() ? "underline" : "") << (font.strikeOut() && font.underline() ? " " : "")
            << (font.strikeOut() ? "line-through" : "") << "\"";
    svg << " fill=\"";
    svg.Colour(color) << "\" xml:space=\"preserve\">\n";
}

void Text(TSvgText& svg, const TScene::Op& op, const QFont& font)
{
    if (op.brush.Style == TBrushStyle::Solid) {
        Box(svg, op.box);
        svg << " fill=\"";
        svg.Colour(op.brush.Color) << "\"/>\n";
    }
    // Runs of plain text, each at the advance of what came before it; the rest
    // as outlines.
    const QString& text = op.text;
    std::optional<QFontMetricsF> metrics;
    qsizetype run = 0;
    auto flush = [&](qsizetype end) {
        if (end > run) {
            const double x = run == 0 ? 0 : metrics->horizontalAdvance(text.left(run));
            svg << "<text x=\"" << op.baseline.x() + x << "\" y=\"" << op.baseline.y() << "\">";
            svg.Escaped(text.mid(run, end - run)) << "</text>\n";
        }
    };
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype n = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!AsText(c)) {
            if (!metrics) metrics.emplace(font);
            flush(i);
            // From the font itself: a fallback font that Qt may have taken on
            // for some other text would give a control character no box.
            QFont own = font;
            own.setStyleStrategy(QFont::StyleStrategy(own.styleStrategy() | QFont::NoFontMerging));
            QPainterPath outline;
            outline.addText(op.baseline + QPointF(metrics->horizontalAdvance(text.left(i)), 0), own, text.mid(i, n));
            if (!outline.isEmpty()) {
                svg << "<path d=\"";
                svg.Path(outline) << "\"/>\n";
            }
            run = i + n;
        }
        i += n;
    }
    flush(text.size());
}

void Fill(TSvgText& svg, const TScene::Op& op)
{
    if (!op.points.empty()) {
        svg << "<polygon points=\"";
        svg.Points(op.points, {}) << "\" fill-rule=\"evenodd\" fill=\"";
        svg.Colour(op.color) << "\"/>\n";
        return;
    }
    // Pixels: no smoothing, so neighbouring spans leave no seams.
    svg << "<path shape-rendering=\"crispEdges\" fill=\"";
    svg.Colour(op.color) << "\" d=\"";
    for (const TScene::Span& s : op.spans)
        svg << "M" << s.a << " " << s.y << "h" << s.b - s.a + 1 << "v1h" << -(s.b - s.a + 1) << "z";
    svg << "\"/>\n";
}

}  // namespace

QByteArray SceneSvg(const TScene& scene)
{
    const QSize size = scene.Size();
    if (size.isEmpty()) return {};
    TSvgText svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
        << size.width() << "\" height=\"" << size.height() << "\" viewBox=\"0 0 " << size.width() << " "
        << size.height() << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    if (scene.Base().isNull()) {
        svg << "<rect width=\"" << size.width() << "\" height=\"" << size.height() << "\" fill=\"";
        svg.Colour(scene.Background()) << "\"/>\n";
    } else {
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        scene.Base().save(&png, "PNG");
        svg << "<image width=\"" << size.width() << "\" height=\"" << size.height()
            << "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,";
        svg.out.append(png.data().toBase64());
        svg << "\"/>\n";
    }

    std::optional<QFont> font;       // the open text group's, smooth
    const TScene::Op* group = nullptr;  // the text that opened it
    for (const TScene::Op& op : scene.Ops()) {
        const bool sameGroup = group && op.kind == TScene::Op::Kind::Text && op.font == group->font && op.color == group->color;
        if (group && !sameGroup) {
            svg << "</g>\n";
            group = nullptr;
        }
        switch (op.kind) {
        case TScene::Op::Kind::Polyline:
            svg << "<polyline points=\"";
            svg.Points(op.points, TScene::PenShift(op.width)) << "\"";
            Stroke(svg, op);
            break;
        case TScene::Op::Kind::Rectangle:
        case TScene::Op::Kind::Ellipse: {
            const bool rect = op.kind == TScene::Op::Kind::Rectangle;
            const QRectF box = op.box.normalized();
            if (op.brush.Style == TBrushStyle::Solid) {
                if (rect) Box(svg, box);
                else Ellipse(svg, TScene::StrokeBox(box));
                svg << " fill=\"";
                svg.Colour(op.brush.Color) << "\"/>\n";
            }
            const QRectF stroke = TScene::StrokeBox(box).translated(TScene::PenShift(op.width));
            // A path, not a rect: an outline one pixel wide is a line, not nothing.
            if (rect)
                svg << "<path d=\"M" << stroke.x() << " " << stroke.y() << "h" << stroke.width() << "v" << stroke.height()
                    << "h" << -stroke.width() << "z\"";
            else Ellipse(svg, stroke);
            Stroke(svg, op);
            break;
        }
        case TScene::Op::Kind::Arc: Arc(svg, op); break;
        case TScene::Op::Kind::Text:
            if (!group) {
                font = TScene::SmoothFont(scene.FontOf(op));
                OpenTextGroup(svg, *font, op.color);
                group = &op;
            }
            Text(svg, op, *font);
            break;
        case TScene::Op::Kind::Fill: Fill(svg, op); break;
        }
    }
    if (group) svg << "</g>\n";
    svg << "</svg>\n";
    return svg.out;
}

}  // namespace platform
