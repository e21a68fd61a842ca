#pragma once

#include <string_view>

// Everything that the game stores, but for the story parameters and their snapshots, which lie under
// the parameters' own names.
namespace shell::keys {

// Through `PlayerPrefManager`, which stores them in lower case.
inline constexpr std::string_view kStarted = "Started";
inline constexpr std::string_view kCurrentStory = "CurrentStory";
inline constexpr std::string_view kPath = "Path";  ///< Each passage entered, followed by "/".
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kMusicMuted = "musicOn";
inline constexpr std::string_view kEffectsMuted = "effectsOn";

// The player's place in the current story and the chat that it has told; see resume_point.h. Another
// story's has "#" and its index added.
inline constexpr std::string_view kDialogs = "Dialogs";  ///< Each bubble as "@@", speaker, "))", text.
inline constexpr std::string_view kLastPassage = "LastPassage";
inline constexpr std::string_view kLastLinks = "LastLinks";
inline constexpr std::string_view kLastDialogIndex = "LastDialogIndex";
inline constexpr std::string_view kLastDialogTime = "LastDialogTime";
inline constexpr std::string_view kStoryVariables = "StoryVariables";
inline constexpr std::string_view kStoryHistory = "StoryHistory";
inline constexpr std::string_view kCurrentContainer = "CurrentContainer";

// The gauges, and what a game over goes back to.
inline constexpr std::string_view kActivatedSuffix = "activated";
inline constexpr std::string_view kFootsteps = "Footsteps";
inline constexpr std::string_view kBackupFootsteps = "BackupFootsteps";
inline constexpr std::string_view kTempKeys = "TempKeys";
inline constexpr std::string_view kStartChapterStats = "StartChapterStats";

// The daily count of reminders.
inline constexpr std::string_view kCurrentDay = "CurrentDay";
inline constexpr std::string_view kDailyNotification = "DailyNotification";
inline constexpr std::string_view kActiveNotification = "ActiveNotification";
inline constexpr std::string_view kDebugNotification = "DebugNotification";

// Directly in the store, in exactly this case.
inline constexpr std::string_view kSkipIntro = "introText";
inline constexpr std::string_view kPrivacy = "privacy";
inline constexpr std::string_view kFontSize = "fontSize";

}  // namespace shell::keys
