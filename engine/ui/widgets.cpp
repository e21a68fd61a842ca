/*
 * Translates between C++ calls and the properties and signals of QML items. Labels switch between
 * plain and styled text, and animators have their names adapted to QML's spelling.
 */
#include "engine/ui/widgets.h"

#include <QRegularExpression>

#include "engine/core/text.h"
#include "engine/ui/qt/host.h"

namespace engine::ui {
namespace {

// "IsOpen" becomes "isOpen". The name must not be empty, as `substr(1)` would throw.
std::string QmlName(std::string_view name) {
    return ToLower(name.substr(0, 1)).append(name.substr(1));
}

/// Turns colour tags into Qt's styled text, in which nothing else of `markup` can act as a tag.
std::string StyledText(std::string_view markup) {
    // Matches the tag as it looks after escaping, which comes first. The two groups are swapped
    // because Qt puts alpha in front: #FF000080 becomes #80FF0000.
    static const QRegularExpression opening("&lt;color=#([[:xdigit:]]{6})([[:xdigit:]]{2})&gt;");
    return ToQString(markup)
        .toHtmlEscaped()
        .replace(opening, R"(<font color="#\2\1">)")
        .replace("&lt;/color&gt;", "</font>")
        .replace('\n', "<br>")
        .toStdString();
}

}  // namespace

void Text::SetText(std::string_view text) const {
    // Switched before the text is set, so that the new text is at no moment read as markup.
    SetBool("styled", false);
    Item::SetText("text", text);
}

void Text::SetMarkup(std::string_view markup) const {
    SetBool("styled", true);
    Item::SetText("text", StyledText(markup));
}

std::vector<AspectRatioFitter> AspectRatioFitter::AllIn(const Item& root) {
    std::vector<AspectRatioFitter> fitters;
    // A property that the item lacks reads as an invalid QVariant, so having the property is what
    // makes an item a fitter.
    if (root && root.native()->property("aspectRatio").isValid()) {
        fitters.push_back(root.As<AspectRatioFitter>());
    }
    for (const Item& child : root.Children()) {
        const std::vector<AspectRatioFitter> deeper = AllIn(child);
        fitters.insert(fitters.end(), deeper.begin(), deeper.end());
    }
    return fitters;
}

void Animator::SetTrigger(std::string_view trigger) const {
    // A trigger that comes while the animator is disabled is dropped, not kept for later.
    if (Item::GetBool("enabled")) {
        Invoke(QmlName(trigger).c_str());
    }
}

bool Animator::GetBool(std::string_view parameter) const {
    return Item::GetBool(QmlName(parameter).c_str());
}

void Animator::SetBool(std::string_view parameter, bool value) const {
    Item::SetBool(QmlName(parameter).c_str(), value);
}

}  // namespace engine::ui
