#pragma once
// An HTML page laid out as a document for paper and for office programs: the
// same text, headings and emphasis, in one plain font.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace platform {

// The page's text in DejaVu Sans at 11 points: it has every letter and sign the
// working uses (√, ≈, −, ², ·) and reads well on paper.
void SetDocumentHtml(QTextDocument& document, const QString& html);

// The page as an OpenDocument text (.odt), the file itself; empty if Qt's ODF
// writer fails.
QByteArray OdtData(const QString& html);

}  // namespace platform
