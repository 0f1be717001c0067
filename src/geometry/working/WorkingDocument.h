#pragma once
// The working as a document of its own, for a worksheet or a model answer: a
// title, the date, then every section in the order the window shows them.
#include "geometry/working/WorkingSection.h"

#include <string>
#include <vector>

// The title a printed or saved working carries.
inline constexpr const char* kWorkingDocumentTitle = "Хід розв'язання";

// A whole HTML page in UTF-8; the sections as the window writes them, without
// the links that lead only within the program. `date` stands under the title as
// given ("13.12.2026"); empty leaves the line out.
std::string WorkingDocumentHtml(const std::vector<TWorkingSection>& sections, const std::string& date);
