/*
 * Keeps two lists of parameter names, each both in memory and as one "#"-marked string in the
 * store. AddNewKey extends the first as parameters are set. Victory copies the value of each of
 * those to a snapshot key and adds its name to the second list, from which GameOver rebuilds the
 * store after wiping it. Victory and GameOver work from the lists in memory, so Initialize has to
 * load them first when a saved game is continued.
 */
#include "shell/persistence/game_over_stats_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "shell/driver/story_manager.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

using Values = std::vector<std::pair<std::string, int>>;

void Log(const std::string& line) {
    engine::Log("[GameOverStats] " + line);
}

bool Holds(const auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The mark goes before each name, so two names are stored as "#trust#steps" and splitting them
// gives an empty first piece.
void AppendName(std::string_view key, std::string_view name) {
    Prefs().AppendString(key, std::string("#").append(name));
}

/// Adds a stored list's names to `names`, and returns it as stored. Creates the list if there is none.
std::optional<std::string> LoadNames(std::string_view key, std::vector<std::string>& names) {
    if (!Prefs().HasKey(key)) {
        Prefs().SetString(key, "");
        return std::nullopt;
    }
    std::string stored = Prefs().GetString(key);
    // From "#trust#steps#trust" this keeps trust and steps, dropping the empty piece and the
    // repeat. Names already in memory are skipped as well, so loading twice adds nothing.
    for (const std::string_view name : engine::Split(stored, "#")) {
        if (!name.empty() && !Holds(names, name)) {
            names.emplace_back(name);
        }
    }
    return stored;
}

Values ReadSnapshot(const std::vector<std::string>& names, const std::string& suffix) {
    Values snapshot;
    for (const std::string& name : names) {
        const Values::value_type entry{name, Prefs().GetInt(name + suffix)};
        // A repeated name reads the same key and so gives an equal pair, which is kept once.
        if (std::find(snapshot.begin(), snapshot.end(), entry) == snapshot.end()) {
            snapshot.push_back(entry);
        }
    }
    return snapshot;
}

}  // namespace

void GameOverStatsManager::NewGame() {
    Log("New game routine: cleaning tempkeys and startchapterstats");
    for (const std::string_view key : {keys::kTempKeys, keys::kStartChapterStats}) {
        // Empties only lists that exist. Creating them is left to LoadNames.
        if (Prefs().HasKey(key)) {
            Prefs().SetString(key, "");
        }
    }
    keysToStore.clear();
    keysStartChapter.clear();
}

void GameOverStatsManager::Initialize() {
    const auto set = LoadNames(keys::kTempKeys, keysToStore);
    const auto snapshot = LoadNames(keys::kStartChapterStats, keysStartChapter);
    Log("Initialize: " +
        (set ? "Retriving TempKeys (value is: " + *set + "), and" : "Creating TempKeys with no value and") +
        (snapshot ? " Retriving StartChapterKeys (value is: " + *snapshot + ")."
                  : " Creating StartChapterStats with no value"));
}

void GameOverStatsManager::AddNewKey(std::string_view name) {
    if (Holds(keysToStore, name)) {
        Log(std::string(name) + " Already exists.");
        return;
    }
    Log("New key added in the keys to store: " + keysToStore.emplace_back(name));
    AppendName(keys::kTempKeys, name);
    Log("Adding Successful! " + Prefs().GetString(keys::kTempKeys));
}

void GameOverStatsManager::Victory() {
    Log("Victory Routine: Saving everything...");
    // The list is not emptied afterwards, so each victory takes a new snapshot of every parameter
    // set so far, overwriting the older values. A name is therefore listed once per victory:
    // "#trust#trust" after two.
    for (const std::string& name : keysToStore) {
        keysStartChapter.push_back(name);
        Prefs().SetInt(name + sufix, Prefs().GetInt(name));
        AppendName(keys::kStartChapterStats, name);
    }
    Log("Victory Routine Successful!" + Prefs().GetString(keys::kStartChapterStats));
}

void GameOverStatsManager::GameOver() {
    Log("Game Over Routine: Adding everything to dictionary...");
    // Everything that has to outlive the wipe is read before it, the snapshot included, as that
    // lies in the same store.
    const Values snapshot = ReadSnapshot(keysStartChapter, sufix);
    const std::string names = Prefs().GetString(keys::kStartChapterStats);
    const int footsteps = Prefs().GetInt(keys::kBackupFootsteps);
    const int musicMuted = Prefs().GetInt(keys::kMusicMuted);
    const int effectsMuted = Prefs().GetInt(keys::kEffectsMuted);

    Log("Game Over Routine: Resetting...");
    Prefs().DeleteGame();

    Log("Game Over Routine: Readding everything");
    std::string report;
    for (const auto& [name, value] : snapshot) {
        Prefs().SetInt(name, value);
        // The snapshot itself was wiped too, so it is written again for another game over in the
        // same chapter. If trust was 5 at the start and is 2 now, both keys end up as 5.
        Prefs().SetInt(name + sufix, value);
        // Announced only after the value is back in the store, where a listener may look it up.
        if (Holds(vitals, name)) {
            storyManager->InvokeOnSetVital(name, true);
        }
        report += name + " was readded with the value of " + std::to_string(value) + "\n\r";
    }
    Log("Readding done. \n\r" + report);

    Log("Game Over Routine: Reseting list of keys");
    Prefs().SetString(keys::kStartChapterStats, names);
    // Both lists start out equal again: a parameter first set since the snapshot loses its place
    // here along with its value.
    Prefs().SetString(keys::kTempKeys, names);

    Log("Adding manually some special cases (dialog list and footsteps)");
    // Goes back to the backup rather than the latest count, so footsteps added since the backup
    // are dropped.
    Prefs().SetInt(keys::kFootsteps, footsteps);
    Prefs().SetInt(keys::kBackupFootsteps, footsteps);  // The next game over needs it too.
    Prefs().SetInt(keys::kEffectsMuted, effectsMuted);
    Prefs().SetInt(keys::kMusicMuted, musicMuted);

    Log("Game Over Routine Finished! Waiting for load");
    engine::Log("TempKeys (should be equal to startChapter): " + Prefs().GetString(keys::kTempKeys));
    engine::Log("StartChapterKeys (should contain all from the last chapter): " + names);
}

}  // namespace shell
