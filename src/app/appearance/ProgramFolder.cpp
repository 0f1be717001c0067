/*
 * Gives the program's folder with a trailing separator: a folder set by SetExecutableFolder if one
 * is set, otherwise the application's directory. The skins path is built on it.
 */
#include "app/appearance/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString overrideFolder;
}

QString ExecutableFolder()
{
    if (!overrideFolder.isEmpty()) return overrideFolder;
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}

void SetExecutableFolder(const QString& folder)
{
    overrideFolder = folder;
    // An empty folder clears the override, so ExecutableFolder goes back to the application's
    // directory.
    if (!folder.isEmpty() && !folder.endsWith('/') && !folder.endsWith('\\')) overrideFolder += QDir::separator();
}

QString SkinsFolderPath()
{
    return ExecutableFolder() + "skins";
}
