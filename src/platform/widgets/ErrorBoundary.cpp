/*
 * Builds the application's error box. The caption comes from the running executable's file name,
 * the message gets a closing stop, and the dialog opens over the active window.
 */
#include "platform/widgets/ErrorBoundary.h"

#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QFileInfo>

namespace platform {

QString CaptionFromFileName(const QString& fileName)
{
    QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.indexOf('.');
    if (dot >= 0) name.truncate(dot);
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return CaptionFromFileName(QCoreApplication::applicationFilePath());
}

QString ErrorBoxText(const QString& message)
{
    // Letters and digits sort after ".", so "Disk full" becomes "Disk full."; "Done." and an empty
    // message are left as they are.
    if (!message.isEmpty() && message.back() > QChar('.')) return message + '.';
    return message;
}

void ShowErrorBox(const std::string& message)
{
    Dialogs().ErrorBox(QApplication::activeWindow(), ApplicationTitle(),
                       ErrorBoxText(QString::fromStdString(message)));
}

}  // namespace platform
