#include "platform/widgets/DocumentPrint.h"

#include "platform/core/FileAccess.h"
#include "platform/core/HtmlDocument.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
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
    // The page's indents are screen pixels, but laid out for the printer they are
    // taken as its own dots, where 18 pixels of indent would be a hair: they are
    // turned into the printer's dots for the same length on paper. (The space
    // above and below a block is scaled by the layout itself.)
    const qreal scale = printer.logicalDpiX() / 96.0;
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * scale);
        format.setRightMargin(format.rightMargin() * scale);
        format.setTextIndent(format.textIndent() * scale);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    // QTextDocument::print says nothing when the printer refuses to start: for a
    // file, what shows it is a file that is not there afterwards.
    document.print(&printer);
    if (toFile && !(QFileInfo(pdf).isFile() && QFileInfo(pdf).size() > 0)) return "файл PDF не вдалося створити";
    return {};
}

}  // namespace platform
