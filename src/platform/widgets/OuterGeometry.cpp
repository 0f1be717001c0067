/*
 * Converts a window's outer rectangle into the move and resize that Qt applies to its client area.
 * Its screen area comes from the window's screen, then the primary one, unless a test has set an
 * area of its own. That area is kept in a function-local static.
 */
#include "platform/widgets/OuterGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

QRect& TestArea()
{
    static QRect area;
    return area;
}

}  // namespace

QMargins FrameMargins(const QWidget& window)
{
    if (window.isVisible()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        // Before the window manager frames the window, both rectangles are the same. Example:
        // outer (0,0)-(807,629) and inner (4,30)-(803,625) give the margins 4, 30, 4, 4.
        if (outer != inner)
            return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
    }
    return kTypicalFrame;
}

void SetOuterGeometry(QWidget& window, int left, int top, int width, int height)
{
    const QMargins frame = FrameMargins(window);
    window.move(left, top);
    // Example: a width of 800 with kTypicalFrame leaves a client area 792 pixels wide.
    window.resize(width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
}

QRect AvailableScreenArea(const QWidget& window)
{
    if (!TestArea().isEmpty()) return TestArea();
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    // No screen at all: nothing to fit into, so nothing is made smaller.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
}

void SetAvailableScreenAreaForTesting(const QRect& area) { TestArea() = area; }

}  // namespace platform
