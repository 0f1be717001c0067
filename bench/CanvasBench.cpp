// The canvas primitives at the sizes the drawing window uses (500 x 500), above all
// figures whose ends lie far outside: the cost must follow the visible part.
#include "platform/core/Canvas.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <climits>

using namespace platform;

namespace {

// Each benchmark starts from its own 500 x 500 RGB32 image filled opaque white, so earlier drawing
// never changes what a run has to paint.
QImage White()
{
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    return image;
}

void BM_LineVisible(benchmark::State& state)
{
    QImage image = White();
    TCanvas canvas(&image);
    // The pen width comes from the registered argument (1 or 10), so thin and wide strokes are
    // timed as separate runs.
    canvas.Pen.Width = int(state.range(0));
    for (auto _ : state) {
        canvas.MoveTo(0, 3);
        canvas.LineTo(499, 480);
        // Passing the pixel pointer to DoNotOptimize stops the drawing from being treated as
        // unused work.
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LineVisible)->Arg(1)->Arg(10);

void BM_LineFarOutside(benchmark::State& state)
{
    QImage image = White();
    TCanvas canvas(&image);
    canvas.Pen.Width = int(state.range(0));
    for (auto _ : state) {
        // With these ends the line passes near (0, -7) with a slope just under 1, so only about
        // 490 pixels near the diagonal are visible out of a span of 2^32 units.
        canvas.MoveTo(INT_MIN, INT_MIN + 7);
        canvas.LineTo(INT_MAX, INT_MAX - 20);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LineFarOutside)->Arg(1)->Arg(10);

void BM_LineMissing(benchmark::State& state)
{
    QImage image = White();
    TCanvas canvas(&image);
    for (auto _ : state) {
        // Along this line y runs from -3 down to -2 000 000 000, so it stays above row 0 and
        // paints nothing; the time is the cost of rejecting it.
        canvas.MoveTo(INT_MIN, -3);
        canvas.LineTo(INT_MAX, -2000000000);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LineMissing);

void BM_CircleVisible(benchmark::State& state)
{
    QImage image = White();
    TCanvas canvas(&image);
    canvas.Pen.Width = int(state.range(0));
    for (auto _ : state) {
        canvas.Ellipse(20, 20, 480, 480);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CircleVisible)->Arg(1)->Arg(10);

// A circle of radius 10^9 whose outline crosses the image diagonally, drawn as the
// circle commands do (unfilled arc) and filled.
void BM_CircleFarOutside(benchmark::State& state)
{
    QImage image = White();
    TCanvas canvas(&image);
    canvas.Pen.Width = int(state.range(0));
    // The second argument picks the filled ellipse (1) or the arc (0); only the 1-pixel pen is
    // timed filled.
    const bool filled = state.range(1) != 0;
    for (auto _ : state) {
        if (filled) canvas.Ellipse(-1706856781, -1706856781, 293143219, 293143219);
        else canvas.Arc(-1706856781, 293143219, 293143219, -1706856781, 0, 0, 0, 0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CircleFarOutside)->Args({1, 0})->Args({10, 0})->Args({1, 1});

void BM_FloodFillWhole(benchmark::State& state)
{
    QImage image = White();
    TCanvas canvas(&image);
    // Alternating brush colours refill the whole image every time.
    bool red = false;
    for (auto _ : state) {
        canvas.Brush.Color = (red = !red) ? clRed : clWhite;
        canvas.FloodFill(250, 250, clBlack);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FloodFillWhole);

void BM_FloodFillUpToItsOwnColour(benchmark::State& state)
{
    QImage image = White();
    TCanvas canvas(&image);
    canvas.Brush.Color = clBlack;
    for (auto _ : state) {
        // Resetting to white outside the timed part makes every timed fill start from the same
        // picture as the first.
        state.PauseTiming();
        image.fill(0xFFFFFFFF);
        state.ResumeTiming();
        canvas.FloodFill(250, 250, clBlack);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FloodFillUpToItsOwnColour);

void BM_ClearRectangle(benchmark::State& state)
{
    QImage image = White();
    TCanvas canvas(&image);
    // A white pen over the whole 500 x 500 rectangle repaints every pixel on each run.
    canvas.Pen.Color = clWhite;
    for (auto _ : state) {
        canvas.Rectangle(0, 0, 500, 500);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ClearRectangle);

void BM_TextOut(benchmark::State& state)
{
    QImage image = White();
    TCanvas canvas(&image);
    for (auto _ : state) {
        canvas.TextOut(93, 427, QStringLiteral("A"));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TextOut);

}  // namespace

int main(int argc, char** argv)
{
    // Without a display the platform falls back to offscreen, but a value the caller already set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for TextOut
    // The benchmark library takes its own options out of argc and argv after the application has
    // read its own.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
