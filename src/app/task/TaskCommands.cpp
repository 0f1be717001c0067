#include "app/task/TaskCommands.h"

#include "app/appearance/ProgramFolder.h"
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "platform/widgets/CommandTable.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/core/FileAccess.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/UpDown.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>
#include <cstring>

namespace {

bool Zero(const TVertex& v)
{
    static const TVertex zero{};
    return std::memcmp(&v, &zero, sizeof v) == 0;
}

// A dropped or named file that is a task: a local file ending in ".ortalis".
QString DroppedTask(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return path.endsWith(QString(".") + kTaskExtension, Qt::CaseInsensitive) ? path : QString();
}

bool SameFolder(const QString& a, const QString& b)
{
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

}  // namespace

QString ExamplesFolderPath() { return ExecutableFolder() + "examples"; }

namespace {

// Every control a task holds, each named once with its value, in the order
// opening a task writes them: a reader takes the controls into the task, a
// writer puts the task into the controls. Task is TTask or const TTask.
template <class Task, class Access>
void EachPageControl(Task& task, const TForm1& f, Access& access)
{
    QLineEdit* const triangle[] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6};
    for (int i = 0; i < 6; ++i) access.Text(triangle[i], task.Triangle[i]);

    access.Text(f.Edit11, task.QuadrilateralX);
    access.Text(f.Edit12, task.QuadrilateralY);
    access.Enabled(f.Button2, task.QuadrilateralAddEnabled);
    access.Lines(f.Memo2, task.QuadrilateralList);

    access.Text(f.Edit7, task.PolygonCount);
    access.ReadOnly(f.Edit7, task.PolygonCountReadOnly);
    access.Enabled(f.UpDown1, task.PolygonCountSpinnerEnabled);
    access.Text(f.Edit8, task.PolygonX);
    access.Text(f.Edit9, task.PolygonY);
    access.Enabled(f.Button1, task.PolygonAddEnabled);
    access.Lines(f.Memo1, task.PolygonList);

    access.Text(f.Edit19, task.RegularCount);
    access.Text(f.Edit20, task.RegularSide);
    access.Text(f.Edit22, task.RegularAngle);
    access.Checked(f.CheckBox1, task.CircumscribedCircle);
    access.Checked(f.CheckBox2, task.InscribedCircle);
    access.Lines(f.Memo3, task.RegularList);

    QLineEdit* const points[] = {f.EditAx, f.EditAy, f.EditBx, f.EditBy, f.EditCx, f.EditCy, f.EditDx, f.EditDy};
    for (int i = 0; i < 8; ++i) access.Text(points[i], task.CoordinatePoints[i]);
    access.Text(f.EditRatio, task.CoordinateRatio);
    access.Lines(f.CoordinateResults, task.CoordinateResults);
}

template <class Task, class Access>
void EachDrawingControl(Task& task, const TForm2& d, Access& access)
{
    access.Text(d.Edit3, task.WindowMin);
    access.Text(d.Edit4, task.WindowMax);
    access.Checked(d.CheckBox1, task.StaticWindow);
    access.Checked(d.CheckBox2, task.Clearing);
    access.Checked(d.CheckBox3, task.WholeNumbers);
    access.Checked(d.CheckBoxGrid, task.Grid);
}

struct TControlReader {
    void Text(const QLineEdit* edit, QString& value) { value = edit->text(); }
    void ReadOnly(const QLineEdit* edit, bool& value) { value = edit->isReadOnly(); }
    void Enabled(const QWidget* widget, bool& value) { value = widget->isEnabled(); }
    void Checked(const QCheckBox* box, bool& value) { value = box->isChecked(); }
    void Lines(const platform::TMemo* memo, QStringList& value) { value = memo->Lines(); }
};

struct TControlWriter {
    void Text(QLineEdit* edit, const QString& value) { edit->setText(value); }
    void ReadOnly(QLineEdit* edit, bool value) { edit->setReadOnly(value); }
    void Enabled(QWidget* widget, bool value) { widget->setEnabled(value); }
    void Checked(QCheckBox* box, bool value) { box->setChecked(value); }
    void Lines(platform::TMemo* memo, const QStringList& value) { memo->SetLines(value); }
};

}  // namespace

TTask CaptureTask(const TForm1& f, const TForm2& d)
{
    TTask task;
    TControlReader reader;
    task.Page = std::clamp(f.PageControl1->currentIndex(), 0, 4);
    EachPageControl(task, f, reader);

    // The commands keep both within the store; clamped all the same, so that a
    // saved task always opens.
    task.VertexCount = std::clamp(VertexCount, 0, MaxVertices);
    task.EntryCursor = std::clamp(EntryCursor, 0, MaxVertices);
    task.EntryUnfinished = EntryUnfinished;
    // Slots past the figure keep what earlier figures left there, and a later
    // entry or a reset shows them again: they are kept up to the last one in use.
    int32_t used = std::max(task.VertexCount, task.EntryCursor);
    for (int32_t i = MaxVertices; i > used; --i)
        if (!Zero(Vertices[i])) {
            used = i;
            break;
        }
    task.Vertices.assign(Vertices.begin() + 1, Vertices.begin() + 1 + used);

    EachDrawingControl(task, d, reader);
    task.PenWidth = std::clamp(d.Drawing->FigurePenWidth, 1, 10);
    task.PenColor = d.Drawing->FigurePenColor & 0xFFFFFF;
    return task;
}

void ApplyTask(const TTask& task, TForm1& f, TForm2& d)
{
    // The store first: slots past the task's vertices are emptied, closing copies included.
    Vertices.fill(TVertex{});
    std::copy(task.Vertices.begin(), task.Vertices.end(), Vertices.begin() + 1);
    VertexCount = task.VertexCount;
    EntryCursor = task.EntryCursor;
    EntryUnfinished = task.EntryUnfinished;

    TControlWriter writer;
    EachPageControl(task, f, writer);
    for (QLineEdit* result : {f.Edit16, f.Edit18, f.Edit21, f.Edit13, f.Edit14, f.Edit10, f.Edit15, f.Edit23, f.Edit17})
        result->clear();
    f.Label2->clear();
    f.Label3->clear();
    f.PageControl1->setCurrentIndex(task.Page);

    EachDrawingControl(task, d, writer);
    d.UpDown1->SetPosition(task.PenWidth);
    d.Drawing->FigurePenWidth = task.PenWidth;
    d.Drawing->FigurePenColor = task.PenColor;
}

QString TForm1::OpenTaskFolder() const
{
    if (!TaskFolder.isEmpty()) return TaskFolder;
    const QString examples = ExamplesFolderPath();
    return QFileInfo(examples).isDir() ? examples : platform::DocumentsFolder();
}

QString TForm1::SaveTaskFolder() const
{
    // The examples come with the program, often in a folder the user cannot write.
    if (!TaskFolder.isEmpty() && !SameFolder(TaskFolder, ExamplesFolderPath())) return TaskFolder;
    return platform::DocumentsFolder();
}

bool TForm1::OpenTaskFile(const QString& path)
{
    const TTaskRead read = ReadTaskFile(path);
    if (!read.Task) {
        platform::Dialogs().MessageBox(this, "Помилка", read.Problem);
        return false;
    }
    ApplyTask(*read.Task, *this, *Form2);
    TaskFolder = QFileInfo(path).absolutePath();
    return true;
}

void TForm1::NOpenTaskClick()
{
    const std::optional<platform::TFileChoice> choice =
        platform::Dialogs().OpenFile(this, kOpenTaskFilter, 1, OpenTaskFolder());
    if (!choice) return;
    OpenTaskFile(choice->FileName);
}

void TForm1::NSaveTaskClick()
{
    const auto targetName = [](const platform::TFileChoice& choice) { return TaskSaveName(choice.FileName); };
    const std::optional<platform::TFileChoice> choice =
        platform::Dialogs().SaveFile(this, kSaveTaskFilter, 1, SaveTaskFolder(), targetName);
    if (!choice) return;
    const QString path = TaskSaveName(choice->FileName);
    const TTask task = CaptureTask(*this, *Form2);
    // A file the program would not open again is never written: what does not
    // fit is named first, and the rest is kept only when the user agrees.
    const TTaskFit fit = FitTask(task);
    if (!fit.Whole() &&
        platform::Dialogs().Question(this, "Зберегти завдання", TaskTrimQuestion(task, fit)) != platform::TAnswer::Yes)
        return;
    // Told as a refused open is: the file and the reason, in the same box.
    if (const auto failure = platform::TryWriteFileReplacing(path, TaskFileData(fit.Task))) {
        platform::Dialogs().MessageBox(this, "Помилка", TaskSaveProblem(path, platform::WriteFailureReason(*failure, path)));
        return;
    }
    TaskFolder = QFileInfo(path).absolutePath();
}

void TForm1::NQuitClick() { close(); }

void TForm1::OpenTaskArguments(const QStringList& arguments, const QString& startFolder)
{
    // The desktop hands over one file (%f); anything after it is not ours.
    for (const QString& argument : arguments) {
        if (argument.isEmpty() || argument.startsWith('-')) continue;
        const QUrl url(argument);
        OpenTaskFile(QDir(startFolder).absoluteFilePath(url.isLocalFile() ? url.toLocalFile() : argument));
        return;
    }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedTask(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString path = DroppedTask(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    // Opened once the drop is over: a message box inside the drop would keep the
    // program the file came from waiting for its end.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            platform::RunHandler([this, path] {
                platform::RunCommand("Відкрити завдання", "DroppedTask", [this, path] { OpenTaskFile(path); });
            });
        },
        Qt::QueuedConnection);
}
