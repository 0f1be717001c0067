// The two convex hulls on 1000 points, with the plain scans beside the
// automatic hull and the plain march beside the march: random points as the
// random-points command makes them, and points on a circle in random order,
// where every point is a corner and the scans need the most rounds; then the
// march writing its working, and each command's evaluation without a window.
#include <benchmark/benchmark.h>

#include <vector>

#include "RandomFigure.h"
#include "geometry/polygon/ConvexHull.h"
#include "geometry/polygon/HullEvaluations.h"
#include "app/state/VertexStore.h"

namespace {

std::vector<TVertex> RandomPoints(int32_t n)
{
    FillRandom(n);
    return std::vector<TVertex>(Vertices.begin() + 1, Vertices.begin() + 1 + n);
}

template <typename MakePoints, typename Hull>
void RunHull(benchmark::State& state, MakePoints make, Hull hull)
{
    const std::vector<TVertex> points = make(int32_t(state.range(0)));
    size_t listed = 0;
    for (auto _ : state) {
        auto result = hull(points);
        listed = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["listed"] = double(listed);
}

// The hulls as the commands' plain runs call them, without a working.
std::vector<int32_t> Automatic(std::span<const TVertex> points) { return AutomaticHull(points); }
std::vector<TVertex> March(std::vector<TVertex> points) { return JarvisMarch(std::move(points)); }

void BM_AutomaticHullRandom(benchmark::State& state) { RunHull(state, RandomPoints, Automatic); }
void BM_PlainHullScansRandom(benchmark::State& state) { RunHull(state, RandomPoints, PlainHullScans); }
void BM_JarvisMarchRandom(benchmark::State& state) { RunHull(state, RandomPoints, March); }
void BM_PlainJarvisMarchRandom(benchmark::State& state) { RunHull(state, RandomPoints, PlainJarvisMarch); }
void BM_AutomaticHullCircle(benchmark::State& state) { RunHull(state, CirclePoints, Automatic); }
void BM_PlainHullScansCircle(benchmark::State& state) { RunHull(state, CirclePoints, PlainHullScans); }
void BM_JarvisMarchCircle(benchmark::State& state) { RunHull(state, CirclePoints, March); }
void BM_PlainJarvisMarchCircle(benchmark::State& state) { RunHull(state, CirclePoints, PlainJarvisMarch); }

BENCHMARK(BM_AutomaticHullRandom)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainHullScansRandom)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JarvisMarchRandom)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainJarvisMarchRandom)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomaticHullCircle)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainHullScansCircle)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JarvisMarchCircle)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainJarvisMarchCircle)->Arg(1000)->Unit(benchmark::kMillisecond);

// The march writing its working, beside the plain run above.
std::vector<TVertex> MarchWithWorking(std::vector<TVertex> points)
{
    TWorkingSection working;
    return JarvisMarch(std::move(points), &working);
}
void BM_JarvisMarchWorkingCircle(benchmark::State& state) { RunHull(state, CirclePoints, MarchWithWorking); }
BENCHMARK(BM_JarvisMarchWorkingCircle)->Arg(1000)->Unit(benchmark::kMillisecond);

// Each command's whole evaluation, without a window: the hull, its lines, its
// measures and the working, on points that are all corners.
template <THullOutcome (*Evaluate)(const THullInput&)>
void BM_EvaluateHull(benchmark::State& state)
{
    const THullInput input{CirclePoints(int32_t(state.range(0)))};
    for (auto _ : state) {
        THullOutcome out = Evaluate(input);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_EvaluateHull<EvaluateAutomaticHull>)->Name("BM_EvaluateAutomaticHull")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateHull<EvaluateJarvisHull>)->Name("BM_EvaluateJarvisHull")->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
