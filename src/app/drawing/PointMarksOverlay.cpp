#include "app/drawing/PointMarksOverlay.h"

#include "app/drawing/Drawing.h"
#include "geometry/drawing/WorldMapping.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLegendMargin = 6;
constexpr int kLegendPadding = 6;

// A round dot per point: a white ring first, so a dot on a line of the figure
// still stands out, then the colour.
void PaintDots(QPainter& painter, const QVector<QPointF>& dots, const QColor& colour, int diameter)
{
    if (dots.isEmpty()) return;
    QPen pen(Qt::white, diameter + 2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawPoints(dots.constData(), int(dots.size()));
    pen.setColor(colour);
    pen.setWidthF(diameter);
    painter.setPen(pen);
    painter.drawPoints(dots.constData(), int(dots.size()));
}

}  // namespace

TPointMarksOverlay::TPointMarksOverlay(QWidget& picture, const TDrawing& drawing, const char* name)
    : QWidget(&picture), drawing_(drawing)
{
    setObjectName(name);
    // The picture below keeps the pointer: its read-out and its drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(picture.rect());
    hide();
    picture.installEventFilter(this);
}

void TPointMarksOverlay::ShowGroups(std::vector<TPointMarkGroup> groups)
{
    groups_ = std::move(groups);
    marks_ = QImage();
    if (std::all_of(groups_.begin(), groups_.end(), [](const TPointMarkGroup& g) { return g.Points.empty(); })) {
        hide();
        return;
    }
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

bool TPointMarksOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // A resized picture control maps the world onto another size than the
    // picture was drawn at: the marks would leave their points.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        hide();
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void TPointMarksOverlay::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const TWorldWindow& window = drawing_.Window;
    const bool sameWindow = window.XMin == marksWindow_.XMin && window.XMax == marksWindow_.XMax &&
                            window.YMin == marksWindow_.YMin && window.YMax == marksWindow_.YMax;
    if (marks_.isNull() || !sameWindow || marks_.devicePixelRatio() != ratio ||
        marks_.size() != (QSizeF(size()) * ratio).toSize())
        Render(ratio);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), marks_);
}

void TPointMarksOverlay::hideEvent(QHideEvent*)
{
    // The image is as large as the picture; hidden marks need none until shown.
    marks_ = QImage();
}

void TPointMarksOverlay::Render(qreal ratio)
{
    const TWorldWindow& window = drawing_.Window;
    marksWindow_ = window;
    marks_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    marks_.setDevicePixelRatio(ratio);
    marks_.fill(Qt::transparent);
    const int width = drawing_.Width();
    const int height = drawing_.Height();
    const double spacing = std::min(std::abs(width / (double(window.XMax) - window.XMin)),
                                    std::abs(height / (double(window.YMax) - window.YMin)));
    const int dot = DotDiameter(spacing);

    // The pixel centres the picture's own replay uses; dots off the control are
    // left out, so a far world window costs nothing.
    const QRectF visible = QRectF(rect()).adjusted(-dot, -dot, dot, dot);
    const auto place = [&](const std::vector<TVertex>& points) {
        QVector<QPointF> dots;
        dots.reserve(qsizetype(points.size()));
        for (const TVertex& p : points) {
            const QPointF at(WorldToExactX(p.X, window, width) + 0.5, WorldToExactY(p.Y, window, height) + 0.5);
            if (visible.contains(at)) dots.push_back(at);  // NaN is never contained
        }
        return dots;
    };

    QPainter painter(&marks_);
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    QVector<QPointF> all;
    for (auto g = groups_.rbegin(); g != groups_.rend(); ++g) {
        const QVector<QPointF> dots = place(g->Points);
        PaintDots(painter, dots, g->Colour, dot);
        all += dots;
    }
    PaintLegend(painter, all);
}

void TPointMarksOverlay::PaintLegend(QPainter& painter, const QVector<QPointF>& dots)
{
    constexpr int dot = 9;
    const QFontMetrics metrics(font());
    const int lineHeight = std::max(metrics.height(), dot + 4);
    const int textLeft = kLegendPadding + dot + 6;
    int textWidth = 0;
    for (const TPointMarkGroup& g : groups_) textWidth = std::max(textWidth, metrics.horizontalAdvance(g.Caption));
    const int lines = int(groups_.size());
    QRect box(kLegendMargin, kLegendMargin, textLeft + textWidth + kLegendPadding,
              lines * lineHeight + 2 * kLegendPadding);
    // The corner where the legend hides the fewest marks, the top left first.
    const int right = width() - kLegendMargin - box.width();
    const int bottom = height() - kLegendMargin - box.height();
    const QPoint corners[] = {{kLegendMargin, kLegendMargin}, {right, kLegendMargin}, {kLegendMargin, bottom},
                              {right, bottom}};
    qsizetype fewest = -1;
    for (const QPoint& corner : corners) {
        const QRectF place = QRectF(QRect(corner, box.size())).adjusted(-dot, -dot, dot, dot);
        const qsizetype hidden = std::count_if(dots.begin(), dots.end(), [&](const QPointF& p) { return place.contains(p); });
        if (fewest < 0 || hidden < fewest) {
            fewest = hidden;
            box.moveTopLeft(corner);
        }
    }

    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    for (int i = 0; i < lines; ++i) {
        const int top = box.top() + kLegendPadding + i * lineHeight;
        const QPointF centre(box.left() + kLegendPadding + dot / 2.0, top + lineHeight / 2.0);
        PaintDots(painter, {centre}, groups_[size_t(i)].Colour, dot);
        painter.setPen(Qt::black);
        painter.drawText(QRect(box.left() + textLeft, top, textWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         groups_[size_t(i)].Caption);
    }
}

// The lattice overlay's two colours: the hull's vertices lie on the boundary of
// what it wraps, the other points inside it or on its sides.
const QColor THullPointsOverlay::HullColor{0xf2, 0x8c, 0x00};
const QColor THullPointsOverlay::OtherColor{0x1f, 0x5f, 0xd6};

THullPointsOverlay::THullPointsOverlay(QWidget& picture, const TDrawing& drawing)
    : TPointMarksOverlay(picture, drawing, "HullPointsOverlay")
{
}

void THullPointsOverlay::ShowPointSet(const std::vector<TVertex>& points, const std::vector<TVertex>& hull)
{
    const auto onHull = [&](const TVertex& p) {
        return std::any_of(hull.begin(), hull.end(), [&](const TVertex& h) { return h.X == p.X && h.Y == p.Y; });
    };
    std::vector<TVertex> others;
    for (const TVertex& p : points)
        if (!onHull(p)) others.push_back(p);
    const qulonglong otherCount = others.size();
    ShowGroups({
        {hull, HullColor, QString("вершини оболонки (%1)").arg(qulonglong(hull.size()))},
        {std::move(others), OtherColor, QString("інші точки множини (%1)").arg(otherCount)},
    });
}

int THullPointsOverlay::DotDiameter(double) const
{
    // Random points lie far apart on a coarse window: one size that reads well.
    return 7;
}
