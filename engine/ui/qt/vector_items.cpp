#include "engine/ui/qt/vector_items.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSvgRenderer>

namespace engine::ui {
namespace {

class PaintingNode : public QSGRenderNode {
public:
    explicit PaintingNode(QQuickWindow& window) : _window(window) {}

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override {
        const QRegion* stale = state->clipRegion();
        if (!stale || stale->isEmpty() || !paint) {
            return;
        }
        auto& painter = *static_cast<QPainter*>(
            _window.rendererInterface()->getResource(&_window, QSGRendererInterface::PainterResource));
        painter.setClipRegion(*stale);  // In the window's coordinates, so before the transform.
        painter.setTransform(matrix()->toTransform());
        painter.setOpacity(inheritedOpacity());
        paint(painter);
    }

    QRectF bounds;
    std::function<void(QPainter&)> paint;

private:
    QQuickWindow& _window;
};

/// Whether all that is to be repainted keeps clear of the rounded box's edge.
bool IsWellInside(const QPainter& painter, const QRectF& box, qreal radius) {
    const QTransform& toWindow = painter.transform();
    if (toWindow.isRotating()) {
        return false;
    }
    // The arc of a corner leaves a square of 0.3 radii outside, and smoothing touches one pixel more.
    const qreal corner = 0.3 * radius;
    const QRectF inside = toWindow.mapRect(box.adjusted(corner, corner, -corner, -corner));
    return inside.contains(toWindow.mapRect(painter.clipBoundingRect()).adjusted(-1, -1, 1, 1));
}

}  // namespace

VectorItem::VectorItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (const auto change : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        connect(this, change, this, &QQuickItem::update);
    }
    connect(this, &VectorItem::lookChanged, this, &QQuickItem::update);
}

QSGNode* VectorItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
    auto* paintingNode = node ? static_cast<PaintingNode*>(node) : new PaintingNode(*window());
    paintingNode->bounds = boundingRect();
    paintingNode->paint = size().isEmpty() ? nullptr : painting();
    paintingNode->markDirty(QSGNode::DirtyMaterial);
    return paintingNode;
}

VectorItem::Painting RoundedBox::painting() const {
    const qreal inset = _outline.alpha() > 0 ? _outlineWidth / 2 : 0;
    const QRectF box = boundingRect().adjusted(inset, inset, -inset, -inset);
    const qreal radius = std::min({_radius, box.width() / 2, box.height() / 2});
    const QPen pen = inset > 0 ? QPen(_outline, _outlineWidth) : QPen(Qt::NoPen);
    const QBrush brush = _color.alpha() > 0 ? QBrush(_color) : QBrush();
    return [=](QPainter& painter) {
        // Mostly it is something on the box that has changed, and there are no curves to trace.
        if (IsWellInside(painter, box.adjusted(inset, inset, -inset, -inset), radius)) {
            painter.fillRect(box, brush);
            return;
        }
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawRoundedRect(box, radius, radius);
    };
}

VectorItem::Painting Drawing::painting() const {
    // Read only when painted: most drawings are never shown in a given run.
    return
        [file = _file, box = boundingRect(), document = std::make_shared<QSvgRenderer>()](QPainter& painter) {
            if (document->isValid() || document->load(file)) {
                document->render(&painter, box);
            }
        };
}

}  // namespace engine::ui
