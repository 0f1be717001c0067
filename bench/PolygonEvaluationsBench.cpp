// The polygon and quadrilateral commands' evaluations without windows: the
// measures and the check on the figures the commands meet (random points, and a
// convex figure that fills the store, where no test stops early), and the entry.
#include <benchmark/benchmark.h>

#include "geometry/polygon/PolygonEntry.h"
#include "geometry/polygon/PolygonEvaluations.h"
#include "geometry/quadrilateral/QuadrilateralEntry.h"
#include "RandomFigure.h"

namespace {

// Fills the shared vertex store through FillRandom, with its fixed seed, and copies out the first
// n stored vertices, so each case gets the same figure and the store keeps that figure as a side
// effect.
std::vector<TVertex> RandomFigure(int32_t n)
{
    FillRandom(n);
    const std::span<const TVertex> figure = StoredFigure(n);
    return {figure.begin(), figure.end()};
}

std::vector<TVertex> ConvexFigure(int32_t n)
{
    std::vector<TVertex> figure;
    // Each point (x, x²) lies on a parabola, so every turn has the same sign: for n = 4 the points
    // are (1,1), (2,4), (3,9), (4,16).
    for (int32_t x = 1; x <= n; ++x) figure.push_back({double(x), double(x) * x});
    return figure;
}

std::vector<TVertex> Figure(benchmark::State& state)
{
    // range(0) is the vertex count and range(1) picks the shape (1 convex, 0 random), so
    // ArgsProduct gives each measure four cases: 4 or 1000 vertices, random or convex.
    return state.range(1) ? ConvexFigure(int32_t(state.range(0))) : RandomFigure(int32_t(state.range(0)));
}

void BM_EvaluateStoredArea(benchmark::State& state)
{
    // The figure is built once, before the loop, so only the evaluation is timed.
    const TStoredMeasureInput input{"N-кутник — Площа", Figure(state)};
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateStoredArea(input));
}
BENCHMARK(BM_EvaluateStoredArea)->ArgsProduct({{4, 1000}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_EvaluateStoredConvexity(benchmark::State& state)
{
    const TStoredMeasureInput input{"N-кутник — Опуклість", Figure(state)};
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateStoredConvexity(input));
}
BENCHMARK(BM_EvaluateStoredConvexity)->ArgsProduct({{4, 1000}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_EvaluateFigureCheck(benchmark::State& state)
{
    const TFigureCheckInput input{Figure(state)};
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateFigureCheck(input));
}
BENCHMARK(BM_EvaluateFigureCheck)->ArgsProduct({{4, 1000}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_EvaluateVertexEntry(benchmark::State& state)
{
    // The number texts use ',' as the decimal mark, the same character passed as the last field.
    const TVertexEntryInput input{"5", "-12,5", "3,25", 2, ','};
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateVertexEntry(input));
}
BENCHMARK(BM_EvaluateVertexEntry);

void BM_EvaluateRandomPoints(benchmark::State& state)
{
    // The count goes in as text, like a typed field, and the fixed seed makes every iteration draw
    // the same points.
    const TRandomPointsInput input{std::to_string(state.range(0)), 20240611};
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateRandomPoints(input));
}
BENCHMARK(BM_EvaluateRandomPoints)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EvaluateQuadrilateralEntry(benchmark::State& state)
{
    const TQuadrilateralEntryInput input{"-3", "12", 1};
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateQuadrilateralEntry(input));
}
BENCHMARK(BM_EvaluateQuadrilateralEntry);

}  // namespace

BENCHMARK_MAIN();
