#include "app/live/LiveFigure.h"

#include "app/drawing/Construction.h"
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "app/live/VertexMarkOverlay.h"
#include "app/main/Form1.h"
#include "app/main/LiveResults.h"
#include "app/polygon/StoredFigureCheck.h"
#include "app/state/VertexStore.h"
#include "app/task/TaskUndo.h"
#include "app/triangle/TriangleFields.h"
#include "geometry/drawing/WorldMapping.h"
#include "geometry/polygon/VertexText.h"
#include "geometry/triangle/TriangleEvaluations.h"
#include "geometry/values/VertexLetter.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>
#include <cmath>
#include <functional>

namespace {

// Which page's fields describe the figure in the store: its vertex fields, or
// the last lines of its list.
enum class TFigureSource { None, Triangle, Quadrilateral, Polygon };

// A change in progress: a drag, a run of arrow presses, a typed coordinate.
struct THand {
    int Vertex = 0;  // 0: none
    bool Moved = false;
    bool Follows = false;  // the results on display are of this figure
    bool Shown = false;    // the figure is the one on the drawing
    TFigureSource Source = TFigureSource::None;
    TTaskSnapshot Before;
};

class TLiveFigure : public QObject {
public:
    TLiveFigure(TForm1& form1, TForm2& form2);

    TForm1& F1;
    TForm2& F2;
    // The picture, known by its address alone: while the drawing window is
    // being destroyed its events still reach the filter, and F2 may no longer
    // be read then.
    const QObject* Picture = nullptr;
    THand Drag;  // the pointer's
    THand Keys;  // the arrow keys'
    THand Typed; // a triangle field's, from the moment it takes the focus
    int Selected = 0;
    // The vertex the pointer rests on, the hand cursor showing: only that one
    // can be taken by a press.
    int Hover = 0;
    TVertexMarkOverlay* Mark = nullptr;
    // The picture's own handlers: the frame drag and the read-out.
    std::function<void(Qt::MouseButton, int, int)> FrameDown;
    std::function<void(Qt::MouseButtons, int, int)> PictureMove;
    std::function<void(Qt::MouseButton, int, int)> FrameUp;

    TFigureSource SourceOf() const;
    bool CanTake() const;
    int VertexAt(int x, int y) const;

    void Press(Qt::MouseButton button, int x, int y);
    void Move(Qt::MouseButtons held, int x, int y);
    void Release(Qt::MouseButton button, int x, int y);

    void Begin(THand& hand, int vertex);
    void MoveVertex(THand& hand, double x, double y);
    void Finish(THand& hand, const QString& step, const QString& joinKey = {});
    void FigureChanged(const THand& hand, bool faulty);

    bool PictureKey(QKeyEvent* event);
    void FieldFocused();
    void FieldLeft(int field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

TLiveFigure* live = nullptr;

QLineEdit* TriangleField(const TForm1& f, int i)
{
    QLineEdit* const edits[] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6};
    return edits[i];
}

// The list ends with the figure's lines, in order.
bool ListEndsWith(const QStringList& lines, std::span<const TVertex> figure)
{
    if (qsizetype(figure.size()) > lines.size()) return false;
    const qsizetype first = lines.size() - qsizetype(figure.size());
    for (size_t i = 0; i < figure.size(); ++i)
        if (lines[first + qsizetype(i)] != QString::fromStdString(FormatVertexLine(figure[i].X, figure[i].Y)))
            return false;
    return true;
}

void ReplaceLine(platform::TMemo& memo, int32_t n, int vertex)
{
    QStringList lines = memo.Lines();
    const qsizetype at = lines.size() - n + vertex - 1;
    if (at < 0 || at >= lines.size()) return;
    const TVertex& v = Vertices[size_t(vertex)];
    lines[at] = QString::fromStdString(FormatVertexLine(v.X, v.Y));
    memo.SetLines(lines);
}

bool SameVertices(std::span<const TVertex> a, std::span<const TVertex> b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].X != b[i].X || a[i].Y != b[i].Y) return false;
    return true;
}

TLiveFigure::TLiveFigure(TForm1& form1, TForm2& form2) : QObject(&form2), F1(form1), F2(form2) {}

TFigureSource TLiveFigure::SourceOf() const
{
    const int32_t n = VertexCount;
    if (EntryUnfinished || n < 1 || n > MaxVertices) return TFigureSource::None;
    const std::span<const TVertex> figure = StoredFigure(n);
    if (n == 3) {
        try {
            const TTrianglePoints points = AsPoints(LatticeTriangleOf(ReadTriangleFields(F1)));
            if (SameVertices(points, figure)) return TFigureSource::Triangle;
        } catch (const platform::Error&) {
        }
    }
    if (n == 4 && ListEndsWith(F1.Memo2->Lines(), figure)) return TFigureSource::Quadrilateral;
    if (ListEndsWith(F1.Memo1->Lines(), figure)) return TFigureSource::Polygon;
    return TFigureSource::None;
}

bool TLiveFigure::CanTake() const
{
    const std::vector<TVertex>& shown = F2.Drawing->Figure;
    return F2.isVisible() && !shown.empty() && SameVertices(shown, StoredFigure(VertexCount)) &&
           SourceOf() != TFigureSource::None;
}

int TLiveFigure::VertexAt(int x, int y) const
{
    if (!CanTake()) return 0;
    const TDrawing& drawing = *F2.Drawing;
    const int32_t n = ClampedVertexCount(VertexCount);
    int found = 0;
    long long nearest = (long long)kVertexHitRadius * kVertexHitRadius;
    for (int32_t k = 1; k <= n; ++k) {
        try {
            const long long dx = WorldToPixelX(Vertices[size_t(k)].X, drawing.Window, drawing.Width()) - x;
            const long long dy = WorldToPixelY(Vertices[size_t(k)].Y, drawing.Window, drawing.Height()) - y;
            // The later vertex wins a tie: it is drawn on top.
            if (dx * dx + dy * dy <= nearest) {
                nearest = dx * dx + dy * dy;
                found = k;
            }
        } catch (const platform::Error&) {
        }
    }
    return found;
}

void TLiveFigure::Begin(THand& hand, int vertex)
{
    hand.Vertex = vertex;
    hand.Moved = false;
    hand.Source = SourceOf();
    hand.Before = CaptureSnapshot();
    hand.Follows = LiveResults().OfStoredFigure();
    // Results of another figure would be computed for this one.
    if (!hand.Follows) LiveResults().Forget();
}

void TLiveFigure::FigureChanged(const THand& hand, bool faulty)
{
    RedrawStoredFigure(F1, F2, faulty);
    if (hand.Follows) LiveResults().Follow(faulty);
    Mark->update();
}

void TLiveFigure::MoveVertex(THand& hand, double x, double y)
{
    TVertex& v = Vertices[size_t(hand.Vertex)];
    if (v.X == x && v.Y == y) return;
    v.X = x;
    v.Y = y;
    hand.Moved = true;
    const int32_t n = VertexCount;
    switch (hand.Source) {
    case TFigureSource::Triangle:
        TriangleField(F1, 2 * hand.Vertex - 2)->setText(QString::fromStdString(platform::FormatRoundedOrWhole(x, 1.0)));
        TriangleField(F1, 2 * hand.Vertex - 1)->setText(QString::fromStdString(platform::FormatRoundedOrWhole(y, 1.0)));
        break;
    case TFigureSource::Quadrilateral: ReplaceLine(*F1.Memo2, n, hand.Vertex); break;
    case TFigureSource::Polygon: ReplaceLine(*F1.Memo1, n, hand.Vertex); break;
    case TFigureSource::None: break;
    }
    // Quietly: a figure gone faulty is drawn so and has no results.
    FigureChanged(hand, StoredFigureFaulty());
}

void TLiveFigure::Finish(THand& hand, const QString& step, const QString& joinKey)
{
    const int vertex = hand.Vertex;
    hand.Vertex = 0;
    if (!hand.Moved) return;
    hand.Moved = false;
    // The hand has let go: the check as every construction runs it, with its
    // list line and its question; the figure it accepts is drawn as built.
    const auto record = [&] { RecordTaskStep(std::move(hand.Before), step + " " + VertexLetter(vertex), joinKey); };
    try {
        F1.ErrorClick();
    } catch (...) {
        record();
        throw;
    }
    if (FigureAccepted) FigureChanged(hand, false);
    record();
}

void TLiveFigure::Press(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::LeftButton && Drag.Vertex == 0 && Hover != 0) {
        if (const int k = VertexAt(x, y); k == Hover) {
            Begin(Drag, k);
            F2.Image1->setCursor(Qt::ClosedHandCursor);
            return;
        }
    }
    if (Drag.Vertex == 0) FrameDown(button, x, y);
}

void TLiveFigure::Move(Qt::MouseButtons held, int x, int y)
{
    if (Drag.Vertex == 0) {
        PictureMove(held, x, y);
        Hover = held & Qt::LeftButton ? 0 : VertexAt(x, y);
        if (Hover) F2.Image1->setCursor(Qt::OpenHandCursor);
        else F2.Image1->unsetCursor();
        return;
    }
    // The read-out as ever; the picture stays where it is.
    PictureMove(Qt::NoButton, x, y);
    if (!(held & Qt::LeftButton)) return;
    // The vertex takes what the read-out shows: whole numbers where the page
    // takes only those or "цілі" is ticked, else two decimals.
    const bool whole = Drag.Source == TFigureSource::Triangle || Drag.Source == TFigureSource::Quadrilateral ||
                       F2.CheckBox3->isChecked();
    const double factor = whole ? 1.0 : 0.01;
    const TWorldWindow& window = F2.Drawing->Window;
    try {
        MoveVertex(Drag, platform::RoundTo(PixelToWorldX(x, window, F2.Image1->width()), factor),
                   platform::RoundTo(PixelToWorldY(y, window, F2.Image1->height()), factor));
    } catch (const platform::Error&) {
        // A world too large to round in: the vertex stays where it was.
    }
}

void TLiveFigure::Release(Qt::MouseButton button, int x, int y)
{
    if (Drag.Vertex == 0) {
        FrameUp(button, x, y);
        return;
    }
    if (button != Qt::LeftButton) return;
    F2.Image1->setCursor(Qt::OpenHandCursor);
    Finish(Drag, "перетягування вершини");
}

bool TLiveFigure::PictureKey(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape && Selected != 0) {
        Selected = 0;
        Mark->update();
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        if (Keys.Vertex != 0 || !CanTake()) return false;
        const int n = ClampedVertexCount(VertexCount);
        const bool back = key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        Selected = back ? (Selected == 0 ? n : Selected - 1) : (Selected >= n ? 0 : Selected + 1);
        Mark->update();
        // Past the last vertex Tab goes on to the next control.
        return Selected != 0;
    }
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = 1; break;
    case Qt::Key_Down: dy = -1; break;
    default: return false;
    }
    if (Selected == 0 || Selected > ClampedVertexCount(VertexCount)) return false;
    if (Keys.Vertex == 0) {
        if (!CanTake()) return false;
        Begin(Keys, Selected);
    }
    const bool fine = Keys.Source == TFigureSource::Polygon && !F2.CheckBox3->isChecked();
    const double unit = (fine ? 0.1 : 1.0) * ((event->modifiers() & Qt::ShiftModifier) ? 10 : 1);
    const double factor = fine ? 0.01 : 1.0;
    const TVertex& v = Vertices[size_t(Selected)];
    try {
        MoveVertex(Keys, platform::RoundTo(v.X + dx * unit, factor), platform::RoundTo(v.Y + dy * unit, factor));
    } catch (const platform::Error&) {
    }
    return true;
}

void TLiveFigure::FieldFocused()
{
    const bool shown = F2.isVisible() && SameVertices(F2.Drawing->Figure, StoredFigure(VertexCount));
    Typed.Source = SourceOf();
    Typed.Before = CaptureSnapshot();
    Typed.Follows = LiveResults().OfStoredFigure() && !LiveResults().Empty();
    Typed.Shown = shown;
    Typed.Vertex = Typed.Source == TFigureSource::Triangle && (shown || Typed.Follows) ? 1 : 0;
}

void TLiveFigure::FieldLeft(int field)
{
    if (Typed.Vertex == 0) return;
    const bool shown = Typed.Shown;
    const int vertex = field / 2 + 1;
    const TTriangleFields fields = ReadTriangleFields(F1);
    try {
        const TTrianglePoints points = AsPoints(LatticeTriangleOf(fields));
        VertexCount = 3;
        StoreTriangle(points);
    } catch (const platform::Error&) {
        // A text that is no number: no figure to show results of, and no box
        // until a command is run.
        if (Typed.Follows) LiveResults().Follow(false);
        RecordTaskStep(std::move(Typed.Before), "зміна координат вершини " + VertexLetter(vertex));
        Typed.Before = CaptureSnapshot();
        return;
    }
    const bool faulty = StoredFigureFaulty();
    if (shown) RedrawStoredFigure(F1, F2, faulty);
    if (Typed.Follows) LiveResults().Follow(faulty);
    Mark->update();
    RecordTaskStep(std::move(Typed.Before), "зміна координат вершини " + VertexLetter(vertex));
    Typed.Before = CaptureSnapshot();
}

bool TLiveFigure::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture) {
        if (event->type() == QEvent::KeyPress) {
            bool used = false;
            platform::RunHandler([&] { used = PictureKey(static_cast<QKeyEvent*>(event)); });
            if (used) return true;
        } else if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            // An arrow let go ends the move as a release ends a drag.
            if (!key->isAutoRepeat() && Keys.Vertex != 0)
                platform::RunHandler([&] { Finish(Keys, "переміщення вершини", QString("keys-%1").arg(Keys.Vertex)); });
        }
    } else if (event->type() == QEvent::FocusIn) {
        platform::RunHandler([&] { FieldFocused(); });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace

void InstallLiveFigure(TForm1& form1, TForm2& form2)
{
    live = new TLiveFigure(form1, form2);
    platform::TImage& picture = *form2.Image1;
    live->FrameDown = picture.OnMouseDown;
    live->PictureMove = picture.OnMouseMove;
    live->FrameUp = picture.OnMouseUp;
    picture.OnMouseDown = [](Qt::MouseButton b, int x, int y) { live->Press(b, x, y); };
    picture.OnMouseMove = [](Qt::MouseButtons h, int x, int y) { live->Move(h, x, y); };
    picture.OnMouseUp = [](Qt::MouseButton b, int x, int y) { live->Release(b, x, y); };
    // A click gives the picture the keys; Tab from the controls passes it by.
    picture.setFocusPolicy(Qt::ClickFocus);
    live->Picture = &picture;
    picture.installEventFilter(live);
    live->Mark = new TVertexMarkOverlay(picture, *form2.Drawing, [] { return live ? live->Selected : 0; });
    live->Mark->show();
    QObject::connect(&form2, &QObject::destroyed, [] { live = nullptr; });

    for (int i = 0; i < 6; ++i) {
        QLineEdit* field = TriangleField(form1, i);
        field->installEventFilter(live);
        QObject::connect(field, &QLineEdit::editingFinished, live,
                         [i] { platform::RunHandler([i] { live->FieldLeft(i); }); });
    }
}

int SelectedVertex() { return live ? live->Selected : 0; }

int VertexUnderPointer(int x, int y) { return live ? live->VertexAt(x, y) : 0; }
