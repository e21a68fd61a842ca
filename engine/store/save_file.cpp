#include "engine/store/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QUrl>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/posix/descriptor.h"
#include "engine/store/checkpointer.h"
#include "engine/store/save_form.h"
#include "engine/store/statement.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A text shorter than half a page is written whole, at no more cost than a piece of it, which keeps a
/// short game's save at one row a key.
constexpr std::size_t kPiecesFrom = 2048;
/// How long a commit waits for another program that holds the save, before it leaves its changes to
/// the next frame's.
constexpr int kBusyMilliseconds = 4;
/// The log is cut back to this size when it starts over, after a burst of commits made it longer.
constexpr std::int64_t kLogBytesKept = std::int64_t{2} * Checkpointer::kLogPages * (4096 + 24);

constexpr const char* kPut =
    "INSERT INTO settings(key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2";
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kAppendPiece = "INSERT INTO appended(key, start, piece) VALUES (?1, ?2, ?3)";
constexpr const char* kDropPieces = "DELETE FROM appended WHERE key = ?1";
constexpr const char* kSetEnd =
    "INSERT INTO grown(key, length, checksum) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET length = ?2, checksum = ?3";
constexpr const char* kDropEnd = "DELETE FROM grown WHERE key = ?1";

/// The files that SQLite keeps beside a save, which are part of it: the journal in which a database tool
/// keeps the pages that its transaction changes as they were, the write-ahead log in which a killed game
/// leaves its latest commits, and the log's index.
constexpr std::array<const char*, 3> kCompanions = {"-journal", "-wal", "-shm"};

fs::path Beside(fs::path save, const char* companion) {
    return save += companion;
}

/// Whether a file of the save holds anything: SQLite may leave one empty once it is done with it.
bool Holds(const fs::path& save, const char* companion) {
    const fs::path file = Beside(save, companion);
    return fs::exists(file) && !fs::is_empty(file);
}

bool HasLog(const fs::path& save) {
    return Holds(save, "-wal");
}

bool HasJournal(const fs::path& save) {
    return Holds(save, "-journal");
}

/// Whether SQLite would play back the journal beside the save: one whose tool ended in the mode that keeps
/// it has a blank header, and nothing to put back.
bool HasJournalToPlay(const fs::path& save) {
    if (!HasJournal(save)) {
        return false;
    }
    char first = 0;
    std::ifstream journal(Beside(save, "-journal"), std::ios::binary);
    // One that cannot be read cannot be copied either, and SQLite takes it for one to play.
    return !journal.read(&first, 1) || first != 0;
}

/// A tool killed in the middle of a transaction leaves some of its pages in the file and the pages as they
/// were in its journal. SQLite puts those back when a connection that may write first reads the file; one
/// that only reads ignores the journal, or cannot use it, and would find the file torn.
void RollBackJournal(const fs::path& save) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(save.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const auto close = [](sqlite3* database) {
        if (const int closed = sqlite3_close(database); closed != SQLITE_OK) {
            LogError("The save did not close once its journal was put back: " +
                     std::string(sqlite3_errstr(closed)));
        }
    };
    const std::unique_ptr<sqlite3, decltype(close)> database(opened, close);
    Check(result, opened);
    // A log is for the reading that follows to find as it is: closing would copy it back and remove it.
    if (HasLog(save)) {
        Check(sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), opened);
    }
    Check(sqlite3_exec(opened, "PRAGMA schema_version", nullptr, nullptr, nullptr), opened);
}

/// A name for a damaged save that neither it nor any of the files beside it would take from another.
fs::path FreeAsideName(const fs::path& save) {
    const auto inUse = [](const fs::path& aside) {
        return fs::exists(aside) || std::ranges::any_of(kCompanions, [&aside](const char* companion) {
                   return fs::exists(Beside(aside, companion));
               });
    };
    fs::path aside;
    for (int number = 1; aside.empty() || inUse(aside); ++number) {
        aside = save.string() + ".damaged-" + std::to_string(number);
    }
    return aside;
}

/// Removes a file that is of no further use, and says so if it cannot, since nothing depends on it.
void RemoveIfThere(const fs::path& file) {
    std::error_code error;
    if (!fs::remove(file, error) && error) {
        LogWarning("Could not remove " + file.string() + ": " + error.message());
    }
}

/// Writes a copy of `from`, with its permissions, at `to` and through to the disk.
void WriteCopy(const fs::path& from, const fs::path& to) {
    constexpr std::size_t kBufferBytes = std::size_t{64} * 1024;
    const posix::Descriptor source(open(from.c_str(), O_RDONLY | O_CLOEXEC), from.c_str());
    struct stat status {};
    posix::Check(fstat(source.Get(), &status) == 0, from);
    const posix::Descriptor copy(
        open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, status.st_mode & 07777), to.c_str());
    // The mask of the process narrows what a new file is given.
    posix::Check(fchmod(copy.Get(), status.st_mode & 07777) == 0, to);
    std::vector<char> buffer(kBufferBytes);
    for (;;) {
        const ssize_t count = read(source.Get(), buffer.data(), buffer.size());
        if (count == 0) {
            break;
        }
        posix::Check(count > 0 || errno == EINTR, from);
        for (std::string_view rest(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
             !rest.empty();) {
            const ssize_t written = write(copy.Get(), rest.data(), rest.size());
            posix::Check(written >= 0 || errno == EINTR, to);
            rest.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
        }
    }
    posix::Check(fsync(copy.Get()) == 0, to);
}

/// Copies `from` to `to` under a name of its own, synced and only then renamed, so that `to` never names
/// part of a copy, not even after a power cut.
void CopyWhole(const fs::path& from, const fs::path& to) {
    const fs::path part = to.string() + ".part";
    // One left by a copy that was cut short may be read-only, as its save was.
    RemoveIfThere(part);
    try {
        WriteCopy(from, part);
        fs::rename(part, to);
    } catch (const std::system_error&) {
        RemoveIfThere(part);
        throw;
    }
}

/// Brings the names that the files of `folder` were last given to the disk.
void SyncFolder(const fs::path& folder) {
    const posix::Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder.c_str());
    posix::Check(fsync(opened.Get()) == 0, folder);
}

/// Copies of the save and its journal as they were found, kept under the name that a damaged save is
/// given while SQLite plays the journal back and the save is judged. A journal names no database: SQLite
/// plays back whichever lies beside the save, and then deletes it, so that another database's journal
/// made a ruin of the save and left nothing from which to recover it.
class FoundWithJournal {
public:
    /// Throws if the copies cannot be made, and then leaves the save and its journal alone.
    explicit FoundWithJournal(const fs::path& save) : _save(save), _aside(FreeAsideName(save)) {
        try {
            CopyWhole(Beside(_save, "-journal"), Beside(_aside, "-journal"));
            CopyWhole(_save, _aside);
            // Until the new names are on the disk, a power cut could leave the journal played and deleted
            // and no copy.
            SyncFolder(fs::absolute(_save).parent_path());
        } catch (const std::system_error& error) {
            Drop();
            throw std::runtime_error(
                "the journal beside it was not played back, since it could not be "
                "copied aside first: " +
                error.code().message());
        }
    }
    FoundWithJournal(const FoundWithJournal&) = delete;
    FoundWithJournal& operator=(const FoundWithJournal&) = delete;
    ~FoundWithJournal() = default;

    /// For a save that the playback left sound, and of this build.
    void Drop() const {
        RemoveIfThere(_aside);
        RemoveIfThere(Beside(_aside, "-journal"));
    }

    /// The copies are the damaged save, and the log and index that lay beside it go with them: the
    /// playback wrote nothing to either. Neither the played-back file nor a journal that SQLite would not
    /// play is kept as the save. Returns where it now lies.
    fs::path SetAside() const {
        for (const char* companion : {"-wal", "-shm"}) {
            if (fs::exists(Beside(_save, companion))) {
                fs::rename(Beside(_save, companion), Beside(_aside, companion));
            }
        }
        fs::remove(Beside(_save, "-journal"));
        fs::remove(_save);
        return _aside;
    }

    /// The save as it was found.
    const fs::path& Copy() const { return _aside; }

    /// Leaves the save as it was found, for a later build or a later try. A journal that is gone was
    /// played, and one that SQLite began to play and did not finish has put some of its pages into the
    /// save, which only the copy holds as it was: the copies take their places again, the journal first,
    /// so that until the save follows SQLite would take the two as the same save. One that SQLite did not
    /// begin to play leaves the save as found, and the copies are dropped.
    void PutBack(bool playedInPart = false) const noexcept {
        try {
            if (!playedInPart && HasJournal(_save)) {
                Drop();
                return;
            }
            if (playedInPart) {
                LogWarning(
                    "The journal beside the save was not played back to its end; the save and the "
                    "journal are put back as they were found");
            }
            fs::rename(Beside(_aside, "-journal"), Beside(_save, "-journal"));
            fs::rename(_aside, _save);
        } catch (const std::exception& error) {
            LogError("The save as it was found, with its journal, is left at " + _aside.string() + ": " +
                     error.what());
        }
    }

private:
    fs::path _save;
    fs::path _aside;
};

/// Whether the header of the save says that it keeps a log. Such a database writes no journal: what it
/// has not committed lies in frames of its log, which count for nothing without a commit after them. The
/// one change that goes through a journal is the switch of the header to the log, and a journal left by a
/// tool killed in the middle of it holds nothing but the header as it was.
bool SaysLogged(const fs::path& save) {
    constexpr std::streamoff kVersionsOffset = 18;
    constexpr unsigned char kLogged = 2;
    std::array<unsigned char, 2> versions{};
    std::ifstream file(save, std::ios::binary);
    return file.seekg(kVersionsOffset).read(reinterpret_cast<char*>(versions.data()), versions.size()) &&
           versions[0] == kLogged && versions[1] == kLogged;
}

/// A journal beside a save that keeps a log, one that would grow the save, or one that names another file,
/// which is not the save's own and is not played back: a tool killed in a transaction on another database,
/// or on an older copy of this one, left it, or it came with a save copied from elsewhere. SQLite would play
/// its pages into the save and then delete it, and open, read and delete the file that it names. It is
/// moved aside by a rename, which needs no room on the disk, to the name that the journal of a damaged save
/// is given, with no save beside it.
class ForeignJournal {
public:
    /// Throws if it cannot be moved aside, and then leaves it where it was.
    explicit ForeignJournal(const fs::path& save)
        : _journal(Beside(save, "-journal")), _aside(Beside(FreeAsideName(save), "-journal")) {
        try {
            fs::rename(_journal, _aside);
            try {
                SyncFolder(fs::absolute(save).parent_path());
            } catch (const std::system_error&) {
                fs::rename(_aside, _journal);
                throw;
            }
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                "the journal beside it, which is not its own, could not be moved aside: " +
                error.code().message());
        }
    }
    ForeignJournal(const ForeignJournal&) = delete;
    ForeignJournal& operator=(const ForeignJournal&) = delete;
    ~ForeignJournal() = default;

    /// For a save that it is not put back beside.
    void Report() const {
        LogWarning("A journal that was not the save's own was moved to " + _aside.string());
    }

    /// Leaves the save as it was found, for a later build.
    void PutBack() const noexcept {
        std::error_code error;
        fs::rename(_aside, _journal, error);
        if (error) {
            LogError("The journal found beside the save is left at " + _aside.string() + ": " +
                     error.message());
        }
    }

private:
    fs::path _journal;
    fs::path _aside;
};

/// What every header of a journal begins with, and what ends the name of another file at its end.
constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

/// The word of four bytes at `at`, the highest byte first, as a journal writes its numbers.
std::uint32_t WordAt(std::span<const unsigned char> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

/// The sizes that a page can have.
constexpr std::uintmax_t kSmallestPage = 512;
constexpr std::uintmax_t kLargestPage = 65536;

/// Whether `size` is a power of two from `smallest` to `largest`.
bool PowerOfTwoWithin(std::uintmax_t size, std::uintmax_t smallest, std::uintmax_t largest) {
    return size >= smallest && size <= largest && (size & (size - 1)) == 0;
}

/// The size of a page, as the header of a database declares it; nothing if it declares none that can be.
std::optional<std::uintmax_t> DeclaredPageSize(const fs::path& save) {
    constexpr std::streamoff kPageSizeOffset = 16;
    std::array<unsigned char, 2> bytes{};
    std::ifstream file(save, std::ios::binary);
    if (!file.seekg(kPageSizeOffset).read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        return std::nullopt;
    }
    // The largest is too large for the header's two bytes, so written there as 1.
    const std::uintmax_t size = bytes[0] == 0 && bytes[1] == 1 ? kLargestPage : bytes[0] << 8 | bytes[1];
    if (!PowerOfTwoWithin(size, kSmallestPage, kLargestPage)) {
        return std::nullopt;
    }
    return size;
}

/// Whether playing back the journal beside the save would leave it longer than the save and the journal
/// are together. SQLite sets the file to the size that the journal's header gives the database before the
/// transaction, in the journal's pages, writing a last page of zeros where that is longer, and plays only
/// the pages within it. A transaction cuts the file only once its journal is gone, so that the save's own
/// journal gives no more than the file holds; another database's, or a crafted header, made a save of
/// 212 KiB a file of 64 GiB, which every later copy aside would read through. A header that SQLite would
/// not read, or a cut one, grows nothing.
bool JournalOutgrows(const fs::path& save) {
    // After the magic, words of four bytes: the count of pages, a random number, the pages of the database
    // before the transaction, the size of a sector and the size of a page.
    constexpr std::size_t kPagesBeforeAt = 16;
    constexpr std::size_t kSectorSizeAt = 20;
    constexpr std::size_t kPageSizeAt = 24;
    constexpr std::size_t kHeaderSize = 28;
    constexpr std::uintmax_t kSmallestSector = 32;
    constexpr std::uintmax_t kLargestSector = 65536;
    const fs::path journal = Beside(save, "-journal");
    std::array<unsigned char, kHeaderSize> header{};
    std::ifstream file(journal, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !std::ranges::equal(kJournalMagic, std::span(header).first(kJournalMagic.size()))) {
        return false;
    }
    const std::uintmax_t pageSize = WordAt(header, kPageSizeAt);
    if (!PowerOfTwoWithin(WordAt(header, kSectorSizeAt), kSmallestSector, kLargestSector) ||
        (pageSize != 0 && !PowerOfTwoWithin(pageSize, kSmallestPage, kLargestPage))) {
        return false;
    }
    // A journal that gives none takes the size that the save declares, and that is at least the smallest.
    const std::uintmax_t pageBytes =
        pageSize != 0 ? pageSize : DeclaredPageSize(save).value_or(kSmallestPage);
    return WordAt(header, kPagesBeforeAt) * pageBytes > fs::file_size(save) + fs::file_size(journal);
}

/// Whether the journal beside the save ends with the name of another file, as a transaction on several
/// databases leaves each of theirs: the name of the list of their journals. Once SQLite has played such a
/// journal back it opens that file, reads it whole, and deletes it unless a journal that it lists is still
/// to be played; where the file is gone, it deletes the journal unplayed. The file could be any of the
/// player's, or one that never ends, such as a pipe. The game writes to one database at a time, so that no
/// journal of its own names one. SQLite reads a name only where it lies as such a transaction writes it:
/// the name, then its length and the sum of its bytes in four bytes each, then the magic of a journal.
bool JournalNamesAnotherFile(const fs::path& save) {
    constexpr std::streamoff kAfterName = 16;
    std::ifstream journal(Beside(save, "-journal"), std::ios::binary);
    const std::streamoff size = journal.seekg(0, std::ios::end) ? std::streamoff(journal.tellg()) : -1;
    std::array<unsigned char, kAfterName> after{};
    if (size < kAfterName ||
        !journal.seekg(size - kAfterName).read(reinterpret_cast<char*>(after.data()), after.size()) ||
        !std::ranges::equal(kJournalMagic, std::span(after).last(kJournalMagic.size()))) {
        return false;
    }
    const std::uint32_t length = WordAt(after, 0);
    // SQLite reads no name longer than the longest path that it takes.
    const sqlite3_vfs* disk = sqlite3_vfs_find(nullptr);
    if (length == 0 || length > size - kAfterName ||
        (disk != nullptr && length > static_cast<std::uint32_t>(disk->mxPathname))) {
        return false;
    }
    std::string name(length, '\0');
    if (!journal.seekg(size - kAfterName - length).read(name.data(), length)) {
        return false;
    }
    // A name whose bytes, each taken as a `char` as SQLite takes them, do not add up to the sum, or that
    // begins with a zero, SQLite takes for none, and plays the journal as any other.
    std::uint32_t sum = 0;
    for (const char byte : name) {
        sum += static_cast<std::uint32_t>(byte);
    }
    return sum == WordAt(after, 4) && name.front() != '\0';
}

/// SQLite would fill a last page that was cut short with zeros, and find nothing wrong.
void CheckLength(const fs::path& save) {
    // A file too short for a header that names the page size is short of one.
    constexpr std::uintmax_t kHeaderSize = 100;
    if (!fs::exists(save) || HasLog(save)) {
        return;
    }
    const std::uintmax_t length = fs::file_size(save);
    if (length > 0 && length < kHeaderSize) {
        throw SaveDamaged("the file is cut short");
    }
    // What names no page size is not a database, as SQLite itself will say.
    if (const auto pageSize = DeclaredPageSize(save); pageSize && length % *pageSize != 0) {
        throw SaveDamaged("the file is cut short");
    }
}

/// A connection to `file` with the given options.
std::string Named(const fs::path& file, const char* options) {
    return QUrl::fromLocalFile(QString::fromStdString(fs::absolute(file)))
        .toEncoded()
        .append(options)
        .toStdString();
}

/// A connection that reads the file alone, whatever lies beside it, and changes nothing.
constexpr const char* kAlone = "?immutable=1";

/// A connection that changes nothing: not even a log is begun beside a save that has none. One that
/// ignored a journal still there would read what its tool left half written.
std::string ReadingName(const fs::path& save) {
    return Named(save, HasLog(save) || HasJournal(save) ? "" : kAlone);
}

/// Checks the save from end to end and reads it. Its version comes first: a save of a newer build is that
/// build's to judge, and the header alone says that it is one.
SaveContents ReadChecked(sqlite3* database) {
    const SaveForm form = FormOf(database);
    Statement check(database, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") {
        throw SaveDamaged(check.Text(0));
    }
    return ReadSave(database, form);
}

}  // namespace

/// Prepared once, since a commit of a frame is often only a statement or two.
class SaveFile::Statements {
public:
    explicit Statements(sqlite3* database)
        : put(database, kPut),
          erase(database, kErase),
          appendPiece(database, kAppendPiece),
          dropPieces(database, kDropPieces),
          setEnd(database, kSetEnd),
          dropEnd(database, kDropEnd) {}

    Statement put;
    Statement erase;
    Statement appendPiece;
    Statement dropPieces;
    Statement setEnd;
    Statement dropEnd;
};

SaveFile::SaveFile(const std::string& name, int flags) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    _database.reset(database);
    Check(result, database);
    // A connection that only reads would try to copy the log back as it closes, and fail to write.
    if ((flags & SQLITE_OPEN_READONLY) != 0) {
        Check(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), database);
    }
}

SaveFile::SaveFile(SaveFile&&) noexcept = default;

SaveFile::~SaveFile() {
    if (!_database) {
        return;
    }
    _statements.reset();
    _checkpointer.reset();
    // Closing would copy the log back too, but would not say whether it could.
    if (sqlite3_db_readonly(_database.get(), "main") == 0 && sqlite3_get_autocommit(_database.get()) != 0) {
        int log = -1;
        int copied = -1;
        if (const int result = sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                                         &log, &copied);
            result != SQLITE_OK) {
            Log("The log stays beside the save: " + std::string(sqlite3_errmsg(_database.get())));
        }
    }
    if (const int result = sqlite3_close(_database.get()); result != SQLITE_OK) {
        LogError("The save did not close: " + std::string(sqlite3_errstr(result)));
    }
    static_cast<void>(_database.release());
}

SaveContents SaveFile::judge(const fs::path& path) {
    CheckLength(path);
    const SaveFile reading(ReadingName(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return ReadChecked(reading._database.get());
}

SaveFile::Opened SaveFile::Open(const fs::path& path) {
    SaveContents contents;
    const bool journalToPlay = fs::exists(path) && HasJournalToPlay(path);
    if (journalToPlay && (SaysLogged(path) || JournalOutgrows(path) || JournalNamesAnotherFile(path))) {
        const ForeignJournal journal(path);
        try {
            contents = judge(path);
        } catch (const SaveOfNewerBuild&) {
            journal.PutBack();
            throw;
        } catch (...) {
            journal.Report();
            throw;
        }
        journal.Report();
    } else if (journalToPlay) {
        // The version is judged once the journal is played back, not before: a tool killed as it committed
        // leaves its own version in the file, and the one that it replaced in the journal. A newer build's
        // save is then put back as it was found.
        const FoundWithJournal found(path);
        // Until SQLite has played the journal to its end, or found that it need not, the save may be half
        // played.
        bool played = false;
        try {
            RollBackJournal(path);
            played = true;
            contents = judge(path);
            // A save left without the game's tables would read as a new game: the journal of a database
            // that had no pages yet leaves none in it. Only the version as found tells a newer build's.
            if (contents.form == SaveForm::Empty && !fs::is_empty(found.Copy())) {
                FormOf(SaveFile(Named(found.Copy(), kAlone), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                           ._database.get());
                throw SaveDamaged("the journal beside it left no game in it");
            }
        } catch (const SaveDamaged& damage) {
            throw SaveDamaged(damage.what(), found.SetAside());
        } catch (const SaveBusy&) {
            // SQLite plays nothing into a save that another program holds.
            found.PutBack();
            throw;
        } catch (...) {
            found.PutBack(!played);
            throw;
        }
        found.Drop();
    } else if (fs::exists(path)) {
        contents = judge(path);
    }

    SaveFile file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* database = file._database.get();
    // A kill loses no commit; a power cut, at most those of the last 1.5 s, and never half of one.
    file.execute("PRAGMA page_size = 4096; PRAGMA synchronous = NORMAL");
    const std::string limit = "PRAGMA journal_size_limit = " + std::to_string(kLogBytesKept);
    file.execute(limit.c_str());
    const bool logged = [database] {
        Statement mode(database, "PRAGMA journal_mode = WAL");
        return mode.NextRow() && mode.Text(0) == "wal";
    }();
    if (!logged) {
        LogWarning("The save's folder allows it no log, so each commit waits for the disk.");
    }
    Check(sqlite3_busy_timeout(database, kBusyMilliseconds), database);

    // Texts of an earlier form, and pieces that outweigh their row as only a crafted save's can, are
    // written whole before the first frame, which should not have to.
    std::vector<std::string> wholes;
    for (const auto& [key, stored] : contents.texts) {
        if (stored.pieces > (contents.form == SaveForm::PiecesByRow ? 0 : stored.row)) {
            wholes.push_back(key);
        }
    }
    file._texts = std::move(contents.texts);
    if (contents.form == SaveForm::PiecesByOffset) {
        file._statements = std::make_unique<Statements>(database);
    }
    if (!file._statements || !wholes.empty()) {
        file.transact([&] {
            if (!file._statements) {
                UpgradeTables(database, contents.form);
                file._statements = std::make_unique<Statements>(database);
            }
            for (const std::string& key : wholes) {
                file.put(key, contents.settings.at(key));
            }
        });
        // What that wrote is copied back now, before the frames, none of which should have to.
        if (logged && sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                                nullptr) != SQLITE_OK) {
            LogWarning("The log of the save was not copied back: " + std::string(sqlite3_errmsg(database)));
        }
    }
    if (logged) {
        file._checkpointer = std::make_unique<Checkpointer>(database, path);
    }
    return {std::move(file), std::move(contents.settings)};
}

Settings SaveFile::ReadOnly(const fs::path& path) {
    return judge(path).settings;
}

fs::path SaveFile::MoveAside(const fs::path& path) {
    fs::path aside = FreeAsideName(path);
    // Left behind, a journal or a log would be taken for part of the new save, or deleted by it.
    for (const char* companion : kCompanions) {
        if (fs::exists(Beside(path, companion))) {
            fs::rename(Beside(path, companion), Beside(aside, companion));
        }
    }
    fs::rename(path, aside);
    return aside;
}

void SaveFile::Update(const Settings& settings, const SettingKeys& keys, const Appended& appended) {
    if (_checkpointer) {
        _checkpointer->FoldIfFull();
    }
    transact([&] {
        for (const std::string& key : keys) {
            const auto setting = settings.find(key);
            if (setting == settings.end()) {
                erase(key);
                continue;
            }
            const auto* text = std::get_if<std::string>(&setting->second);
            const auto from = appended.find(key);
            if (text == nullptr || from == appended.end() || !appendPiece(key, *text, from->second)) {
                put(key, setting->second);
            }
        }
    });
}

void SaveFile::Replace(const Settings& settings) {
    transact([&] {
        execute("DELETE FROM settings; DELETE FROM appended; DELETE FROM grown");
        _texts.clear();
        for (const auto& [key, value] : settings) {
            put(key, value);
        }
    });
}

std::optional<std::string> SaveFile::CheckpointFailure() {
    return _checkpointer ? _checkpointer->TakeFailure() : std::nullopt;
}

void SaveFile::put(const std::string& key, const SettingValue& value) {
    dropPieces(key);
    _statements->put.Run(key, value);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Known now, while the text is being written anyway, the checksum spares the first piece the pass.
        _texts[key] = {.row = text->size(), .checksum = Checksum(*text)};
    } else {
        _texts.erase(key);
    }
}

void SaveFile::erase(const std::string& key) {
    dropPieces(key);
    _statements->erase.Run(key);
    _texts.erase(key);
}

void SaveFile::dropPieces(const std::string& key) {
    if (const auto stored = _texts.find(key); stored != _texts.end() && stored->second.pieces > 0) {
        _statements->dropPieces.Run(key);
        _statements->dropEnd.Run(key);
        stored->second.pieces = 0;
    }
}

bool SaveFile::appendPiece(const std::string& key, const std::string& text, std::size_t from) {
    const auto stored = _texts.find(key);
    if (stored == _texts.end() || stored->second.row + stored->second.pieces != from || from >= text.size() ||
        text.size() < kPiecesFrom || stored->second.pieces + (text.size() - from) > stored->second.row) {
        return false;
    }
    const std::string_view piece = std::string_view(text).substr(from);
    const std::uint64_t checksum = Checksum(piece, stored->second.checksum);
    _statements->appendPiece.Run(key, static_cast<std::int64_t>(from), piece);
    _statements->setEnd.Run(key, static_cast<std::int64_t>(text.size()), static_cast<std::int64_t>(checksum));
    stored->second.pieces += piece.size();
    stored->second.checksum = checksum;
    return true;
}

void SaveFile::transact(const std::function<void()>& writes) {
    // A busy save is left alone at once, rather than at the first write, so that nothing is half done.
    execute("BEGIN IMMEDIATE");
    try {
        writes();
        execute("COMMIT");
    } catch (const SaveBusy& busy) {
        // Begun, the transaction must be rolled back with the connection, as after any other failure.
        throw std::runtime_error(busy.what());
    }
}

void SaveFile::execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr), _database.get());
}

}  // namespace engine
