/*
 * Turns an SVG document into pixels once and afterwards only recolours them. `painting` hands out
 * a function that holds a shared mask and copies of the document, box and lit colour, so it needs
 * nothing of the item when it runs. The mask draws the document anew only when the document, box
 * or device transform differs from the last paint; a new colour alone reuses the pixels.
 */
#include "engine/ui/qt/stencil.h"

#include <QPainter>
#include <QSvgRenderer>

namespace engine::ui {
namespace {

// Multiplies channel by channel, alpha included: ink 0.5 under light 0.5 gives 0.25, and white
// light leaves the ink as it is.
QColor Lit(const QColor& ink, const QColor& light) {
    return QColor::fromRgbF(ink.redF() * light.redF(), ink.greenF() * light.greenF(),
                            ink.blueF() * light.blueF(), ink.alphaF() * light.alphaF());
}

}  // namespace

/// A document's pixels where it was last painted.
class Stencil::Mask {
public:
    void Paint(QPainter& painter, const QString& svg, const QRectF& box, const QColor& color) {
        const Shape shape{svg, box, painter.deviceTransform()};
        if (shape != _shape) {
            cut(shape);
        }
        QImage inked = _pixels;
        // Painting on the copy detaches it, so `_pixels` stays uncoloured for the next frame.
        QPainter inking(&inked);
        // Keeps the shape's alpha and replaces its colours.
        inking.setCompositionMode(QPainter::CompositionMode_SourceIn);
        inking.fillRect(inked.rect(), color);
        inking.end();

        const qreal ratio = painter.device()->devicePixelRatio();
        inked.setDevicePixelRatio(ratio);
        painter.resetTransform();
        // `_corner` counts device pixels but the painter counts logical units: at ratio 2, pixel
        // 30 is drawn at 15.
        painter.drawImage(QPointF(_corner) / ratio, inked);
    }

private:
    struct Shape {
        QString svg;
        QRectF box;
        QTransform toPixels;

        bool operator==(const Shape&) const = default;
    };

    void cut(const Shape& shape) {
        const QRect area = shape.toPixels.mapRect(shape.box).toAlignedRect();
        _shape = shape;
        _corner = area.topLeft();
        // At least one pixel, since a painter cannot begin on an empty image.
        _pixels = QImage(area.size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
        _pixels.fill(Qt::transparent);
        QPainter painter(&_pixels);
        painter.setTransform(shape.toPixels * QTransform::fromTranslate(-area.x(), -area.y()));
        QSvgRenderer(shape.svg.toUtf8()).render(&painter, shape.box);
    }

    Shape _shape;
    QPoint _corner;
    QImage _pixels;
};

Stencil::Stencil(QQuickItem* parent) : VectorItem(parent), _mask(std::make_shared<Mask>()) {}

VectorItem::Painting Stencil::painting() const {
    return [mask = _mask, svg = _svg, box = boundingRect(), color = Lit(_ink, _color)](QPainter& painter) {
        mask->Paint(painter, svg, box, color);
    };
}

}  // namespace engine::ui
