/*
 * Builds the main window: a fixed-size client holding a five-page tab control. The constructor
 * fills only the polygon page and the first-frame menu captions. BuildOtherPages, which runs its
 * body at most once, fills the other pages, adds the Error and Button3 buttons and rebuilds the
 * whole menu bar from the command table. FitToMenus sizes the window again after every skin
 * change. FormCreate sets up the skin and clears the entry state, and Button3Click empties the
 * vertex store and the pages' lists.
 */
#include "app/main/Form1.h"

#include "app/main/Form1Commands.h"
#include "app/main/MenuBarStyle.h"

#include "app/appearance/Form3.h"
#include "app/appearance/HelpCommand.h"
#include "app/appearance/ProgramFolder.h"
#include "app/appearance/SkinManager.h"
#include "app/appearance/SkinProvider.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/WordWrapButton.h"
#include "app/state/VertexStore.h"
#include "platform/widgets/WindowFont.h"
#include "app/working/FormWorking.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

// These start null, and none of them is set in this file.
TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;

namespace {

// The client area's minimum width and the height below the menu bar; FitToMenus only ever widens
// past this width.
constexpr int kClientWidth = 688;
constexpr int kClientHeight = 426;

}  // namespace

using namespace platform;

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, kFixedWindowFlags)
{
    setObjectName("Form1");
    setWindowTitle(platform::ApplicationTitle());
    setFont(platform::WindowFont());

    auto* client = new QWidget(this);
    client->setObjectName("Form1Client");
    setCentralWidget(client);

    PageControl1 = Named(new QTabWidget(client), "PageControl1");
    PageControl1->setGeometry(40, 0, 617, 377);
    TabSheet1 = AddPage("TabSheet1", "Трикутник");
    TabSheet2 = AddPage("TabSheet2", "Чотирикутни");
    TabSheet3 = AddPage("TabSheet3", "N-кутник");
    TabSheet4 = AddPage("TabSheet4", "Правильні n-кутники");
    TabSheet5 = AddPage("TabSheet5", "Координати");
    // The window opens on this page; the others, and the hidden buttons below
    // the pages, are built once it is on the screen (BuildOtherPages), which
    // halves the time to the first frame.
    BuildPolygonTab();
    // The polygon page is current because it is the only page with controls at this point.
    PageControl1->setCurrentWidget(TabSheet3);

    BuildMenu();
    setAcceptDrops(true);

    SkinManager1 = new TSkinManager(this);
    SkinManager1->setObjectName("SkinManager1");
    SkinProvider1 = new TSkinProvider(this);
    SkinProvider1->setObjectName("SkinProvider1");
    // A new skin restyles the menu bar, which changes its size hint, so the window is fitted
    // again.
    connect(SkinManager1, &TSkinManager::SkinChanged, this, [this] {
        UseTightMenuBarStyle(*menuBar());
        FitToMenus();
    });
    FitToMenus();
    move(289, 37);

    // FormCreate runs last because it uses SkinManager1 and Memo1, both created above.
    platform::RunHandler([this] { FormCreate(); });
}

// The page is appended as a tab, so the tabs keep the order of the AddPage calls; it is empty
// until a Build function fills it.
QWidget* TForm1::AddPage(const char* name, const QString& title)
{
    QWidget* page = Named(new QWidget, name);
    PageControl1->addTab(page, title);
    return page;
}

namespace {

// Controls made on a page already on the screen stay hidden until shown
// themselves: the page the user opened before it was filled.
void ShowNewControls(QWidget& page)
{
    // A hidden page shows its children along with itself, so only a page already on screen needs
    // this.
    if (!page.isVisible()) return;
    // Only direct children are shown, and a control hidden or shown on purpose keeps that state.
    for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) control->show();
}

}  // namespace

void TForm1::BuildOtherPages()
{
    // The flag is set before building, so a second call, even one made during the build, returns
    // at once.
    if (otherPagesBuilt_) return;
    otherPagesBuilt_ = true;
    BuildTriangleTab();
    BuildQuadrilateralTab();
    BuildRegularTab();
    BuildCoordinatesTab();
    // Only the current page can be on screen; the others show their new controls when they are
    // first opened.
    ShowNewControls(*PageControl1->currentWidget());
    // Placed here; their captions, visibility and handlers are rows of the
    // command table (Form1Commands.cpp).
    QWidget* client = centralWidget();
    // Coordinates are client pixels below the page control, whose 377-pixel height ends above
    // these buttons.
    Error = MakeButton(client, "Error", {}, 40, 385, 75, 25);
    Button3 = MakeButton(client, "Button3", {}, 130, 385, 110, 25);
    // The menus whole in place of the first frame's captions, and the buttons
    // built since.
    menuBar()->clear();
    platform::BuildCommands(*this, menuBar(), Form1Commands());
}

void TForm1::FitToMenus()
{
    // Client area of fixed size below the menu bar; no maximize button. Wider
    // only when the menus would not fit it, so that «Допомога», the last, never
    // drops into an overflow arrow; the pages keep their places.
    const QSize menus = menuBar()->sizeHint();
    // For example, a menu bar hinting 640 by 20 gives a 688 by 446 window, and one hinting 720 by
    // 20 gives 720 by 446.
    setFixedSize(std::max(kClientWidth, menus.width()), kClientHeight + menus.height());
}

TForm1::~TForm1()
{
    // The skin manager puts the plain look back on every widget as it goes, so it
    // must go while the window's controls are still whole.
    delete SkinManager1;
    // Nulled so that nothing later in destruction can reach the deleted manager through this
    // member.
    SkinManager1 = nullptr;
}

void TForm1::BuildTriangleTab()
{
    // Edit1 to Edit6 hold x1, y1, x2, y2, x3, y3 in this order; LiveFigure's TriangleField indexes
    // them 0 to 5, so vertex k uses fields 2k-2 and 2k-1. The defaults (0,0), (4,0), (0,3) make a
    // right triangle with legs 4 and 3.
    QWidget* p = TabSheet1;
    Label5 = MakeLabel(p, "Label5", "Кординати вершин", 16, 12);
    Label6 = MakeLabel(p, "Label6", "x1", 16, 40);
    Edit1 = MakeEdit(p, "Edit1", "0", 36, 36, 57);
    Label7 = MakeLabel(p, "Label7", "y1", 104, 40);
    Edit2 = MakeEdit(p, "Edit2", "0", 124, 36, 57);
    Label8 = MakeLabel(p, "Label8", "x2", 16, 72);
    Edit3 = MakeEdit(p, "Edit3", "4", 36, 68, 57);
    Label9 = MakeLabel(p, "Label9", "y2", 104, 72);
    Edit4 = MakeEdit(p, "Edit4", "0", 124, 68, 57);
    Label10 = MakeLabel(p, "Label10", "x3", 16, 104);
    Edit5 = MakeEdit(p, "Edit5", "0", 36, 100, 57);
    Label11 = MakeLabel(p, "Label11", "y3", 104, 104);
    Edit6 = MakeEdit(p, "Edit6", "3", 124, 100, 57);

    Label24 = MakeLabel(p, "Label24", "Площа", 260, 12);
    Label28 = MakeLabel(p, "Label28", "Герона", 260, 40);
    Edit16 = MakeEdit(p, "Edit16", "", 390, 36, 121, true);
    Label29 = MakeLabel(p, "Label29", "Векторний добуток", 260, 72);
    Edit18 = MakeEdit(p, "Edit18", "", 390, 68, 121, true);
    Label30 = MakeLabel(p, "Label30", "Піка", 260, 104);
    Edit21 = MakeEdit(p, "Edit21", "", 390, 100, 121, true);

    // Both start empty, and the fixed 560-pixel width leaves room for text set later.
    Label2 = MakeLabel(p, "Label2", "", 16, 150);
    Label2->setFixedWidth(560);
    Label3 = MakeLabel(p, "Label3", "", 16, 180);
    Label3->setFixedWidth(560);
    LabelElements = MakeLabel(p, "LabelElements", "Кути, медіани, висоти, бісектриси", 16, 208);
    TriangleElements = MakeMemo(p, "TriangleElements", 16, 226, 577, 118);
    TriangleElements->setReadOnly(true);
    TriangleElements->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    LabelFor(Label6, Edit1);
    LabelFor(Label7, Edit2);
    LabelFor(Label8, Edit3);
    LabelFor(Label9, Edit4);
    LabelFor(Label10, Edit5);
    LabelFor(Label11, Edit6);
    LabelFor(Label28, Edit16);
    LabelFor(Label29, Edit18);
    LabelFor(Label30, Edit21);
    LabelFor(LabelElements, TriangleElements);
    // Row by row through the vertices, then down the areas and the elements.
    SetTabOrder({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit16, Edit18, Edit21, TriangleElements});
}

void TForm1::BuildQuadrilateralTab()
{
    // LiveFigure matches the last four lines of Memo2 against the stored figure, and during a drag
    // it rewrites the line of the vertex being moved.
    QWidget* p = TabSheet2;
    Label12 = MakeLabel(p, "Label12", "Координати вершин", 16, 12);
    Label13 = MakeLabel(p, "Label13", "x", 16, 40);
    Edit11 = MakeEdit(p, "Edit11", "0", 32, 36, 73);
    Label14 = MakeLabel(p, "Label14", "y", 16, 72);
    Edit12 = MakeEdit(p, "Edit12", "0", 32, 68, 73);
    Button2 = MakeButton(p, "Button2", {}, 32, 100, 75, 25);
    Label4 = MakeLabel(p, "Label4", "Опуклість", 16, 152);
    Edit13 = MakeEdit(p, "Edit13", "", 96, 148, 121);
    Label20 = MakeLabel(p, "Label20", "Площа", 16, 184);
    Edit14 = MakeEdit(p, "Edit14", "", 96, 180, 121);
    Label21 = MakeLabel(p, "Label21", "Введені координати вершин", 260, 12);
    Memo2 = MakeMemo(p, "Memo2", 260, 32, 320, 290);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    LabelFor(Label13, Edit11);
    LabelFor(Label14, Edit12);
    LabelFor(Label4, Edit13);
    LabelFor(Label20, Edit14);
    LabelFor(Label21, Memo2);
    SetTabOrder({Edit11, Edit12, Button2, Edit13, Edit14, Memo2});
    PressOnEnter(Edit12, Button2);
}

void TForm1::BuildPolygonTab()
{
    QWidget* p = TabSheet3;
    Label17 = MakeLabel(p, "Label17", "Кількість вершин", 16, 12);
    Edit7 = MakeEdit(p, "Edit7", "3", 16, 30, 57);
    UpDown1 = Named(new TUpDown(Edit7, 3, 1000, 3, p), "UpDown1");
    UpDown1->setGeometry(73, 30, 16, 21);
    Label18 = MakeLabel(p, "Label18", "Координати вершин", 16, 64);
    Label15 = MakeLabel(p, "Label15", "x", 16, 90);
    Edit8 = MakeEdit(p, "Edit8", "", 32, 86, 81);
    Label16 = MakeLabel(p, "Label16", "y", 16, 122);
    Edit9 = MakeEdit(p, "Edit9", "", 32, 118, 81);
    Button1 = MakeButton(p, "Button1", {}, 32, 150, 81, 25);
    // Button4 wraps its caption, which is why it is 37 pixels high against the 25 of the other
    // buttons.
    Button4 = Named(new TWordWrapButton(p), "Button4");
    Button4->setGeometry(32, 182, 81, 37);

    Label22 = MakeLabel(p, "Label22", "Опуклість", 16, 240);
    Edit10 = MakeEdit(p, "Edit10", "", 96, 236, 121, true);
    Label23 = MakeLabel(p, "Label23", "Площа", 16, 272);
    Edit15 = MakeEdit(p, "Edit15", "", 96, 268, 121);
    Label32 = MakeLabel(p, "Label32", "Периметр", 16, 304);
    Edit23 = MakeEdit(p, "Edit23", "", 96, 300, 121);

    Label19 = MakeLabel(p, "Label19", "Введені координати вершин", 260, 12);
    // LiveFigure treats the last VertexCount lines of Memo1 as the polygon's figure and edits them
    // in place while a vertex is moved.
    Memo1 = MakeMemo(p, "Memo1", 260, 32, 320, 290);

    LabelFor(Label17, Edit7);
    LabelFor(Label15, Edit8);
    LabelFor(Label16, Edit9);
    LabelFor(Label22, Edit10);
    LabelFor(Label23, Edit15);
    LabelFor(Label32, Edit23);
    LabelFor(Label19, Memo1);
    SetTabOrder({Edit7, Edit8, Edit9, Button1, Button4, Edit10, Edit15, Edit23, Memo1});
    PressOnEnter(Edit9, Button1);
}

void TForm1::BuildRegularTab()
{
    QWidget* p = TabSheet4;
    Label1 = MakeLabel(p, "Label1", "Кількість вершин", 16, 12);
    Edit19 = MakeEdit(p, "Edit19", "3", 16, 30, 57);
    UpDown2 = Named(new TUpDown(Edit19, 3, 100, 3, p), "UpDown2");
    UpDown2->setGeometry(73, 30, 16, 21);
    Label27 = MakeLabel(p, "Label27", "Довжина сторони", 16, 64);
    Edit20 = MakeEdit(p, "Edit20", "5", 16, 82, 73);
    Label31 = MakeLabel(p, "Label31", "Початковий кут", 16, 116);
    Edit22 = MakeEdit(p, "Edit22", "0", 16, 134, 73);
    Label25 = MakeLabel(p, "Label25", "Площа", 16, 168);
    Edit17 = MakeEdit(p, "Edit17", "", 16, 186, 121, true);
    CheckBox1 = Named(new QCheckBox("Описане коло", p), "CheckBox1");
    CheckBox1->move(16, 224);
    CheckBox2 = Named(new QCheckBox("Вписане коло", p), "CheckBox2");
    CheckBox2->move(16, 250);
    Label26 = MakeLabel(p, "Label26", "Введені координати вершин", 260, 12);
    Memo3 = MakeMemo(p, "Memo3", 260, 32, 320, 290);

    LabelFor(Label1, Edit19);
    LabelFor(Label27, Edit20);
    LabelFor(Label31, Edit22);
    LabelFor(Label25, Edit17);
    LabelFor(Label26, Memo3);
    SetTabOrder({Edit19, Edit20, Edit22, Edit17, CheckBox1, CheckBox2, Memo3});
}

void TForm1::BuildCoordinatesTab()
{
    QWidget* p = TabSheet5;
    MakeLabel(p, "LabelPoints", "Координати точок", 16, 12);
    // A row per point: its letter, then x and y.
    struct Row {
        const char* Letter;
        QLineEdit** X;
        QLineEdit** Y;
        const char* XName;
        const char* YName;
        const char* XStart;
        const char* YStart;
    };
    const Row rows[] = {{"A", &EditAx, &EditAy, "EditAx", "EditAy", "1", "2"},
                        {"B", &EditBx, &EditBy, "EditBx", "EditBy", "4", "6"},
                        {"C", &EditCx, &EditCy, "EditCx", "EditCy", "-2", "3"},
                        {"D", &EditDx, &EditDy, "EditDx", "EditDy", "5", "-1"}};
    int y = 36;
    for (const Row& row : rows) {
        // Object names are built from the letter and the edit names: for row A they are
        // LabelPointA, LabelEditAx and LabelEditAy.
        const std::string letter = std::string("LabelPoint") + row.Letter;
        MakeLabel(p, letter.c_str(), row.Letter, 16, y + 4);
        const std::string xLabel = std::string("Label") + row.XName, yLabel = std::string("Label") + row.YName;
        LabelFor(MakeLabel(p, xLabel.c_str(), "x", 36, y + 4), *row.X = MakeEdit(p, row.XName, row.XStart, 50, y, 57));
        LabelFor(MakeLabel(p, yLabel.c_str(), "y", 124, y + 4), *row.Y = MakeEdit(p, row.YName, row.YStart, 138, y, 57));
        // The rows are 32 pixels apart from y = 36, so they sit at 36, 68, 100 and 132, and λ
        // lands at 164.
        y += 32;
    }
    QLabel* ratio = MakeLabel(p, "LabelRatio", "λ", 16, y + 4);
    EditRatio = MakeEdit(p, "EditRatio", "1", 50, y, 57);
    LabelFor(ratio, EditRatio);
    QLabel* results = MakeLabel(p, "LabelCoordinateResults", "Відповіді", 220, 12);
    CoordinateResults = MakeMemo(p, "CoordinateResults", 220, 32, 380, 290);
    CoordinateResults->setReadOnly(true);
    CoordinateResults->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LabelFor(results, CoordinateResults);
    SetTabOrder({EditAx, EditAy, EditBx, EditBy, EditCx, EditCy, EditDx, EditDy, EditRatio, CoordinateResults});
}

void TForm1::BuildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    // Qt draws a non-native bar inside the window, so its size hint is what FitToMenus measures.
    bar->setNativeMenuBar(false);
    // Before the captions: a bar that changes its style measures its items again.
    UseTightMenuBarStyle(*bar);
    // The first frame shows the menus' captions and the page's buttons; the menus
    // themselves, their items and the other buttons come with the other pages
    // (BuildOtherPages). The command table gives them all.
    platform::BuildFirstFrameCommands(*this, *bar, Form1Commands());
}

// Enter in a page's y field adds the vertex typed, as its button would; with
// the button off it does nothing.
void TForm1::PressOnEnter(QLineEdit* field, QPushButton* button)
{
    // The button is the connection's context object, so the connection goes away when the button
    // is destroyed.
    connect(field, &QLineEdit::returnPressed, button, [button] {
        if (button->isEnabled()) button->click();
    });
}

void TForm1::FormCreate()
{
    // Nothing is accepted yet, so LiveFigure's Finish redraws nothing until the figure check sets
    // this flag.
    FigureAccepted = false;
    BasePath = SkinsFolderPath().toStdString();
    // The manager is made inactive while its folder and skin name change, and active again once
    // both are set.
    SkinManager1->SetActive(false);
    SkinManager1->SetSkinDirectory(QString::fromStdString(BasePath));
    SkinManager1->SetSkinName("BlueGauze");
    SkinManager1->SetActive(true);
    Memo1->Clear();
    EntryCursor = 0;
}

void TForm1::Button3Click()
{
    // With zero vertices SourceOf finds no figure, so LiveFigure cannot take hold of one until new
    // vertices are entered.
    VertexCount = 0;
    EntryUnfinished = false;
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    Memo1->Clear();
    Edit7->setText("3");
    Edit8->setText("");
    Edit9->setText("");
    Edit7->setReadOnly(true);
    UpDown1->setEnabled(true);
    FigureAccepted = false;
    EntryCursor = 0;
    Memo1->Clear();
    Memo2->Clear();
    Memo3->Clear();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The base handler runs first, then the whole application quits, so closing this window ends
    // the program even while other forms are open.
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}

void TForm1::N11Click() { N8Click(); }

void TForm1::N15Click() { Form3->show(); }

void TForm1::N16Click() { ShowHelpPage(*Form4); }

void TForm1::NWorkingClick() { FormWorking->ShowInFront(); }
