#pragma once

#include <QColor>
#include <QQuickItem>
#include <functional>

class QPainter;

// Vector art, painted straight into the frame and so smooth at every scale. Qt Quick's own Shape would
// do, but in Qt 6.4 it paints all over the window whenever it is wholly clipped away or covered.
namespace engine::ui {

/// An item that paints itself with the software renderer's painter, within its own bounds.
class VectorItem : public QQuickItem {
    Q_OBJECT

public:
    explicit VectorItem(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    using Painting = std::function<void(QPainter&)>;

    /// How to paint the item as it is now. The result may outlive the item.
    virtual Painting painting() const = 0;

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

/// A rounded rectangle, with its outline on the inside.
class RoundedBox : public VectorItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(QColor outline MEMBER _outline NOTIFY lookChanged)
    Q_PROPERTY(qreal outlineWidth MEMBER _outlineWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)

public:
    using VectorItem::VectorItem;

private:
    Painting painting() const override;

    QColor _color = Qt::transparent;
    QColor _outline = Qt::transparent;
    qreal _outlineWidth = 1;
    qreal _radius = 0;
};

/// An SVG file, stretched over the item.
class Drawing : public VectorItem {
    Q_OBJECT
    Q_PROPERTY(QString file MEMBER _file NOTIFY lookChanged)

public:
    using VectorItem::VectorItem;

private:
    Painting painting() const override;

    QString _file;
};

}  // namespace engine::ui
