/*
 * Makes items from a shared QML component and a set of starting properties. Copies of a template
 * share the component but have their own properties, so `With` leaves its source unchanged.
 */
#include "engine/ui/template.h"

#include <QColor>
#include <QQmlComponent>
#include <QQuickItem>
#include <stdexcept>

#include "engine/ui/qt/host.h"

namespace engine::ui {
namespace {

struct ToVariant {
    QVariant operator()(bool value) const { return value; }
    QVariant operator()(const std::string& value) const { return ToQString(value); }
    QVariant operator()(Color value) const { return QColor::fromRgbF(value.r, value.g, value.b, value.a); }
};

}  // namespace

// Also true of a file that failed to load; the failure surfaces as the exception from
// `Instantiate`.
bool Template::IsLoaded() const {
    return !_component->isLoading();
}

Template Template::With(Properties properties) const {
    Template changed = *this;
    // `merge` skips names already present, so new values win over old ones.
    properties.merge(changed._properties);
    changed._properties = std::move(properties);
    return changed;
}

Item Template::Instantiate(const Item& parent) const {
    QVariantMap initial{{"parent", QVariant::fromValue(parent.native())}};
    for (const auto& [name, value] : _properties) {
        initial.insert(ToQString(name), std::visit(ToVariant(), value));
    }
    auto* item = qobject_cast<QQuickItem*>(_component->createWithInitialProperties(initial));
    if (!item) {
        throw std::runtime_error(_component->errorString().toStdString());
    }
    // The `parent` property places the item in the scene; this QObject parent is what owns and
    // deletes it.
    item->setParent(parent.native());
    return Item(item);
}

Screen::~Screen() {
    // At once: its buttons refer to components that end with this one.
    delete _root.native();
}

}  // namespace engine::ui
