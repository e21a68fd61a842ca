/*
 * Stacks rows of which many may have no item yet, and keeps the items far from the view out of the
 * tree. Changes to the rows or the view schedule a polish, in which `restack` measures,
 * `admitNearRows` makes what has come within reach and `place` positions items or puts them away.
 * The stack does not move the view itself: it emits `scrollRequested` and reads the outcome from
 * `viewTop`.
 */
#include "engine/ui/qt/row_stack.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr qreal kGuessedRowHeight = 160;
/// How far beyond the view rows are kept ready, in heights of the view.
constexpr qreal kReach = 0.5;

}  // namespace

RowStack::RowStack(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &RowStack::viewChanged, this, &QQuickItem::polish);
}

Item RowStack::AppendBuilt(const ScrollView::Recipe& make, ScrollView::Recipe recipe) {
    // The reference points into `_rows`, so `make` must not add rows to this stack.
    Row& row = append(std::move(recipe));
    build(row, make);
    return Item(row.item);
}

void RowStack::AppendUnbuilt(ScrollView::Recipe recipe) {
    append(std::move(recipe));
}

void RowStack::SetRecipe(const QQuickItem* item, ScrollView::Recipe recipe) {
    const auto row =
        std::find_if(_rows.rbegin(), _rows.rend(), [item](const Row& each) { return each.item == item; });
    // Rows without an item hold null, so a null argument would otherwise match the first of them.
    if (item && row != _rows.rend()) {
        row->recipe = std::move(recipe);
    }
}

void RowStack::Remove(const QQuickItem* item) {
    const auto row =
        std::find_if(_rows.begin(), _rows.end(), [item](const Row& each) { return each.item == item; });
    if (item && row != _rows.end()) {
        discard(*row);
        _rows.erase(row);
        polish();
    }
}

void RowStack::Clear() {
    for (Row& row : _rows) {
        discard(row);
    }
    _rows.clear();
    restack();
    emit scrollRequested(_contentTop);
}

bool RowStack::IsLastRowBelowView() const {
    return !_rows.empty() && _rows.back().top >= _viewTop + _viewHeight;
}

qreal RowStack::Position() {
    ensurePolished();
    const qreal unit = positionUnit();
    return unit > 0 ? (_contentTop + scrollRange() - _viewTop) / unit : 0;
}

void RowStack::SetPosition(qreal position) {
    // Rows that come into reach may turn out taller than guessed, which moves the bottom away.
    restack();
    // The target is worked out again in each round from the corrected range. `admitNearRows` goes
    // by `_viewTop`, so the receiver has to have set it when the emit returns. The loop ends
    // because each further round needs a row newly made, and none is unmade before `place`.
    do {
        const qreal aboveBottom = std::clamp(position * positionUnit(), 0.0, scrollRange());
        emit scrollRequested(_contentTop + scrollRange() - aboveBottom);
    } while (admitNearRows());
    place();
}

/// A view that shrinks while it shows the last row goes on showing it.
void RowStack::setViewHeight(qreal height) {
    // Judged by the old height, while the request below uses the new one. With content from 0 to
    // 1000 and the view at 600, shrinking from 400 to 300 asks for 700.
    const bool followsBottom = height < _viewHeight && _viewTop + _viewHeight > _contentBottom - 1;
    _viewHeight = height;
    if (followsBottom) {
        emit scrollRequested(_contentTop + scrollRange());
    }
    emit viewChanged();
}

void RowStack::updatePolish() {
    restack();
    while (admitNearRows()) {
    }
    place();
}

RowStack::Row& RowStack::append(ScrollView::Recipe recipe) {
    const qreal top = _rows.empty() ? _contentTop + _padding : _rows.back().bottom();
    polish();
    return _rows.emplace_back(Row{.recipe = std::move(recipe), .top = top, .height = kGuessedRowHeight});
}

void RowStack::build(Row& row, const ScrollView::Recipe& make) {
    row.item = make(Item(this)).native();
    connect(row.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
}

void RowStack::discard(Row& row) {
    // The row keeps its last height, so the stack does not shift when its item goes.
    Item(std::exchange(row.item, nullptr)).Destroy();
}

/// Takes the rows' present heights, holding the first row in view where it is.
void RowStack::restack() {
    const auto inView = [this](const Row& row) { return row.bottom() > _viewTop; };
    // Found before the heights change. With rows at 0 and 160, both 160 high, and the view at 200,
    // the second is the anchor. If the first proves 200 high, it moves to -40 and the second stays
    // at 160.
    const auto anchor = std::find_if(_rows.begin(), _rows.end(), inView);
    qreal top = _rows.empty() ? _padding : _rows.front().top;
    for (auto row = _rows.begin(); row != _rows.end(); ++row) {
        const qreal height = row->item ? row->item->implicitHeight() : row->height;
        top -= row < anchor ? height - row->height : 0;
        row->height = height;
    }
    _contentTop = top - _padding;
    for (Row& row : _rows) {
        row.top = std::exchange(top, top + row.height);
    }
    _contentBottom = top + _padding;
    emit contentChanged();
}

/// Makes the rows that have come near the view, and says whether there were any.
bool RowStack::admitNearRows() {
    bool admitted = false;
    for (Row& row : _rows) {
        if (!row.item && isNearView(row)) {
            build(row, row.recipe);
            admitted = true;
        }
    }
    if (admitted) {
        restack();
    }
    return admitted;
}

void RowStack::place() {
    for (Row& row : _rows) {
        if (!row.item) {
            continue;
        }
        const bool isLast = &row == &_rows.back();
        if (isLast || isNearView(row)) {
            const bool docked = isLast && row.item->property("docked").toBool();
            // The lowest place in the view when scrolled to the top: with content top 0, view 400,
            // padding 10 and height 50 it is 340. A docked row whose own top is further down stays
            // there.
            const qreal dock = _contentTop + _viewHeight - _padding - row.height;
            row.item->setParentItem(this);
            row.item->setY(docked ? std::max(row.top, dock) : row.top);
        } else if (row.recipe) {
            discard(row);
        } else {
            // Nothing could make this row again, so its item is kept and only leaves the tree.
            row.item->setParentItem(nullptr);
        }
    }
}

bool RowStack::isNearView(const Row& row) const {
    const qreal reach = kReach * _viewHeight;
    return row.bottom() > _viewTop - reach && row.top < _viewTop + _viewHeight + reach;
}

qreal RowStack::scrollRange() const {
    return std::max(0.0, _contentBottom - _contentTop - _viewHeight);
}

// Position 0 is the bottom and 1 lies one view height above it, or at the top if the range is
// shorter. A range of 600 and a view of 400 put the top at 1.5.
qreal RowStack::positionUnit() const {
    return std::min(scrollRange(), _viewHeight);
}

}  // namespace engine::ui
