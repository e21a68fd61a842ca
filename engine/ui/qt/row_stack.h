#pragma once

#include <QQuickItem>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine::ui {

/// The content of a `ScrollView`: stacks its rows, and keeps those far from the view out of the tree.
///
/// A row that has never been made has only a guessed height. When the guess is corrected the rows above
/// the view give way, into negative coordinates if need be, so that what the player sees stays still.
class RowStack : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal viewTop MEMBER _viewTop NOTIFY viewChanged)
    Q_PROPERTY(qreal viewHeight MEMBER _viewHeight WRITE setViewHeight NOTIFY viewChanged)
    Q_PROPERTY(qreal padding MEMBER _padding NOTIFY viewChanged)
    Q_PROPERTY(qreal contentTop MEMBER _contentTop NOTIFY contentChanged)
    Q_PROPERTY(qreal contentBottom MEMBER _contentBottom NOTIFY contentChanged)

public:
    explicit RowStack(QQuickItem* parent = nullptr);

    /// Makes a row with `make`. Without a `recipe` it is never unmade.
    Item AppendBuilt(const ScrollView::Recipe& make, ScrollView::Recipe recipe);
    void AppendUnbuilt(ScrollView::Recipe recipe);
    void SetRecipe(const QQuickItem* item, ScrollView::Recipe recipe);
    void Remove(const QQuickItem* item);
    void Clear();

    int Count() const { return static_cast<int>(_rows.size()); }
    bool IsLastRowBelowView() const;
    qreal Position();
    void SetPosition(qreal position);

signals:
    void viewChanged();
    void contentChanged();
    void scrollRequested(qreal viewTop);

private:
    struct Row {
        ScrollView::Recipe recipe;
        QQuickItem* item = nullptr;
        qreal top = 0;
        qreal height = 0;

        qreal bottom() const { return top + height; }
    };

    void setViewHeight(qreal height);
    void updatePolish() override;
    Row& append(ScrollView::Recipe recipe);
    void build(Row& row, const ScrollView::Recipe& make);
    void discard(Row& row);
    void restack();
    bool admitNearRows();
    void place();
    bool isNearView(const Row& row) const;
    qreal scrollRange() const;
    qreal positionUnit() const;

    std::vector<Row> _rows;
    qreal _viewTop = 0;
    qreal _viewHeight = 0;
    qreal _padding = 0;
    qreal _contentTop = 0;
    qreal _contentBottom = 0;
};

}  // namespace engine::ui
