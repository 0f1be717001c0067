// The figure check and the shared polygon rules on a store filled with random
// points, as the random-points command makes them: whole numbers from -49 to 50.
// The check and the area run twice, as "reference" (the former code) and "fast";
// the perimeter and the convexity rules, which have one copy, once.
#include <benchmark/benchmark.h>

#include "geometry/polygon/FigureCheck.h"
#include "geometry/polygon/PolygonRules.h"
#include "app/polygon/StoredFigureCheck.h"
#include "RandomFigure.h"
#include "Reference.h"
#include "app/state/VertexStore.h"

namespace {

template <class Check>
void BM_RunFigureCheck(benchmark::State& state, Check check)
{
    FillRandom(int32_t(state.range(0)));
    for (auto _ : state) {
        TFigureCheckResult result = check();
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(BM_RunFigureCheck, reference, reference::RunFigureCheck)
    ->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunFigureCheck, fast, CheckStoredFigure)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A convex figure that fills the store: no test stops early, every pair is visited.
template <class Check>
void BM_RunFigureCheckConvex(benchmark::State& state, Check check)
{
    for (int32_t x = 1; x <= MaxVertices; ++x) Vertices[x] = {double(x), double(x) * x};
    VertexCount = MaxVertices;
    for (auto _ : state) {
        TFigureCheckResult result = check();
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(BM_RunFigureCheckConvex, reference, reference::RunFigureCheck)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunFigureCheckConvex, fast, CheckStoredFigure)->Unit(benchmark::kMillisecond);

template <class Rule>
void BM_Rule(benchmark::State& state, Rule rule)
{
    FillRandom(int32_t(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rule(VertexCount));
}

// The rules as the commands call them: the closing copy, then the store's figure.
std::span<const TVertex> ClosedStore(int32_t n)
{
    WriteClosingCopies(n);
    return StoredFigure(n);
}
double AreaOnStore(int32_t n) { return PolygonArea(ClosedStore(n)); }
bool ConvexOnStore(int32_t n) { return IsConvexPolygon(ClosedStore(n)); }
double PerimeterOnStore(int32_t n) { return PolygonPerimeter(ClosedStore(n)); }
bool FigureConvexOnStore(int32_t n) { return IsConvexFigure(ClosedStore(n)); }
BENCHMARK_CAPTURE(BM_Rule, PolygonArea_reference, reference::PolygonArea)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Rule, PolygonArea_fast, AreaOnStore)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Rule, IsConvexPolygon_fast, ConvexOnStore)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Rule, PolygonPerimeter_fast, PerimeterOnStore)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The figure's own convexity on its worst case, a convex figure that fills the
// store: one sign everywhere, so every pair of sides is tested for a common point.
void BM_IsConvexFigureConvex(benchmark::State& state)
{
    for (int32_t x = 1; x <= MaxVertices; ++x) Vertices[x] = {double(x), double(x) * x};
    VertexCount = MaxVertices;
    for (auto _ : state) benchmark::DoNotOptimize(FigureConvexOnStore(VertexCount));
}
BENCHMARK(BM_IsConvexFigureConvex)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
