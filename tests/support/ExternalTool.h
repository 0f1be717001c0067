#pragma once
// The tools the tests read written files back with: unzip, pdftotext, pdfimages,
// rsvg-convert. A test that needs one skips cleanly where it is missing.
#include <QProcess>
#include <QString>
#include <QStringList>

// A tool's standard output, or "" when it did not run to a clean end.
inline QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
