/*
 * Enumerates what a user could do across the program's five windows and what a test may type into:
 * menu items, spinner arrows, named buttons, pointer gestures on pictures and shapes, list row
 * clicks and window closing, each as a UserCommand holding a name, an availability check and an
 * action. Widgets are collected when a function is called, but each availability check runs only
 * when asked, so one command list stays usable as windows open, close and switch pages. Actions
 * capture raw widget pointers, so a list is good only while those windows live. HiddenControlNames
 * and ShownAmong pair up to record which controls start hidden and later report which of them came
 * into view.
 */
#include "UserReach.h"

#include "app/appearance/Form3.h"
#include "app/appearance/Form4.h"
#include "app/drawing/Form2.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/UpDown.h"
#include "app/main/Form1.h"
#include "app/working/FormWorking.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Read at each call, so the list holds whatever windows exist now; every enumeration below
// dereferences each entry.
std::vector<QWidget*> Windows() { return {Form1, Form2, Form3, Form4, FormWorking}; }

// The main window is always up; the others only while shown.
bool WindowUp(const QWidget* window) { return window == Form1 || window->isVisible(); }

// A control of the program carries its name; Qt's own inner parts do not, or
// carry a "qt_" one.
bool IsProgramControl(const QObject* object)
{
    // For example "Edit7" counts, while "" and "qt_tabwidget_tabbar" do not.
    const QString name = object->objectName();
    return !name.isEmpty() && !name.startsWith("qt_");
}

// Not hidden by the program: every ancestor up to the window is shown, except
// for tab pages, which the user brings up by choosing their tab.
bool NotHidden(const QWidget* widget)
{
    const QWidget* window = widget->window();
    // The walk stops below the window, so the window's own shown state is left to WindowUp;
    // isHidden rather than isVisible lets a control on a window not yet shown still pass.
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        // The stack hides every page but its current one, so that hidden flag is not the program's
        // doing and is ignored.
        const bool tabPage = qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr;
        if (w->isHidden() && !tabPage) return false;
    }
    return true;
}

// Not hidden, on a window that is up.
bool Reachable(const QWidget* widget) { return NotHidden(widget) && WindowUp(widget->window()); }

// Brings up the tab page that holds the widget, as the user would before clicking.
void ShowPageOf(QWidget* widget)
{
    // Each enclosing tab widget on the way up is switched, so nested tabs all end on the widget's
    // page; a stack without a QTabWidget parent is left as it is.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
    }
}

// Takes and returns a copy so a brace-initialized command can be marked inline.
UserCommand Gesture(UserCommand command)
{
    command.Gesture = true;
    return command;
}

QString WindowName(const QWidget* w) { return w->window()->objectName(); }

// Delivered synchronously to the target without the window system; the global point is mapped from
// the widget so handlers reading either position agree, and the local point doubles as the scene
// position.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPointF local(pos);
    const QPointF global(target->mapToGlobal(pos));
    QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Press with the left button, move in steps by (dx, dy), release.
void Drag(QWidget* target, QPoint from, QPoint by)
{
    // The mouse moves twice with the button held, halfway then fully: from (2, 2) by (10, 20) it
    // moves to (7, 12), then (12, 22), and releases there. By (0, 0) it is a plain click.
    SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseMove, from + by / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

// Recurses into submenus, extending the path with the caption, and adds commands only for leaf
// items, never for a submenu's own action.
void AddMenuCommands(std::vector<UserCommand>& out, QWidget* window, const QString& path, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        // Checked once at enumeration: an item hidden now gets no command even if it is shown
        // later.
        if (action->isSeparator() || !action->isVisible()) continue;
        // "Вихід" ends the program, as closing the main window does.
        if (action->objectName() == QLatin1String("NQuit")) continue;
        // Shaped like "<window>/<menu caption>/<item caption> (<objectName>)"; the object name
        // keeps items with equal captions in different menus apart.
        const QString name = path + "/" + action->text() + " (" + action->objectName() + ")";
        if (QMenu* menu = action->menu()) {
            AddMenuCommands(out, window, path + "/" + action->text(), menu->actions());
            continue;
        }
        // Visibility and enablement are checked again at run time, since handlers may change them
        // after enumeration.
        out.push_back({name, [window, action] { return WindowUp(window) && action->isVisible() && action->isEnabled(); },
                       [action] { action->trigger(); }});
    }
}

// Only actions owned by a menu or the menu bar count, which keeps other QActions out of
// HiddenControlNames.
bool IsMenuItem(const QAction* a)
{
    return qobject_cast<const QMenu*>(a->parent()) || qobject_cast<const QMenuBar*>(a->parent());
}

// Check and radio boxes get no button command; SetAllCheckBoxes sets check boxes as a whole
// instead.
bool IsStateButton(const QAbstractButton* b)
{
    return qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b);
}

}  // namespace

// Any widget other than these two edit types yields an empty string.
QString FieldText(const QWidget* field)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(field)) return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(field)) return memo->toPlainText();
    return {};
}

// Brings the field's page forward first, as a user would; any other widget type is left untouched.
void TypeInto(QWidget* field, const QString& text)
{
    ShowPageOf(field);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->setText(text);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) memo->setPlainText(text);
}

// Enabled, reachable and not read-only, and only for the two edit types; every other widget is
// never typable.
bool CanType(const QWidget* field)
{
    if (!field->isEnabled() || !Reachable(field)) return false;
    if (auto* edit = qobject_cast<const QLineEdit*>(field)) return !edit->isReadOnly();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(field)) return !memo->isReadOnly();
    return false;
}

// For example "Form1.Edit7".
QString FieldName(const QWidget* field) { return WindowName(field) + "." + field->objectName(); }

// Per window, named line edits come before named plain-text edits; Qt's own inner editors are left
// out by IsProgramControl.
std::vector<QWidget*> AllFields()
{
    std::vector<QWidget*> fields;
    for (QWidget* window : Windows()) {
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            if (IsProgramControl(e)) fields.push_back(e);
        for (QPlainTextEdit* m : window->findChildren<QPlainTextEdit*>())
            if (IsProgramControl(m)) fields.push_back(m);
    }
    return fields;
}

// Filtered at call time, so it has to be called again after the windows change.
std::vector<QWidget*> TypableFields()
{
    std::vector<QWidget*> fields;
    for (QWidget* f : AllFields())
        if (CanType(f)) fields.push_back(f);
    return fields;
}

// Order is menus, spinner arrows, buttons, picture and shape gestures, list rows, then closings;
// widgets created after this call get no command, so it belongs after every window is built.
std::vector<UserCommand> AllCommands()
{
    std::vector<UserCommand> out;
    for (QWidget* window : Windows()) {
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            AddMenuCommands(out, window, window->objectName(), bar->actions());
    }
    // Spinners: their arrows are Qt's own buttons inside the named control.
    for (QWidget* window : Windows()) {
        for (platform::TUpDown* spinner : window->findChildren<platform::TUpDown*>()) {
            // The first arrow found is named " up" and every later one " down".
            const QList<QToolButton*> arrows = spinner->findChildren<QToolButton*>();
            for (qsizetype i = 0; i < arrows.size(); ++i) {
                QToolButton* arrow = arrows[i];
                out.push_back({WindowName(spinner) + "/" + spinner->objectName() + (i == 0 ? " up" : " down"),
                               [spinner, arrow] { return Reachable(spinner) && spinner->isEnabled() && arrow->isEnabled(); },
                               [arrow] {
                                   // ShowPageOf runs before the click so the arrow's tab page is
                                   // current, as it would be for a user.
                                   ShowPageOf(arrow);
                                   arrow->click();
                               }});
            }
        }
    }
    for (QWidget* window : Windows()) {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            // Buttons hidden by the program at this moment are skipped for good; buttons on
            // unselected tab pages or on windows not yet shown are kept, since NotHidden allows
            // both.
            if (!IsProgramControl(b) || IsStateButton(b) || !NotHidden(b)) continue;
            out.push_back({WindowName(b) + "/" + b->objectName(), [b] { return Reachable(b) && b->isEnabled(); },
                           [b] {
                               ShowPageOf(b);
                               b->click();
                           }});
        }
    }
    // Pointer gestures on pictures and on their frame handles (shown after a click).
    for (QWidget* window : Windows()) {
        for (platform::TImage* image : window->findChildren<platform::TImage*>()) {
            const QString name = WindowName(image) + "/" + image->objectName();
            auto up = [image] { return Reachable(image); };
            // A press and release at the centre, e.g. (100, 50) on a 200 by 100 picture.
            out.push_back(Gesture({name + " click", up, [image] {
                               const QPoint c(image->width() / 2, image->height() / 2);
                               Drag(image, c, {0, 0});
                           }}));
            out.push_back(Gesture({name + " pointer over", up, [image] {
                               const int w = image->width(), h = image->height();
                               // No button held, so only hover handling runs: the top-left corner,
                               // just right of centre, (w, h) one pixel past the last pixel, then
                               // well outside the widget.
                               for (QPoint p : {QPoint(0, 0), QPoint(w / 2 + 1, h / 5), QPoint(w, h), QPoint(w + 40, -30)})
                                   SendMouse(image, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
                           }}));
            out.push_back(Gesture({name + " drag", up, [image] { Drag(image, {10, 10}, {15, 10}); }}));
        }
        for (platform::TShape* shape : window->findChildren<platform::TShape*>()) {
            const QString name = WindowName(shape) + "/" + shape->objectName();
            auto up = [shape] { return Reachable(shape); };
            // Starts at (2, 2) inside the shape, where its handle is grabbed.
            out.push_back(Gesture({name + " drag", up, [shape] { Drag(shape, {2, 2}, {10, 20}); }}));
            // Past the opposite edge and out of the window.
            out.push_back(Gesture({name + " drag far", up, [shape] { Drag(shape, {2, 2}, {-900, -900}); }}));
        }
    }
    // Lists: a click on the next row each time.
    for (QWidget* window : Windows()) {
        for (QListWidget* list : window->findChildren<QListWidget*>()) {
            if (!IsProgramControl(list)) continue;
            // Shared so every copy of the command advances the same cursor.
            auto next = std::make_shared<int>(0);
            out.push_back(Gesture({WindowName(list) + "/" + list->objectName() + " row",
                           [list] { return Reachable(list) && list->isEnabled() && list->count() > 0; },
                           [list, next] {
                               // Wrapped by the count at run time: with 3 rows the clicks go to
                               // rows 0, 1, 2, 0 and so on; the availability check guarantees a
                               // nonzero count.
                               QListWidgetItem* item = list->item((*next)++ % list->count());
                               // visualItemRect is in viewport coordinates, so the click is sent
                               // to the viewport, not the list.
                               QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                                 list->visualItemRect(item).center());
                           }}));
        }
    }
    // Closing a secondary window with its title-bar button; closing the main
    // window ends the program.
    for (QWidget* window : Windows()) {
        // The main window is left out, since closing it ends the program.
        if (window == Form1) continue;
        out.push_back(Gesture({window->objectName() + " close", [window] { return window->isVisible(); },
                       [window] { window->close(); }}));
    }
    return out;
}

// click() rather than setChecked so the program's click handlers run; a box already in the wanted
// state is not touched, so a second call changes nothing.
void SetAllCheckBoxes(bool checked)
{
    for (QWidget* window : Windows())
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (IsProgramControl(box) && box->isChecked() != checked) box->click();
}

// Names are "Window.objectName", the same form ShownAmong matches; menu items are judged by
// isVisible, buttons by their own hidden flag.
QStringList HiddenControlNames()
{
    QStringList names;
    for (QWidget* window : Windows()) {
        for (QAction* a : window->findChildren<QAction*>())
            if (IsProgramControl(a) && IsMenuItem(a) && !a->isVisible()) names << window->objectName() + "." + a->objectName();
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (IsProgramControl(b) && b->isHidden()) names << window->objectName() + "." + b->objectName();
    }
    return names;
}

// The result follows window and child order, not the order of names; any QAction with a matching
// name counts here, not only menu items.
QStringList ShownAmong(const QStringList& names)
{
    QStringList shown;
    for (QWidget* window : Windows()) {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->isVisible() && names.contains(window->objectName() + "." + a->objectName()))
                shown << window->objectName() + "." + a->objectName();
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (!b->isHidden() && names.contains(window->objectName() + "." + b->objectName()))
                shown << window->objectName() + "." + b->objectName();
    }
    return shown;
}
