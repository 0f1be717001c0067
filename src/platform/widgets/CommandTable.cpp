#include "platform/widgets/CommandTable.h"

#include <stdexcept>
#include <string>

namespace platform {

void RefuseCommandRow(const char* name, const char* why)
{
    throw std::logic_error(std::string("command table: ") + name + ": " + why);
}

QMenu* AddCommandMenu(QMenuBar* bar, const char* name, const QString& caption)
{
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
    if (!(keys == QKeyCombination())) action->setShortcut(QKeySequence(keys));
    return action;
}

}  // namespace platform
