#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

class QQuickItem;

namespace engine::ui {

/// A handle on an item of a screen; sizes are in canvas units. Copies refer to the same item.
/// Once the item is gone the handle is false, reads as zero and ignores what it is told.
class Item {
public:
    Item() = default;
    explicit Item(QQuickItem* item);

    explicit operator bool() const { return native() != nullptr; }
    QQuickItem* native() const;

    /// The same item, seen as a `Text`, a `Button` or whatever else it is.
    template <class T>
    T As() const {
        T typed;
        static_cast<Item&>(typed) = *this;
        return typed;
    }

    /// The nearest item of that name below this one. A screen that lacks it is an error.
    template <class T = Item>
    T Find(std::string_view name) const {
        return find(name).As<T>();
    }

    /// Every item of that name below this one, in the order in which the screen lists them.
    template <class T = Item>
    std::vector<T> FindAll(std::string_view name) const {
        std::vector<T> found;
        for (const Item& child : Children()) {
            if (child.name() == name) {
                found.push_back(child.As<T>());
            }
            const std::vector<T> deeper = child.FindAll<T>(name);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
        return found;
    }

    /// The direct child of that name, if there is one.
    Item Child(std::string_view name) const;
    std::vector<Item> Children() const;
    Item Parent() const;
    std::string name() const;

    /// Shows or hides the item with all that is below it.
    void SetActive(bool active) const;
    /// Whether the item and all that is above it are shown.
    bool IsActive() const;
    /// Whether the item's top lies at or below the bottom edge of the canvas.
    bool IsBelowScreen() const;

    float width() const;
    float height() const;
    float y() const;
    void SetHeight(float height) const;
    void SetY(float y) const;
    void SetScale(float scale) const;

    /// Lays out the item and all below it now, rather than before the next drawing.
    void RefreshLayout() const;
    void Destroy() const;

    // The properties and signals that an item's QML declares.
    bool GetBool(const char* property) const;
    float GetFloat(const char* property) const;
    std::string GetText(const char* property) const;
    Color GetColor(const char* property) const;
    void SetBool(const char* property, bool value) const;
    void SetFloat(const char* property, float value) const;
    void SetText(const char* property, std::string_view value) const;
    void SetColor(const char* property, Color value) const;
    /// Emits one of the item's signals or calls one of its functions.
    void Invoke(const char* method) const;
    /// Answers a signal for as long as the item lives; the world treats the answer as an input.
    void On(const char* signal, std::function<void()> answer) const;
    /// Takes back every answer to a signal.
    void Off(const char* signal) const;

private:
    struct Reference;

    Item find(std::string_view name) const;

    std::shared_ptr<Reference> _reference;
};

}  // namespace engine::ui
