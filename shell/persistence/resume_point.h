#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/story.h"

// The player's place in a story: the passage, what the story remembered on entering it, the links
// followed within it since, how far the chat has got with what came of the last of them, and the chat
// that the story has told. Each story keeps its own while another is played.
namespace shell::resume_point {

/// Moves the place to the top of a passage.
void MoveTo(std::string_view passage);

/// Saves the story's variables and history. Call it on entering a passage, before the body runs.
void SaveMemory(const Vantle::Story& story);
/// Gives them back to the story. False if a variable's value is missing or garbled.
[[nodiscard]] bool RestoreMemory(Vantle::Story& story);

/// Notes a link that stays within the passage, by its position among the links then on offer.
void AddLink(int position);
std::vector<int> Links();

/// Puts the place aside under its story's index, while another story is played.
void Park(int story);
/// Makes a story's parked place the current one; for a story without one, that is its beginning.
void Unpark(int story);
bool IsParked(int story);

/// The keys and values of a parked place, for carrying it through a wipe of the store.
struct Parked {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, int>> numbers;
};
Parked ReadParked(int story);
void WriteParked(const Parked& parked);

}  // namespace shell::resume_point
