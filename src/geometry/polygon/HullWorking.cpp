/*
 * Writes the working text for both hull routines. HullSection sets the heading. The Jarvis march
 * calls AddJarvisStart once, AddJarvisStep for each step and AddJarvisEnd at the end. The
 * automatic hull is written in one go from its finished list of indices. AddHullCorners adds the
 * hull as it becomes the figure. Points are given letters by VertexName(index + 1), so index 0 is
 * the first letter. Steps past HullWorkingSteps are collapsed into a single summary line.
 */
#include "geometry/polygon/HullWorking.h"

#include "geometry/polygon/PolygonWorking.h"

#include <algorithm>

namespace {

// A point by its letter and coordinates, "C(4; 4)".
std::string Named(std::span<const TVertex> points, int32_t index)
{
    return FullPoint(VertexName(index + 1), points[index].X, points[index].Y);
}

bool SamePlace(TVertex a, TVertex b) { return a.X == b.X && a.Y == b.Y; }

}  // namespace

TWorkingSection HullSection(std::string caption, std::span<const TVertex> points)
{
    TWorkingSection section;
    section.Caption = std::move(caption);
    section.Figure = points.empty() ? "точок не задано" : "точки " + PolygonFigureText(points);
    section.Find = "опукла оболонка, її площа S і периметр P";
    return section;
}

void AddJarvisStart(TWorkingSection& section, std::span<const TVertex> points, int32_t start, int32_t lowestCount)
{
    // With no points, `start` does not index anything, so the function returns before it is read.
    if (points.empty()) {
        section.Step("Точок немає — оболонка порожня");
        return;
    }
    section.Part("Початкова точка");
    std::string why =
        Named(points, start) + " — найнижча точка (найменше y = " + FullNumber(points[start].Y).Text + ")";
    // When several points share the lowest y, the march starts from the rightmost of them, and the
    // text gives how many were tied.
    if (lowestCount > 1) why += "; з " + std::to_string(lowestCount) + " найнижчих точок — найправіша";
    section.Step(why);
    // A single point is its own hull, so the heading of the walk is left out.
    if (points.size() == 1) {
        section.Step("Інших точок немає — ця точка і є оболонкою");
        return;
    }
    section.Part("Обхід: кожна наступна вершина лишає всі точки ліворуч від сторони");
}

void AddJarvisStep(TWorkingSection& section, std::span<const TVertex> points, int32_t number, int32_t from,
                   int32_t corner, int32_t passedOnLine, bool closing)
{
    // Steps past 50 are dropped here, and AddJarvisEnd counts them instead: 57 steps leave 7 for
    // the summary.
    if (number > HullWorkingSteps) return;
    std::string text = "Крок " + std::to_string(number) + ": з " + Named(points, from) + " до " +
                       Named(points, corner) + " — ";
    // A step that stays in the same place means every point coincides with the start, so there is
    // no line to talk about.
    if (SamePlace(points[from], points[corner])) {
        text += "усі точки збігаються з " + VertexName(from + 1);
    } else {
        text += "праворуч від прямої " + VertexName(from + 1) + VertexName(corner + 1) +
                " не лишається жодної точки";
        // A value of -1 means the points were not counted, and 0 means none were passed; only a
        // positive count is written.
        if (passedOnLine > 0)
            text += "; ближче на цій прямій ще " + CountedText(passedOnLine, "точка", "точки", "точок") +
                    " — береться найдальша";
    }
    if (closing) text += "; це початкова точка — оболонку замкнено";
    section.Step(text);
}

void AddJarvisEnd(TWorkingSection& section, int32_t steps, bool closed, bool finished)
{
    if (steps > HullWorkingSteps) section.Summary(MoreStepsText(steps - HullWorkingSteps));
    // Step steps + 1 is the one the march could not take. The rounding note is only for a march
    // that finished but did not close.
    if (!finished) {
        section.Step("Крок " + std::to_string(steps + 1) +
                     ": повороти не обчислюються — координати точок надто великі або не є числами");
    } else if (!closed) {
        section.Step("Після " + std::to_string(steps) +
                     " кроків обхід не повернувся точно в початкову точку (заважає округлення): оболонка — "
                     "початкова точка і точки всіх кроків, крім останнього");
    }
}

void AddAutomaticHullSteps(TWorkingSection& section, std::span<const TVertex> points,
                           std::span<const int32_t> hull, bool finished)
{
    if (points.empty()) {
        section.Step("Точок немає — оболонка порожня");
        return;
    }
    // A fault leaves `hull` without corners, so it returns before hull[0] is read.
    if (!finished) {
        section.Step("Пошук вершин не вдався: повороти не обчислюються — координати точок надто великі або не є "
                     "числами");
        return;
    }
    const int32_t start = hull[0];
    section.Part("Початкова точка");
    std::string why = Named(points, start) + " — найлівіша точка (найменше x = " + FullNumber(points[start].X).Text + ")";
    // Counts the points that share the start's x, to explain why the first of them by number was
    // taken.
    const auto leftmost = std::count_if(points.begin(), points.end(),
                                        [&](const TVertex& p) { return p.X == points[start].X; });
    if (leftmost > 1) why += "; з " + std::to_string(leftmost) + " таких точок — перша за номером";
    section.Step(why);
    if (hull.size() == 1) return;

    section.Part("Вершини в порядку знаходження: від останньої знайденої вершини праворуч не лишається жодної точки");
    // The count leaves out the start, and corners are numbered from 2. A hull of 60 corners gives
    // count 59, shows 50 and puts 9 in the summary.
    const int32_t count = int32_t(hull.size()) - 1;
    const int32_t shown = std::min(count, HullWorkingSteps);
    for (int32_t k = 1; k <= shown; ++k) {
        const int32_t previous = hull[k - 1];
        const int32_t corner = hull[k];
        std::string text = "Вершина " + std::to_string(k + 1) + ": " + Named(points, corner) + " — ";
        if (SamePlace(points[previous], points[corner])) {
            text += "збігається з " + VertexName(previous + 1) + ", праворуч точок немає";
        } else {
            text += "праворуч від прямої " + VertexName(previous + 1) + VertexName(corner + 1) +
                    " не лишається жодної точки";
        }
        section.Step(text);
    }
    if (count > shown) section.Summary(MoreStepsText(count - shown));
}

void AddHullCorners(TWorkingSection& section, std::span<const TVertex> hull)
{
    section.Part("Оболонка стає фігурою");
    section.Step("Вершини по порядку: " + PolygonFigureText(hull));
}
