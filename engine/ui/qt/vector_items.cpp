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
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawRoundedRect(box, radius, radius);
    };
}

VectorItem::Painting Drawing::painting() const {
    // Read only when painted: a drawing that is hidden may change as often as it likes.
    return [svg = _svg, file = _file, box = boundingRect(),
            document = std::make_shared<QSvgRenderer>()](QPainter& painter) {
        if (document->isValid() || (file.isEmpty() ? document->load(svg.toUtf8()) : document->load(file))) {
            document->render(&painter, box);
        }
    };
}

}  // namespace engine::ui
