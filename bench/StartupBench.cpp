// Start-up as a whole process, from exec to the main window's first turn of
// the event loop: the program (with ORTALIS_QUIT_AT_START) against a bare Qt
// window with a menu bar and four tab pages (bench/bare). The two are run in
// turn, so that a busy machine slows both alike; the counters give the median
// of each and their ratio, in wall time and in the CPU time the process used.
// The platform is the caller's QT_QPA_PLATFORM; without it and without a
// display, offscreen. Under a display: xvfb-run -a build/StartupBench.
// ORTALIS_STARTUP_PROGRAM names another build of the program to measure (an
// older one, say); it is started from the folder the benchmark runs in, which
// the program lists in its skin chooser, so a large folder shows that cost too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct TRun {
    double Wall = 0;  // ms
    double Cpu = 0;   // ms, user and system
    bool Ok = false;
};

TRun Start(const char* path)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.emplace_back("ORTALIS_QUIT_AT_START=1");
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(path), nullptr};

    TRun run;
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path, nullptr, nullptr, argv, envp.data()) != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.Wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    run.Cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.Ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartupAgainstBareWindow(benchmark::State& state)
{
    std::vector<double> bareWall, bareCpu, ownWall, ownCpu;
    // One run of each first, untimed: the libraries and fonts into the page cache.
    const char* program = std::getenv("ORTALIS_STARTUP_PROGRAM");
    if (!program || !*program) program = ORTALIS_EXECUTABLE;
    Start(ORTALIS_BARE_WINDOW);
    Start(program);
    for (auto _ : state) {
        const TRun bare = Start(ORTALIS_BARE_WINDOW);
        const TRun own = Start(program);
        if (!bare.Ok || !own.Ok) {
            state.SkipWithError("a start-up run failed");
            return;
        }
        bareWall.push_back(bare.Wall);
        bareCpu.push_back(bare.Cpu);
        ownWall.push_back(own.Wall);
        ownCpu.push_back(own.Cpu);
    }
    state.counters["bare_ms"] = Median(bareWall);
    state.counters["ortalis_ms"] = Median(ownWall);
    state.counters["ratio"] = Median(ownWall) / Median(bareWall);
    state.counters["bare_cpu_ms"] = Median(bareCpu);
    state.counters["ortalis_cpu_ms"] = Median(ownCpu);
    state.counters["cpu_ratio"] = Median(ownCpu) / Median(bareCpu);
}
BENCHMARK(BM_StartupAgainstBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
