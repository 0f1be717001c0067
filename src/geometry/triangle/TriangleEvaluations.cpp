#include "geometry/triangle/TriangleEvaluations.h"

#include "geometry/triangle/TriangleWorking.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"

#include <exception>

namespace {

// Areas of triangles anywhere in the 32-bit range are exact whole numbers once
// they pass what two-decimal rounding can hold, so they show as they are.
std::string TwoDecimals(double value) { return platform::FormatRoundedOrWhole(value, 0.01); }

// The circumscribed circle: the crossing of the perpendicular bisectors, else
// (a level side) the equations for "Описане коло" or the coordinates. For
// "Описане коло" a vertical AB leaves the equations dividing by zero, so the
// coordinates place its centre too.
void FindCircumcircle(TCirclesOutcome& out)
{
    TWorkingSection& s = out.Working;
    const TTrianglePoints& input = *out.Points;
    const TTriangleMeasures& m = out.Measures;
    const bool circumscribedOnly = out.Which == TTriangleCircles::Circumscribed;
    const bool byEquations = circumscribedOnly && input[0].X != input[1].X;

    const auto [bisector01, bisector12] = CircumcentreLines(out.Sorted);
    const std::optional<TVertex> crossing = LineIntersection(bisector01, bisector12);
    if (crossing) {
        CircumcentreSteps(s, input, out.Sorted, *crossing, TCircumcentreMethod::Slopes, false, m.CircumRadius);
        out.Circumcircle = TCircle{*crossing, m.CircumRadius};
        return;
    }
    if (byEquations) {
        const TCircle circle = CircumcircleByEquations(input[0], input[1], input[2]);
        CircumcentreSteps(s, input, out.Sorted, circle.Centre, TCircumcentreMethod::Equations, true, circle.Radius);
        out.Circumcircle = circle;
        out.KeptCircumRadius = circle.Radius;
        return;
    }
    const TDeterminantCentre d = CircumcentreByDeterminant(input[0], input[1], input[2]);
    if (!d.Centre) {
        NoCircumcentreSteps(s);
        return;
    }
    // "Описане коло" takes the radius as its equations do, the distance to A;
    // the commands of both circles keep the measured one.
    const double radius = circumscribedOnly ? DistanceTo(*d.Centre, input[0]) : m.CircumRadius;
    CircumcentreSteps(s, input, out.Sorted, *d.Centre, TCircumcentreMethod::Coordinates, circumscribedOnly, radius);
    out.Circumcircle = TCircle{*d.Centre, radius};
    if (circumscribedOnly) out.KeptCircumRadius = radius;
}

// The inscribed circle: the crossing of the bisectors at P2 and P0 where it is
// the centre. An upright bisector (an isosceles triangle with a level base,
// say), one upright but for rounding, or two slopes that came out equal: the
// coordinates give the centre of any triangle that is not flat, and the radius
// stays S / p.
void FindIncircle(TCirclesOutcome& out)
{
    TWorkingSection& s = out.Working;
    const TTrianglePoints& input = *out.Points;
    const TTriangleMeasures& m = out.Measures;
    const std::pair<TLine, TLine> bisectors = IncentreLines(out.Sorted, m.Alpha, m.Gamma);
    const std::optional<TVertex> crossing = LineIntersection(bisectors.first, bisectors.second);
    const TWeightedIncentre byWeights = IncentreBySideWeights(input[0], input[1], input[2]);
    if (crossing && IsTheIncentre(*crossing, byWeights)) {
        IncentreSteps(s, input, out.Sorted, byWeights, crossing, true, bisectors, crossing);
        out.Incircle = TCircle{*crossing, m.InRadius};
        return;
    }
    IncentreSteps(s, input, out.Sorted, byWeights, byWeights.Centre, false, bisectors, crossing);
    if (byWeights.Centre) out.Incircle = TCircle{*byWeights.Centre, m.InRadius};
}

// "координата y точки B: «2,5» — не ціле число": the first field that does
// not convert, named as the page names it, before the cause in words.
void NameTheField(TWorkingSection& s, const TTriangleFields& fields, bool integers)
{
    for (int i = 0; i < 6; ++i) {
        const std::string& text = fields.Texts[i];
        const bool reads = integers ? platform::TryStrToInt(text).has_value() : platform::TryStrToFloat(text).has_value();
        if (reads) continue;
        s.Failure = std::string("координата ") + (i % 2 == 0 ? "x" : "y") + " точки " + VertexName(i / 2 + 1) + ": " +
                    s.Failure;
        return;
    }
}

// The step an arithmetic fault of the circles' measures came in: the value
// after the last one reached.
std::string MeasureStepName(const TTriangleMeasures& m, bool incircle)
{
    using enum TMeasureStage;
    switch (m.Reached) {
    case None:
    case C01:
    case C12: return "сторони";
    case C20: return incircle ? "p" : "S за формулою Герона";
    case SemiPerimeter: return "S за формулою Герона";
    case Area: return incircle ? "r = S / p" : "R = abc / (4S)";
    case InRadius: return "R = abc / (4S)";
    default: return "кути трикутника";
    }
}

}  // namespace

TLatticeTriangle LatticeTriangleOf(const TTriangleFields& fields)
{
    const auto& f = fields.Texts;
    using platform::StrToInt;
    TLatticeTriangle t;
    t.A.X = StrToInt(f[0]);
    t.A.Y = StrToInt(f[1]);
    t.B.X = StrToInt(f[2]);
    t.B.Y = StrToInt(f[3]);
    t.C.X = StrToInt(f[4]);
    t.C.Y = StrToInt(f[5]);
    return t;
}

TTrianglePoints TrianglePointsOf(const TTriangleFields& fields)
{
    const auto& f = fields.Texts;
    using platform::StrToFloat;
    TTrianglePoints p;
    p[0].X = StrToFloat(f[0]);
    p[0].Y = StrToFloat(f[1]);
    p[1].X = StrToFloat(f[2]);
    p[1].Y = StrToFloat(f[3]);
    p[2].X = StrToFloat(f[4]);
    p[2].Y = StrToFloat(f[5]);
    return p;
}

TTrianglePoints AsPoints(const TLatticeTriangle& t)
{
    return {{{double(t.A.X), double(t.A.Y)}, {double(t.B.X), double(t.B.Y)}, {double(t.C.X), double(t.C.Y)}}};
}

TTriangleBuildOutcome EvaluateTriangleBuild(const TTriangleFields& fields)
{
    TTriangleBuildOutcome out;
    out.Stop.At = TBuildStage::Read;
    // The construction shows no working, so the fault is kept without one.
    try {
        out.Points = AsPoints(LatticeTriangleOf(fields));
    } catch (const platform::Error&) {
        out.Stop.Fault = std::current_exception();
    }
    return out;
}

TExistenceOutcome EvaluateTriangleExistence(const TTriangleFields& fields)
{
    TExistenceOutcome out;
    TWorkingSection& s = out.Working;
    // The menu item is hidden and its caption no word: the heading says what it checks.
    s.Caption = TriangleCaption("Існування");
    s.Find = "чи існує трикутник";
    RunEvaluation(s, out.Stop, [&] {
        out.Stop.At = TExistenceStage::Read;
        const TLatticeTriangle& t = out.Triangle.emplace(LatticeTriangleOf(fields));
        s.Figure = TriangleFigure(t);

        out.Stop.At = TExistenceStage::Sides;
        const TSideLengths& sides = out.Sides.emplace(SideLengths(t));
        LatticeSideSteps(s, t, sides);

        out.Stop.At = TExistenceStage::Inequalities;
        const TTriangleInequalities& inequalities = out.Inequalities.emplace(TriangleInequalities(sides));
        InequalitySteps(s, t, sides, inequalities);
        out.Verdict = ExistenceVerdict(inequalities.AllHold());
    });
    if (out.Stop.Faulted() && out.Stop.At == TExistenceStage::Read) NameTheField(s, fields, true);
    return out;
}

TSideLengthsOutcome EvaluateTriangleSideLengths(const TTriangleFields& fields)
{
    TSideLengthsOutcome out;
    TWorkingSection& s = out.Working;
    s.Caption = TriangleCaption("Довжини сторін");
    s.Find = "a, b, c";
    RunEvaluation(s, out.Stop, [&] {
        out.Stop.At = TSideLengthsStage::Read;
        const TLatticeTriangle& t = out.Triangle.emplace(LatticeTriangleOf(fields));
        s.Figure = TriangleFigure(t);

        out.Stop.At = TSideLengthsStage::Sides;
        const TSideLengths& sides = out.Sides.emplace(SideLengths(t));
        LatticeSideSteps(s, t, sides);
        out.Caption = SideLengthsCaption(sides);
        // The label's numbers, under the school's letters.
        s.Result("a = BC", SchoolText(WorkingNumber(sides.BC)), kLengthUnit);
        s.Result("b = AC", SchoolText(WorkingNumber(sides.AC)), kLengthUnit);
        s.Result("c = AB", SchoolText(WorkingNumber(sides.AB)), kLengthUnit);
    });
    if (out.Stop.Faulted() && out.Stop.At == TSideLengthsStage::Read) NameTheField(s, fields, true);
    return out;
}

TAreasOutcome EvaluateTriangleAreas(const TTriangleFields& fields)
{
    TAreasOutcome out;
    TWorkingSection& s = out.Working;
    s.Caption = TriangleCaption("Площа");
    s.Find = "S";
    RunEvaluation(s, out.Stop, [&] {
        out.Stop.At = TAreasStage::Read;
        const TLatticeTriangle& t = out.Triangle.emplace(LatticeTriangleOf(fields));
        s.Figure = TriangleFigure(t);
        out.Stop.At = TAreasStage::Check;
    });
    if (out.Stop.Faulted()) NameTheField(s, fields, true);
    return out;
}

void ContinueTriangleAreas(TAreasOutcome& out)
{
    if (out.Stop.Faulted()) return;
    TWorkingSection& s = out.Working;
    const TLatticeTriangle& t = *out.Triangle;
    RunEvaluation(s, out.Stop, [&] {
        out.Stop.At = TAreasStage::Heron;
        const TSideLengths& sides = out.Sides.emplace(SideLengths(t));
        LatticeSideSteps(s, t, sides);
        s.Part("Формула Герона");
        const THeronArea& heron = out.Heron.emplace(SidesHeron(sides));
        // Computed once: the vector product's, and it tells why Heron's product
        // came out below zero.
        const WideInt d = out.Determinant.emplace(Determinant(t.A, t.B, t.C));
        HeronSteps(s, t, heron, d);
        out.HeronText = TwoDecimals(HeronAreaOf(heron));

        out.Stop.At = TAreasStage::Vector;
        const double vectorArea = out.VectorArea.emplace(AreaFromDeterminant(d));
        out.VectorText = TwoDecimals(vectorArea);
        s.Part("Векторний добуток");
        VectorSteps(s, t, d, heron);

        out.Stop.At = TAreasStage::Pick;
        const TLatticeSides& pickSides = out.PickSides.emplace(LatticeSideSteps(t));
        const TPickCount& count = out.Pick.emplace(CountLatticePoints(t));
        out.PickTip =
            "Внутрішніх точок: " + std::to_string(count.Interior) + ", граничних: " + std::to_string(count.Boundary);
        const double pickArea = out.PickArea.emplace(PickArea(count, vectorArea));
        out.PickText = TwoDecimals(pickArea);
        s.Part("Формула Піка: S = В + Г/2 − 1 (В — вузли сітки всередині, Г — на сторонах)");
        PickSteps(s, t, pickSides, count, d == 0);

        // The fields' texts; where they round a value the working has exactly, the value beside.
        const std::string exact = HalfOfInteger(d < 0 ? -d : d);
        s.Result("S (Герон)", SchoolText(*out.HeronText), kAreaUnit);
        s.Result("S (векторний добуток)", SchoolText(*out.VectorText), kAreaUnit);
        if (SchoolText(*out.VectorText) != exact) s.Results.back().Beside = "точно " + exact;
        s.Result("S (Пік)", SchoolText(*out.PickText), kAreaUnit);
        if (d != 0 && SchoolText(*out.PickText) != exact) s.Results.back().Beside = "точно " + exact;
    });
    if (out.Stop.Faulted() && out.Stop.At == TAreasStage::Heron) s.Failure = "S за формулою Герона: " + s.Failure;
}

TCirclesOutcome EvaluateTriangleCircles(const TCirclesInput& input)
{
    static const char* const kItems[] = {"Вписане коло", "Описане коло", "Кола"};
    TCirclesOutcome out;
    out.Which = input.Which;
    TWorkingSection& s = out.Working;
    s.Caption = TriangleCaption(kItems[int(input.Which)]);
    s.Find = input.Which == TTriangleCircles::Circumscribed ? "R" : "R, r";
    RunEvaluation(s, out.Stop, [&] {
        out.Stop.At = TCirclesStage::Read;
        if (input.Which == TTriangleCircles::Inscribed) {
            const TLatticeTriangle t = LatticeTriangleOf(input.Fields);
            out.Points.emplace(AsPoints(t));
            s.Figure = TriangleFigure(t);
        } else {
            out.Points.emplace(TrianglePointsOf(input.Fields));
            s.Figure = TypedTriangleFigure(input.Fields.Texts);
        }
        out.Stop.At = TCirclesStage::Build;
    });
    if (out.Stop.Faulted()) NameTheField(s, input.Fields, input.Which == TTriangleCircles::Inscribed);
    return out;
}

void ContinueTriangleCircles(TCirclesOutcome& out)
{
    using enum TMeasureStage;
    if (out.Stop.Faulted()) return;
    TWorkingSection& s = out.Working;
    const TTrianglePoints& input = *out.Points;
    const TTriangleMeasures& m = out.Measures;
    const bool incircle = out.Which != TTriangleCircles::Circumscribed;

    RunEvaluation(s, out.Stop, [&] {
        out.Stop.At = TCirclesStage::Measures;
        out.Sorted = SortByY(input);
        MeasureTriangle(out.Sorted, incircle, out.Measures);
    });
    // The section reads the sides and the area first; each radius and the
    // angles stand with their circle.
    MeasureSteps(s, input, out.Sorted, m, incircle);
    if (out.Stop.Faulted()) {
        s.Failure = MeasureStepName(m, incircle) + ": " + s.Failure;
        if (m.Has(CircumRadius)) CircumRadiusSteps(s, input, out.Sorted, m);
        if (incircle && m.Has(InRadius)) InRadiusSteps(s, input, out.Sorted, m);
        MeasureFailureSteps(s, m, incircle);
        return;
    }

    RunEvaluation(s, out.Stop, [&] {
        out.Stop.At = TCirclesStage::Circumcircle;
        CircumRadiusSteps(s, input, out.Sorted, m);
        FindCircumcircle(out);
        if (!incircle) return;
        out.Stop.At = TCirclesStage::Incircle;
        InRadiusSteps(s, input, out.Sorted, m);
        FindIncircle(out);
    });
    if (out.Stop.Faulted()) return;
    // "Описане коло" without a centre has no radius to give.
    if (out.Circumcircle || incircle)
        s.Result("R", SchoolText(WorkingNumber(out.Circumcircle ? out.Circumcircle->Radius : m.CircumRadius)),
                 kLengthUnit);
    if (incircle) s.Result("r", SchoolText(WorkingNumber(m.InRadius)), kLengthUnit);
}
