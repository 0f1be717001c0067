#pragma once
// The main window: four tab pages of input and result fields, the hidden
// buttons and the main menu. Its handlers live in the folder of the subject
// they serve (src/app/polygon, src/app/triangle, ...); this folder holds the layout,
// the list of its commands (Form1CommandList.h: every menu item and button, its
// caption, shortcut, place and handler, which declares their members and handlers
// here and the rows of the command table in Form1Commands.cpp) and the reset.
#include "app/main/Form1CommandList.h"

#include <QMainWindow>
#include <array>
#include <QString>
#include <QStringList>
#include <cstdint>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

namespace platform {
class TMemo;
class TUpDown;
}  // namespace platform

class TSkinManager;
class TSkinProvider;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;

    // "Трикутник"
    QLabel* Label5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label24 = nullptr;
    QLineEdit* Edit16 = nullptr;
    QLineEdit* Edit18 = nullptr;
    QLineEdit* Edit21 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    // The angles, medians, altitudes and bisectors found, each command's lines
    // in the menu's order; a command run again replaces its own.
    QLabel* LabelElements = nullptr;
    platform::TMemo* TriangleElements = nullptr;
    std::array<QStringList, 4> TriangleElementLines;

    // "Чотирикутни"
    QLabel* Label12 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label20 = nullptr;
    platform::TMemo* Memo2 = nullptr;
    QLabel* Label21 = nullptr;

    // "N-кутник"
    QLineEdit* Edit7 = nullptr;
    QLabel* Label17 = nullptr;
    platform::TUpDown* UpDown1 = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit23 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label32 = nullptr;
    platform::TMemo* Memo1 = nullptr;
    QLabel* Label19 = nullptr;

    // "Правильні n-кутники"
    QLineEdit* Edit19 = nullptr;
    QLabel* Label1 = nullptr;
    platform::TUpDown* UpDown2 = nullptr;
    QLineEdit* Edit20 = nullptr;
    QLabel* Label27 = nullptr;
    QLineEdit* Edit22 = nullptr;
    QLabel* Label31 = nullptr;
    QLineEdit* Edit17 = nullptr;
    QLabel* Label25 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    platform::TMemo* Memo3 = nullptr;
    QLabel* Label26 = nullptr;

    // "Координати": the points A, B, C, D, the ratio λ and the answers
    // (src/app/coordinates/CoordinateCommands.cpp).
    QLineEdit* EditAx = nullptr;
    QLineEdit* EditAy = nullptr;
    QLineEdit* EditBx = nullptr;
    QLineEdit* EditBy = nullptr;
    QLineEdit* EditCx = nullptr;
    QLineEdit* EditCy = nullptr;
    QLineEdit* EditDx = nullptr;
    QLineEdit* EditDy = nullptr;
    QLineEdit* EditRatio = nullptr;
    platform::TMemo* CoordinateResults = nullptr;

    // The menus, their items and the buttons, with their handlers NameClick: a
    // member each, declared by the list of the window's commands.
#define ORTALIS_DECLARE_MENU(Name, Caption) QMenu* Name = nullptr;
#define ORTALIS_DECLARE_COMMAND(Type, Name) \
    Type* Name = nullptr;                   \
    void Name##Click();
#define ORTALIS_DECLARE_ITEM(Name, Caption, File, ...) ORTALIS_DECLARE_COMMAND(QAction, Name)
#define ORTALIS_DECLARE_BUTTON(Name, Caption, File, ...) ORTALIS_DECLARE_COMMAND(QPushButton, Name)
    ORTALIS_FORM1_COMMANDS(ORTALIS_DECLARE_MENU, ORTALIS_DECLARE_ITEM, ORTALIS_DECLARE_ITEM, ORTALIS_DECLARE_BUTTON)
#undef ORTALIS_DECLARE_MENU
#undef ORTALIS_DECLARE_COMMAND
#undef ORTALIS_DECLARE_ITEM
#undef ORTALIS_DECLARE_BUTTON

    TSkinManager* SkinManager1 = nullptr;
    TSkinProvider* SkinProvider1 = nullptr;

    // Handlers.
    void FormCreate();

    // Fills the pages the window does not open on and places the hidden buttons,
    // once; start-up calls it after the first frame (CompleteForms), tests
    // through CreateForms.
    void BuildOtherPages();

    // src/app/task/TaskCommands.cpp
    // Opens the task in that file; a file that is not a usable task is refused
    // with a message and changes nothing. True when it opened.
    bool OpenTaskFile(const QString& path);
    // The program's arguments: the first file named is opened as a task. A
    // relative name is read against startFolder (the current folder when empty):
    // the folder the program was started in, which start-up leaves for the skins'.
    void OpenTaskArguments(const QStringList& arguments, const QString& startFolder = QString());
    // Where the task dialogs start: the folder of the task chosen last; before
    // that, the examples for opening and the documents folder for saving.
    QString OpenTaskFolder() const;
    QString SaveTaskFolder() const;
    QString TaskFolder;

    // Refuses a vertex count the store cannot hold; true when n is usable.
    bool AcceptVertexCount(int32_t n);
    // A typed entry that has not reached its count leaves no figure to build or
    // measure: says how many vertices are missing; true when it did.
    bool RefuseUnfinishedEntry();

protected:
    // Closing the main window ends the program, whatever else is shown.
    void closeEvent(QCloseEvent* event) override;
    // A task file dropped onto the window opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* AddPage(const char* name, const QString& title);
    void BuildTriangleTab();
    void BuildQuadrilateralTab();
    void BuildPolygonTab();
    void BuildRegularTab();
    void BuildCoordinatesTab();
    void BuildMenu();
    // The window as wide as its client area, or as its menus where they need more.
    void FitToMenus();
    static void PressOnEnter(QLineEdit* field, QPushButton* button);

    bool otherPagesBuilt_ = false;
};

class TForm2;
class TForm3;
class TForm4;

// The four windows, created once in this order and living until exit.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
