#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/store/settings_store.h"

namespace shell {

/// A directive gave something else where a whole number belongs.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One bubble of the chat history.
struct DialogRecord {
    std::string speaker;
    std::string text;
};

/// The shell's way to the save: keys in lower case, and the records built on them.
class PlayerPrefManager : public engine::SingleInstance<PlayerPrefManager> {
public:
    explicit PlayerPrefManager(engine::SettingsStore& store) : SingleInstance(Lifetime::Run), _store(store) {}

    /// For the few keys that keep their case.
    engine::SettingsStore& direct() const { return _store; }

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void AppendString(std::string_view key, std::string_view text);
    void DeleteKey(std::string_view key);

    /// Forgets everything except that the terms were accepted.
    void DeleteAll();
    /// The same, but the player's choice to skip the intro stays too.
    void DeleteGame();
    engine::Event<> onDeleteAll;

    void AddPath(std::string_view passage);
    bool PathContains(std::string_view lowerCasePassage) const;

    void AddDialog(std::string_view speaker, std::string_view text);
    std::vector<DialogRecord> GetDialogs() const;
    void ClearDialogs();

    /// Applies '=', '+' or '-' to a story parameter. Throws `FormatError`.
    void ParameterSet(std::string_view variable, char operation, std::string_view parameter);
    /// Tests a story parameter with '<', '=' or '>', making it 0 if it is new. Throws `FormatError`.
    bool ParameterCondition(std::string_view variable, char comparison, std::string_view parameter);

private:
    engine::SettingsStore& _store;
};

inline PlayerPrefManager& Prefs() {
    return *PlayerPrefManager::Instance();
}

}  // namespace shell
