#pragma once

#include <functional>

#include "engine/ui/item.h"
#include "engine/ui/template.h"

namespace engine::ui {

/// A column of rows that drags, flicks and follows the wheel. Only the rows near the view are in the
/// item tree, so a frame costs the same however many there are. A row takes up its `implicitHeight`;
/// while a last row's `docked` is true it lies at the bottom of a view that is not yet full.
class ScrollView : public Item {
public:
    /// Makes a row under the given parent, and can make the same row again at any time.
    using Recipe = std::function<Item(const Item& parent)>;

    /// Appends a row that exists until it is removed.
    Item Add(const Template& row) const;
    /// Appends a row that exists now, and from then on only while it is near the view.
    Item Add(const Recipe& row) const;
    /// Appends a row that is not made until the view comes near it.
    void AddLazily(Recipe row) const;
    /// Lets a lasting row go when it is far from the view, to come back as what `recipe` makes.
    void Release(const Item& row, Recipe recipe) const;
    void Remove(const Item& row) const;
    void Clear() const;

    int rowCount() const;
    bool IsLastRowBelowView() const;

    /// 0 at the bottom; 1 at the top or one view's height above the bottom, whichever is nearer.
    float verticalPosition() const;
    /// Stops at the column's two ends.
    void SetVerticalPosition(float position) const;

    /// Whether the player can scroll it.
    void SetVertical(bool vertical) const { SetBool("interactive", vertical); }
};

}  // namespace engine::ui
