#include "platform/widgets/HtmlBrowser.h"

#include "platform/core/Errors.h"
#include "platform/core/FileAccess.h"

#include <QTextDocument>
#include <QUrl>

namespace platform {

namespace {

// The help page is a few hundred kilobytes; a file far larger is no page of ours.
constexpr qint64 kMaxPageBytes = 64 * 1024 * 1024;

[[noreturn]] void RaiseRefused(const QString& url, const char* reason)
{
    throw PlatformError(QString("Cannot navigate to \"%1\". %2").arg(url, reason).toStdString());
}

QUrl PageUrl(const QString& url)
{
    if (url.trimmed().isEmpty()) RaiseRefused(url, "The address is empty");
    const QUrl parsed(url);
    // A drive letter ("D:/geo") looks like a one-letter scheme; it is a path.
    if (parsed.scheme().size() <= 1) return QUrl::fromLocalFile(url);
    if (parsed.scheme().compare("file", Qt::CaseInsensitive) == 0 && parsed.isValid()) return parsed;
    RaiseRefused(url, "Only pages on this computer can be shown");
}

}  // namespace

QString MissingPageHtml(const QString& path)
{
    return QString("<html><head><meta charset=\"utf-8\"><title>Сторінку не знайдено</title></head><body>"
                   "<h2>Сторінку не вдалося відкрити</h2>"
                   "<p>Файл <b>%1</b> не знайдено або його не вдалося прочитати.</p>"
                   "<p>Сторінка допомоги має лежати в тій самій теці, що й програма, під назвою "
                   "<b>help.htm</b>.</p></body></html>")
        .arg(path.toHtmlEscaped());
}

THtmlBrowser::THtmlBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(false);
    setOpenLinks(true);
}

void THtmlBrowser::Navigate(const QString& url)
{
    const QUrl target = PageUrl(url);
    location_ = url;
    // The browser would keep a page it already shows; reload reads it again.
    if (target == source())
        reload();
    else
        setSource(target, QTextDocument::HtmlResource);
}

QVariant THtmlBrowser::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::HtmlResource || !name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    // Only a regular file, and no page larger than any help page could be.
    const TFileRead file = ReadRegularFile(name.toLocalFile(), kMaxPageBytes);
    if (file.Failure || file.Data.isEmpty()) return MissingPageHtml(name.toLocalFile());
    return file.Data;
}

}  // namespace platform
