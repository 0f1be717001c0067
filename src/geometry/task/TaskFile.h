#pragma once
// Task files (".ortalis"): the figure and every input of the four pages and the
// drawing window's settings, as UTF-8 JSON a person can read. A file is read
// whole into a TTask and checked before anything of the program is touched.
#include "geometry/values/Vertex.h"
#include "geometry/values/VertexSlots.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr const char* kTaskFormatName = "ortalis-task";
// 2 added the coordinate page; files of version 1 open with its start values.
inline constexpr int kTaskFormatVersion = 2;
inline constexpr const char* kTaskExtension = "ortalis";
inline constexpr const char* kTaskMimeType = "application/x-ortalis-task";
// The bounds of what a task file may hold, chosen so that every task the
// program can reach is saved into a file it opens again. The fields and the
// store are bounded by the program itself (a field holds at most 32767
// characters, the store 1000 vertices): all sixteen fields at their longest,
// in the longest escapes, and the full store take under 3.2 MB. The lists grow
// without end (every «Випадкові точки» adds its points, and text can be
// typed into them), so a save that would pass these bounds leaves out their
// oldest lines and says so first (FitTask).
inline constexpr qint64 kMaxTaskFileBytes = 16 * 1024 * 1024;
// An edit field holds at most this many characters.
inline constexpr qsizetype kMaxTaskFieldText = 32767;
// A list holds at most this many lines.
inline constexpr qsizetype kMaxTaskListLines = 100000;

// Everything a task file holds. The texts are the fields' texts as typed; the
// flags are the controls' states the entry cycle leaves behind.
struct TTask {
    int Page = 2;  // the page shown: 0 triangle .. 3 regular polygon, 4 coordinates

    std::array<QString, 6> Triangle{"0", "0", "4", "0", "0", "3"};  // x1 y1 x2 y2 x3 y3

    QString QuadrilateralX = "0";
    QString QuadrilateralY = "0";
    bool QuadrilateralAddEnabled = true;
    QStringList QuadrilateralList;

    QString PolygonCount = "3";
    bool PolygonCountReadOnly = false;
    bool PolygonCountSpinnerEnabled = true;
    QString PolygonX;
    QString PolygonY;
    bool PolygonAddEnabled = true;
    QStringList PolygonList;

    QString RegularCount = "3";
    QString RegularSide = "5";
    QString RegularAngle = "0";
    bool CircumscribedCircle = false;
    bool InscribedCircle = false;
    QStringList RegularList;

    // The coordinate page: x and y of A, B, C, D, the ratio λ and the answers.
    std::array<QString, 8> CoordinatePoints{"1", "2", "4", "6", "-2", "3", "5", "-1"};
    QString CoordinateRatio = "1";
    QStringList CoordinateResults;

    int32_t VertexCount = 0;
    int32_t EntryCursor = 0;
    // Written only when true; a file without it holds a whole figure.
    bool EntryUnfinished = false;
    std::vector<TVertex> Vertices;  // store slots 1, 2, ...; the rest of the store is 0

    QString WindowMin = "-20";
    QString WindowMax = "20";
    bool StaticWindow = false;
    bool Clearing = true;
    bool WholeNumbers = false;
    bool Grid = false;  // absent from files written before the grid: off
    int32_t PenWidth = 1;
    uint32_t PenColor = 0x0000FF;  // 0x00BBGGRR
};

// Equal in every field; vertices compared bit for bit.
bool SameTask(const TTask& a, const TTask& b);

// The file's bytes.
QByteArray TaskFileData(const TTask& task);

// A file read into a task, or what is wrong with it (Ukrainian, no final stop).
struct TTaskRead {
    std::optional<TTask> Task;
    QString Problem;
};
TTaskRead ParseTask(const QByteArray& data);

// The whole read of a file: a regular file of at most kMaxTaskFileBytes, then
// ParseTask. Problem is the full message for the user, naming the file.
TTaskRead ReadTaskFile(const QString& path);

// A task as a save writes it: within the bounds a file must keep to open again.
struct TTaskFit {
    TTask Task;
    // Lines left out at the start (the oldest) of the quadrilateral's, the
    // polygon's and the regular polygon's list, in that order; all 0 when the
    // task fits whole.
    std::array<qsizetype, 3> Dropped{};
    bool Whole() const { return Dropped == std::array<qsizetype, 3>{}; }
};
TTaskFit FitTask(const TTask& task);

// The question a save asks before it leaves lines out (the fit not whole).
QString TaskTrimQuestion(const TTask& task, const TTaskFit& fit);

// The full message for a save that failed: the file and the reason.
QString TaskSaveProblem(const QString& path, const QString& reason);

// The name a save writes: the chosen one, with ".ortalis" added unless it ends
// so already (letter case ignored).
QString TaskSaveName(const QString& chosen);
