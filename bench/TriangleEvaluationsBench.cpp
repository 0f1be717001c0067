// The triangle menu's evaluations without windows: from the six field texts to
// the outcome with its working, per command.
#include "geometry/triangle/TriangleEvaluations.h"

#include <benchmark/benchmark.h>

namespace {

const TTriangleFields kStart{{"0", "0", "4", "0", "0", "3"}};
// No level side: both circles from the bisectors' crossings.
const TTriangleFields kSlanted{{"1", "0", "5", "1", "2", "4"}};
// Coordinates of +-1e6: Pick's count of some 4e12 points.
const TTriangleFields kMillion{{"-1000000", "-1000000", "1000000", "-299999", "-400001", "1000000"}};

void BM_Existence(benchmark::State& state, const TTriangleFields& fields)
{
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateTriangleExistence(fields));
}

void BM_SideLengths(benchmark::State& state, const TTriangleFields& fields)
{
    for (auto _ : state) benchmark::DoNotOptimize(EvaluateTriangleSideLengths(fields));
}

void BM_Areas(benchmark::State& state, const TTriangleFields& fields)
{
    for (auto _ : state) {
        TAreasOutcome areas = EvaluateTriangleAreas(fields);
        ContinueTriangleAreas(areas);
        benchmark::DoNotOptimize(areas);
    }
}

void BM_Circles(benchmark::State& state, const TTriangleFields& fields, TTriangleCircles which)
{
    for (auto _ : state) {
        TCirclesOutcome circles = EvaluateTriangleCircles({fields, which});
        ContinueTriangleCircles(circles);
        benchmark::DoNotOptimize(circles);
    }
}

BENCHMARK_CAPTURE(BM_Existence, Start, kStart);
BENCHMARK_CAPTURE(BM_SideLengths, Start, kStart);
BENCHMARK_CAPTURE(BM_Areas, Start, kStart);
BENCHMARK_CAPTURE(BM_Areas, Million, kMillion);
BENCHMARK_CAPTURE(BM_Circles, InscribedStart, kStart, TTriangleCircles::Inscribed);
BENCHMARK_CAPTURE(BM_Circles, CircumscribedStart, kStart, TTriangleCircles::Circumscribed);
BENCHMARK_CAPTURE(BM_Circles, BothSlanted, kSlanted, TTriangleCircles::Both);

}  // namespace

BENCHMARK_MAIN();
