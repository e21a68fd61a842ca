/*
 * Passes each call on to the `RowStack` that the view's QML item exposes as its `rows` property.
 * The handle keeps no state of its own, which is why even the methods that change rows are const.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/qt/host.h"
#include "engine/ui/qt/row_stack.h"

namespace engine::ui {
namespace {

RowStack& RowsOf(const ScrollView& view) {
    return *view.native()->property("rows").value<RowStack*>();
}

}  // namespace

Item ScrollView::Add(const Template& row) const {
    // The empty recipe leaves nothing to remake the row from, so it lasts until removed.
    return RowsOf(*this).AppendBuilt([&row](const Item& parent) { return row.Instantiate(parent); }, {});
}

Item ScrollView::Add(const Recipe& row) const {
    // One recipe serves twice: to build the row now and to rebuild it later.
    return RowsOf(*this).AppendBuilt(row, row);
}

void ScrollView::AddLazily(Recipe row) const {
    RowsOf(*this).AppendUnbuilt(std::move(row));
}

void ScrollView::Release(const Item& row, Recipe recipe) const {
    RowsOf(*this).SetRecipe(row.native(), std::move(recipe));
}

void ScrollView::Remove(const Item& row) const {
    RowsOf(*this).Remove(row.native());
}

void ScrollView::Clear() const {
    RowsOf(*this).Clear();
}

int ScrollView::rowCount() const {
    return RowsOf(*this).Count();
}

bool ScrollView::IsLastRowBelowView() const {
    return RowsOf(*this).IsLastRowBelowView();
}

float ScrollView::verticalPosition() const {
    return static_cast<float>(RowsOf(*this).Position());
}

void ScrollView::SetVerticalPosition(float position) const {
    // Scrolling from code counts as motion too, which keeps the window at its full frame rate.
    Host::Of(*native()).NoteMotion();
    RowsOf(*this).SetPosition(position);
}

}  // namespace engine::ui
