/*
 * Finds faults in the printed lines of a worked solution: Latin words, hyphens used as minus
 * signs, "E" used for powers of ten, and chains of relations whose printed numbers disagree.
 * LineFaults runs the Latin and sign checks on the line with its «…» quotes emptied. It then
 * strips units, cuts the line into tokens and splits them at separators into chains. CheckChain
 * splits a chain at relation signs, evaluates each side with the recursive-descent Evaluator in
 * long double, and tests each relation against its two neighbouring sides. WorkingFaults applies
 * LineFaults to each section line, dropping a step's leading number and skipping the "E" check for
 * given lines.
 */
#include "WorkingChains.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

namespace {

using Real = long double;

// A Relation splits a chain into sides and a Separator ends the chain. Word, Relation and
// Separator tokens all make a side non-arithmetic in Evaluator::Whole.
enum class Kind { Number, Plus, Minus, Times, Divide, Open, Close, Root, Half, Bar, Power, Relation, Separator, Word };

struct Token {
    Kind kind;
    Real value = 0;     // a number's value; a power's exponent
    // The unit is ten to the minus count of decimals: "4,24" has 2 decimals and gets 0.01, and a
    // whole number gets 1.
    Real unit = 0;      // a number's last shown digit: 0,01 for "4,24"
    std::string text;   // a relation's sign; a word
};

bool StartsWith(const std::string& s, size_t at, const char* what)
{
    return s.compare(at, std::char_traits<char>::length(what), what) == 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLatin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The length of the UTF-8 character starting at `at`.
size_t CharLength(const std::string& s, size_t at)
{
    // Reads the length from the lead byte alone: below 0x80 it is one byte, 0xF0 and up is four,
    // 0xE0 and up is three, and anything else counts as two.
    const auto c = static_cast<unsigned char>(s[at]);
    if (c < 0x80) return 1;
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    return 2;
}

const char* const kGroupSpaces[] = {"\u202F", "\u2009", "\u00A0"};
const char* const kSuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// Returns the value of the superscript digit at `at`, or -1 when there is none.
int SuperscriptDigit(const std::string& s, size_t at)
{
    for (int d = 0; d < 10; ++d)
        if (StartsWith(s, at, kSuperscriptDigits[d])) return d;
    return -1;
}

// Returns the byte length of the group space so callers can both test for it and skip it; 0 means
// none.
size_t GroupSpaceAt(const std::string& s, size_t at)
{
    for (const char* g : kGroupSpaces)
        if (StartsWith(s, at, g)) return std::char_traits<char>::length(g);
    return 0;
}

// Units and the words around a value that are no arithmetic: "6 (кв. од.)" reads as "6".
std::string WithoutUnits(std::string line)
{
    // Longer forms come first. Removing " од." first would turn " (кв. од.)" into " (кв.)". Each
    // search resumes at the erase point, so every occurrence is removed.
    for (const char* unit : {" (кв. од.)", " (од.)", " кв. од.", " од.", "°"}) {
        const std::string u = unit;
        for (size_t at = line.find(u); at != std::string::npos; at = line.find(u, at)) line.erase(at, u.size());
    }
    return line;
}

std::vector<Token> Tokens(const std::string& s)
{
    std::vector<Token> out;
    size_t i = 0;
    // Set by any word character, and cleared by whitespace, group spaces and symbols.
    bool inWord = false;  // digits right after a letter belong to a name: "A1", "P27"
    while (i < s.size()) {
        const char c = s[i];
        if (IsDigit(c) && !inWord) {
            std::string digits;
            size_t j = i;
            while (j < s.size() && IsDigit(s[j])) digits += s[j++];
            // Groups of three after a narrow space: "16 000 000".
            for (;;) {
                const size_t gap = GroupSpaceAt(s, j);
                // A group takes exactly three digits with no fourth after them, so "16 000 000"
                // reads as 16000000. With "3 1234" the number stops at 3.
                if (gap == 0 || j + gap + 3 > s.size()) break;
                const size_t k = j + gap;
                if (!(IsDigit(s[k]) && IsDigit(s[k + 1]) && IsDigit(s[k + 2])) ||
                    (k + 3 < s.size() && IsDigit(s[k + 3])))
                    break;
                digits += s.substr(k, 3);
                j = k + 3;
            }
            int decimals = 0;
            // A comma or point is a decimal mark only when a digit follows it, so in "3, 4" the
            // comma stays a separator. "4,24" becomes "4.24" with 2 decimals.
            if (j + 1 < s.size() && (s[j] == ',' || s[j] == '.') && IsDigit(s[j + 1])) {
                digits += '.';
                ++j;
                while (j < s.size() && IsDigit(s[j])) {
                    digits += s[j++];
                    ++decimals;
                }
            }
            out.push_back({Kind::Number, std::strtold(digits.c_str(), nullptr), std::pow(10.0L, -decimals), {}});
            i = j;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            inWord = false;
            ++i;
            continue;
        }
        if (const size_t gap = GroupSpaceAt(s, i)) {
            inWord = false;
            i += gap;
            continue;
        }
        if (SuperscriptDigit(s, i) >= 0 || StartsWith(s, i, "⁻")) {
            if (inWord) {  // "x²" of a name stays with the name
                i += CharLength(s, i);
                continue;
            }
            int sign = 1;
            if (StartsWith(s, i, "⁻")) {
                sign = -1;
                i += std::char_traits<char>::length("⁻");
            }
            int exponent = 0;
            // Collects all the superscript digits into one exponent, so "10⁻¹⁰" yields a single
            // Power token of -10. A "⁻" with no digits after it yields exponent 0.
            for (int d; (d = SuperscriptDigit(s, i)) >= 0; i += CharLength(s, i)) exponent = exponent * 10 + d;
            out.push_back({Kind::Power, Real(sign * exponent), 0, {}});
            continue;
        }
        // Emits a token carrying its sign's text, skips its bytes and ends any word, so "A1+2"
        // gives the word "A1", Plus and the number 2.
        const auto symbol = [&](Kind kind, const char* text) {
            if (!StartsWith(s, i, text)) return false;
            out.push_back({kind, 0, 0, text});
            i += std::char_traits<char>::length(text);
            inWord = false;
            return true;
        };
        // Both the Unicode minus and the hyphen give Minus. "," and "." only reach this point when
        // they are not a decimal mark, and then they split chains.
        if (symbol(Kind::Plus, "+") || symbol(Kind::Minus, "−") || symbol(Kind::Minus, "-") ||
            symbol(Kind::Times, "·") || symbol(Kind::Times, "×") || symbol(Kind::Times, "*") ||
            symbol(Kind::Divide, "/") || symbol(Kind::Open, "(") || symbol(Kind::Close, ")") ||
            symbol(Kind::Root, "√") || symbol(Kind::Half, "½") || symbol(Kind::Bar, "|") ||
            symbol(Kind::Relation, "=") || symbol(Kind::Relation, "≈") || symbol(Kind::Relation, "<") ||
            symbol(Kind::Relation, ">") || symbol(Kind::Relation, "≤") || symbol(Kind::Relation, "≥") ||
            symbol(Kind::Relation, "≠") || symbol(Kind::Separator, ";") || symbol(Kind::Separator, ",") ||
            symbol(Kind::Separator, ":") || symbol(Kind::Separator, ".") || symbol(Kind::Separator, "—") ||
            symbol(Kind::Separator, "–") || symbol(Kind::Separator, "«") || symbol(Kind::Separator, "»"))
            continue;
        // Anything else is part of a word: letters, subscripts, the vector arrow.
        const size_t n = CharLength(s, i);
        // Characters that follow each other without a break join one word. Digits seen while
        // inWord is set fall through to here, which keeps "P27" as one word.
        if (!out.empty() && out.back().kind == Kind::Word && inWord)
            out.back().text += s.substr(i, n);
        else
            out.push_back({Kind::Word, 0, 0, s.substr(i, n)});
        inWord = true;
        i += n;
    }
    return out;
}

// Plain arithmetic of printed numbers, the whole run or nothing.
class Evaluator {
public:
    // The grammar from loosest to tightest is Sum, Product, Signed, Raised, Primary. The evaluator
    // keeps a reference to the tokens, so the vector must outlive it.
    explicit Evaluator(const std::vector<Token>& t) : t_(t) {}

    std::optional<Real> Whole()
    {
        // Any word, relation or separator rejects the side. Sum must also use up every token, so
        // "2 3" fails: Product stops before the second number and at_ ends short of the size.
        if (t_.empty()) return std::nullopt;
        for (const Token& token : t_)
            if (token.kind == Kind::Word || token.kind == Kind::Relation || token.kind == Kind::Separator)
                return std::nullopt;
        const std::optional<Real> v = Sum();
        if (!v || at_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    bool Next(Kind k) const { return at_ < t_.size() && t_[at_].kind == k; }

    std::optional<Real> Sum()
    {
        std::optional<Real> v = Product();
        // Left-associative: "10 − 3 − 2" gives 5.
        while (v && (Next(Kind::Plus) || Next(Kind::Minus))) {
            const bool plus = t_[at_++].kind == Kind::Plus;
            const std::optional<Real> w = Product();
            if (!w) return std::nullopt;
            v = plus ? *v + *w : *v - *w;
        }
        return v;
    }

    std::optional<Real> Product()
    {
        std::optional<Real> v = Signed();
        while (v) {
            if (Next(Kind::Times) || Next(Kind::Divide)) {
                const bool times = t_[at_++].kind == Kind::Times;
                const std::optional<Real> w = Signed();
                if (!w) return std::nullopt;
                v = times ? *v * *w : *v / *w;
            } else if (Next(Kind::Open) || Next(Kind::Root) || Next(Kind::Half)) {
                const std::optional<Real> w = Signed();  // "2(3 + 4)", "2√3"
                if (!w) return std::nullopt;
                v = *v * *w;
            } else {
                break;
            }
        }
        return v;
    }

    std::optional<Real> Signed()
    {
        // Signs bind looser than powers: "−2²" runs Raised on 2² = 4 and negates it to −4.
        if (Next(Kind::Minus)) {
            ++at_;
            const std::optional<Real> v = Signed();
            return v ? std::optional<Real>(-*v) : std::nullopt;
        }
        if (Next(Kind::Plus)) {
            ++at_;
            return Signed();
        }
        return Raised();
    }

    std::optional<Real> Raised()
    {
        std::optional<Real> v = Primary();
        while (v && Next(Kind::Power)) v = std::pow(*v, t_[at_++].value);
        return v;
    }

    std::optional<Real> Primary()
    {
        if (at_ >= t_.size()) return std::nullopt;
        const Token& token = t_[at_++];
        switch (token.kind) {
        case Kind::Number: return token.value;
        case Kind::Half: return 0.5L;
        // The root covers one Raised operand: "√2²" is √4 = 2, and in "√2 + 1" only the 2 is under
        // the root.
        case Kind::Root: {
            const std::optional<Real> v = Raised();
            return v ? std::optional<Real>(std::sqrt(*v)) : std::nullopt;
        }
        case Kind::Open: {
            const std::optional<Real> v = Sum();
            if (!v || !Next(Kind::Close)) return std::nullopt;
            ++at_;
            return v;
        }
        case Kind::Bar: {
            const std::optional<Real> v = Sum();
            // The closing bar must follow the inner sum directly, otherwise the side is not
            // arithmetic.
            if (!v || !Next(Kind::Bar)) return std::nullopt;
            ++at_;
            return std::fabs(*v);
        }
        // A close bracket, an operator in the wrong place, or a word gives no value, and that
        // failure passes up through every level.
        default: return std::nullopt;
        }
    }

    const std::vector<Token>& t_;
    size_t at_ = 0;
};

// The last shown digit of a side that is one printed number ("4,24", "−3",
// "3,13 · 10⁻¹⁰"); none for an expression.
std::optional<Real> ShownUnit(const std::vector<Token>& t)
{
    // An optional leading minus is allowed. For "3,13 · 10⁻¹⁰" the tokens are Number 3.13 (unit
    // 0.01), Times, Number 10, Power -10, so the unit is 0.01 · 10⁻¹⁰ = 10⁻¹².
    size_t i = 0;
    if (i < t.size() && t[i].kind == Kind::Minus) ++i;
    if (i >= t.size() || t[i].kind != Kind::Number) return std::nullopt;
    const Real unit = t[i].unit;
    if (i + 1 == t.size()) return unit;
    if (i + 4 == t.size() && t[i + 1].kind == Kind::Times && t[i + 2].kind == Kind::Number && t[i + 2].value == 10 &&
        t[i + 3].kind == Kind::Power)
        return unit * std::pow(10.0L, t[i + 3].value);
    return std::nullopt;
}

// Used only in fault messages: the value as a double with 15 significant digits.
std::string Shown(Real v)
{
    std::ostringstream out;
    out.precision(15);
    out << static_cast<double>(v);
    return out.str();
}

struct Side {
    std::string text;
    std::vector<Token> tokens;
    std::optional<Real> value;  // evaluated from its own numbers
    std::optional<Real> named;  // a name's value, taken from the side it is equated with
};

void CheckChain(const std::string& line, const std::vector<Token>& tokens, std::vector<std::string>& faults)
{
    // The chain starts with one side and each relation adds another, so there is always one more
    // side than relations, and relation k sits between sides k and k+1.
    std::vector<Side> sides(1);
    std::vector<std::string> relations;
    for (const Token& token : tokens) {
        if (token.kind == Kind::Relation) {
            relations.push_back(token.text);
            sides.emplace_back();
        } else {
            sides.back().tokens.push_back(token);
        }
    }
    // A chain with no relation, such as a plain phrase, is not checked.
    if (relations.empty()) return;
    for (Side& side : sides) side.value = Evaluator(side.tokens).Whole();
    // A side that is not arithmetic, such as a name, takes the value of a neighbour it is equated
    // with, and the right neighbour wins. In "0 < x = 3", x gets 3 and "<" then compares 0 with 3.
    for (size_t k = 0; k < sides.size(); ++k) {
        if (sides[k].value) continue;
        if (k + 1 < sides.size() && (relations[k] == "=" || relations[k] == "≈") && sides[k + 1].value)
            sides[k].named = sides[k + 1].value;
        else if (k > 0 && (relations[k - 1] == "=" || relations[k - 1] == "≈") && sides[k - 1].value)
            sides[k].named = sides[k - 1].value;
    }
    const auto fault = [&](const std::string& what) { faults.push_back("«" + line + "»: " + what); };
    for (size_t k = 0; k < relations.size(); ++k) {
        const Side& a = sides[k];
        const Side& b = sides[k + 1];
        const std::string& r = relations[k];
        if (r == "=" || r == "≈" || r == "≠") {
            // Equalities use only the sides' own values, never named ones.
            if (!a.value || !b.value) continue;
            const Real x = *a.value, y = *b.value;
            const Real scale = std::max(std::fabs(x), std::fabs(y));
            // The tolerance is relative: 10⁻¹⁰ of the larger magnitude. When both sides are 0 the
            // scale is 0 and only exact equality passes.
            const bool same = std::fabs(x - y) <= 1e-10L * scale;
            if (r == "=" && !same) {
                fault("the sides of «=» number " + Shown(x) + " and " + Shown(y) + " (write ≈ or the exact value)");
            } else if (r == "≠" && same) {
                fault("«≠» between equal numbers " + Shown(x));
            } else if (r == "≈") {
                std::optional<Real> unit = ShownUnit(b.tokens);
                if (!unit) unit = ShownUnit(a.tokens);
                // Allows half the last shown digit of the right side, or else of the left. For
                // "√18 ≈ 4,24" that is 0.005, and 4.2426 passes. The small factor and term let a
                // gap of exactly half a unit pass despite rounding. With no shown unit the limit
                // is 0.5% of the larger magnitude.
                const Real tolerance = unit ? *unit / 2 * (1 + 1e-9L) + 1e-12L * scale : 5e-3L * scale;
                if (std::fabs(x - y) > tolerance)
                    fault("«≈» between " + Shown(x) + " and " + Shown(y) + ", further apart than the digits shown");
            }
            continue;
        }
        const std::optional<Real> x = a.value ? a.value : a.named;
        const std::optional<Real> y = b.value ? b.value : b.named;
        if (!x || !y) continue;
        // Only "<", ">", "≤" and "≥" reach this point, so the final branch is "≥".
        const bool holds = r == "<" ? *x < *y : r == ">" ? *x > *y : r == "≤" ? *x <= *y : *x >= *y;
        if (!holds) fault("«" + r + "» does not hold for the printed " + Shown(*x) + " and " + Shown(*y));
    }
}

// Latin words: a platform's message that slipped through ("is not a valid …"),
// "NAN", "INF", "tan", "rad". Names of points, products of letters ("abc") and
// the school's functions pass.
void CheckLatin(const std::string& line, std::vector<std::string>& faults)
{
    // Flags a Latin word of 4 or more letters that has a lowercase letter and is not a school
    // function. A short English word is flagged when it has a lowercase letter, and "nan" or "inf"
    // in any case. So "AB", "abc" and "TAN" pass, while "NAN" and "Tan" do not.
    static const char* const kSchoolWords[] = {"sin", "cos", "tg", "ctg", "arcsin", "arccos", "arctg"};
    static const char* const kShortWords[] = {"not", "nan", "inf", "tan", "rad", "the", "and", "for", "out", "of", "is"};
    for (size_t i = 0; i < line.size();) {
        if (!IsLatin(line[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        bool lower = false;
        while (j < line.size() && IsLatin(line[j])) lower |= std::islower(static_cast<unsigned char>(line[j++])) != 0;
        const std::string word = line.substr(i, j - i);
        std::string folded = word;
        for (char& c : folded) c = char(std::tolower(static_cast<unsigned char>(c)));
        bool school = false, english = false;
        for (const char* w : kSchoolWords) school |= folded == w;
        for (const char* w : kShortWords) english |= folded == w && (lower || folded == "nan" || folded == "inf");
        if ((lower && word.size() >= 4 && !school) || english)
            faults.push_back("«" + line + "»: Latin word «" + word + "»");
        i = j;
    }
}

// A hyphen where a minus belongs, and "E-10" where a power of ten belongs.
void CheckSigns(const std::string& line, std::vector<std::string>& faults, bool typed)
{
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A letter, digit or underscore before a hyphen makes it a joining hyphen, so "x-1"
        // passes.
        const bool wordBefore = i > 0 && (std::isalnum(static_cast<unsigned char>(line[i - 1])) || line[i - 1] == '_');
        if (c == '-') {
            const bool beforeNumber = i + 1 < line.size() && (IsDigit(line[i + 1]) || line[i + 1] == '(');
            const bool alone = i > 0 && line[i - 1] == ' ' && i + 1 < line.size() && line[i + 1] == ' ';
            // A hyphen before a digit or "(" starts a negative number, and one standing alone
            // between spaces is a subtraction; both are flagged.
            if ((beforeNumber && !wordBefore) || alone) faults.push_back("«" + line + "»: a hyphen for the minus sign");
        }
        // Matches a digit, then "E" or "e", an optional sign and a digit, as in "1E-5" or "2e3".
        if (!typed && (c == 'E' || c == 'e') && i > 0 && IsDigit(line[i - 1])) {
            size_t k = i + 1;
            if (k < line.size() && (line[k] == '-' || line[k] == '+')) ++k;
            if (k < line.size() && IsDigit(line[k])) faults.push_back("«" + line + "»: «E» for a power of ten");
        }
    }
}

}  // namespace

// Treats the line as program-written, so the "E" check applies.
std::vector<std::string> LineFaults(const std::string& line) { return LineFaults(line, false); }

// The line without what it quotes in «…»: the student's own typing.
std::string Unquoted(const std::string& line)
{
    // Empties each «…» but keeps its brackets: "x «abc» y" becomes "x «» y". An unclosed « ends
    // the scan, and the rest is kept as it is.
    std::string out;
    size_t from = 0;
    for (size_t open = line.find("«"); open != std::string::npos; open = line.find("«", from)) {
        const size_t close = line.find("»", open);
        if (close == std::string::npos) break;
        out += line.substr(from, open - from) + "«»";
        from = close + std::char_traits<char>::length("»");
    }
    return out + line.substr(from);
}

std::vector<std::string> LineFaults(const std::string& line, bool typed)
{
    std::vector<std::string> faults;
    CheckLatin(Unquoted(line), faults);
    CheckSigns(Unquoted(line), faults, typed);
    // The chain check reads the whole line, quotes included, after units are removed.
    const std::vector<Token> tokens = Tokens(WithoutUnits(line));
    std::vector<Token> chain;
    for (const Token& token : tokens) {
        // A separator ends a chain, so "a = 2; b = 3" is checked as two chains. The last chain is
        // checked after the loop.
        if (token.kind == Kind::Separator) {
            CheckChain(line, chain, faults);
            chain.clear();
        } else {
            chain.push_back(token);
        }
    }
    CheckChain(line, chain, faults);
    return faults;
}

std::vector<std::string> WorkingFaults(const std::vector<TSectionLine>& lines)
{
    std::vector<std::string> faults;
    for (const TSectionLine& line : lines) {
        std::string text = line.Text;
        if (line.Kind == TSectionLineKind::Step) {
            // "2) p = …": the page's step number is no part of a chain.
            const size_t close = text.find(") ");
            // Strips the step number only when every character before ") " is a digit and there is
            // at least one, so "2) p = …" becomes "p = …" and "f(x) = …" is kept whole.
            if (close != std::string::npos && close > 0 && text.find_first_not_of("0123456789") == close)
                text = text.substr(close + 2);
        }
        // «Дано» shows the coordinates as the student typed them, "1E5" too.
        std::vector<std::string> found = LineFaults(text, line.Kind == TSectionLineKind::Given);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}
