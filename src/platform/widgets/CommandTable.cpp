/*
 * Keeps two process-wide hooks, a command runner and a preparation, and runs every table command
 * through them: RunCommand calls the preparation first, then hands the handler to the runner, or
 * calls the handler directly when no runner is set. It also supplies the non-template steps the
 * table templates in the header use. These are the step name built from the captions, adding menus
 * and items to a bar, and a dynamic property that marks a button as bound so a later build skips
 * it. A row out of order ends in a std::logic_error thrown by RefuseCommandRow.
 */
#include "platform/widgets/CommandTable.h"

#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Set on a button once a table has given it its caption and handler.
constexpr const char* kBoundProperty = "ortalisCommandBound";

// A function-local static is built on its first call, so a runner set from anywhere, even early at
// start-up, never meets an unbuilt object.
TCommandRunner& Runner()
{
    static TCommandRunner runner;
    return runner;
}

std::function<void()>& BeforeCommand()
{
    static std::function<void()> prepare;
    return prepare;
}

}  // namespace

void SetCommandRunner(TCommandRunner runner) { Runner() = std::move(runner); }

void SetBeforeCommand(std::function<void()> prepare) { BeforeCommand() = std::move(prepare); }

void RunCommand(const QString& step, const char* name, const std::function<void()>& run)
{
    // A copy: the preparation may set the runner, or itself, anew.
    if (const std::function<void()> prepare = BeforeCommand()) prepare();
    // Runner() is read only after the preparation has run, so a runner the preparation has just
    // installed is the one used.
    if (Runner()) Runner()(step, name, run);
    else run();
}

QString CommandStepName(const QString& menuCaption, const QString& caption)
{
    // Trailing ellipsis characters and dots are stripped. For example, menu "File" with caption
    // "Save as..." gives "File — Save as", and with no menu caption it gives "Save as".
    QString name = caption;
    while (name.endsWith(QChar(0x2026)) || name.endsWith('.')) name.chop(1);
    return menuCaption.isEmpty() ? name : menuCaption + " — " + name;
}

// A button never marked has no such property, and its invalid QVariant reads as false.
bool IsBoundCommandButton(const QPushButton& button) { return button.property(kBoundProperty).toBool(); }

void MarkBoundCommandButton(QPushButton& button) { button.setProperty(kBoundProperty, true); }

void RefuseCommandRow(const char* name, const char* why)
{
    throw std::logic_error(std::string("command table: ") + name + ": " + why);
}

QMenu* AddCommandMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    // RefuseCommandRow throws, so a null bar is never dereferenced below.
    if (bar == nullptr) RefuseCommandRow(name, "a menu needs a menu bar");
    return Named(bar->addMenu(caption), name);
}

QAction* AddCommandItem(QMenuBar* bar, QMenu* menu, const char* name, const QString& caption, QKeyCombination keys,
                        bool hidden, bool separatorBefore)
{
    QAction* action = nullptr;
    if (menu != nullptr) {
        if (separatorBefore) menu->addSeparator();
        action = MakeItem(menu, name, caption, !hidden);
    } else {
        if (bar == nullptr) RefuseCommandRow(name, "a bar item needs a menu bar");
        action = Named(bar->addAction(caption), name);
        if (hidden) action->setVisible(false);
    }
    // Only a non-default key combination sets a shortcut; the default one stands for none.
    if (!(keys == QKeyCombination())) action->setShortcut(QKeySequence(keys));
    return action;
}

}  // namespace platform
