#pragma once
// Reads a working section as a mathematics teacher would and lists what is not
// true of the page: every chain "… = value" must hold exactly for the numbers as
// printed, every "… ≈ value" to the last digit shown, every "<", ">", "≤", "≥"
// between printed numbers must hold; no Latin words of a platform message, no
// hyphen standing for a minus, no "E-10".
//
// Only the plain arithmetic of printed numbers is evaluated (+ − · / √ ², other
// superscript powers, ½, |…|, parentheses, the decimal comma, grouped digits,
// powers of ten); a side with a letter in it ("AB", "p − a") is not, but in a
// chain "8,49 > AC = 4,24" the name takes the value it is equated with, so a
// comparison of printed numbers is checked even across a name.
#include "geometry/working/WorkingSection.h"

#include <string>
#include <vector>

// The faults of one line, each "«line»: what"; none when the line is sound.
std::vector<std::string> LineFaults(const std::string& line);
// The same for a line that quotes what the student typed, where "1E5" may stand.
std::vector<std::string> LineFaults(const std::string& line, bool typed);
// The faults of every line of a laid-out section; step numbers ("2) ") and
// labels ("Дано: ") are read past.
std::vector<std::string> WorkingFaults(const std::vector<TSectionLine>& lines);
inline std::vector<std::string> WorkingFaults(const TWorkingSection& section)
{
    return WorkingFaults(SectionLines(section));
}
