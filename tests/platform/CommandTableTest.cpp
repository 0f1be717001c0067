// The menus, captions and connections a command table builds, on a small window
// of its own: order, separators, shortcuts, hidden rows, and each handler run
// through the error boundary.
#include "ScriptedDialogs.h"
#include "platform/core/Errors.h"
#include "platform/widgets/CommandTable.h"

#include <QMainWindow>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Window the table fills. BuildCommands sets the menu and action pointers, but the two buttons
// must already exist, so the fixture creates them before building. Each handler appends its own
// name to ran, so the order of handler runs can be checked.
class TSmallWindow : public QMainWindow {
public:
    QMenu* NFirst = nullptr;
    QAction* NOpen = nullptr;
    QAction* NQuit = nullptr;
    QAction* NSecret = nullptr;
    QAction* NBar = nullptr;
    QMenu* NSecond = nullptr;
    QAction* NOther = nullptr;
    QPushButton* Go = nullptr;
    QPushButton* Hide = nullptr;
    QStringList ran;

    void NOpenClick() { ran << "NOpen"; }
    void NQuitClick() { ran << "NQuit"; }
    void NSecretClick() { ran << "NSecret"; }
    void NBarClick() { ran << "NBar"; }
    void NOtherClick()
    {
        ran << "NOther";
        // Raises after logging its name, so the test sees both that the handler ran and that its
        // error reached a dialog.
        platform::RaiseDivisionByZero();
    }
    void GoClick() { ran << "Go"; }
    void HideClick() { ran << "Hide"; }
};

constexpr const char* kFile = "here.cpp";
// Rows in the order the builder accepts: a menu row before its items, a bar item that lands on the
// menu bar itself between the two menus, and then the buttons, which are only named, captioned and
// connected. NQuit is preceded by a separator, and NSecret and Hide are built hidden.
constexpr platform::TCommandRow<TSmallWindow> kRows[] = {
    ORTALIS_MENU(TSmallWindow, NFirst, "Перше"),
    ORTALIS_ITEM(TSmallWindow, NOpen, "Відкрити", kFile).Shortcut(Qt::CTRL | Qt::Key_O),
    ORTALIS_ITEM(TSmallWindow, NQuit, "Вихід", kFile).AfterSeparator(),
    ORTALIS_ITEM(TSmallWindow, NSecret, "!!!", kFile).Hidden(),
    ORTALIS_BAR_ITEM(TSmallWindow, NBar, "На смузі", kFile).Shortcut(Qt::CTRL | Qt::Key_R),
    ORTALIS_MENU(TSmallWindow, NSecond, "Друге"),
    ORTALIS_ITEM(TSmallWindow, NOther, "Інше", kFile),
    ORTALIS_BUTTON(TSmallWindow, Go, "Далі", kFile),
    ORTALIS_BUTTON(TSmallWindow, Hide, "Сховане", kFile).Hidden(),
};

// Captions of the actions in order, with each separator shown as a dash, so the separators'
// positions are compared in the same list.
QStringList Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* a : actions) texts << (a->isSeparator() ? QStringLiteral("—") : a->text());
    return texts;
}

struct CommandTableTest : ::testing::Test {
    TSmallWindow window;
    void SetUp() override
    {
        // Created before BuildCommands because a button row works on a button already placed. The
        // last case of ATableOutOfOrderIsRefused shows that a button row whose pointer is still
        // null is refused.
        window.Go = new QPushButton(&window);
        window.Hide = new QPushButton(&window);
        platform::BuildCommands(window, window.menuBar(), platform::TCommandTable<TSmallWindow>(kRows));
    }
};

TEST_F(CommandTableTest, BuildsTheMenusInTheTablesOrder)
{
    EXPECT_EQ(Texts(window.menuBar()->actions()), QStringList({"Перше", "На смузі", "Друге"}));
    EXPECT_EQ(Texts(window.NFirst->actions()), QStringList({"Відкрити", "—", "Вихід", "!!!"}));
    EXPECT_EQ(Texts(window.NSecond->actions()), QStringList({"Інше"}));
    EXPECT_EQ(window.menuBar()->actions()[0]->menu(), window.NFirst);

    EXPECT_EQ(window.NFirst->objectName(), "NFirst");
    EXPECT_EQ(window.NOpen->objectName(), "NOpen");
    EXPECT_EQ(window.NBar->objectName(), "NBar");
    EXPECT_EQ(window.NOpen->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(window.NBar->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_TRUE(window.NQuit->shortcut().isEmpty());
    // QAction::isVisible reports the action's own visible flag, not whether anything is on screen,
    // so it already holds before the window is shown.
    EXPECT_TRUE(window.NOpen->isVisible());
    EXPECT_FALSE(window.NSecret->isVisible());

    EXPECT_EQ(window.Go->objectName(), "Go");
    EXPECT_EQ(window.Go->text(), "Далі");
    EXPECT_EQ(window.Hide->text(), "Сховане");
    // A widget reports isVisible only once its window is shown, so the two buttons are checked
    // after show.
    window.show();
    EXPECT_TRUE(window.Go->isVisible());
    EXPECT_FALSE(window.Hide->isVisible());
}

TEST_F(CommandTableTest, EachItemAndButtonRunsItsOwnHandlerInsideTheErrorBoundary)
{
    // dialogs.Shown collects the dialogs shown while it lives; staying empty means no handler
    // raised.
    ScriptedDialogs dialogs;
    window.NOpen->trigger();
    // A hidden row is still connected: triggering NSecret runs its handler.
    window.NSecret->trigger();
    window.NBar->trigger();
    window.Go->click();
    window.Hide->click();  // a hidden button's click still runs, as the commands click it
    EXPECT_EQ(window.ran, QStringList({"NOpen", "NSecret", "NBar", "Go", "Hide"}));
    EXPECT_TRUE(dialogs.Shown.empty());

    // NOther logs its name and then raises division by zero. The boundary catches the error and
    // shows exactly one error dialog instead of letting it escape trigger.
    window.NOther->trigger();
    EXPECT_EQ(window.ran.last(), "NOther");
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].Kind, "error");
}

// Three tables the builder rejects with std::logic_error: an item with no menu row before it, a
// button row while the window's button pointer is still null, and a menu row with no menu bar to
// hold it.
TEST(CommandTable, ATableOutOfOrderIsRefused)
{
    TSmallWindow window;
    const platform::TCommandRow<TSmallWindow> itemFirst[] = {ORTALIS_ITEM(TSmallWindow, NOpen, "Відкрити", kFile)};
    EXPECT_THROW(platform::BuildCommands(window, window.menuBar(), platform::TCommandTable<TSmallWindow>(itemFirst)),
                 std::logic_error);
    const platform::TCommandRow<TSmallWindow> noButton[] = {ORTALIS_BUTTON(TSmallWindow, Go, "Далі", kFile)};
    EXPECT_THROW(platform::BuildCommands(window, window.menuBar(), platform::TCommandTable<TSmallWindow>(noButton)),
                 std::logic_error);
    const platform::TCommandRow<TSmallWindow> noBar[] = {ORTALIS_MENU(TSmallWindow, NFirst, "Перше")};
    EXPECT_THROW(platform::BuildCommands(window, nullptr, platform::TCommandTable<TSmallWindow>(noBar)), std::logic_error);
}

}  // namespace
