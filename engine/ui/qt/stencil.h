#pragma once

#include <memory>

#include "engine/ui/qt/vector_items.h"

namespace engine::ui {

/// The shape of an SVG document, stretched over the item and filled with `ink` as seen under the light
/// `color`. The shape is kept as pixels, so the colours may change at every frame for next to nothing.
class Stencil : public VectorItem {
    Q_OBJECT
    Q_PROPERTY(QString svg MEMBER _svg NOTIFY lookChanged)
    Q_PROPERTY(QColor ink MEMBER _ink NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)

public:
    explicit Stencil(QQuickItem* parent = nullptr);

private:
    class Mask;

    Painting painting() const override;

    QString _svg;
    QColor _ink = Qt::white;
    QColor _color = Qt::white;
    std::shared_ptr<Mask> _mask;
};

}  // namespace engine::ui
