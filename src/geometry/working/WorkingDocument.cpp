/*
 * Assembles one standalone UTF-8 HTML page: the title in both head and h1, an optional date
 * paragraph, then each section as SectionHtml renders it.
 */
#include "geometry/working/WorkingDocument.h"

std::string WorkingDocumentHtml(const std::vector<TWorkingSection>& sections, const std::string& date)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"uk\"><head><meta charset=\"utf-8\"><title>";
    html += kWorkingDocumentTitle;
    html += "</title></head><body>\n<h1>";
    html += kWorkingDocumentTitle;
    html += "</h1>\n";
    if (!date.empty()) html += "<p style=\"margin-top:0; margin-bottom:12px\">" + date + "</p>\n";
    // Sections are numbered from 1 for their anchors, and false leaves out the in-program lattice
    // links.
    for (size_t i = 0; i < sections.size(); ++i) html += SectionHtml(sections[i], int(i) + 1, false) + "\n";
    html += "</body></html>\n";
    return html;
}
