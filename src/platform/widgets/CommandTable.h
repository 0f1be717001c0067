#pragma once
// A window's menu items and buttons, declared once as the rows of its command
// table: the menus are built from it, every handler is connected through the
// error boundary, and the documentation check reads it. A row is plain data;
// write it with the ORTALIS_… macros below so that the control's member, its
// object name and its handler (the name + "Click") cannot drift apart.
#include "platform/widgets/Controls.h"
#include "platform/widgets/ErrorBoundary.h"

#include <QAction>
#include <QKeyCombination>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>

#include <functional>
#include <span>

namespace platform {

// Where a row stands.
enum class TCommandPlace {
    Menu,    // a menu on the menu bar; the Item rows below it, up to the next Menu, are its items
    Item,    // an item of the nearest Menu above it
    Bar,     // an item on the menu bar itself
    Button,  // a push button the window's layout has created and placed; the row gives its caption
};

template <class Window>
struct TCommandRow {
    TCommandPlace Place;
    const char* Name;     // the object name, also the member's name
    const char* Caption;  // as shown, exactly
    const char* File;     // the source that defines the handler; null for a Menu
    QMenu* Window::*MenuMember = nullptr;
    QAction* Window::*ActionMember = nullptr;
    QPushButton* Window::*ButtonMember = nullptr;
    void (Window::*Handler)() = nullptr;
    QKeyCombination Keys = QKeyCombination();
    bool IsHidden = false;
    bool SeparatorBefore = false;

    constexpr TCommandRow Shortcut(QKeyCombination keys) const
    {
        TCommandRow row = *this;
        row.Keys = keys;
        return row;
    }
    constexpr TCommandRow Hidden() const
    {
        TCommandRow row = *this;
        row.IsHidden = true;
        return row;
    }
    // A menu item with a separator line above it.
    constexpr TCommandRow AfterSeparator() const
    {
        TCommandRow row = *this;
        row.SeparatorBefore = true;
        return row;
    }
    constexpr bool HasShortcut() const { return !(Keys == QKeyCombination()); }
    // The handler's name as the docs write it: "N8Click".
    QString HandlerName() const { return Place == TCommandPlace::Menu ? QString() : QString::fromLatin1(Name) + "Click"; }
};

template <class Window>
using TCommandTable = std::span<const TCommandRow<Window>>;

// What every command a table connects runs through, when set: the task's undo
// history records around it. `step` is the command as the history names it
// ("Трикутник — Побудова", "Випадкові точки"), `name` its row's object name.
using TCommandRunner = std::function<void(const QString& step, const char* name, const std::function<void()>& run)>;
void SetCommandRunner(TCommandRunner runner);
// Runs before every command, when set: start-up finishes building the windows
// with it, should a command come before it has.
void SetBeforeCommand(std::function<void()> prepare);
// Runs `run`, after the preparation and through the runner when they are set.
void RunCommand(const QString& step, const char* name, const std::function<void()>& run);
// A row's caption as a step's name: the menu's caption before it, no trailing dots.
QString CommandStepName(const QString& menuCaption, const QString& caption);

// The faults of a table out of order: a programming fault, std::logic_error.
[[noreturn]] void RefuseCommandRow(const char* name, const char* why);

// The menu a Menu row opens, added at the bar's end.
QMenu* AddCommandMenu(QMenuBar* bar, const char* name, const QString& caption);
// The item an Item row (in menu) or a Bar row (menu null) stands for, added at the end.
QAction* AddCommandItem(QMenuBar* bar, QMenu* menu, const char* name, const QString& caption, QKeyCombination keys,
                        bool hidden, bool separatorBefore);

// True once a button has its caption and handler from a table.
bool IsBoundCommandButton(const QPushButton& button);
void MarkBoundCommandButton(QPushButton& button);

// A row's handler as its items and buttons run it: through the command runner,
// under the step's name.
template <class Window>
auto CommandRun(Window& window, const TCommandRow<Window>& row, const QString& menuCaption)
{
    const QString step = CommandStepName(row.Place == TCommandPlace::Item ? menuCaption : QString(),
                                         QString::fromUtf8(row.Caption));
    return [target = &window, handler = row.Handler, step, name = row.Name] {
        RunCommand(step, name, [target, handler] { (target->*handler)(); });
    };
}

template <class Window>
void BindCommandButton(Window& window, const TCommandRow<Window>& row)
{
    QPushButton* button = window.*row.ButtonMember;
    if (button == nullptr) RefuseCommandRow(row.Name, "the layout has not created the button");
    Named(button, row.Name);
    button->setText(QString::fromUtf8(row.Caption));
    if (row.IsHidden) button->setVisible(false);
    OnEvent(button, &QPushButton::clicked, &window, CommandRun(window, row, QString()));
    MarkBoundCommandButton(*button);
}

// Adds the table's menus and items to the bar (null for a window without one),
// in the table's order, stores each in its member, gives the buttons their
// captions (those BindBuiltButtons has not), and connects every item and button
// to its handler through the error boundary. A table out of order (an item before
// any menu, a button the layout has not created, a menu with no bar) is refused
// with std::logic_error.
template <class Window>
void BuildCommands(Window& window, QMenuBar* bar, TCommandTable<Window> rows)
{
    QMenu* menu = nullptr;
    QString menuCaption;
    for (const TCommandRow<Window>& row : rows) {
        const QString caption = QString::fromUtf8(row.Caption);
        switch (row.Place) {
        case TCommandPlace::Menu:
            menuCaption = caption;
            menu = AddCommandMenu(bar, row.Name, caption);
            window.*row.MenuMember = menu;
            break;
        case TCommandPlace::Item:
        case TCommandPlace::Bar: {
            if (row.Place == TCommandPlace::Item && menu == nullptr) RefuseCommandRow(row.Name, "an item before any menu");
            QAction* action = AddCommandItem(bar, row.Place == TCommandPlace::Item ? menu : nullptr, row.Name, caption,
                                             row.Keys, row.IsHidden, row.SeparatorBefore);
            window.*row.ActionMember = action;
            OnEvent(action, &QAction::triggered, &window, CommandRun(window, row, menuCaption));
            break;
        }
        case TCommandPlace::Button: {
            const QPushButton* button = window.*row.ButtonMember;
            if (button == nullptr || !IsBoundCommandButton(*button)) BindCommandButton(window, row);
            break;
        }
        }
    }
}

// For a window's first frame, before BuildCommands: the menu bar's captions
// alone, to be cleared when BuildCommands builds the menus whole, and the buttons
// the layout has created so far with their captions and handlers.
template <class Window>
void BuildFirstFrameCommands(Window& window, QMenuBar& bar, TCommandTable<Window> rows)
{
    for (const TCommandRow<Window>& row : rows) {
        if (row.Place == TCommandPlace::Menu || row.Place == TCommandPlace::Bar)
            bar.addAction(QString::fromUtf8(row.Caption))->setVisible(!row.IsHidden);
        else if (row.Place == TCommandPlace::Button && window.*row.ButtonMember != nullptr)
            BindCommandButton(window, row);
    }
}

}  // namespace platform

// One row each; Window is the window's class, Name its member (and object name),
// File the source that defines Window::NameClick.
#define ORTALIS_MENU(Window, Name, Caption) \
    ::platform::TCommandRow<Window> { ::platform::TCommandPlace::Menu, #Name, Caption, nullptr, &Window::Name }
#define ORTALIS_ITEM(Window, Name, Caption, File)                                                            \
    ::platform::TCommandRow<Window>                                                                          \
    {                                                                                                        \
        ::platform::TCommandPlace::Item, #Name, Caption, File, nullptr, &Window::Name, nullptr, &Window::Name##Click \
    }
#define ORTALIS_BAR_ITEM(Window, Name, Caption, File)                                                       \
    ::platform::TCommandRow<Window>                                                                         \
    {                                                                                                       \
        ::platform::TCommandPlace::Bar, #Name, Caption, File, nullptr, &Window::Name, nullptr, &Window::Name##Click \
    }
#define ORTALIS_BUTTON(Window, Name, Caption, File)                                                            \
    ::platform::TCommandRow<Window>                                                                            \
    {                                                                                                          \
        ::platform::TCommandPlace::Button, #Name, Caption, File, nullptr, nullptr, &Window::Name, &Window::Name##Click \
    }
