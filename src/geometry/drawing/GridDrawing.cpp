#include "geometry/drawing/GridDrawing.h"

#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

using platform::Extended;

namespace {

// A step of the grid: Mantissa (1, 2 or 5) times ten to the Exponent, kept
// apart so that each line's value is one exact multiplication or division.
struct TStep {
    int Mantissa = 0;
    int Exponent = 0;
};

TStep RoundStep(double span)
{
    const Extended width = std::fabs(Extended(span));
    if (!(width > 0) || !std::isfinite(width)) return {};
    // The round step nearest to a tenth of the span, measured by ratio: from
    // about six to about sixteen parts.
    const Extended target = width / 10;
    const int exponent = int(std::floor(std::log10(target)));
    TStep best;
    Extended bestRatio = 0;
    for (const TStep candidate : {TStep{1, exponent}, TStep{2, exponent}, TStep{5, exponent}, TStep{1, exponent + 1}}) {
        const Extended value = candidate.Mantissa * std::pow(Extended(10), candidate.Exponent);
        const Extended ratio = std::max(value / target, target / value);
        if (best.Mantissa == 0 || ratio < bestRatio) {
            best = candidate;
            bestRatio = ratio;
        }
    }
    return best;
}

// k steps, the step's power of ten applied last so that 3 × 0.1 is the
// double nearest 0.3.
Extended Multiple(int64_t k, TStep step)
{
    const Extended units = Extended(k) * step.Mantissa;
    return step.Exponent >= 0 ? units * std::pow(Extended(10), step.Exponent)
                              : units / std::pow(Extended(10), -step.Exponent);
}

Extended StepValue(TStep step) { return Multiple(1, step); }

// Pixel positions far outside the picture, kept within what a QRect holds.
int Near(int64_t v) { return int(std::clamp<int64_t>(v, -1000000, 1000000)); }

QRect Box(int64_t left, int64_t top, QSize size) { return {Near(left), Near(top), size.width(), size.height()}; }

// Numbers keep this far from each other and from what the axes draw.
constexpr int kGap = 2;

class TPlacer {
public:
    TPlacer(int width, int height) : surface_(0, 0, width, height) {}

    void Reserve(const QRect& box) { taken_.push_back(box); }

    // Places the box when it lies on the picture and clear of the rest.
    bool Place(const QRect& box)
    {
        if (!surface_.contains(box)) return false;
        const QRect padded = box.adjusted(-kGap, -kGap, kGap, kGap);
        for (const QRect& other : taken_)
            if (padded.intersects(other)) return false;
        taken_.push_back(box);
        return true;
    }

private:
    QRect surface_;
    std::vector<QRect> taken_;
};

// Every n-th line gets its number, n = 1, 2, 5, 10, 20, ... the first whose
// spacing holds `room` pixels, so the numbered values stay round.
int64_t LabelEvery(double pixelStep, int room)
{
    for (int64_t n = 1;; n *= 10)
        for (int64_t m : {n, 2 * n, 5 * n})
            if (m * pixelStep >= room || m > (int64_t(1) << 40)) return m;
}

}  // namespace

double GridStep(double span) { return double(StepValue(RoundStep(span))); }

QString GridNumber(double value)
{
    const QString text = QString::fromStdString(platform::FloatToStr(value));
    static const QString kSuperscripts = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const qsizetype e = text.indexOf('E');
    QString mantissa = e < 0 ? text : text.left(e);
    QString shown;
    bool negative = mantissa.startsWith('-');
    if (negative) mantissa.remove(0, 1);
    // Thin spaces between thousands of a whole part of five digits or more.
    qsizetype whole = 0;
    while (whole < mantissa.size() && mantissa[whole].isDigit()) ++whole;
    if (whole >= 5)
        for (qsizetype i = whole - 3; i > 0; i -= 3) mantissa.insert(i, QChar(0x2009));
    shown = (negative ? QString(QChar(0x2212)) : QString()) + mantissa;
    if (e >= 0) {
        QString power;
        for (QChar c : text.mid(e + 1)) {
            if (c == '-') power += QChar(0x207B);
            else if (c.isDigit()) power += kSuperscripts[c.digitValue()];
        }
        shown += QString::fromUtf8(" · 10") + power;
    }
    return shown;
}

TGridPlan PlanGrid(const TWorldCanvas& world)
{
    TGridPlan plan;
    const TWorldWindow& window = world.Window;
    const int width = world.Width;
    const int height = world.Height;
    if (width <= 0 || height <= 0) return plan;
    for (double bound : {window.XMin, window.XMax, window.YMin, window.YMax})
        if (!std::isfinite(bound)) return plan;
    const double xSpan = double(Extended(window.XMax) - window.XMin);
    const double ySpan = double(Extended(window.YMax) - window.YMin);
    const TStep step = RoundStep(std::max(std::fabs(xSpan), std::fabs(ySpan)));
    if (step.Mantissa == 0 || xSpan == 0 || ySpan == 0) return plan;
    const Extended stepValue = StepValue(step);

    // The multiples of the step within [lo, hi]; none when they are too many to
    // tell apart in a double (a narrow window far from the origin).
    const auto multiples = [&](double a, double b) {
        std::vector<int64_t> ks;
        const Extended lo = std::ceil(std::min(a, b) / stepValue);
        const Extended hi = std::floor(std::max(a, b) / stepValue);
        if (std::fabs(lo) > 1e15 || std::fabs(hi) > 1e15 || hi - lo > 1000) return ks;
        for (int64_t k = int64_t(lo); k <= int64_t(hi); ++k) ks.push_back(k);
        return ks;
    };
    const std::vector<int64_t> xs = multiples(window.XMin, window.XMax);
    const std::vector<int64_t> ys = multiples(window.YMin, window.YMax);
    if (xs.empty() && ys.empty()) return plan;
    plan.Step = double(stepValue);

    std::vector<int64_t> columnK, rowK;
    for (int64_t k : xs) {
        const double v = double(Multiple(k, step));
        const int32_t x = world.X(v);
        if (x >= 0 && x < width) {
            plan.Columns.push_back({x, v});
            columnK.push_back(k);
        }
    }
    for (int64_t k : ys) {
        const double v = double(Multiple(k, step));
        const int32_t y = world.Y(v);
        if (y >= 0 && y < height) {
            plan.Rows.push_back({y, v});
            rowK.push_back(k);
        }
    }

    // The axes as DrawAxes draws them: lines, arrowheads and captions are kept clear.
    const int32_t x0 = world.X(0);
    const int32_t y0 = world.Y(0);
    const bool yAxisShown = x0 >= 0 && x0 < width;
    const bool xAxisShown = y0 >= 0 && y0 < height;
    plan.TickRow = std::clamp(y0, 0, height - 1);
    plan.TickColumn = std::clamp(x0, 0, width - 1);
    plan.XAxisTicks = xAxisShown;
    plan.YAxisTicks = yAxisShown;
    const platform::TCanvas& canvas = world.Canvas;
    TPlacer placer(width, height);
    const int64_t yTop = world.Y(window.YMax);
    const int64_t xRight = world.X(window.XMax);
    if (yAxisShown) {
        placer.Reserve(QRect(x0, 0, 1, height));
        placer.Reserve(Box(int64_t(x0) - 5, yTop, QSize(11, 6)));
        placer.Reserve(Box(int64_t(x0) - 10, yTop + 5, canvas.TextExtent("Y")));
    }
    if (xAxisShown) {
        placer.Reserve(QRect(0, y0, width, 1));
        placer.Reserve(Box(xRight - 5, int64_t(y0) - 5, QSize(6, 11)));
        placer.Reserve(Box(xRight - 10, int64_t(y0) + 5, canvas.TextExtent("X")));
    }

    // One "0" for both axes, in the first corner of the origin with room for it.
    if (yAxisShown && xAxisShown) {
        const QSize size = canvas.TextExtent("0");
        const QRect corners[] = {
            Box(int64_t(x0) - 3 - size.width(), int64_t(y0) + 4, size),
            Box(int64_t(x0) + 4, int64_t(y0) + 4, size),
            Box(int64_t(x0) - 3 - size.width(), int64_t(y0) - 3 - size.height(), size),
            Box(int64_t(x0) + 4, int64_t(y0) - 3 - size.height(), size),
        };
        for (const QRect& box : corners)
            if (placer.Place(box)) {
                plan.Labels.push_back({"0", box});
                break;
            }
    }

    const double pixelStep = double(stepValue) * width / std::fabs(xSpan);
    const double rowStep = double(stepValue) * height / std::fabs(ySpan);

    // The x axis: centred on the tick, below the axis, above it at the bottom edge.
    {
        std::vector<TGridLabel> wanted;
        int widest = 0;
        for (const TGridLine& c : plan.Columns) {
            const QString text = GridNumber(c.Value);
            widest = std::max(widest, canvas.TextExtent(text).width());
            wanted.push_back({text, {}});
        }
        const int64_t every = LabelEvery(pixelStep, widest + 3 * kGap);
        for (size_t i = 0; i < plan.Columns.size(); ++i) {
            if (columnK[i] == 0 || columnK[i] % every != 0) continue;
            const QSize size = canvas.TextExtent(wanted[i].Text);
            int left = plan.Columns[i].Pixel - size.width() / 2;
            left = std::clamp(left, 0, std::max(0, width - size.width()));
            int top = plan.TickRow + 4;
            if (top + size.height() > height) top = plan.TickRow - 3 - size.height();
            const QRect box(left, top, size.width(), size.height());
            if (placer.Place(box)) plan.Labels.push_back({wanted[i].Text, box});
        }
    }

    // The y axis: left of the axis, right of it at the left edge, centred on the tick.
    {
        const int tall = canvas.TextExtent("0").height();
        const int64_t every = LabelEvery(rowStep, tall + 2 * kGap);
        for (size_t i = 0; i < plan.Rows.size(); ++i) {
            if (rowK[i] == 0 || rowK[i] % every != 0) continue;
            const QString text = GridNumber(plan.Rows[i].Value);
            const QSize size = canvas.TextExtent(text);
            int left = plan.TickColumn - 4 - size.width();
            if (left < 0) left = plan.TickColumn + 5;
            int top = plan.Rows[i].Pixel - size.height() / 2;
            top = std::clamp(top, 0, std::max(0, height - size.height()));
            const QRect box(left, top, size.width(), size.height());
            if (placer.Place(box)) plan.Labels.push_back({text, box});
        }
    }
    return plan;
}

void DrawGrid(const TWorldCanvas& world, const TGridPlan& plan)
{
    using namespace platform;
    if (plan.Step == 0) return;
    TCanvas& canvas = world.Canvas;
    const TPen pen = canvas.Pen;
    const TBrush brush = canvas.Brush;
    canvas.Pen = TPen{GridColor, 1, TPenMode::Copy};
    for (const TGridLine& c : plan.Columns) {
        canvas.MoveTo(c.Pixel, 0);
        canvas.LineTo(c.Pixel, world.Height);
    }
    for (const TGridLine& r : plan.Rows) {
        canvas.MoveTo(0, r.Pixel);
        canvas.LineTo(world.Width, r.Pixel);
    }

    // Ticks on the axes, none on the origin's own line nor inside an arrowhead
    // (the axes fill those afterwards up to a black border).
    canvas.Pen.Color = clBlack;
    const int32_t xRight = world.X(world.Window.XMax);
    const int32_t yTop = world.Y(world.Window.YMax);
    for (const TGridLine& c : plan.Columns) {
        if (!plan.XAxisTicks || c.Value == 0 || std::abs(int64_t(c.Pixel) - xRight) <= 6) continue;
        canvas.MoveTo(c.Pixel, plan.TickRow - 2);
        canvas.LineTo(c.Pixel, plan.TickRow + 3);
    }
    for (const TGridLine& r : plan.Rows) {
        if (!plan.YAxisTicks || r.Value == 0 || std::abs(int64_t(r.Pixel) - yTop) <= 6) continue;
        canvas.MoveTo(plan.TickColumn - 2, r.Pixel);
        canvas.LineTo(plan.TickColumn + 3, r.Pixel);
    }

    canvas.Brush = TBrush{clWhite, TBrushStyle::Solid};
    for (const TGridLabel& label : plan.Labels) canvas.TextOut(label.Box.left(), label.Box.top(), label.Text);
    canvas.Pen = pen;
    canvas.Brush = brush;
}
