#pragma once
// Printing a document (an HTML page) on the printer the print dialog chose.
#include <QString>

class QPrinter;

namespace platform {

// The page laid out on the printer's pages, numbered at the foot, as text: a PDF
// printed from it has words that can be found and copied. Empty when printed;
// otherwise why not, in the student's words without a final stop: a PDF file
// that cannot be created is found out before anything is printed and said as a
// refused write is (FileAccess.h).
QString PrintHtmlDocument(const QString& html, QPrinter& printer);

}  // namespace platform
