#include "app/drawing/Form2.h"

#include "app/drawing/Form2Commands.h"

#include "app/drawing/Drawing.h"
#include "app/drawing/LatticeOverlay.h"

#include "platform/widgets/CommandTable.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/FormCanvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/OuterGeometry.h"
#include "platform/widgets/Shape.h"
#include "platform/core/TextConversion.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/WindowFont.h"
#include "app/main/Form1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kClientWidth = 654;
constexpr int kClientHeight = 544;

}  // namespace

using namespace platform;

TForm2::TForm2(QWidget* parent)
    : QMainWindow(parent, kFixedWindowFlags)
{
    setObjectName("Form2");
    setWindowTitle("Побудова");
    setFont(platform::WindowFont());

    // The client area keeps its size; on a screen too small for the window (a
    // small screen at a high scaling) the window shrinks and the area scrolls.
    ClientScroll = new QScrollArea(this);
    ClientScroll->setObjectName("Form2Scroll");
    ClientScroll->setFrameShape(QFrame::NoFrame);
    ClientScroll->setFocusPolicy(Qt::NoFocus);  // Tab goes from control to control as ever
    auto* client = new QWidget;
    client->setObjectName("Form2Client");
    client->setFixedSize(kClientWidth, kClientHeight);
    BuildControls(client);
    ClientScroll->setWidget(client);
    setCentralWidget(ClientScroll);
    BuildMenu();
    ConnectHandlers();

    // A single, fixed border: the client area keeps its size below the menu bar.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(180, 90);
}

void TForm2::FitToScreen()
{
    const QSize natural(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    const QRect area = platform::AvailableScreenArea(*this);
    const QMargins frame = platform::FrameMargins(*this);
    const QSize room = area.size().shrunkBy(frame);
    QSize size = natural.boundedTo(room);
    // A scroll bar in one direction takes room from the other: give it back
    // where the screen has it, so that one bar does not bring the second.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ClientScroll);
    if (size.height() < natural.height()) size.setWidth(std::min(natural.width() + bar, room.width()));
    if (size.width() < natural.width()) size.setHeight(std::min(natural.height() + bar, room.height()));
    size = size.expandedTo(QSize(160, 120));
    setFixedSize(size);

    // The whole frame on the screen: moved left or up only as far as it must.
    const QSize outer = size.grownBy(frame);
    QPoint place = pos();
    place.setX(std::max(area.left(), std::min(place.x(), area.left() + area.width() - outer.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.top() + area.height() - outer.height())));
    if (place != pos()) move(place);
}

void TForm2::showEvent(QShowEvent* event)
{
    // Shown by the program, not given back by the window manager, which has
    // placed it already.
    if (!event->spontaneous()) FitToScreen();
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &TForm2::FitToScreen, Qt::UniqueConnection);
    QMainWindow::showEvent(event);
}

TForm2::~TForm2() = default;

void TForm2::BuildControls(QWidget* client)
{
    Image1 = Named(new platform::TImage(client), "Image1");
    Image1->setGeometry(96, 8, 500, 500);
    Drawing = std::make_unique<TDrawing>(*Image1);
    LatticeOverlay = new TLatticeOverlay(*Image1, *Drawing);
    HullPointsOverlay = new THullPointsOverlay(*Image1, *Drawing);

    Label1 = MakeLabel(client, "Label1", "X=", 8, 8);
    Edit1 = MakeEdit(client, "Edit1", "", 32, 8, 57, true);
    Label2 = MakeLabel(client, "Label2", "Y=", 8, 40);
    Edit2 = MakeEdit(client, "Edit2", "", 32, 32, 57, true);
    CheckBox3 = MakeCheckBox(client, "CheckBox3", "цілі", 24, 64, false);

    // Captions and handlers of the buttons: Form2Commands.cpp.
    Button1 = MakeButton(client, "Button1", {}, 0, 96, 81, 25);
    Button2 = MakeButton(client, "Button2", {}, 0, 120, 81, 25);
    Button3 = MakeButton(client, "Button3", {}, 0, 144, 81, 25);

    Label5 = MakeLabel(client, "Label5", "Товщина", 16, 168);
    Edit5 = MakeEdit(client, "Edit5", "1", 8, 184, 25, true);
    UpDown1 = Named(new platform::TUpDown(Edit5, 1, 10, 1, client), "UpDown1");
    UpDown1->setGeometry(33, 184, 16, kEditHeight);

    Label3 = MakeLabel(client, "Label3", "min", 0, 216);
    Edit3 = MakeEdit(client, "Edit3", "-20", 24, 216, 57);
    Label4 = MakeLabel(client, "Label4", "max", 0, 240);
    Edit4 = MakeEdit(client, "Edit4", "20", 24, 240, 57);
    CheckBox1 = MakeCheckBox(client, "CheckBox1", "статичний", 0, 272, false);
    CheckBox2 = MakeCheckBox(client, "CheckBox2", "очищення", 0, 296, true);
    CheckBoxGrid = MakeCheckBox(client, "CheckBoxGrid", "Сітка", 0, 320, false);

    LabelFor(Label1, Edit1);
    LabelFor(Label2, Edit2);
    LabelFor(Label5, Edit5);
    LabelFor(Label3, Edit3);
    LabelFor(Label4, Edit4);
    // Down the column beside the picture; Up and Down in "Товщина" step the pen.
    SetTabOrder({Edit1, Edit2, CheckBox3, Button1, Button2, Button3, Edit5, Edit3, Edit4, CheckBox1, CheckBox2, CheckBoxGrid});
    // A field takes Ctrl+C for itself even with nothing selected in it.
    for (QLineEdit* field : {Edit1, Edit2, Edit5, Edit3, Edit4}) field->installEventFilter(this);

    static const char* const names[] = {"Shape1", "Shape2", "Shape3", "Shape4",
                                        "Shape5", "Shape6", "Shape7", "Shape8"};
    platform::TShape** handles[] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6, &Shape7, &Shape8};
    for (int i = 0; i < 8; ++i) {
        *handles[i] = Named(new platform::TShape(client), names[i]);
        const int side = i == 4 ? 9 : 8;  // the bottom middle handle is one pixel larger
        (*handles[i])->resize(side, side);
    }
    PlaceHandles();
    HideHandles();

    // Last, so that it lies over every control.
    Canvas = Named(new platform::TFormCanvas(client), "Canvas");
    Canvas->setGeometry(0, 0, kClientWidth, kClientHeight);
    // Ready for the band before the first activation too: a window shown without
    // being activated (no window manager) can be dragged on at once.
    Canvas->Pen.Mode = platform::TPenMode::NotXor;
    Canvas->Brush.Style = platform::TBrushStyle::Clear;
}

void TForm2::BuildMenu()
{
    // The menu, the buttons' captions and every handler's connection.
    platform::BuildCommands(*this, menuBar(), Form2Commands());
}

void TForm2::ConnectHandlers()
{
    platform::OnEvent(UpDown1, &platform::TUpDown::Clicked, this, [this] { UpDown1Click(); });
    ConnectPointerHandlers();
}

std::array<platform::TShape*, 8> TForm2::Handles() const
{
    return {Shape1, Shape2, Shape3, Shape4, Shape5, Shape6, Shape7, Shape8};
}

void TForm2::PlaceHandles()
{
    const int l = Image1->x();
    const int t = Image1->y();
    const int w = Image1->width();
    const int h = Image1->height();
    Shape1->move(l + w / 2 - 4, t - 8);
    Shape2->move(l + w, t - 8);
    Shape3->move(l + w, t + h / 2 - 4);
    Shape4->move(l + w, t + h);
    Shape5->move(l + w / 2 - 4, t + h);
    Shape6->move(l - 8, t + h);
    Shape7->move(l - 8, t + h / 2 - 4);
    Shape8->move(l - 8, t - 8);
}

void TForm2::HideHandles()
{
    for (platform::TShape* shape : Handles()) shape->setVisible(false);
}

void TForm2::ShowHandles()
{
    for (platform::TShape* shape : Handles()) shape->setVisible(true);
}

void TForm2::ShowInFront()
{
    // A minimised window would stay on the task bar, the new drawing unseen.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    setVisible(true);
    raise();
    activateWindow();
}

void TForm2::Button1Click()
{
    LatticeOverlay->hide();
    HullPointsOverlay->hide();
    platform::TCanvas& first = Drawing->Canvas();
    first.Pen.Color = platform::clWhite;
    first.Brush.Style = platform::TBrushStyle::Solid;
    first.Brush.Color = platform::clWhite;
    platform::TCanvas& canvas = Drawing->FitBitmapToControl();
    canvas.Rectangle(0, 0, Drawing->Width(), Drawing->Height());
    canvas.Pen.Color = platform::clBlack;
    Drawing->Figure.clear();
}

void TForm2::Button2Click()
{
    if (Rebuild) {
        // A copy: the picture may set Rebuild again while it runs.
        const std::function<void()> rebuild = Rebuild;
        rebuild();
    } else {
        Form1->N8Click();
    }
}

void TForm2::Button3Click()
{
    const std::optional<QColor> chosen = platform::Dialogs().ChooseColor(this, platform::ToQColor(ColorDialog1Color));
    if (!chosen) return;
    ColorDialog1Color = platform::FromQColor(*chosen);
    Drawing->FigurePenColor = ColorDialog1Color;
}

void TForm2::UpDown1Click() { Drawing->FigurePenWidth = platform::StrToInt(Edit5->text().toStdString()); }

void TForm2::FormClose()
{
    hide();
    Form1->Button3Click();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !field->hasSelectedText()) {
            // Nothing of the field's to copy: the shortcut copies the picture.
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    // Closing only hides the drawing window; it lives until the program ends.
    event->accept();
    // The reset it brings is a step that can be undone.
    platform::RunHandler([this] { platform::RunCommand("Закриття вікна побудови", "FormClose", [this] { FormClose(); }); });
}
