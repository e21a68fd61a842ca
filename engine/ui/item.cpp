/*
 * Reaches Qt Quick items by the names of their properties, signals and methods. Copies of a handle
 * share one `Reference`, whose `QPointer` turns null when Qt deletes the item. The typed getters
 * and setters go through `Read` and `Write`, which pass over an item that is gone but throw for a
 * property that the item does not declare. `SetFloat` also reports visible motion to the window's
 * `Host`, and `On` attaches a `Relay` that hands the answer to the world.
 */
#include "engine/ui/item.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <cmath>
#include <stdexcept>

#include "engine/ui/qt/host.h"

namespace engine::ui {
namespace {

/// A change from one frame to the next that is finer than this is not seen as motion.
constexpr float kLeastMotion = 0.001F;

QMetaProperty PropertyOf(const QQuickItem& item, const char* name) {
    const int index = item.metaObject()->indexOfProperty(name);
    if (index < 0) {
        throw std::logic_error("'" + item.objectName().toStdString() + "' has no property '" + name + "'.");
    }
    return item.metaObject()->property(index);
}

QVariant Read(const QQuickItem* item, const char* property) {
    // The invalid `QVariant` of a missing item converts to false, 0 or an empty string, so the
    // getters need no check of their own.
    return item ? PropertyOf(*item, property).read(item) : QVariant();
}

void Write(QQuickItem* item, const char* property, const QVariant& value) {
    if (item) {
        PropertyOf(*item, property).write(item, value);
    }
}

void Polish(QQuickItem& item) {
    // Children go first, so that an item that sizes itself by them finds their sizes settled.
    for (QQuickItem* child : item.childItems()) {
        Polish(*child);
    }
    item.ensurePolished();
}

}  // namespace

struct Item::Reference {
    QPointer<QQuickItem> item;
};

Item::Item(QQuickItem* item) : _reference(std::make_shared<Reference>(Reference{item})) {}

QQuickItem* Item::native() const {
    return _reference ? _reference->item.data() : nullptr;
}

Item Item::find(std::string_view name) const {
    const QString wanted = ToQString(name);
    QList<QQuickItem*> queue = *this ? native()->childItems() : QList<QQuickItem*>();
    // Searches level by level, since children join the end of the queue. If `a` holds an `x` and
    // its later sibling `b` is itself named `x`, the queue is a, b, a's x, and `b` is found. The
    // loop goes by index because appending may move the list's storage.
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName() == wanted) {
            return Item(queue[i]);
        }
        queue += queue[i]->childItems();
    }
    throw std::logic_error("There is no item '" + std::string(name) + "' in '" + this->name() + "'.");
}

Item Item::Child(std::string_view name) const {
    for (const Item& child : Children()) {
        if (child.name() == name) {
            return child;
        }
    }
    return {};
}

std::vector<Item> Item::Children() const {
    std::vector<Item> children;
    if (*this) {
        for (QQuickItem* child : native()->childItems()) {
            children.emplace_back(child);
        }
    }
    return children;
}

Item Item::Parent() const {
    return *this ? Item(native()->parentItem()) : Item();
}

std::string Item::name() const {
    return GetText("objectName");
}

void Item::SetActive(bool active) const {
    SetBool("visible", active);
}

bool Item::IsActive() const {
    // Qt reports `visible` as false while an ancestor is hidden, so this can differ from what
    // `SetActive` last wrote.
    return GetBool("visible");
}

bool Item::IsBelowScreen() const {
    if (!*this) {
        return false;
    }
    const QQuickItem& canvas = Host::Of(*native()).canvas;
    return native()->mapToItem(&canvas, {}).y() >= canvas.height();
}

float Item::width() const {
    return GetFloat("width");
}

float Item::height() const {
    return GetFloat("height");
}

float Item::y() const {
    return GetFloat("y");
}

void Item::SetHeight(float height) const {
    SetFloat("height", height);
}

void Item::SetY(float y) const {
    SetFloat("y", y);
}

void Item::SetScale(float scale) const {
    SetFloat("scale", scale);
}

void Item::RefreshLayout() const {
    if (*this) {
        Polish(*native());
    }
}

void Item::Destroy() const {
    if (QQuickItem* item = native()) {
        // It may be in the middle of its own signal.
        item->setParentItem(nullptr);
        // The item has left the tree already, so searches miss it, but handles stay true until the
        // event loop deletes it.
        item->deleteLater();
    }
}

bool Item::GetBool(const char* property) const {
    return Read(native(), property).toBool();
}

float Item::GetFloat(const char* property) const {
    return Read(native(), property).toFloat();
}

std::string Item::GetText(const char* property) const {
    return Read(native(), property).toString().toStdString();
}

Color Item::GetColor(const char* property) const {
    const auto color = Read(native(), property).value<QColor>();
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

void Item::SetBool(const char* property, bool value) const {
    Write(native(), property, value);
}

void Item::SetFloat(const char* property, float value) const {
    // Compared before the write, while the old value can still be read. A step from 0.5 to 0.5005
    // is written below but not counted as motion.
    if (*this && std::abs(value - GetFloat(property)) > kLeastMotion) {
        Host::Of(*native()).NoteMotion();
    }
    Write(native(), property, double{value});
}

void Item::SetText(const char* property, std::string_view value) const {
    Write(native(), property, ToQString(value));
}

void Item::SetColor(const char* property, Color value) const {
    Write(native(), property, QColor::fromRgbF(value.r, value.g, value.b, value.a));
}

void Item::Invoke(const char* method) const {
    if (*this && !QMetaObject::invokeMethod(native(), method)) {
        throw std::logic_error("'" + name() + "' has no method '" + method + "'.");
    }
}

void Item::On(const char* signal, std::function<void()> answer) const {
    if (*this) {
        // The item owns the relay as its QObject parent, so the answer goes when the item does. A
        // second call for the same signal adds another answer and replaces none.
        new Relay(*native(), signal, std::move(answer));
    }
}

void Item::Off(const char* signal) const {
    if (*this) {
        // A relay bears its signal's name as its object name. Looking at direct children only
        // spares the relays of items further down.
        qDeleteAll(native()->findChildren<Relay*>(signal, Qt::FindDirectChildrenOnly));
    }
}

}  // namespace engine::ui
