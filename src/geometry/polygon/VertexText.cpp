/*
 * Formats a vertex as a list line, and tests typed text one character at a time to decide whether
 * the entry accepts it as a coordinate.
 */
#include "geometry/polygon/VertexText.h"

#include "platform/core/NumberFormat.h"

#include <algorithm>

std::string FormatVertexLine(double x, double y)
{
    return platform::FormatTwoDecimals(x) + "      " + platform::FormatTwoDecimals(y);
}

bool IsCoordinateText(const std::string& text, char decimalSeparator)
{
    if (text.empty()) return false;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char first = text[0];
    // Only the first character may be a blank or a sign: "-2,5" passes, and "2-5" fails at its
    // second character.
    if (!(first == ' ' || first == '+' || first == '-' || first == decimalSeparator || isDigit(first))) return false;
    for (size_t i = 1; i < text.size(); ++i) {
        if (!(text[i] == decimalSeparator || isDigit(text[i]))) return false;
    }
    return std::count(text.begin(), text.end(), decimalSeparator) <= 1;
}
