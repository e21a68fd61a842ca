#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/directives/pseudo_code.h"

namespace shell {

class Dialog;

/// The directives that need only the save; `StoryManager::ReadPseudo` has those that act on the scene.
/// docs/writing.md teaches the language.
namespace PseudoCodeAnalyzer {

/// The statements of a directive block.
std::vector<std::string> CodeParser(std::string_view text);

/// Tests the dialog's conditions as things stand, and settles whether it shows, how long it waits and
/// what its notification says. A malformed directive is logged, and ends the pass for this dialog.
void ReadPseudoBefore(Dialog& dialog);

/// Does what a "set" says to its story parameter, which never ends below 0. Returns `assignment` taken
/// apart. Throws `FormatError`.
Expression Set(std::string_view assignment);

/// The whole seconds in "5Sec", "34min" or "1hour30min". What cannot be read counts for nothing.
int CalculateWaitTime(std::string_view expression);

/// White space is all that Unicode counts as such, the no-break space included.
bool IsNullOrWhiteSpace(std::string_view text);

}  // namespace PseudoCodeAnalyzer
}  // namespace shell
