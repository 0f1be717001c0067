// The figure taken in hand, driven through the real windows offscreen as the
// pointer drives them: one step of a drag of the 3-4-5 triangle with its areas,
// both circles and the working window shown (goal: under 4 ms at the 95th
// percentile); one step of a drag of a 1000-vertex polygon with its area and
// convexity shown (under 16 ms); an undo and a redo of that polygon's drag with
// its drawing (under 16 ms each); and a drag of 10 000 steps, which must leave
// one working section per command and the heap as it was (its growth reported
// in bytes).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <malloc.h>
#include <vector>

#include "WindowsBench.h"
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"
#include "app/task/TaskUndo.h"
#include "app/working/FormWorking.h"
#include "geometry/drawing/WorldMapping.h"
#include "geometry/polygon/VertexText.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"

namespace {

QPoint PixelOf(const TVertex& v)
{
    const TDrawing& d = *Form2->Drawing;
    return {WorldToPixelX(v.X, d.Window, d.Width()), WorldToPixelY(v.Y, d.Window, d.Height())};
}

void Send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget* picture = Form2->Image1;
    QMouseEvent event(type, QPointF(p), picture->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
}
// The pointer rests on the place first, as a hand brings it there.
void Press(QPoint p)
{
    Send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}
// A move and what the event loop does before the next one (the working's text,
// repaints).
void MoveTo(QPoint p)
{
    Send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
}
void Release(QPoint p) { Send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }

void Reset()
{
    Form1->Button3->click();
    FormWorking->WorkingClearClick();
    TaskHistory().Clear();
}

void BuildTriangle()
{
    Reset();
    Form1->PageControl1->setCurrentWidget(Form1->TabSheet1);
    Form1->N4->trigger();
    Form1->N3->trigger();
    Form1->N21->trigger();
    FormWorking->ShowInFront();
}

// A polygon of n vertices typed with two decimals, on a circle: convex, no three
// on a line, so the check passes at every step.
void BuildPolygon(int n)
{
    Reset();
    Form1->PageControl1->setCurrentWidget(Form1->TabSheet3);
    QStringList lines;
    for (int k = 1; k <= n; ++k) {
        const double angle = 2 * M_PI * (k - 1) / n;
        Vertices[size_t(k)] = {std::round(400 * std::cos(angle) * 100) / 100, std::round(400 * std::sin(angle) * 100) / 100};
        lines << QString::fromStdString(FormatVertexLine(Vertices[size_t(k)].X, Vertices[size_t(k)].Y));
    }
    VertexCount = n;
    Form1->Memo1->SetLines(lines);
    Form1->N8->trigger();
    Form1->N9->trigger();
    Form1->N10->trigger();
}

// This thread's processor time in milliseconds: on a shared machine the wall
// time of one step is mostly the wait for a core.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> ms, double p)
{
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, size_t(double(ms.size()) * p))];
}

// One drag step: the pointer between two places a few units apart, and the
// event loop's turn after it.
template <class Build>
void DragSteps(benchmark::State& state, Build build, int vertex, QPoint a, QPoint b)
{
    build();
    Press(PixelOf(Vertices[size_t(vertex)]));
    std::vector<double> ms, cpu;
    bool flip = false;
    for (auto _ : state) {
        const double cpuStart = CpuMs();
        const auto start = std::chrono::steady_clock::now();
        MoveTo((flip = !flip) ? a : b);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        cpu.push_back(CpuMs() - cpuStart);
        state.SetIterationTime(took.count() / 1000);
        ms.push_back(took.count());
    }
    Release(flip ? a : b);
    state.counters["p95_ms"] = Percentile(ms, 0.95);
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p95_cpu_ms"] = Percentile(cpu, 0.95);
    state.counters["median_cpu_ms"] = Percentile(cpu, 0.5);
}

void BM_DragStepTriangle(benchmark::State& state)
{
    BuildTriangle();
    const QPoint a = PixelOf({1, 3}), b = PixelOf({2, 4});
    DragSteps(state, BuildTriangle, 3, a, b);
}
BENCHMARK(BM_DragStepTriangle)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_DragStepPolygon1000(benchmark::State& state)
{
    const auto build = [] { BuildPolygon(1000); };
    build();
    const QPoint a = PixelOf({410, 0}), b = PixelOf({420, 5});
    DragSteps(state, build, 1, a, b);
}
BENCHMARK(BM_DragStepPolygon1000)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_UndoRedoPolygon1000(benchmark::State& state)
{
    BuildPolygon(1000);
    Press(PixelOf(Vertices[1]));
    MoveTo(PixelOf({420, 5}));
    Release(PixelOf({420, 5}));
    std::vector<double> undo, redo, undoCpu, redoCpu;
    for (auto _ : state) {
        const double cpu0 = CpuMs();
        const auto start = std::chrono::steady_clock::now();
        Form1->NUndo->trigger();
        QCoreApplication::processEvents();
        const double cpu1 = CpuMs();
        const auto middle = std::chrono::steady_clock::now();
        Form1->NRedo->trigger();
        QCoreApplication::processEvents();
        const double cpu2 = CpuMs();
        const auto end = std::chrono::steady_clock::now();
        undo.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
        redo.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
        undoCpu.push_back(cpu1 - cpu0);
        redoCpu.push_back(cpu2 - cpu1);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["undo_p95_ms"] = Percentile(undo, 0.95);
    state.counters["redo_p95_ms"] = Percentile(redo, 0.95);
    state.counters["undo_p95_cpu_ms"] = Percentile(undoCpu, 0.95);
    state.counters["redo_p95_cpu_ms"] = Percentile(redoCpu, 0.95);
}
BENCHMARK(BM_UndoRedoPolygon1000)->Unit(benchmark::kMillisecond)->UseManualTime();

// Not a time: the heap in use after 10 000 steps against after the first 100,
// and the working's sections.
void BM_TenThousandStepDrag(benchmark::State& state)
{
    for (auto _ : state) {
        BuildTriangle();
        const size_t sections = FormWorking->Sections().size();
        const QPoint a = PixelOf({1, 3}), b = PixelOf({2, 4});
        Press(PixelOf(Vertices[3]));
        for (int i = 0; i < 100; ++i) MoveTo(i % 2 ? a : b);
        const size_t warm = mallinfo2().uordblks;
        for (int i = 100; i < 10000; ++i) MoveTo(i % 2 ? a : b);
        const size_t done = mallinfo2().uordblks;
        Release(a);
        state.counters["heap_growth_bytes"] = double(done) - double(warm);
        state.counters["vertex_moved"] = Vertices[3].X == 1 || Vertices[3].X == 2;
        state.counters["new_sections"] = double(FormWorking->Sections().size()) - double(sections);
    }
}
BENCHMARK(BM_TenThousandStepDrag)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithWindows(argc, argv); }
