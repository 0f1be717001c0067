#pragma once
// The working of the polygon measures and of the figure check: steps built from
// the value objects the rules return, shared by the polygon, quadrilateral and
// hull commands. No widget in sight.
#include <span>
#include <string>

#include "geometry/values/Vertex.h"
#include "geometry/polygon/FigureCheck.h"
#include "geometry/polygon/PolygonRules.h"
#include "geometry/working/WorkingSection.h"

// "A(0; 0), B(4; 0), C(0; 3)" in school numbers; a long figure as its first
// vertices and "… (усього 25 вершин)"; "вершин не задано" for none.
std::string PolygonFigureText(std::span<const TVertex> figure);
// «Дано» of a measure: "△ABC, A(0; 0), …", "чотирикутник ABCD, …",
// "многокутник ABCDE, …"; a long figure by its number of vertices.
std::string PolygonGiven(std::span<const TVertex> figure);

// A chain "S = ½·|Σ| = ½ · |24| = 12" written link by link: "=" while every
// number printed so far is the value itself, "≈" from the first rounding on, so
// every "=" on the page holds for the numbers as printed.
class TChain {
public:
    explicit TChain(std::string start) : text_(std::move(start)) {}
    // Numbers put into the formula; `exact` when each of them is printed as it is.
    TChain& Put(const std::string& numbers, bool exact);
    // A value the chain reaches.
    TChain& Value(double value);
    // √ of a value, then the root: "√25 = 5", "√17 ≈ 4,12".
    TChain& Root(double square, double root);
    const std::string& Text() const { return text_; }
    bool Rounded() const { return rounded_; }

private:
    void Link(bool exact);
    std::string text_;
    bool rounded_ = false;
};

// A number in full where it is a short decimal (what a student types: 3,14159,
// 2,125), else as SchoolNumber shows it; Exact says which.
TShownNumber FullNumber(double value);
// "A(3,14159; 0)" with full numbers.
std::string FullPoint(const std::string& name, double x, double y);

// A number put into a formula (negatives in parentheses); `exact` is cleared when
// the text printed is a rounding of it.
std::string PutNumber(double value, bool& exact);

// The answer as its field shows it, in its unit; where a school would write the
// value otherwise (a tiny area the field shows as 0), that value beside it.
void AddFieldResult(TWorkingSection& section, std::string name, const std::string& field, double value,
                    const char* unit);

// The shoelace sum term by term (up to kWorkingStepsShown, then a summary), Σ and
// S = ½·|Σ|; after a fault, the terms reached and where the sum stopped.
void AddAreaSteps(TWorkingSection& section, const TShoelace& shoelace);

// The side lengths (up to kWorkingStepsShown, then a summary) and P as their sum;
// after a fault, the sides reached and where the sum stopped.
void AddPerimeterSteps(TWorkingSection& section, const TPerimeterSides& sides);

// The rule, the sign of the turn at each vertex (up to kWorkingStepsShown, then a
// summary), the first two turns of different signs, or else the first two sides
// that are not neighbours and meet, with why that rules convexity out.
void AddConvexitySteps(TWorkingSection& section, const TConvexity& convexity);

// The section "Перевірка фігури", filled as the check goes: its caption and
// figure first; each problem in words as its test finds it (`slot`), naming its
// vertices or sides from `result`; at the end the question put to the user, or
// after a fault the test it stopped at.
void StartFigureCheckSection(TWorkingSection& section, std::span<const TVertex> figure);
void AddCheckFinding(TWorkingSection& section, std::span<const TVertex> figure, const TFigureCheckResult& result,
                     int slot);
void EndFigureCheckSection(TWorkingSection& section, const TFigureCheckResult& result);
