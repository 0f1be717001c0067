// The triangle menu's construction, existence test, areas and side lengths.
#include "app/main/Form1.h"
#include "app/main/LiveResults.h"
#include "app/state/VertexStore.h"
#include "app/triangle/TriangleFields.h"
#include "app/working/FormWorking.h"
#include "geometry/triangle/TriangleEvaluations.h"

#include <QLabel>
#include <QLineEdit>

namespace {

void SetText(QLineEdit* edit, const std::optional<std::string>& text)
{
    if (text) edit->setText(QString::fromStdString(*text));
}

void ShowAreas(TForm1& f, const TAreasOutcome& areas)
{
    SetText(f.Edit16, areas.HeronText);
    SetText(f.Edit18, areas.VectorText);
    if (areas.PickTip) f.Edit21->setToolTip(QString::fromStdString(*areas.PickTip));
    SetText(f.Edit21, areas.PickText);
}

// The commands again, for a figure moved by hand: the check has been run quietly
// already, so the areas go straight on from the fields.
TLiveRun AreasAgain(TForm1& f)
{
    TAreasOutcome areas = EvaluateTriangleAreas(ReadTriangleFields(f));
    ContinueTriangleAreas(areas);
    ShowAreas(f, areas);
    return {areas.Working, areas.Stop.Faulted()};
}

TLiveRun ExistenceAgain(TForm1& f)
{
    const TExistenceOutcome existence = EvaluateTriangleExistence(ReadTriangleFields(f));
    if (existence.Verdict) f.Label2->setText(QString::fromStdString(*existence.Verdict));
    return {existence.Working, existence.Stop.Faulted()};
}

TLiveRun SideLengthsAgain(TForm1& f)
{
    const TSideLengthsOutcome sides = EvaluateTriangleSideLengths(ReadTriangleFields(f));
    if (sides.Caption) f.Label3->setText(QString::fromStdString(*sides.Caption));
    return {sides.Working, sides.Stop.Faulted()};
}

}  // namespace

void TForm1::N4Click()
{
    // The count is the triangle's even when a field then turns the build down.
    VertexCount = 3;
    const TTriangleFields fields = ReadTriangleFields(*this);
    const TTriangleBuildOutcome build = EvaluateTriangleBuild(fields);
    build.Stop.Raise();
    StoreTriangle(*build.Points);
    N8Click();
}

void TForm1::N2Click()
{
    const TTriangleFields fields = ReadTriangleFields(*this);
    const TExistenceOutcome existence = EvaluateTriangleExistence(fields);
    if (existence.Verdict) Label2->setText(QString::fromStdString(*existence.Verdict));
    const int section = AppendWorking(existence.Working);
    existence.Stop.Raise();
    LiveResults().Remember("triangle-existence", section, {[this] { return ExistenceAgain(*this); }, {Label2}});
}

void TForm1::N3Click()
{
    // The check's section, if it shows one, follows the areas' own.
    TOwnSectionFirst order;
    const TTriangleFields fields = ReadTriangleFields(*this);
    TAreasOutcome areas = EvaluateTriangleAreas(fields);
    if (areas.Triangle) {
        VertexCount = 3;
        StoreTriangle(AsPoints(*areas.Triangle));
        // The check may question a flat triangle; the areas go on with what was
        // read. A fault of the check ends the areas too.
        RunEvaluation(areas.Working, areas.Stop, [&] { ErrorClick(); });
    }
    ContinueTriangleAreas(areas);
    ShowAreas(*this, areas);
    const int section = order.Append(areas.Working);
    areas.Stop.Raise();
    LiveResults().Remember("triangle-areas", section, {[this] { return AreasAgain(*this); }, {Edit16, Edit18, Edit21}});
}

void TForm1::N5Click()
{
    const TTriangleFields fields = ReadTriangleFields(*this);
    const TSideLengthsOutcome sides = EvaluateTriangleSideLengths(fields);
    if (sides.Caption) Label3->setText(QString::fromStdString(*sides.Caption));
    const int section = AppendWorking(sides.Working);
    sides.Stop.Raise();
    LiveResults().Remember("triangle-sides", section, {[this] { return SideLengthsAgain(*this); }, {Label3}});
}
