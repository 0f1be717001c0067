/*
 * Records a command's working and turns it into text. The step methods append tagged steps in call
 * order, and Result adds answer entries. SectionLines flattens a section into one ordered list of
 * typed lines, and SectionHtml and SectionPlainText both format that list, so the two renderings
 * carry the same content. Alongside are plain number and integer formatters, vertex naming,
 * Ukrainian count agreement and the rewording of program error messages.
 */
#include "geometry/working/WorkingSection.h"

#include "geometry/values/VertexLetter.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberFormat.h"

#include <cmath>

// These only tag the text; numbering and indentation are decided later, when SectionLines and the
// renderers read the kind.
void TWorkingSection::Part(std::string text) { Steps.push_back({TWorkingStepKind::Part, std::move(text)}); }
void TWorkingSection::Step(std::string text) { Steps.push_back({TWorkingStepKind::Step, std::move(text)}); }
void TWorkingSection::Line(std::string text) { Steps.push_back({TWorkingStepKind::Line, std::move(text)}); }
void TWorkingSection::Note(std::string text) { Steps.push_back({TWorkingStepKind::Note, std::move(text)}); }
void TWorkingSection::Summary(std::string text) { Steps.push_back({TWorkingStepKind::Summary, std::move(text)}); }
void TWorkingSection::Result(std::string name, std::string text, std::string unit)
{
    Results.push_back({std::move(name), std::move(text), std::move(unit), {}});
}

std::string WorkingNumber(double value)
{
    // Infinities and NaN skip the hundredths rounding and go to FloatToStr as they are.
    if (!std::isfinite(value)) return platform::FloatToStr(value);
    return platform::FormatRoundedOrWhole(value, 0.01);
}

std::string WorkingOperand(double value)
{
    const std::string text = WorkingNumber(value);
    // Whether to wrap is decided by the printed text's leading hyphen, not by the value's sign.
    return text.starts_with('-') ? "(" + text + ")" : text;
}

std::string WorkingInteger(__int128 value)
{
    if (value == 0) return "0";
    const bool negative = value < 0;
    // Negating in unsigned arithmetic gives the most negative __int128 its magnitude too, where a
    // signed negation would overflow.
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(value) : value;
    std::string digits;
    while (magnitude != 0) {
        // Digits come out lowest first and are inserted at the front: 305 builds 5, then 05, then
        // 305.
        digits.insert(digits.begin(), char('0' + int(magnitude % 10)));
        magnitude /= 10;
    }
    return negative ? "-" + digits : digits;
}

std::string WorkingOperandInteger(__int128 value)
{
    const std::string text = WorkingInteger(value);
    return value < 0 ? "(" + text + ")" : text;
}

std::string WorkingPoint(const std::string& name, double x, double y)
{
    return name + "(" + WorkingNumber(x) + "; " + WorkingNumber(y) + ")";
}

// Only 1 to 26 get a letter, A to Z; zero, negatives and 27 onward become "P27" and so on.
std::string VertexName(int k)
{
    if (k >= 1 && k <= 26) return VertexLetter(k).toStdString();
    return "P" + std::to_string(k);
}

std::string CountedText(long long count, const char* one, const char* few, const char* many)
{
    // Ukrainian agreement by the last digits: 1, 21 and 101 take `one`; 2–4 and 22–24 take `few`;
    // 11–14 and the rest take `many`. For example, 112 has lastTwo 12 and takes `many`, while 122
    // has lastTwo 22 and last 2 and takes `few`.
    const long long lastTwo = count % 100;
    const long long last = count % 10;
    const char* word = many;
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1) word = one;
        else if (last >= 2 && last <= 4) word = few;
    }
    return std::to_string(count) + " " + word;
}

std::string MoreStepsText(long long count) { return "… ще " + CountedText(count, "крок", "кроки", "кроків"); }

std::string FailureInWords(const std::string& message)
{
    // Only exact matches of the platform's three arithmetic messages are reworded here.
    if (message == platform::kDivisionByZero) return "ділення на нуль";
    if (message == platform::kInvalidOperation)
        return "недопустима дія з числами (корінь з від'ємного числа, нуль поділити на нуль чи число поза межами)";
    if (message == platform::kOverflow) return "число вийшло за межі, які може зберегти програма";
    // The conversions quote the text they could not read: "'abc' is not a valid ... value".
    for (const auto& [tail, words] : {std::pair{"' is not a valid integer value", "не ціле число"},
                                      std::pair{"' is not a valid floating point value", "не число"}}) {
        // The opening quote and the exact tail must both match, and the typed text is cut out by
        // the tail's length. "'abc' is not a valid integer value" yields abc.
        if (message.starts_with('\'') && message.ends_with(tail)) {
            const std::string typed = message.substr(1, message.size() - 1 - std::char_traits<char>::length(tail));
            // An empty quote means the field was blank, so it gets its own wording.
            return typed.empty() ? std::string("порожнє поле замість числа") : "«" + typed + "» — " + words;
        }
    }
    // Messages of any other shape are shown unchanged.
    return message;
}

namespace {

std::string Escaped(const std::string& text)
{
    // Escapes &, <, > and the double quote. Because & is replaced too, an entity written in a step
    // shows literally.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string AnswerText(const TWorkingResult& result)
{
    // A nameless result shows only its text. The degree sign is joined to the number ("60°"), and
    // other units follow a space ("5 од.").
    std::string text = result.Name.empty() ? result.Text : result.Name + " = " + result.Text;
    if (!result.Unit.empty()) text += (result.Unit == "°" ? "" : " ") + result.Unit;
    if (!result.Beside.empty()) text += " (" + result.Beside + ")";
    return text;
}

std::string AnswerLine(const TWorkingSection& section)
{
    if (section.Results.empty()) return {};
    std::string line = "Відповідь: ";
    for (size_t i = 0; i < section.Results.size(); ++i) {
        if (i != 0) line += "; ";
        line += AnswerText(section.Results[i]);
    }
    return line;
}

namespace {

// "△ABC, A(0; 0)" -> "△ABC, A(0; 0)."; a text ending in its own stop keeps it.
std::string Closed(const std::string& text)
{
    // Adds a full stop unless the text already ends in ".", "!", "?" or "…", so it never ends with
    // two.
    if (text.ends_with('.') || text.ends_with('!') || text.ends_with('?') || text.ends_with("…")) return text;
    return text + ".";
}

}  // namespace

std::vector<TSectionLine> SectionLines(const TWorkingSection& section)
{
    std::vector<TSectionLine> lines;
    // This order is the order of every rendering: caption, given, find, solution header, steps,
    // then failure, answer and remark.
    lines.push_back({TSectionLineKind::Caption, section.Caption});
    if (!section.Figure.empty()) lines.push_back({TSectionLineKind::Given, "Дано: " + Closed(section.Figure)});
    if (!section.Find.empty()) lines.push_back({TSectionLineKind::Find, "Знайти: " + Closed(section.Find)});
    if (!section.Steps.empty()) lines.push_back({TSectionLineKind::Solution, "Розв'язання."});
    int number = 0;
    for (const TWorkingStep& step : section.Steps) {
        switch (step.Kind) {
        case TWorkingStepKind::Part: lines.push_back({TSectionLineKind::Part, step.Text}); break;
        case TWorkingStepKind::Step:
            // Only Step entries take a number, so parts, lines and notes between steps don't break
            // the count: Part, Step, Note, Step gives "1)" and "2)".
            lines.push_back({TSectionLineKind::Step, std::to_string(++number) + ") " + step.Text});
            break;
        case TWorkingStepKind::Line: lines.push_back({TSectionLineKind::Line, step.Text}); break;
        case TWorkingStepKind::Note: lines.push_back({TSectionLineKind::Note, step.Text}); break;
        case TWorkingStepKind::Summary: lines.push_back({TSectionLineKind::Summary, step.Text}); break;
        }
    }
    // The failure comes before the answer, so a stopped command says why above the results it had
    // already recorded.
    if (!section.Failure.empty()) lines.push_back({TSectionLineKind::Failure, "Зупинено: " + section.Failure});
    if (!section.Results.empty()) lines.push_back({TSectionLineKind::Answer, AnswerLine(section)});
    if (!section.LatticeNote.empty()) lines.push_back({TSectionLineKind::Remark, section.LatticeNote});
    return lines;
}

std::string SectionHtml(const TWorkingSection& section, int id, bool links)
{
    // Lines close together, as in a notebook; parts and sections set apart by
    // the space above them. No colours: the view's palette gives them, per skin.
    static constexpr const char* kHead = "<p style=\"margin-top:0; margin-bottom:1px\">";
    static constexpr const char* kStep = "<p style=\"margin-top:0; margin-bottom:1px; margin-left:18px\">";
    static constexpr const char* kLine = "<p style=\"margin-top:0; margin-bottom:1px; margin-left:36px\">";
    static constexpr const char* kEnd = "<p style=\"margin-top:6px; margin-bottom:0\">";
    const std::string anchor = std::to_string(id);
    std::string html;
    for (const TSectionLine& line : SectionLines(section)) {
        // Escaped once for the kinds that use the whole line; failure and answer lines escape
        // their two halves separately.
        const std::string text = Escaped(line.Text);
        switch (line.Kind) {
        case TSectionLineKind::Caption: html += "<h3><a name=\"s" + anchor + "\"></a>" + text + "</h3>"; break;
        case TSectionLineKind::Given:
        case TSectionLineKind::Find:
        case TSectionLineKind::Solution: html += kHead + text + "</p>"; break;
        case TSectionLineKind::Part: html += "<p style=\"margin-top:6px; margin-bottom:1px\"><b>" + text + "</b></p>"; break;
        case TSectionLineKind::Step: html += kStep + text + "</p>"; break;
        case TSectionLineKind::Line: html += kLine + text + "</p>"; break;
        case TSectionLineKind::Note:
        case TSectionLineKind::Summary: html += kStep + ("<i>" + text + "</i></p>"); break;
        case TSectionLineKind::Failure:
        case TSectionLineKind::Answer: {
            // Everything up to and including the first colon is set in bold ("Відповідь:" or
            // "Зупинено:"); SectionLines builds both kinds with that prefix.
            const size_t colon = line.Text.find(':');
            html += kEnd + ("<b>" + Escaped(line.Text.substr(0, colon + 1)) + "</b>" +
                            Escaped(line.Text.substr(colon + 1)) + "</p>");
            break;
        }
        case TSectionLineKind::Remark:
            // A lattice section never shows its remark here; it gets the link below instead, and
            // only when `links` is true.
            if (!section.Lattice) html += kEnd + ("<i>" + text + "</i></p>");
            break;
        }
    }
    if (section.Lattice && links)
        html += kEnd + ("<a href=\"ortalis-lattice:" + anchor + "\">Показати точки решітки</a></p>");
    return html;
}

std::string SectionPlainText(const TWorkingSection& section)
{
    std::string text;
    for (const TSectionLine& line : SectionLines(section)) {
        // Mirrors the HTML's indents: four spaces for formula lines, two for steps, notes and
        // summaries. Unlike SectionHtml, this keeps the remark for lattice sections.
        const bool indented = line.Kind == TSectionLineKind::Step || line.Kind == TSectionLineKind::Note ||
                              line.Kind == TSectionLineKind::Summary;
        text += (line.Kind == TSectionLineKind::Line ? "    " : indented ? "  " : "") + line.Text + "\n";
    }
    return text;
}
