#include "platform/widgets/DocumentPrint.h"

#include "platform/core/FileAccess.h"
#include "platform/core/HtmlDocument.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

namespace platform {

QString PrintHtmlDocument(const QString& html, QPrinter& printer)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString pdf = printer.outputFileName();
    if (toFile) {
        const TFileFailure failure = DiagnoseWriteFailure(pdf, 0);
        if (failure.Errno != 0) return WriteFailureReason(failure, pdf);
    } else if (!printer.isValid()) {
        return "принтер не готовий до друку; виберіть інший";
    }
    QTextDocument document;
    SetDocumentHtml(document, html);
    // QTextDocument::print says nothing when the printer refuses to start: for a
    // file, what shows it is a file that is not there afterwards.
    document.print(&printer);
    if (toFile && !(QFileInfo(pdf).isFile() && QFileInfo(pdf).size() > 0)) return "файл PDF не вдалося створити";
    return {};
}

}  // namespace platform
