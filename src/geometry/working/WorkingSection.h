#pragma once
// The working of one command as the student would write it down: a heading with
// the command's caption and the figure, the steps with the student's own numbers,
// and the results exactly as the fields show them. Built by each subject from the
// value objects its routines return; shown by the "Хід розв'язання" window. No
// widget in sight.
#include "geometry/values/LatticeTriangle.h"
#include "geometry/working/SchoolNumber.h"

#include <optional>
#include <string>
#include <vector>

enum class TWorkingStepKind {
    Part,     // a sub-heading: "Формула Герона"
    Step,     // a numbered step of the solution (the number is the page's, not the text's):
              // "p = (a + b + c) / 2 = (4 + 5 + 3) / 2 = 6"
    Line,     // a line of the step above, not numbered: a row of a table, a case of a rule
    Note,     // a plain remark beside the solution: what a rule computed and what is true
    Summary,  // a line standing for steps left out: "… ще 950 кроків"
};

struct TWorkingStep {
    TWorkingStepKind Kind = TWorkingStepKind::Step;
    std::string Text;
    friend bool operator==(const TWorkingStep&, const TWorkingStep&) = default;
};

// A result as its field shows it: the name of the value ("S", "P"), or none for a
// verdict in words, and the field's text, character for character; its unit
// (kLengthUnit, kAreaUnit, kDegreeUnit) and, where the field rounds otherwise
// than a school does, the value beside it ("точніше 2,125").
struct TWorkingResult {
    std::string Name;
    std::string Text;
    std::string Unit = {};
    std::string Beside = {};
    friend bool operator==(const TWorkingResult&, const TWorkingResult&) = default;
};

struct TWorkingSection {
    // The menu and the command, as the menu shows them: "Трикутник — Площа".
    std::string Caption;
    // «Дано»: the figure it worked on, "△ABC, A(0; 0), B(4; 0), C(0; 3)".
    std::string Figure;
    // «Знайти»: what the command finds, "S, R, r"; none for a construction.
    std::string Find;
    std::vector<TWorkingStep> Steps;
    std::vector<TWorkingResult> Results;
    // Why the command stopped, in plain words; empty when it finished.
    std::string Failure;
    // Pick's count: the triangle whose lattice points the drawing can show, or,
    // when there are too many to mark, why not (LatticeNote).
    std::optional<TLatticeTriangle> Lattice;
    std::string LatticeNote;

    // Out of line: inlined into a caller's lambda, g++ 12 can take the step's
    // string for an out-of-bounds copy (a false -Warray-bounds).
    void Part(std::string text);
    void Step(std::string text);
    void Line(std::string text);
    void Note(std::string text);
    void Summary(std::string text);
    void Result(std::string name, std::string text, std::string unit = {});
};

// A number as the program's fields show it: two decimals, the user's decimal
// separator, no trailing zeros; whole numbers too large to round shown as they
// are, and NAN or INF as the plain display writes them, so it never fails.
std::string WorkingNumber(double value);
// The same inside a formula: a negative number in parentheses, "(-3)".
std::string WorkingOperand(double value);
// Exact whole numbers (determinants, lattice counts) in full.
std::string WorkingInteger(__int128 value);
std::string WorkingOperandInteger(__int128 value);
// "A(0; 0)": a point with its letter, each coordinate a working number.
std::string WorkingPoint(const std::string& name, double x, double y);
// The letter of vertex k (1-based) as the drawing labels it, A to Z; beyond the
// alphabet the drawing's characters mean little, so "P27", "P28", ...
std::string VertexName(int k);
// The number and the noun in the form that agrees with it: one for 1, 21, 101…,
// few for 2–4, 22–24…, many for the rest and for 11–14: CountedText(3, "точка",
// "точки", "точок") gives "3 точки".
std::string CountedText(long long count, const char* one, const char* few, const char* many);
// "… ще 950 кроків", with the word agreeing with the number.
std::string MoreStepsText(long long count);
// A fault's message in plain Ukrainian: "Floating point division by zero" ->
// "ділення на нуль"; "'abc' is not a valid floating point value" -> "«abc» — не
// число". The section names the field or the step before it.
std::string FailureInWords(const std::string& message);

// "S = 6 кв. од.", or "Опуклий" for a result without a name; the value beside
// in parentheses.
std::string AnswerText(const TWorkingResult& result);
// "Відповідь: S = 6 кв. од.; R = 2,5 од."; empty when the section has no result.
std::string AnswerLine(const TWorkingSection& section);

// The section's lines as a model solution sets them out, for every view of it:
//   Caption
//   Дано: Figure.              (when there is a figure)
//   Знайти: Find.              (when there is something to find)
//   Розв'язання.               (when there are steps)
//   1) step, its lines, notes, parts as sub-headings (numbers run on across them)
//   Зупинено: Failure          (when it stopped)
//   Відповідь: …               (when it has results)
//   LatticeNote
enum class TSectionLineKind { Caption, Given, Find, Solution, Part, Step, Line, Note, Summary, Failure, Answer, Remark };
struct TSectionLine {
    TSectionLineKind Kind;
    std::string Text;  // with its label: "Дано: …", "2) …", "Відповідь: …"
};
std::vector<TSectionLine> SectionLines(const TWorkingSection& section);

// The section as HTML for a rich text view; `id` names its anchor ("s<id>") and
// its lattice link ("ortalis-lattice:<id>"). Colours come from the view's palette,
// so every skin, the dark ones too, keeps it legible. Without links (for the
// clipboard, where they would lead nowhere) the lattice link is left out.
std::string SectionHtml(const TWorkingSection& section, int id, bool links = true);
// The same as plain text, a line per step.
std::string SectionPlainText(const TWorkingSection& section);
