#pragma once
// The mark of the vertex chosen from the keyboard: a ring over the drawing
// window's picture. A widget of its own over the picture control, like the
// lattice points, so the picture, its files, prints and copies never hold it.
#include <QWidget>

#include <functional>

class TDrawing;

class TVertexMarkOverlay : public QWidget {
    Q_OBJECT
public:
    // Lies over `picture` (its parent), which the drawing draws on; `vertex`
    // gives the store slot marked (0: none).
    TVertexMarkOverlay(QWidget& picture, const TDrawing& drawing, std::function<int()> vertex);

    static const QColor MarkColor;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TDrawing& drawing_;
    std::function<int()> vertex_;
};
