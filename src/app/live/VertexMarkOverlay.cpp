/*
 * Draws a ring around the vertex chosen from the keyboard, on a mouse-transparent child widget
 * kept the size of the picture. The constructor covers the picture and filters its events so that
 * a resize is followed. Each paint asks `vertex_` for the slot, maps that vertex through the
 * drawing's world window and draws the ring, or draws nothing when there is no valid slot or
 * figure. It does not repaint on its own, so the slot's owner must call update() after the slot
 * changes.
 */
#include "app/live/VertexMarkOverlay.h"

#include "app/drawing/Drawing.h"
#include "app/state/VertexStore.h"
#include "geometry/drawing/WorldMapping.h"
#include "platform/core/Errors.h"

#include <QEvent>
#include <QPainter>

// Dark blue: apart from the red outline, the black axes and the lattice dots.
const QColor TVertexMarkOverlay::MarkColor{0x10, 0x30, 0x90};

TVertexMarkOverlay::TVertexMarkOverlay(QWidget& picture, const TDrawing& drawing, std::function<int()> vertex)
    : QWidget(&picture), drawing_(drawing), vertex_(std::move(vertex))
{
    setObjectName("VertexMarkOverlay");
    // Presses and moves pass through to the picture beneath, so dragging and hovering still reach
    // the picture's own handlers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(picture.rect());
    picture.installEventFilter(this);
}

bool TVertexMarkOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TVertexMarkOverlay::paintEvent(QPaintEvent*)
{
    // An empty function counts as slot 0, which the next check turns into no ring.
    const int k = vertex_ ? vertex_() : 0;
    if (k < 1 || k > ClampedVertexCount(VertexCount) || drawing_.Figure.empty()) return;
    const TVertex& v = Vertices[size_t(k)];
    int x = 0, y = 0;
    try {
        // Where the construction put it: the bitmap's size, not the control's.
        x = WorldToPixelX(v.X, drawing_.Window, drawing_.Width());
        y = WorldToPixelY(v.Y, drawing_.Window, drawing_.Height());
    } catch (const platform::Error&) {
        return;  // beyond any pixel
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(MarkColor, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(x, y), 8, 8);
}
