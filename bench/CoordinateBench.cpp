// The coordinate page's commands without windows: each evaluation with its
// working laid out and its picture drawn on a bitmap of the drawing window's
// size, at the start points and at coordinates of ±10⁹.
#include "WindowsBench.h"
#include "geometry/coordinates/CoordinateDrawing.h"
#include "geometry/coordinates/CoordinateEvaluations.h"
#include "geometry/drawing/FigureDrawing.h"
#include "platform/core/Canvas.h"

#include <QImage>

namespace {

// The eight coordinate strings sit within a few units of ±10⁹, and the ratio "3,25" is written
// with the comma set as the decimal separator in main.
TCoordinateInput Billion()
{
    TCoordinateInput input;
    input.Points = {"-1000000000", "999999999", "1000000000", "-999999998", "-999999997", "-1000000000",
                    "999999996", "999999995"};
    input.Ratio = "3,25";
    return input;
}

void BM_Command(benchmark::State& state, TCoordinateCommand command, const TCoordinateInput& input)
{
    QImage image(600, 500, QImage::Format_RGB32);
    platform::TCanvas canvas(&image);
    for (auto _ : state) {
        const TCoordinateOutcome out = EvaluateCoordinates(command, input);
        // The working is laid out on every run, so the cost of its text is counted with the
        // evaluation.
        benchmark::DoNotOptimize(SectionLines(out.Working));
        // The bitmap is cleared on each run, so every drawing starts from white.
        image.fill(Qt::white);
        const TWorldCanvas world{canvas, FitCoordinateWindow(out.Picture), image.width(), image.height()};
        DrawAxes(world);
        DrawCoordinatePicture(world, out.Picture, platform::clRed, 1);
    }
}

void Register()
{
    static const TCoordinateInput start;
    static const TCoordinateInput billion = Billion();
    // Each command index gets two runs, named BM_Coordinates/<i>/Start for the default input and
    // BM_Coordinates/<i>/Billion for the large one.
    for (int i = 0; i < kCoordinateCommands; ++i) {
        const auto command = TCoordinateCommand(i);
        const std::string name = "BM_Coordinates/" + std::to_string(i);
        benchmark::RegisterBenchmark((name + "/Start").c_str(), BM_Command, command, start)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/Billion").c_str(), BM_Command, command, billion)->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The separator is set before any benchmark runs, so every input string is read with it.
    platform::SetDecimalSeparator(',');
    Register();
    return RunBenchmarksWithGui(argc, argv);
}
