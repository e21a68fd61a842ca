/*
 * Turns scenes written as tables into a playable story. The constructor sorts their passages by
 * number and registers a body for each, and Play walks that body's items when the passage runs,
 * asking BreaksAt what to put before each.
 */
#include "stories/script/chapter.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace stories {
namespace {

using Kind = Item::Kind;
using Vantle::Story;

constexpr int kUsualBreaks = 2;

/// The line breaks that come before `item`, or that it stands for.
int BreaksAt(const Item& item, const Item* previous) {
    if (item.kind == Kind::Breaks) {
        return item.breaks;
    }
    // After Breaks(1) the next item adds none, so the gap is one break, not three.
    if (!previous || previous->kind == Kind::Breaks) {
        return 0;
    }
    const bool followsLink = previous->kind == Kind::Reply && previous->directive.empty();
    return followsLink && (item.kind == Kind::Directive || item.kind == Kind::Blank) ? 0 : kUsualBreaks;
}

// The items are borrowed, so they must outlive the thread; the closure that the constructor
// registers owns them.
Vantle::StoryThread Play(std::span<const Item> items) {
    const Item* previous = nullptr;
    for (const Item& item : items) {
        for (int breaks = BreaksAt(item, previous); breaks > 0; --breaks) {
            co_yield Story::lineBreak();
        }
        if (item.kind == Kind::Reply) {
            co_yield Story::link(std::string(item.text), std::string(item.target));
            if (!item.directive.empty()) {
                co_yield Story::text(item.directive);
            }
        } else if (item.kind != Kind::Breaks) {
            co_yield Story::text(item.text);
        }
        previous = &item;
    }
}

std::vector<Passage> InNumberOrder(std::vector<Scene> scenes) {
    std::vector<Passage> passages;
    for (Scene& scene : scenes) {
        std::ranges::move(scene, std::back_inserter(passages));
    }
    // Stable, so passages with equal numbers keep the order of their scenes.
    std::ranges::stable_sort(passages, {}, &Passage::number);
    return passages;
}

}  // namespace

Chapter::Chapter(std::string startPassage, std::vector<Scene> scenes) {
    StartPassage = std::move(startPassage);
    for (Passage& written : InNumberOrder(std::move(scenes))) {
        Passages.Add(std::string(written.name), [items = std::move(written.items)] { return Play(items); });
    }
}

}  // namespace stories
