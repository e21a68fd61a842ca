#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/item.h"

class QQmlComponent;

namespace engine::ui {

/// A QML file from which items are made. `Window::Load` gives one.
class Template {
public:
    using Properties = std::map<std::string, std::variant<bool, std::string, Color>>;

    Template() = default;
    explicit Template(std::shared_ptr<QQmlComponent> component) : _component(std::move(component)) {}

    explicit operator bool() const { return _component != nullptr; }

    /// False while the file is still being read in the background.
    bool IsLoaded() const;

    /// The same file, making items whose properties begin with the given values.
    Template With(Properties properties) const;

    /// Makes an item as the last child of `parent`, which owns it.
    Item Instantiate(const Item& parent) const;

private:
    std::shared_ptr<QQmlComponent> _component;
    Properties _properties;
};

/// Ties a screen's life to a scene object's.
class Screen : public Component {
public:
    explicit Screen(Item root) : _root(std::move(root)) {}
    ~Screen() override;

    const Item& root() const { return _root; }

private:
    Item _root;
};

}  // namespace engine::ui
