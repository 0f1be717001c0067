#include "geometry/triangle/TriangleWorking.h"

#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const std::string kMinus = " − ";

std::string Number(platform::Extended value) { return WorkingNumber(double(value)); }

std::string Integer(WideInt value) { return WorkingInteger(value); }

// "20 000": thousands apart, as a count is written in words.
std::string GroupedDigits(uint64_t value)
{
    std::string digits = std::to_string(value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(size_t(at), " ");
    return digits;
}

// "√((4 − 0)² + (0 − 0)²)" of exact lattice coordinates, q minus p.
std::string LatticeRoot(TLatticePoint p, TLatticePoint q)
{
    return "√((" + WorkingOperandInteger(q.X) + kMinus + WorkingOperandInteger(p.X) + ")² + (" +
           WorkingOperandInteger(q.Y) + kMinus + WorkingOperandInteger(p.Y) + ")²)";
}

// "AB = √((4 − 0)² + (0 − 0)²) = √16 = 4", with `prefix` ("a = ") before the name.
std::string LatticeSideStep(const std::string& prefix, const std::string& name, TLatticePoint p, TLatticePoint q,
                            double length)
{
    return prefix + name + " = " + LatticeRoot(p, q) + " = √" + Integer(WideInt(SquaredDistance(p, q))) + " = " +
           WorkingNumber(length);
}

// "a = P₀P₁ = √((4 − 0)² + (0 − 0)²) = 4" of floating-point coordinates.
std::string PointSideStep(const std::string& letter, const std::string& name, TVertex p, TVertex q, double length)
{
    return letter + " = " + name + " = √((" + WorkingOperand(q.X) + kMinus + WorkingOperand(p.X) + ")² + (" +
           WorkingOperand(q.Y) + kMinus + WorkingOperand(p.Y) + ")²) = " + WorkingNumber(length);
}

// Which input vertex each sorted one is: the first unused one with its coordinates.
std::array<int, 3> SortedNames(const TTrianglePoints& input, const TTrianglePoints& sorted)
{
    std::array<int, 3> names{};
    std::array<bool, 3> used{};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            if (!used[k] && input[k].X == sorted[i].X && input[k].Y == sorted[i].Y) {
                used[k] = true;
                names[i] = k + 1;
                break;
            }
    return names;
}

// A number as shown, with the minus sign of print.
std::string Signed(const std::string& text)
{
    return !text.empty() && text[0] == '-' ? "−" + text.substr(1) : text;
}

std::string SignedNumber(double value) { return Signed(WorkingNumber(value)); }

// "(−3)" inside a formula.
std::string SignedOperand(double value) { return value < 0 ? "(" + SignedNumber(value) + ")" : SignedNumber(value); }

// Two decimals show it as it is.
bool ShownExactly(double value) { return std::nearbyint(value * 100) / 100 == value; }

// "= 5" when the value shows as it is, "≈ 4,24" when it shows rounded.
std::string EqualsShown(double value) { return (ShownExactly(value) ? " = " : " ≈ ") + SignedNumber(value); }

// Why the slopes of the bisectors at P2 (first) and P0 (second) gave no crossing.
std::string NoCrossingOfBisectors(const std::pair<TLine, TLine>& bisectors)
{
    const bool uprightAtP2 = bisectors.first.Along.X == 0;
    const bool uprightAtP0 = bisectors.second.Along.X == 0;
    if (uprightAtP2 || uprightAtP0)
        return std::string("Бісектриса кута при ") + (uprightAtP2 ? "P₂" : "P₀") +
               " вертикальна: кутового коефіцієнта в неї немає, тож перетину за кутовими коефіцієнтами не знайти";
    return "Кутові коефіцієнти бісектрис після округлення вийшли рівними, тож перетину за ними не знайти";
}

// Why a crossing the slopes gave is not the centre: one bisector is upright
// but for a rounding remainder.
std::string MisplacedCrossing(const std::pair<TLine, TLine>& bisectors, TVertex crossing)
{
    const auto steepness = [](const TLine& line) { return std::fabs(line.Along.X) / std::fabs(line.Along.Y); };
    const bool atP2 = steepness(bisectors.first) <= steepness(bisectors.second);
    return std::string("Бісектриса кута при ") + (atP2 ? "P₂" : "P₀") +
           " майже вертикальна: через округлення її кутовий коефіцієнт вийшов величезним, і перетин за кутовими "
           "коефіцієнтами (" + SignedNumber(crossing.X) + "; " + SignedNumber(crossing.Y) +
           ") не є центром вписаного кола";
}

// The centre of the inscribed circle from the coordinates: the formula in letters,
// the sides, then each coordinate with the student's numbers.
void WeightedCentreSteps(TWorkingSection& s, const TTrianglePoints& input, const TWeightedIncentre& w)
{
    s.Step("Для будь-якого трикутника координати центра вписаного кола дає формула, у якій кожну вершину взято "
           "з вагою — довжиною протилежної сторони: x = (BC·x₁ + AC·x₂ + AB·x₃) / (BC + AC + AB), "
           "y = (BC·y₁ + AC·y₂ + AB·y₃) / (BC + AC + AB)");
    s.Step("BC" + EqualsShown(w.OppositeA) + ", AC" + EqualsShown(w.OppositeB) + ", AB" + EqualsShown(w.OppositeC) +
           ", BC + AC + AB" + EqualsShown(w.Sum));
    if (!w.Centre) {
        s.Step("BC + AC + AB = 0: усі три вершини в одній точці, тож центра немає і вписане коло не намальовано");
        return;
    }
    const bool sidesShownExactly = ShownExactly(w.OppositeA) && ShownExactly(w.OppositeB) &&
                                   ShownExactly(w.OppositeC) && ShownExactly(w.Sum);
    const auto coordinate = [&](const char* name, double a, double b, double c, double result) {
        const std::string value = sidesShownExactly && ShownExactly(result) ? " = " + SignedNumber(result)
                                                                            : " ≈ " + SignedNumber(result);
        return std::string(name) + " = (" + SignedNumber(w.OppositeA) + "·" + SignedOperand(a) + " + " +
               SignedNumber(w.OppositeB) + "·" + SignedOperand(b) + " + " + SignedNumber(w.OppositeC) + "·" +
               SignedOperand(c) + ") / " + SignedNumber(w.Sum) + value;
    };
    s.Step(coordinate("x", input[0].X, input[1].X, input[2].X, w.Centre->X));
    s.Step(coordinate("y", input[0].Y, input[1].Y, input[2].Y, w.Centre->Y));
    s.Step("O₁(" + SignedNumber(w.Centre->X) + "; " + SignedNumber(w.Centre->Y) + ")");
}

}  // namespace

std::string TriangleFigure(const TTrianglePoints& points)
{
    std::string text;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) text += ", ";
        text += WorkingPoint(VertexName(k + 1), points[k].X, points[k].Y);
    }
    return text;
}

std::string TriangleCaption(const std::string& item) { return "Трикутник — " + item; }

void LatticeSideSteps(TWorkingSection& s, const TLatticeTriangle& t, const TSideLengths& sides, bool lettered)
{
    s.Step(LatticeSideStep(lettered ? "a = " : "", "AB", t.A, t.B, sides.AB));
    s.Step(LatticeSideStep(lettered ? "b = " : "", "BC", t.B, t.C, sides.BC));
    s.Step(LatticeSideStep(lettered ? "c = " : "", "AC", t.A, t.C, sides.AC));
}

void InequalitySteps(TWorkingSection& s, const TSideLengths& l, const TTriangleInequalities& in)
{
    s.Part("Нерівності трикутника: сума двох сторін більша за третю");
    const auto line = [&](int k, const char* first, double x, const char* second, double y, const char* third,
                          double z) {
        s.Step(std::string(first) + " + " + second + " = " + WorkingNumber(x) + " + " + WorkingNumber(y) + " = " +
               Number(in.Sums[k]) + (in.Hold[k] ? " > " : " ≤ ") + third + " = " + WorkingNumber(z));
    };
    line(0, "AB", l.AB, "BC", l.BC, "AC", l.AC);
    line(1, "AB", l.AB, "AC", l.AC, "BC", l.BC);
    line(2, "BC", l.BC, "AC", l.AC, "AB", l.AB);
    if (!in.AllHold()) s.Step("Нерівність не виконується — з таких сторін трикутника не скласти.");
    s.Result("", ExistenceVerdict(in.AllHold()));
}

void HeronSteps(TWorkingSection& s, const TSideLengths& sides, const THeronArea& h, WideInt determinant)
{
    const std::string p = WorkingNumber(h.SemiPerimeter);
    s.Step("p = (a + b + c) / 2 = (" + WorkingNumber(sides.AB) + " + " + WorkingNumber(sides.BC) + " + " +
           WorkingNumber(sides.AC) + ") / 2 = " + p);
    // The program's order: a = AB, b = BC, c = AC.
    const std::string factors = p + " · " + Number(h.Differences[0]) + " · " + Number(h.Differences[1]) + " · " +
                                Number(h.Differences[2]);
    if (h.Area) {
        s.Step("S = √(p(p − a)(p − b)(p − c)) = √(" + factors + ") = " + WorkingNumber(*h.Area));
        return;
    }
    // Rounded to two decimals the product shows as zero; its own digits show the sign.
    s.Step("p(p − a)(p − b)(p − c) = " + factors + " = " + platform::FloatToStr(double(h.Product)) + " < 0");
    if (determinant == 0)
        s.Step("Точки A, B, C лежать на одній прямій, тому добуток під коренем мав би дорівнювати нулю; "
               "довжини сторін — округлені корені, і добуток вийшов трохи меншим від нуля. "
               "Квадратного кореня з від'ємного числа немає, тож площу за формулою Герона не знайдено.");
    else
        s.Step("Трикутник такий вузький, що округлені довжини сторін дали добуток під коренем, менший від нуля. "
               "Квадратного кореня з від'ємного числа немає, тож площу за формулою Герона не знайдено.");
}

void VectorSteps(TWorkingSection& s, const TLatticeTriangle& t, WideInt d, double area)
{
    const auto product = [](int32_t x, int32_t y) { return WorkingOperandInteger(x) + "·" + WorkingOperandInteger(y); };
    s.Step("D = x₁·y₂ − x₂·y₁ + x₂·y₃ − x₃·y₂ + x₃·y₁ − x₁·y₃ = " + product(t.A.X, t.B.Y) + kMinus +
           product(t.B.X, t.A.Y) + " + " + product(t.B.X, t.C.Y) + kMinus + product(t.C.X, t.B.Y) + " + " +
           product(t.C.X, t.A.Y) + kMinus + product(t.A.X, t.C.Y) + " = " + Integer(d));
    s.Step("S = ½·|D| = ½·|" + Integer(d) + "| = " + WorkingNumber(area));
}

void PickSteps(TWorkingSection& s, const TLatticeTriangle& t, const TLatticeSides& sides, const TPickCount& count,
               bool flat, double area)
{
    const auto gcd = [](const std::string& name, TLatticePoint p, TLatticePoint q, uint64_t steps) {
        const auto length = [](int32_t a, int32_t b) { return WideInt(a) < b ? WideInt(b) - a : WideInt(a) - b; };
        return name + ": НСД(" + Integer(length(p.X, q.X)) + "; " + Integer(length(p.Y, q.Y)) + ") = " +
               Integer(steps);
    };
    s.Step("Точки решітки на кожній стороні, без одного кінця: НСД різниць координат її кінців");
    s.Step(gcd("AB", t.A, t.B, sides.AB));
    s.Step(gcd("BC", t.B, t.C, sides.BC));
    s.Step(gcd("AC", t.A, t.C, sides.AC));
    if (flat) {
        s.Step("Точки лежать на одній прямій: уся фігура — найдовша сторона, її точки решітки разом з обома кінцями");
        s.Step("B = " + Integer(std::max({sides.AB, sides.BC, sides.AC})) + " + 1 = " + Integer(count.Boundary));
    } else {
        s.Step("B = " + Integer(sides.AB) + " + " + Integer(sides.BC) + " + " + Integer(sides.AC) + " = " +
               Integer(count.Boundary));
    }
    s.Step("Внутрішні точки решітки, пораховані стовпчик за стовпчиком");
    s.Step("I = " + Integer(count.Interior));
    if (area > 0 || !flat)
        s.Step("S = I + B/2 − 1 = " + Integer(count.Interior) + " + " + Integer(count.Boundary) + "/2 − 1 = " +
               WorkingNumber(area));
    else
        s.Step("Площа виродженого трикутника дорівнює нулю, формула Піка тут не діє: S = " + WorkingNumber(area));
    if (LatticeBoxFits(t))
        s.Lattice = t;
    else
        s.LatticeNote = "Точок решітки в межах трикутника забагато, щоб позначити їх на малюнку: понад " +
                        GroupedDigits(kLatticeOverlayLimit) + ".";
}

void MeasureSteps(TWorkingSection& s, const TTrianglePoints& input, const TTrianglePoints& p,
                  const TTriangleMeasures& m, bool withIncircle)
{
    using enum TMeasureStage;
    if (!m.Has(C01)) return;
    const std::array<int, 3> names = SortedNames(input, p);
    const char* const kP[] = {"P₀", "P₁", "P₂"};
    s.Part("Вершини за зростанням y");
    for (int i = 0; i < 3; ++i)
        s.Step(std::string(kP[i]) + " = " + WorkingPoint(names[i] > 0 ? VertexName(names[i]) : "", p[i].X, p[i].Y));

    s.Part("Сторони і площа");
    s.Step(PointSideStep("a", "P₀P₁", p[0], p[1], m.C01));
    if (m.Has(C12)) s.Step(PointSideStep("b", "P₁P₂", p[1], p[2], m.C12));
    if (m.Has(C20)) s.Step(PointSideStep("c", "P₂P₀", p[2], p[0], m.C20));
    if (withIncircle && m.Has(SemiPerimeter))
        s.Step("p = (a + b + c) / 2 = (" + WorkingNumber(m.C01) + " + " + WorkingNumber(m.C12) + " + " +
               WorkingNumber(m.C20) + ") / 2 = " + WorkingNumber(m.SemiPerimeter));
    if (m.Has(Area)) s.Step("S = √(p(p − a)(p − b)(p − c)) = " + WorkingNumber(m.Area));
}

void CircumRadiusSteps(TWorkingSection& s, const TTriangleMeasures& m)
{
    s.Part("Описане коло");
    s.Step("R = abc / (4S) = " + WorkingNumber(m.C01) + " · " + WorkingNumber(m.C12) + " · " + WorkingNumber(m.C20) +
           " / (4 · " + WorkingNumber(m.Area) + ") = " + WorkingNumber(m.CircumRadius));
}

void InRadiusSteps(TWorkingSection& s, const TTriangleMeasures& m)
{
    using enum TMeasureStage;
    s.Part("Вписане коло");
    s.Step("r = S / p = " + WorkingNumber(m.Area) + " / " + WorkingNumber(m.SemiPerimeter) + " = " +
           WorkingNumber(m.InRadius));
    if (m.Has(Gamma)) s.Step("γ = ∠P₀P₂P₁ = " + WorkingNumber(m.Gamma) + " рад");
    if (m.Has(Alpha)) s.Step("α = ∠P₁P₀P₂ = " + WorkingNumber(m.Alpha) + " рад");
}

void MeasureFailureSteps(TWorkingSection& s, const TTriangleMeasures& m, bool incircle)
{
    using enum TMeasureStage;
    if (m.Has(incircle ? Alpha : CircumRadius)) return;
    const bool pointLike = m.C01 == 0 || m.C12 == 0 || m.C20 == 0;
    if (m.Reached == C20 || m.Reached == SemiPerimeter) {
        s.Step("Добуток під коренем у формулі Герона вийшов меншим від нуля: точки лежать на одній прямій "
               "(або майже), і округлені довжини сторін дали від'ємне число. Кола немає.");
    } else if (m.Reached == Area && incircle && m.SemiPerimeter == 0) {
        s.Step("p = 0: усі три вершини збігаються, і в r = S / p нуль ділимо на нуль. Кола немає.");
    } else if (m.Reached == (incircle ? InRadius : Area) && m.Area == 0) {
        s.Step(pointLike ? "Дві вершини збігаються: S = 0 і abc = 0, і в R = abc / (4S) нуль ділимо на нуль. "
                           "Описаного кола немає."
                         : "S = 0: точки лежать на одній прямій, і в R = abc / (4S) ділимо на нуль. "
                           "Описаного кола в такого трикутника немає.");
    } else if (m.Reached == CircumRadius || m.Reached == Gamma) {
        s.Step("Дві вершини збігаються, тож кут при вершині не визначений.");
    }
}

void CircumcentreSteps(TWorkingSection& s, const std::optional<TVertex>& crossing, bool byEquations)
{
    s.Step("Центр O — перетин серединних перпендикулярів до P₀P₁ і P₁P₂");
    if (crossing)
        s.Step(WorkingPoint("O", crossing->X, crossing->Y));
    else
        s.Step(std::string("Один із перпендикулярів вертикальний (до горизонтальної сторони), тож перетину за "
                           "кутовими коефіцієнтами немає") +
               (byEquations ? "; центр шукаємо з рівнянь серединних перпендикулярів до AB і BC"
                            : "; центр шукаємо інакше — з координат вершин"));
}

void EquationCircleSteps(TWorkingSection& s, const TTrianglePoints& input, const TCircle& circle)
{
    s.Step(WorkingPoint("O", circle.Centre.X, circle.Centre.Y));
    s.Step("R = OA = √((" + WorkingOperand(input[0].X) + kMinus + WorkingOperand(circle.Centre.X) + ")² + (" +
           WorkingOperand(input[0].Y) + kMinus + WorkingOperand(circle.Centre.Y) + ")²) = " +
           WorkingNumber(circle.Radius));
}

void DeterminantCentreSteps(TWorkingSection& s, const TTrianglePoints& input, const TDeterminantCentre& d,
                            bool circumscribedOnly, double radius)
{
    if (circumscribedOnly)
        s.Step("Рівняння перпендикуляра до AB тут не годяться: сторона AB вертикальна (абсциси A і B рівні), і "
               "в них довелося б ділити на нуль");
    s.Step("Центр O однаково віддалений від A, B і C, тож для будь-якого трикутника його координати дає "
           "формула з векторів AB⃗(u₁; u₂) і AC⃗(v₁; v₂): D = 2·(u₁·v₂ − u₂·v₁), "
           "x₀ = x₁ + (v₂·|AB⃗|² − u₂·|AC⃗|²) / D, y₀ = y₁ + (u₁·|AC⃗|² − v₁·|AB⃗|²) / D");
    s.Step("AB⃗(" + WorkingNumber(d.U.X) + "; " + WorkingNumber(d.U.Y) + "), AC⃗(" + WorkingNumber(d.V.X) + "; " +
           WorkingNumber(d.V.Y) + ")");
    s.Step("D = 2·(" + WorkingOperand(d.U.X) + "·" + WorkingOperand(d.V.Y) + kMinus + WorkingOperand(d.U.Y) + "·" +
           WorkingOperand(d.V.X) + ") = " + WorkingNumber(d.D));
    if (!d.Centre) {
        s.Step("D = 0: вершини лежать на одній прямій, тож центра немає і описане коло не намальовано");
        return;
    }
    s.Step(WorkingPoint("O", d.Centre->X, d.Centre->Y));
    if (circumscribedOnly)
        s.Step("R = OA = √((" + WorkingOperand(input[0].X) + kMinus + WorkingOperand(d.Centre->X) + ")² + (" +
               WorkingOperand(input[0].Y) + kMinus + WorkingOperand(d.Centre->Y) + ")²) = " + WorkingNumber(radius));
}

void IncentreSteps(TWorkingSection& s, TVertex centre)
{
    s.Step("Центр O₁ — перетин бісектрис кутів при P₂ і P₀");
    s.Step(WorkingPoint("O₁", centre.X, centre.Y));
}

void WeightedIncentreSteps(TWorkingSection& s, const TTrianglePoints& input, const std::pair<TLine, TLine>& bisectors,
                           const std::optional<TVertex>& crossing, const TWeightedIncentre& w)
{
    s.Step("Центр O₁ — перетин бісектрис кутів при P₂ і P₀");
    s.Step((crossing ? MisplacedCrossing(bisectors, *crossing) : NoCrossingOfBisectors(bisectors)) +
           "; центр шукаємо інакше — з координат вершин");
    WeightedCentreSteps(s, input, w);
}
