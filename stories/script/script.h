#pragma once

#include <string_view>
#include <vector>

// The table form in which the chapters are written; docs/writing.md is the writer's guide.
namespace stories {

/// One entry of a passage. Make it with `Line`, `Directive`, `Blank`, `Reply` or `Breaks`.
struct Item {
    enum class Kind { Line, Directive, Blank, Reply, Breaks };

    Kind kind;
    std::string_view text{};
    std::string_view target{};     ///< Of a reply: the passage it leads to.
    std::string_view directive{};  ///< Of a reply: the directive line it carries, if any.
    int breaks{};                  ///< Of `Breaks`: how many.
};

/// A passage as its writer sees it. Passages are registered in the order of their numbers.
struct Passage {
    int number;
    std::string_view name;
    std::vector<Item> items;
};

/// A run of neighbouring passages, kept in one file.
using Scene = std::vector<Passage>;

/// A chat line: the speaker, ": ", the words, and at most one directive block.
constexpr Item Line(std::string_view text) {
    return {.kind = Item::Kind::Line, .text = text};
}

/// A directive block on a line of its own.
constexpr Item Directive(std::string_view block) {
    return {.kind = Item::Kind::Directive, .text = block};
}

/// A text of blanks only, which the chat hides.
constexpr Item Blank(std::string_view blanks = " ") {
    return {.kind = Item::Kind::Blank, .text = blanks};
}

/// One of Sam's replies, with the directive line that belongs to it.
constexpr Item Reply(std::string_view label, std::string_view target, std::string_view directive = {}) {
    return {.kind = Item::Kind::Reply, .text = label, .target = target, .directive = directive};
}

/// Exactly `count` line breaks at this place, instead of the usual number. The usual number is two
/// between items, and none after the last item or between a reply without a directive of its own and a
/// directive or blank that directly follows it.
constexpr Item Breaks(int count) {
    return {.kind = Item::Kind::Breaks, .breaks = count};
}

}  // namespace stories
