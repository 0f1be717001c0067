#include "geometry/working/SchoolNumber.h"

#include "geometry/working/WorkingSection.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr const char* kMinus = "\u2212";
// A narrow no-break space: the groups of a number never part at a line's end.
constexpr const char* kGroupSpace = "\u202F";
// A value within a few units of its last binary place of the printed number
// is that number: the dust of √25 or 0,1 + 0,2, never a fraction dropped from a
// large value (2 147 483 648,000015 is not 2 147 483 648).
constexpr double kExactness = 8 * std::numeric_limits<double>::epsilon();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Superscript(int exponent)
{
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out = exponent < 0 ? "⁻" : "";
    for (const char c : std::to_string(std::abs(exponent))) out += kDigits[c - '0'];
    return out;
}

// "12345" -> "12 345"; runs of fewer than five digits stay whole.
std::string Grouped(const std::string& digits)
{
    if (digits.size() < 5) return digits;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) out += kGroupSpace;
        out += digits[i];
    }
    return out;
}

bool CloseEnough(long double shown, double value)
{
    return std::fabs(shown - static_cast<long double>(value)) <= kExactness * std::fabs(static_cast<long double>(value));
}

TShownNumber Powered(double value)
{
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    long double scale = std::pow(10.0L, exponent);
    long double mantissa = std::round(static_cast<long double>(value) / scale * 100) / 100;
    if (std::fabs(mantissa) >= 10) {
        ++exponent;
        scale *= 10;
        mantissa = std::round(static_cast<long double>(value) / scale * 100) / 100;
    }
    const std::string text =
        SchoolText(platform::FloatToStr(static_cast<double>(mantissa))) + " · 10" + Superscript(exponent);
    return {text, CloseEnough(mantissa * scale, value)};
}

}  // namespace

TShownNumber ShowNumber(double value)
{
    if (std::isnan(value)) return {"не число", false};
    if (std::isinf(value)) return {value < 0 ? std::string(kMinus) + "∞" : "∞", false};
    if (value == 0) return {"0", true};
    const double magnitude = std::fabs(value);
    if (magnitude < 0.005 || magnitude >= 1e18) return Powered(value);
    if (magnitude >= 1e15) {
        // Beyond a quadrillion a double has no hundredths left to show.
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, std::nearbyint(value), std::chars_format::fixed, 0).ptr;
        return {SchoolText(std::string(buf, end)), std::nearbyint(value) == value};
    }
    // A school rounds halves up (14,875 ≈ 14,88), where the fields round them
    // to even; the answer line keeps the field's text and says so beside it.
    const long double hundredths = std::round(static_cast<long double>(value) * 100);
    const double rounded = static_cast<double>(hundredths / 100);
    return {SchoolText(platform::FloatToStr(rounded)), CloseEnough(hundredths / 100, value)};
}

const char* EqualsOrAbout(double value) { return ShowNumber(value).Exact ? "=" : "≈"; }

std::string ThenValue(double value)
{
    const TShownNumber shown = ShowNumber(value);
    return std::string(shown.Exact ? " = " : " ≈ ") + shown.Text;
}

std::string SchoolOperand(double value)
{
    const std::string text = SchoolNumber(value);
    return value < 0 ? "(" + text + ")" : text;
}

std::string SchoolInteger(__int128 value)
{
    const std::string plain = WorkingInteger(value);
    return value < 0 ? kMinus + Grouped(plain.substr(1)) : Grouped(plain);
}

std::string SchoolOperandInteger(__int128 value)
{
    const std::string text = SchoolInteger(value);
    return value < 0 ? "(" + text + ")" : text;
}

std::string SchoolPoint(const std::string& name, double x, double y)
{
    return name + "(" + SchoolNumber(x) + "; " + SchoolNumber(y) + ")";
}

std::string TypedNumber(const std::string& typed)
{
    const size_t first = typed.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = typed.find_last_not_of(" \t");
    std::string text = typed.substr(first, last - first + 1);
    if (text.starts_with('-')) text.replace(0, 1, kMinus);
    return text;
}

std::string SchoolText(const std::string& display)
{
    const char separator = platform::DecimalSeparator();
    std::string out;
    out.reserve(display.size() + 8);
    size_t i = 0;
    while (i < display.size()) {
        const char c = display[i];
        const bool startsWord = i == 0 || !(std::isalnum(static_cast<unsigned char>(display[i - 1])) ||
                                            display[i - 1] == '_');
        if (c == '-') {
            // A hyphen before a number or standing alone between spaces is a
            // minus; inside a word ("n-кутник") it stays a hyphen.
            const bool beforeNumber = i + 1 < display.size() && (IsDigit(display[i + 1]) || display[i + 1] == '(');
            const bool alone = i > 0 && display[i - 1] == ' ' && i + 1 < display.size() && display[i + 1] == ' ';
            out += (beforeNumber && startsWord) || alone ? kMinus : "-";
            ++i;
            continue;
        }
        if (!IsDigit(c) || !startsWord) {
            out += c;
            ++i;
            continue;
        }
        // A number: whole digits, a fraction, maybe an exponent.
        size_t j = i;
        while (j < display.size() && IsDigit(display[j])) ++j;
        const std::string whole = display.substr(i, j - i);
        std::string fraction;
        if (j + 1 < display.size() && display[j] == separator && IsDigit(display[j + 1])) {
            size_t k = j + 1;
            while (k < display.size() && IsDigit(display[k])) ++k;
            fraction = display.substr(j, k - j);
            j = k;
        }
        std::string power;
        if (j + 1 < display.size() && display[j] == 'E') {
            size_t k = j + 1;
            if (k < display.size() && (display[k] == '-' || display[k] == '+')) ++k;
            if (k < display.size() && IsDigit(display[k])) {
                size_t m = k;
                while (m < display.size() && IsDigit(display[m])) ++m;
                power = " · 10" + Superscript(std::atoi(display.substr(j + 1, m - j - 1).c_str()));
                j = m;
            }
        }
        out += Grouped(whole) + fraction + power;
        i = j;
    }
    return out;
}
