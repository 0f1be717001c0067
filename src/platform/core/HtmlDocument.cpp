/*
 * Builds a QTextDocument from HTML with a sans-serif default font at 11 points and no undo
 * history, and writes such a document through Qt's ODF writer into an in-memory buffer, returning
 * empty bytes if the writing fails.
 */
#include "platform/core/HtmlDocument.h"

#include <QBuffer>
#include <QFont>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace platform {

void SetDocumentHtml(QTextDocument& document, const QString& html)
{
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    document.setUndoRedoEnabled(false);
    document.setHtml(html);
}

QByteArray OdtData(const QString& html)
{
    QTextDocument document;
    SetDocumentHtml(document, html);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    if (!writer.write(&document)) return {};
    return data;
}

}  // namespace platform
