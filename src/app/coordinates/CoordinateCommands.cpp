// The menu «Координати»: each command reads the page's points, evaluates, puts
// its answers into the results box in place of its own earlier ones, draws its
// picture and adds its working.
#include "app/drawing/Construction.h"
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "app/main/Form1.h"
#include "app/working/FormWorking.h"
#include "geometry/coordinates/CoordinateDrawing.h"
#include "geometry/coordinates/CoordinateEvaluations.h"
#include "geometry/drawing/FigureDrawing.h"
#include "platform/widgets/Memo.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

TCoordinateInput ReadCoordinateFields(const TForm1& f)
{
    TCoordinateInput input;
    const QLineEdit* const fields[] = {f.EditAx, f.EditAy, f.EditBx, f.EditBy, f.EditCx, f.EditCy, f.EditDx, f.EditDy};
    for (size_t i = 0; i < input.Points.size(); ++i) input.Points[i] = fields[i]->text().toStdString();
    input.Ratio = f.EditRatio->text().toStdString();
    return input;
}

// A command's block in the box: its caption, then its indented lines. A block
// of the same caption gives way to the new one where it stood; a new caption
// goes to the end.
QStringList ReplaceBlock(QStringList lines, const std::vector<std::string>& block)
{
    QStringList added;
    for (const std::string& line : block) added << QString::fromStdString(line);
    const qsizetype at = lines.indexOf(added.first());
    if (at < 0) return lines + added;
    qsizetype end = at + 1;
    while (end < lines.size() && lines[end].startsWith("  ")) ++end;
    lines.remove(at, end - at);
    for (qsizetype i = 0; i < added.size(); ++i) lines.insert(at + i, added[i]);
    return lines;
}

void DrawCoordinatePictureOnForm2(const TCoordinatePicture& picture)
{
    TForm2& form2 = *Form2;
    const TWorldCanvas world = StartPicture(form2, FitCoordinateWindow(picture));
    DrawAxes(world, !form2.CheckBoxGrid->isChecked());
    DrawCoordinatePicture(world, picture, form2.Drawing->FigurePenColor, form2.Drawing->FigurePenWidth);
    // «Перебудувати» draws this picture again, with the window and pen of then.
    form2.Rebuild = [picture] { DrawCoordinatePictureOnForm2(picture); };
}

void RunCoordinateCommand(TForm1& form, TCoordinateCommand command)
{
    const TCoordinateOutcome out = EvaluateCoordinates(command, ReadCoordinateFields(form));
    form.CoordinateResults->SetLines(ReplaceBlock(form.CoordinateResults->Lines(), out.Lines));
    if (!out.Stop.Faulted()) DrawCoordinatePictureOnForm2(out.Picture);
    AppendWorking(out.Working);
    out.Stop.Raise();
}

}  // namespace

void TForm1::NDistanceClick() { RunCoordinateCommand(*this, TCoordinateCommand::Distance); }
void TForm1::NMidpointClick() { RunCoordinateCommand(*this, TCoordinateCommand::Midpoint); }
void TForm1::NDivideClick() { RunCoordinateCommand(*this, TCoordinateCommand::Divide); }
void TForm1::NLineClick() { RunCoordinateCommand(*this, TCoordinateCommand::Line); }
void TForm1::NCircleCentreClick() { RunCoordinateCommand(*this, TCoordinateCommand::CircleCentre); }
void TForm1::NCircleDiameterClick() { RunCoordinateCommand(*this, TCoordinateCommand::CircleDiameter); }
void TForm1::NCircleThreeClick() { RunCoordinateCommand(*this, TCoordinateCommand::CircleThree); }
void TForm1::NPointPositionClick() { RunCoordinateCommand(*this, TCoordinateCommand::PointPosition); }
void TForm1::NLinesMeetClick() { RunCoordinateCommand(*this, TCoordinateCommand::LinesMeet); }
void TForm1::NLineCircleClick() { RunCoordinateCommand(*this, TCoordinateCommand::LineCircle); }
void TForm1::NVectorsClick() { RunCoordinateCommand(*this, TCoordinateCommand::Vectors); }
