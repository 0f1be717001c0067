// The regular polygon commands on the main window with the tab's default side and
// start angle: the area (vertices, list, shoelace sum) and the vertex walk alone;
// then each evaluation without a window.
// The build of the 1000-gon is timed with the other slow paths in CommandFrameBench.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Memo.h"
#include "platform/core/TextConversion.h"
#include "geometry/regular/RegularEvaluations.h"
#include "geometry/regular/RegularPolygon.h"
#include "app/shell/Application.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"
#include "WindowsBench.h"

namespace {

void BM_RegularArea(benchmark::State& state)
{
    Form1->Edit19->setText(QString::number(state.range(0)));
    for (auto _ : state) Form1->N19Click();
}
BENCHMARK(BM_RegularArea)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_WalkRegularPolygon(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    const double radius = RegularPolygonRadius(TRegularCircle::Circumscribed, n, 5);
    for (auto _ : state) {
        WalkRegularPolygon(n, radius, 0.3, [](int32_t i, const TVertex& v) { Vertices[i] = v; });
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WalkRegularPolygon)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Each command's evaluation without a window: the vertices, their lines and the
// working, and for the area the shoelace sum.
template <TRegularOutcome (*Evaluate)(const TRegularInput&)>
void BM_EvaluateRegular(benchmark::State& state)
{
    const TRegularInput input{std::to_string(state.range(0)), "5", "0"};
    for (auto _ : state) {
        TRegularOutcome out = Evaluate(input);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_EvaluateRegular<EvaluateRegularBuild>)->Name("BM_EvaluateRegularBuild")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluateRegular<EvaluateRegularArea>)->Name("BM_EvaluateRegularArea")->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithWindows(argc, argv); }
