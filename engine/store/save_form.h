#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/save_file.h"

struct sqlite3;

namespace engine {

/// The forms that a save has had, as `PRAGMA user_version` tells them apart.
enum class SaveForm {
    /// No tables yet: a new file.
    Empty,
    /// Every setting whole in its row. It names no version.
    WholeValues,
    /// Pieces after the row in the order of their row ids, each with its length and checksum. It names
    /// no version either; it is told by its table of pieces.
    PiecesByRow,
    /// Pieces keyed by where they start in the text, with the length and checksum of the whole text
    /// beside them. The form this build writes.
    PiecesByOffset,
};

/// The version that `SaveForm::PiecesByOffset` writes in the file.
constexpr int kSaveVersion = 3;

/// FNV-1a over 64 bits, carried on from `sum`, the checksum of what came before `text`.
std::uint64_t Checksum(std::string_view text, std::uint64_t sum = 14695981039346656037ULL);

/// All that a save holds, read in whatever form it has.
struct SaveContents {
    SaveForm form = SaveForm::Empty;
    Settings settings;
    StoredTexts texts;
};

/// The form of a save, from its version and its tables. Throws `SaveOfNewerBuild`, and `SaveDamaged` for a
/// version that no build wrote.
SaveForm FormOf(sqlite3* database);

/// Reads every setting with its pieces, in the form that the save has. Throws `SaveDamaged` where the
/// pieces do not add up to their texts.
SaveContents ReadSave(sqlite3* database, SaveForm form);

/// Within a transaction, turns the tables of `form` into those of the form this build writes. The
/// texts that had pieces must then be written whole.
void UpgradeTables(sqlite3* database, SaveForm form);

}  // namespace engine
