/*
 * Stores the player's place as a small set of keys and swaps whole sets when the story changes.
 * Within a story, MoveTo resets the place, SaveMemory writes variables and history as lists, and
 * AddLink records each step since; RestoreMemory and Links read them back. Park copies the current
 * keys to ones marked with the story's index, and Unpark moves them back. ReadParked and
 * WriteParked carry such a set through a wipe.
 */
#include "shell/persistence/resume_point.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/core/text.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell::resume_point {
namespace {

using Vantle::StoryVar;

// These two lists drive Park, Unpark and ReadParked alike. A key that belongs to the place but is
// missing here would leak from one story into the next. They are separate because text and numbers
// go through different calls.
constexpr std::array kTextKeys{keys::kLastPassage,  keys::kLastLinks,      keys::kStoryVariables,
                               keys::kStoryHistory, keys::kLastDialogTime, keys::kDialogs};
constexpr std::array kNumberKeys{keys::kLastDialogIndex, keys::kCurrentContainer};

/// Ends each entry of a list: the ASCII unit separator, which no name or story text holds.
constexpr std::string_view kEntryEnd = "\x1f";

// Story 2 parks "LastLinks" as "LastLinks#2", which Prefs() then lowers like any other key.
std::string ParkedKey(std::string_view key, int story) {
    return std::string(key) + "#" + std::to_string(story);
}

std::vector<std::string> ReadList(std::string_view key) {
    const std::string list = Prefs().GetString(key);
    const auto entries = engine::Split(list, kEntryEnd);
    // Each entry is followed by the mark, so the last piece is the empty one after the final mark
    // and is left out. This relies on Split giving at least one piece even for empty text.
    return {entries.begin(), entries.end() - 1};
}

/// A letter for the kind, then the value.
std::string Encode(const StoryVar& value) {
    // The letter keeps the integer 1, as "i1", apart from the text "1", as "s1". Kinds not named
    // here are written as text and come back as text.
    switch (value.Kind()) {
        case Vantle::VarKind::Empty:
            return "-";
        case Vantle::VarKind::Boolean:
            return value.Cast<bool>() ? "b1" : "b0";
        case Vantle::VarKind::Integer:
            return "i" + value.ToString();
        case Vantle::VarKind::Double:
            return "d" + value.ToString();
        default:
            return "s" + value.ToString();
    }
}

template <class Number>
std::optional<StoryVar> DecodeNumber(std::string_view digits) {
    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The number has to use up all the digits: "12x", an empty text and a value too large for the
    // type all give nothing.
    return error == std::errc() && end == digits.end() ? std::optional<StoryVar>(number) : std::nullopt;
}

std::optional<StoryVar> Decode(std::string_view code) {
    if (code == "-") {
        return StoryVar();
    }
    if (code == "b0" || code == "b1") {
        return StoryVar(code == "b1");
    }
    if (code.starts_with('i')) {
        return DecodeNumber<int>(code.substr(1));
    }
    if (code.starts_with('d')) {
        return DecodeNumber<double>(code.substr(1));
    }
    // A code that fits no form, such as "b2", ends here as nothing, which RestoreMemory treats as
    // garbled.
    return code.starts_with('s') ? std::optional<StoryVar>(code.substr(1)) : std::nullopt;
}

}  // namespace

void MoveTo(std::string_view passage) {
    Prefs().SetString(keys::kLastPassage, passage);
    Prefs().SetInt(keys::kLastDialogIndex, 0);
    // Links and time belong to the passage being left, and replaying those links in the new one
    // would follow the wrong choices.
    Prefs().DeleteKey(keys::kLastLinks);
    Prefs().DeleteKey(keys::kLastDialogTime);
}

void SaveMemory(const Vantle::Story& story) {
    std::string variables;
    for (const auto& [name, value] : story.Vars().Entries()) {
        // An integer variable gold of 5 becomes "gold=i5" and the end mark.
        variables.append(name).append("=").append(Encode(value)).append(kEntryEnd);
    }
    std::string history;
    for (const std::string& passage : story.PassageHistory()) {
        history.append(passage).append(kEntryEnd);
    }
    Prefs().SetString(keys::kStoryVariables, variables);
    Prefs().SetString(keys::kStoryHistory, history);
}

bool RestoreMemory(Vantle::Story& story) {
    const std::vector<std::string> saved = ReadList(keys::kStoryVariables);
    Vantle::StoryMemory memory{story.Vars().Entries(), ReadList(keys::kStoryHistory)};
    // Goes by the variables the story has now: a saved one it no longer has is ignored, while a
    // new one without a saved value makes the whole restore fail.
    for (auto& [name, value] : memory.Variables) {
        // The equals sign is part of the search, so that "gold" does not pick up the entry of
        // "golden".
        const std::string prefix = name + "=";
        const auto entry = std::find_if(saved.begin(), saved.end(), [&prefix](const std::string& each) {
            return each.starts_with(prefix);
        });
        const auto decoded = entry == saved.end() ? std::nullopt : Decode(entry->substr(prefix.size()));
        if (!decoded) {
            return false;
        }
        value = *decoded;
    }
    // Reached only when every variable has been decoded, so the story is never handed a partial
    // set.
    story.RestoreMemory(memory);
    return true;
}

void AddLink(int position) {
    Prefs().AppendString(keys::kLastLinks, std::to_string(position).append(kEntryEnd));
    // The index counts through what came of the latest link, so it starts again with each one.
    Prefs().SetInt(keys::kLastDialogIndex, 0);
}

std::vector<int> Links() {
    std::vector<int> positions;
    for (const std::string& entry : ReadList(keys::kLastLinks)) {
        // An unreadable entry becomes -1 instead of being skipped, so the result still has one
        // position per stored link.
        positions.push_back(engine::ParseInt(entry).value_or(-1));
    }
    return positions;
}

void Park(int story) {
    for (const std::string_view key : kTextKeys) {
        // Writes the key even when the text is empty, which lets IsParked recognise the place. The
        // current keys stay as they are until something replaces them.
        Prefs().SetString(ParkedKey(key, story), Prefs().GetString(key));
    }
    for (const std::string_view key : kNumberKeys) {
        Prefs().SetInt(ParkedKey(key, story), Prefs().GetInt(key));
    }
}

void Unpark(int story) {
    // A place put aside while the stories shared one chat comes back to that chat.
    const bool sharedTheChat = IsParked(story) && !Prefs().HasKey(ParkedKey(keys::kDialogs, story));
    // Whether the chat was shared has to be settled before this loop, since it deletes the parked
    // passage that IsParked looks for.
    for (const std::string_view key : kTextKeys) {
        if (key == keys::kDialogs && sharedTheChat) {
            continue;
        }
        Prefs().SetString(key, Prefs().GetString(ParkedKey(key, story)));
        // Moved rather than copied, so that the story no longer counts as parked while it is being
        // played.
        Prefs().DeleteKey(ParkedKey(key, story));
    }
    for (const std::string_view key : kNumberKeys) {
        Prefs().SetInt(key, Prefs().GetInt(ParkedKey(key, story)));
        Prefs().DeleteKey(ParkedKey(key, story));
    }
}

bool IsParked(int story) {
    return Prefs().HasKey(ParkedKey(keys::kLastPassage, story));
}

Parked ReadParked(int story) {
    Parked parked;
    for (const std::string_view key : kTextKeys) {
        // Takes only keys that exist. A place parked without a chat thus stays without one after
        // WriteParked, and Unpark can still tell that the chat was shared.
        if (const std::string parkedKey = ParkedKey(key, story); Prefs().HasKey(parkedKey)) {
            parked.texts.emplace_back(parkedKey, Prefs().GetString(parkedKey));
        }
    }
    for (const std::string_view key : kNumberKeys) {
        if (const std::string parkedKey = ParkedKey(key, story); Prefs().HasKey(parkedKey)) {
            parked.numbers.emplace_back(parkedKey, Prefs().GetInt(parkedKey));
        }
    }
    return parked;
}

void WriteParked(const Parked& parked) {
    for (const auto& [key, value] : parked.texts) {
        // These keys already carry the story's index, so they go back exactly as they were read.
        Prefs().SetString(key, value);
    }
    for (const auto& [key, value] : parked.numbers) {
        Prefs().SetInt(key, value);
    }
}

}  // namespace shell::resume_point
