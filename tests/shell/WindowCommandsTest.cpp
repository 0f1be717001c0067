// Each window's menus and buttons as its command table declares them: the bar
// and every menu in the table's order, with its separators, shortcuts and hidden
// items, each row's control in the window's member of that name.
#include "FormsFixture.h"
#include "app/drawing/Form2.h"
#include "app/drawing/Form2Commands.h"
#include "app/main/Form1Commands.h"
#include "app/working/FormWorking.h"
#include "app/working/FormWorkingCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <map>

namespace {

using platform::TCommandPlace;

// Writes each action as its text, and a separator as an em dash, so that the content of a bar or
// menu can be compared as one list of strings.
QStringList Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* a : actions) texts << (a->isSeparator() ? QStringLiteral("—") : a->text());
    return texts;
}

// Walks the table once and checks each row's control through its member pointer. While it walks,
// it builds the captions the bar and each menu should hold. Only after the walk are the real bar
// and menus compared with those lists, so a wrong order, an extra entry or a missing entry fails
// as well as a wrong control.
template <class Window>
void ExpectBuiltAsDeclared(Window& window, const QMenuBar* bar, platform::TCommandTable<Window> rows)
{
    ASSERT_FALSE(rows.empty());
    QStringList onBar;
    std::map<QMenu*, QStringList> inMenu;
    QMenu* menu = nullptr;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QString caption = QString::fromUtf8(row.Caption);
        switch (row.Place) {
        case TCommandPlace::Menu:
            menu = window.*row.MenuMember;
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->objectName(), row.Name);
            onBar << caption;
            // Touching the map entry records the menu even with no items, so a declared menu that
            // gets no Item rows is still checked to hold no actions.
            inMenu[menu];
            break;
        case TCommandPlace::Item:
        // A Bar row is an action placed straight on the menu bar. It shares the action checks with
        // Item rows but adds its caption to the bar list, not to a menu's list.
        case TCommandPlace::Bar: {
            const QAction* action = window.*row.ActionMember;
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->objectName(), row.Name);
            EXPECT_EQ(action->shortcut(), row.HasShortcut() ? QKeySequence(row.Keys) : QKeySequence());
            EXPECT_EQ(action->isVisible(), !row.IsHidden);
            if (row.Place == TCommandPlace::Bar) {
                onBar << caption;
                break;
            }
            // An Item row belongs to the last Menu row above it, so an item that comes before any
            // menu row fails here.
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(menu->actions().contains(action));
            // The separator is recorded as the same dash that Texts writes for a separator action,
            // so both lists line up entry for entry.
            if (row.SeparatorBefore) inMenu[menu] << QStringLiteral("—");
            inMenu[menu] << caption;
            break;
        }
        case TCommandPlace::Button: {
            const QPushButton* button = window.*row.ButtonMember;
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->objectName(), row.Name);
            EXPECT_EQ(button->text(), caption);
            EXPECT_EQ(button->isHidden(), row.IsHidden);
            break;
        }
        }
    }
    // A window passed with a null bar skips only the bar comparison; its menus are still compared
    // below.
    if (bar != nullptr) {
        EXPECT_EQ(Texts(bar->actions()), onBar);
    }
    for (const auto& [m, captions] : inMenu) {
        EXPECT_EQ(Texts(m->actions()), captions) << m->objectName().toStdString();
    }
}

TEST_F(FormsTest, EveryWindowsMenusAndButtonsAreAsItsTableDeclares)
{
    {
        SCOPED_TRACE("Form1");
        ExpectBuiltAsDeclared(*Form1, Form1->menuBar(), Form1Commands());
    }
    {
        SCOPED_TRACE("Form2");
        ExpectBuiltAsDeclared(*Form2, Form2->menuBar(), Form2Commands());
    }
    {
        SCOPED_TRACE("FormWorking");
        ExpectBuiltAsDeclared(*FormWorking, nullptr, FormWorkingCommands());
    }
    // The file menu's last item stands apart, and the working has its key.
    EXPECT_EQ(Texts(Form1->NFile->actions()), QStringList({"Відкрити завдання…", "Зберегти завдання…", "—", "Вихід"}));
    EXPECT_EQ(Form1->NWorking->shortcut(), QKeySequence("Ctrl+R"));
}

// Drives the commands through their built controls, so each check shows that the table wired the
// row to its handler.
TEST_F(FormsTest, TableRowsRunTheirHandlers)
{
    Form1->NWorking->trigger();
    EXPECT_TRUE(FormWorking->isVisible());

    Form1->Edit8->setText("7");
    Form1->Button3->click();  // hidden, clicked by the commands: the reset empties the entry
    EXPECT_EQ(Form1->Edit8->text(), "");
}

}  // namespace
