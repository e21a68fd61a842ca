/*
 * Turns each key to lower case on its way to the store, so that "Trust" and "trust" are one entry,
 * and builds the game's records on top. The path and the chat history are single strings that grow
 * by appending and are split again when read. Story parameters are plain integers under their own
 * names, changed by ParameterSet and tested by ParameterCondition. The wipes write to the store
 * directly, for keys whose case has to stay.
 */
#include "shell/persistence/player_pref_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/text.h"
#include "shell/persistence/keys.h"

namespace shell {
namespace {

using engine::Split;
using engine::ToLower;

constexpr std::string_view kPathSeparator = "/";
constexpr std::string_view kRecordStart = "@@";
constexpr std::string_view kSpeakerEnd = "))";

// Compares whole entries: "Cavern/" does not list "Cave", though a plain text search would find it
// there.
bool Lists(std::string_view path, std::string_view passage) {
    const auto entries = Split(path, kPathSeparator);
    return std::find(entries.begin(), entries.end(), passage) != entries.end();
}

int WholeNumber(std::string_view text) {
    if (const auto number = engine::ParseInt(text)) {
        return *number;
    }
    throw FormatError("'" + std::string(text) + "' is not a whole number.");
}

}  // namespace

bool PlayerPrefManager::HasKey(std::string_view key) const {
    return _store.HasKey(ToLower(key));
}

int PlayerPrefManager::GetInt(std::string_view key) const {
    return _store.GetInt(ToLower(key));
}

float PlayerPrefManager::GetFloat(std::string_view key) const {
    return _store.GetFloat(ToLower(key));
}

std::string PlayerPrefManager::GetString(std::string_view key) const {
    return _store.GetString(ToLower(key));
}

void PlayerPrefManager::SetInt(std::string_view key, int value) {
    _store.SetInt(ToLower(key), value);
}

void PlayerPrefManager::SetFloat(std::string_view key, float value) {
    _store.SetFloat(ToLower(key), value);
}

void PlayerPrefManager::SetString(std::string_view key, std::string_view value) {
    _store.SetString(ToLower(key), value);
}

void PlayerPrefManager::AppendString(std::string_view key, std::string_view text) {
    _store.AppendString(ToLower(key), text);
}

void PlayerPrefManager::DeleteKey(std::string_view key) {
    _store.DeleteKey(ToLower(key));
}

void PlayerPrefManager::DeleteAll() {
    _store.DeleteAll();
    // Put back before the event is raised, so that handlers already find it.
    _store.SetInt(keys::kPrivacy, 1);
    onDeleteAll.Raise();
}

void PlayerPrefManager::DeleteGame() {
    // Has to be read before DeleteAll erases it. It is restored only after the handlers of
    // onDeleteAll have run, and the key exists from then on even if it did not before.
    const int skipIntro = _store.GetInt(keys::kSkipIntro);
    DeleteAll();
    _store.SetInt(keys::kSkipIntro, skipIntro);
}

void PlayerPrefManager::AddPath(std::string_view passage) {
    // Keeps each passage once, at its first visit. Names that differ only in case count as
    // different here, unlike in PathContains.
    if (!Lists(GetString(keys::kPath), passage)) {
        AppendString(keys::kPath, std::string(passage).append(kPathSeparator));
    }
}

bool PlayerPrefManager::PathContains(std::string_view lowerCasePassage) const {
    // Only the stored path is lowered, so an argument with capitals would never match.
    return Lists(ToLower(GetString(keys::kPath)), lowerCasePassage);
}

// Ann saying Hi is stored as "@@Ann))Hi". The format has no escapes; GetDialogs sorts out what it
// can.
void PlayerPrefManager::AddDialog(std::string_view speaker, std::string_view text) {
    AppendString(keys::kDialogs, std::string(kRecordStart).append(speaker).append(kSpeakerEnd).append(text));
}

std::vector<DialogRecord> PlayerPrefManager::GetDialogs() const {
    const std::string history = GetString(keys::kDialogs);
    std::vector<DialogRecord> records;
    // From "@@Ann))Hi@@@Bob))Yo" come an empty piece, "Ann))Hi" and "@Bob))Yo". The stray sign
    // goes back to Ann, giving "Hi@" and then Bob's "Yo".
    for (std::string_view piece : Split(history, kRecordStart)) {
        // Of three signs in a row, the first ends the text before.
        if (piece.starts_with('@') && !records.empty()) {
            records.back().text += '@';
            piece.remove_prefix(1);
        }
        // Only the first mark ends the speaker: the text may hold more of them.
        if (const std::size_t end = piece.find(kSpeakerEnd); end != std::string_view::npos) {
            // The empty piece before the first record has no such mark and so adds nothing.
            records.push_back(
                {std::string(piece.substr(0, end)), std::string(piece.substr(end + kSpeakerEnd.size()))});
        }
    }
    return records;
}

void PlayerPrefManager::ClearDialogs() {
    SetString(keys::kDialogs, "");
}

void PlayerPrefManager::ParameterSet(std::string_view variable, char operation, std::string_view parameter) {
    // Worked out wide and narrowed after, so that it wraps at the limits.
    const std::int64_t value = GetInt(variable);
    switch (operation) {
        case '=':
            return SetInt(variable, WholeNumber(parameter));
        case '+':
            // Adding 1 to 2147483647 stores -2147483648.
            return SetInt(variable, static_cast<int>(value + WholeNumber(parameter)));
        case '-':
            return SetInt(variable, static_cast<int>(value - WholeNumber(parameter)));
        // An unknown sign changes nothing, and as the parameter is not even parsed, it cannot
        // throw either.
        default:
            return;
    }
}

bool PlayerPrefManager::ParameterCondition(std::string_view variable, char comparison,
                                           std::string_view parameter) {
    const int value = GetInt(variable);
    // The parameter is parsed only beside the sign that matches, so an unknown comparison is
    // simply false, whatever the parameter holds.
    const bool holds = (comparison == '<' && value < WholeNumber(parameter)) ||
                       (comparison == '=' && value == WholeNumber(parameter)) ||
                       (comparison == '>' && value > WholeNumber(parameter));
    // Done after the test, so a parameter that fails to parse throws before anything is created.
    if (!HasKey(variable)) {
        SetInt(variable, 0);
    }
    return holds;
}

}  // namespace shell
