/*
 * Drives the unattended smoke run. A single dialog host answers saves from a queue and records
 * every message as a problem. RunSmokeTest builds the figure, saves it twice through the drawing
 * window's save command, and ends the event loop with status 0 or 1. BeginSmokeTest must install
 * the host before the first dialog appears, and RunSmokeTest removes it at the end.
 */
#include "app/shell/SmokeRun.h"

#include "app/drawing/Form2.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ErrorBoundary.h"
#include "app/main/Form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <deque>

namespace {

// Answers the save dialog with the queued names; any message would wait for a
// user who is not there, so it is noted as a failure instead.
class SmokeDialogs : public platform::TDialogHost {
public:
    std::deque<platform::TFileChoice> Saves;
    QStringList Problems;

    void ErrorBox(QWidget*, const QString& caption, const QString& text) override { Note(caption, text); }
    void MessageBox(QWidget*, const QString& caption, const QString& text) override { Note(caption, text); }
    platform::TAnswer Question(QWidget*, const QString& caption, const QString& text) override
    {
        Note(caption, text);
        return platform::TAnswer::No;
    }
    std::optional<platform::TFileChoice> SaveFile(QWidget*, const QString&, int, const QString&,
                                                  const TargetName&) override
    {
        // An empty queue answers the save with no choice, as a cancelled dialog would.
        if (Saves.empty()) return std::nullopt;
        platform::TFileChoice choice = Saves.front();
        Saves.pop_front();
        return choice;
    }

private:
    void Note(const QString& caption, const QString& text) { Problems << caption + ": " + text; }
};

// True when the file holds more than its first bytes and starts with them.
bool Starts(const QString& path, const QByteArray& head)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    // A file no longer than the head fails too: the head alone is not a picture.
    return data.size() > head.size() && data.startsWith(head);
}

SmokeDialogs& Host()
{
    // One host for the whole process, so the queue and problems set up at the start are the ones
    // read at the end.
    static SmokeDialogs host;
    return host;
}

}  // namespace

QString SmokeTestFolder() { return qEnvironmentVariable("ORTALIS_SMOKE_TEST"); }

bool QuitAtStart() { return qEnvironmentVariableIsSet("ORTALIS_QUIT_AT_START"); }

void BeginSmokeTest() { platform::SetDialogHost(&Host()); }

void RunSmokeTest(const QString& folder)
{
    SmokeDialogs& dialogs = Host();
    QStringList failures;
    const QDir out(folder);
    if (!out.exists() && !QDir().mkpath(folder)) failures << "cannot make " + folder;
    if (!Form1->isVisible()) failures << "the main window is not shown";
    if (Form1->TaskFolder.isEmpty()) failures << "no task was opened from the command line";

    const QString svg = out.filePath("smoke.svg");
    const QString jpeg = out.filePath("smoke.jpg");
    // Pictures left by an earlier run are removed so they cannot pass the checks below.
    QFile::remove(svg);
    QFile::remove(jpeg);
    // Any failed precondition skips the steps, and only those failures are reported.
    if (failures.isEmpty()) {
        platform::RunHandler([] { Form1->N8Click(); });
        if (!Form2->isVisible()) failures << "the drawing window is not shown";
        // The first save takes the SVG entry and the second the JPEG one, in the order the two
        // calls below ask.
        dialogs.Saves = {{svg, 4}, {jpeg, 2}};
        platform::RunHandler([] { Form2->N2Click(); });
        platform::RunHandler([] { Form2->N2Click(); });
        if (!Starts(svg, "<?xml")) failures << "no SVG in " + svg;
        if (!Starts(jpeg, "\xff\xd8\xff")) failures << "no JPEG in " + jpeg;
    }
    // Messages that appeared during the steps count as failures as well.
    failures += dialogs.Problems;
    platform::SetDialogHost(nullptr);

    for (const QString& failure : failures) std::fprintf(stderr, "smoke test: %s\n", qUtf8Printable(failure));
    if (failures.isEmpty()) std::fprintf(stderr, "smoke test: passed, pictures in %s\n", qUtf8Printable(folder));
    QCoreApplication::exit(failures.isEmpty() ? 0 : 1);
}
