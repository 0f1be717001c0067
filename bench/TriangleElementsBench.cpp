// The angles, medians, altitudes and bisectors, each from the six field texts to
// its outcome, the working laid out as the window shows it, and the drawing of
// its elements over a picture of the drawing window's size.
#include "geometry/drawing/WorldCanvas.h"
#include "geometry/drawing/WorldMapping.h"
#include "geometry/triangle/TriangleElements.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <vector>

namespace {

const TTriangleFields kStart{{"0", "0", "4", "0", "0", "3"}};
// Obtuse: two altitudes drawn to the dashed extensions.
const TTriangleFields kObtuse{{"0", "0", "10", "0", "1", "2"}};
// Near the ends of the 32-bit range.
const TTriangleFields kHuge{{"-2000000000", "-2000000000", "2000000000", "-1999999999", "7", "2000000000"}};

void BM_Elements(benchmark::State& state, const TTriangleFields& fields, TTriangleElement which)
{
    QImage image(500, 500, QImage::Format_RGB32);
    platform::TCanvas canvas(&image);
    for (auto _ : state) {
        TTriangleElementsOutcome out = EvaluateTriangleElements({fields, which});
        const TTrianglePoints p = AsPoints(*out.Triangle);
        const std::vector<TVertex> figure(p.begin(), p.end());
        const TWorldCanvas world{canvas, FitWorldWindow(figure), 500, 500};
        DrawTriangleElements(world, out.Drawing);
        benchmark::DoNotOptimize(SectionLines(out.Working));
        benchmark::DoNotOptimize(out);
    }
}

#define ELEMENTS(name, fields)                                                              \
    BENCHMARK_CAPTURE(BM_Elements, Angles##name, fields, TTriangleElement::Angles);        \
    BENCHMARK_CAPTURE(BM_Elements, Medians##name, fields, TTriangleElement::Medians);      \
    BENCHMARK_CAPTURE(BM_Elements, Altitudes##name, fields, TTriangleElement::Altitudes);  \
    BENCHMARK_CAPTURE(BM_Elements, Bisectors##name, fields, TTriangleElement::Bisectors)

ELEMENTS(Start, kStart);
ELEMENTS(Obtuse, kObtuse);
ELEMENTS(Huge, kHuge);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for the points' letters
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
