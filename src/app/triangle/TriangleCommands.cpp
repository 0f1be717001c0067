// The triangle menu's construction, existence test, areas and side lengths.
#include "app/main/Form1.h"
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
    AppendWorking(existence.Working);
    existence.Stop.Raise();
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
    SetText(Edit16, areas.HeronText);
    SetText(Edit18, areas.VectorText);
    if (areas.PickTip) Edit21->setToolTip(QString::fromStdString(*areas.PickTip));
    SetText(Edit21, areas.PickText);
    order.Append(areas.Working);
    areas.Stop.Raise();
}

void TForm1::N5Click()
{
    const TTriangleFields fields = ReadTriangleFields(*this);
    const TSideLengthsOutcome sides = EvaluateTriangleSideLengths(fields);
    if (sides.Caption) Label3->setText(QString::fromStdString(*sides.Caption));
    AppendWorking(sides.Working);
    sides.Stop.Raise();
}
