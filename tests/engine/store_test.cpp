#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <variant>

#include "engine/core/text.h"
#include "engine/posix/descriptor.h"
#include "engine/store/checkpointer.h"
#include "engine/store/data_folder.h"
#include "engine/store/settings_store.h"
#include "tests/support/captured_log.h"
#include "tests/support/child_process.h"
#include "tests/support/eventually.h"
#include "tests/support/save_holder.h"
#include "tests/support/scoped_variable.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using support::ReadFile;
using support::WriteFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using testing::StartsWith;

/// No file can grow beyond 64 KB while this lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{.rlim_cur = rlim_t{64} * 1024, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

fs::path LogOf(const fs::path& save) {
    return save.string() + "-wal";
}

/// Ends the `sqlite3` program where it stands, as the last line of what it is given to do.
const std::string kToolKilled = ".system kill -KILL $PPID";

/// Has the `sqlite3` program change the history in a transaction that it leaves open, with part of the
/// change written to the file and the pages as they were in its journal.
const std::string kHistoryHalfChanged =
    "PRAGMA journal_mode = DELETE\nPRAGMA cache_size = 1\nBEGIN\n"
    "UPDATE settings SET value = replace(value, 'x', 'y') WHERE key = 'dialogs'\n";

/// Runs the `sqlite3` program on a save, each line of `craft` an argument of its own, so that dot commands
/// can follow the statements.
void Craft(const fs::path& save, const std::string& craft) {
    std::vector<std::string> command = {"sqlite3", save};
    for (const std::string_view line : Split(craft, "\n")) {
        command.emplace_back(line);
    }
    auto tool = support::ChildProcess::Start(std::move(command));
    const bool killed = craft.ends_with(kToolKilled);
    EXPECT_EQ(tool.Wait(), killed ? 128 + SIGKILL : 0) << tool.Errors();
    // Killed, it leaves behind the journal of the pages that it changed.
    EXPECT_EQ(fs::exists(save.string() + "-journal"), killed);
}

/// What the `sqlite3` program finds in a table, a row to an element and the columns joined by "|".
std::vector<std::string> Rows(const fs::path& save, const std::string& query) {
    const std::string rows = support::RunProgram({"sqlite3", "-newline", "\x1e", save, query});
    const auto lines = Split(rows, "\x1e");
    return {lines.begin(), lines.end() - 1};
}

/// The paths of all that a folder holds.
std::set<fs::path> FilesIn(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

/// Whether a checkpoint was under way when the game was killed: it had begun to copy more of the log back
/// than it had finished copying. The counts are the 32-bit words at 96 and 128 of the shared index.
bool KilledWhileCopying(const fs::path& save) {
    constexpr std::size_t kCopied = 96;
    constexpr std::size_t kBegun = 128;
    const std::string index = ReadFile(save.string() + "-shm");
    if (index.size() < kBegun + sizeof(std::uint32_t)) {
        return false;
    }
    std::uint32_t copied = 0;
    std::uint32_t begun = 0;
    std::memcpy(&copied, index.data() + kCopied, sizeof copied);
    std::memcpy(&begun, index.data() + kBegun, sizeof begun);
    return begun > copied;
}

/// Leaves a folder and its files only the given permissions, in a way that binds root too.
class Restricted {
public:
    Restricted(fs::path folder, fs::perms permissions) : _folder(std::move(folder)) {
        for (const fs::path& file : fs::directory_iterator(_folder)) {
            fs::permissions(file, permissions);
        }
        fs::permissions(_folder, permissions);
        constexpr uid_t kNobody = 65534;
        EXPECT_EQ(seteuid(getuid() == 0 ? kNobody : getuid()), 0);
    }
    ~Restricted() {
        EXPECT_EQ(seteuid(getuid()), 0);
        fs::permissions(_folder, fs::perms::owner_all);
        for (const fs::path& file : fs::directory_iterator(_folder)) {
            fs::permissions(file, fs::perms::owner_all);
        }
    }

private:
    fs::path _folder;
};

/// Sees whether a file is opened while this lives.
class OpeningWatch {
public:
    explicit OpeningWatch(const fs::path& file)
        : _changes(inotify_init1(IN_NONBLOCK | IN_CLOEXEC), "inotify_init1") {
        EXPECT_GE(inotify_add_watch(_changes.Get(), file.c_str(), IN_OPEN), 0);
    }

    bool Opened() const {
        inotify_event event{};
        return read(_changes.Get(), &event, sizeof event) > 0;
    }

private:
    posix::Descriptor _changes;
};

/// Sees whether a pipe is opened to be read while this lives. What opens it would wait there for a writer
/// for as long as the test ran; this is one as soon as it comes, and writes nothing, so that it reads to
/// the end at once.
class PipeWatch {
public:
    explicit PipeWatch(fs::path pipe) : _pipe(std::move(pipe)), _writer([this] { write(); }) {}
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;
    ~PipeWatch() {
        _ending = true;
        _writer.join();
    }

    bool Opened() const { return _opened; }

private:
    /// A writer that does not wait is turned away until there is a reader, and so the pipe is not held
    /// open for one that comes later.
    void write() {
        while (!_ending) {
            if (const int writer = open(_pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
                _opened = true;
                close(writer);
            } else if (errno != ENXIO && errno != EINTR) {
                ADD_FAILURE() << "The pipe " << _pipe << " could not be watched: " << std::strerror(errno);
                return;
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    fs::path _pipe;
    std::atomic<bool> _ending = false;
    std::atomic<bool> _opened = false;
    std::thread _writer;
};

/// The way to the disk that SQLite takes by default while this lives: its own, watched for when each
/// write to a save's log ends and each sync of the log begins and ends, and able to fail a sync or slow
/// it down, or fail the writes of a save, as a failing or slow disk would.
class WatchedDisk {
    using Clock = std::chrono::steady_clock;

public:
    /// What a file is to the save.
    enum Part { kLog, kDatabase, kOther };

    WatchedDisk() : _own(sqlite3_vfs_find(nullptr)), _watched(*_own) {
        _watched.zName = "watched";
        _watched.szOsFile = static_cast<int>(sizeof(File)) + _own->szOsFile;
        _watched.pAppData = this;
        _watched.xOpen = Open;
        EXPECT_EQ(sqlite3_vfs_register(&_watched, 1), SQLITE_OK);
    }
    WatchedDisk(const WatchedDisk&) = delete;
    WatchedDisk& operator=(const WatchedDisk&) = delete;
    ~WatchedDisk() {
        EXPECT_EQ(sqlite3_vfs_register(_own, 1), SQLITE_OK);
        EXPECT_EQ(sqlite3_vfs_unregister(&_watched), SQLITE_OK);
    }

    /// Each write to the log for which no sync began in time: after it, and within `wait` of it or of the
    /// end of a sync under way by then, whichever is later, and `late` more. How long a sync then takes is
    /// the disk's affair, so this first waits for each sync under way to end, since its end moves the time
    /// allowed to the writes made meanwhile, and then for the last write's time to run out. To be asked
    /// once play has stopped writing.
    std::vector<std::string> Unsynced(Clock::duration wait, Clock::duration late) const {
        std::unique_lock lock(_mutex);
        if (!_syncEnded.wait_for(lock, kLongestSync,
                                 [this] { return std::ranges::none_of(_syncs, UnderWay); })) {
            return NotEnded();
        }
        Clock::time_point lastDue = Clock::now();
        for (const auto& [number, written] : _writes) {
            lastDue = std::max(lastDue, Due(number, written, wait) + late);
        }
        // A sync that begins meanwhile comes after every write, so it moves the time of none.
        lock.unlock();
        std::this_thread::sleep_until(lastDue);
        lock.lock();
        std::vector<std::string> unsynced;
        for (const auto& write : _writes) {
            // Named apart, since a lambda may not capture a structured binding everywhere yet.
            const auto number = write.first;
            const Clock::time_point due = Due(number, write.second, wait) + late;
            const bool synced = std::ranges::any_of(
                _syncs, [&](const Sync& sync) { return sync.begun > number && sync.begunAt <= due; });
            if (!synced) {
                unsynced.push_back("the write " + std::to_string(number) + " at " +
                                   SinceOpening(write.second));
            }
        }
        return unsynced;
    }
    std::size_t Writes() const {
        const std::scoped_lock lock(_mutex);
        return _writes.size();
    }

    /// Fails the next `count` syncs of a part of the save, as a disk that reports an error does.
    void FailSyncs(Part part, int count) {
        const std::scoped_lock lock(_mutex);
        _failing.at(part) = count;
    }
    int FailedSyncs() const {
        const std::scoped_lock lock(_mutex);
        return _failed;
    }
    /// Whether a sync of the log has begun since the last write to it.
    bool Synced() const {
        const std::scoped_lock lock(_mutex);
        return _writes.empty() || std::ranges::any_of(_syncs, [this](const Sync& sync) {
                   return sync.begun > _writes.rbegin()->first;
               });
    }
    /// Whether a sync of the log has begun since the last that failed.
    bool SyncedSinceFailing() const {
        const std::scoped_lock lock(_mutex);
        return std::ranges::any_of(_syncs, [this](const Sync& sync) { return sync.begun > _lastFailed; });
    }
    /// Makes each sync of the log take this much longer.
    void SlowSyncs(Clock::duration slowness) {
        const std::scoped_lock lock(_mutex);
        _slowness = slowness;
    }
    /// Fails every write of the database after the next `passing`, as a disk that has begun to fail does.
    void FailWritesAfter(int passing) {
        const std::scoped_lock lock(_mutex);
        _writesPassing = passing;
    }

private:
    /// A file as SQLite's own way keeps it, behind what this adds.
    struct File {
        sqlite3_file base;
        sqlite3_file* own;
        WatchedDisk* disk;
        Part part;
    };
    struct Sync {
        int begun;  ///< The number of the event at which it began.
        Clock::time_point begunAt;
        std::optional<Clock::time_point> ended;  ///< None while it is under way.
    };
    /// How long the judging waits for the disk to end a sync, which only a disk that no longer answers
    /// takes, however busy.
    static constexpr std::chrono::minutes kLongestSync{1};

    static bool UnderWay(const Sync& sync) { return !sync.ended; }

    /// By when a write is to have a sync begun after it: `wait` after it, or the end of a sync under way as
    /// it was written, whichever is later.
    Clock::time_point Due(int number, Clock::time_point written, Clock::duration wait) const {
        Clock::time_point due = written + wait;
        for (const Sync& sync : _syncs) {
            if (sync.begun < number) {
                due = std::max(due, sync.ended.value());
            }
        }
        return due;
    }

    std::string SinceOpening(Clock::time_point moment) const {
        return std::to_string(std::chrono::duration<double>(moment - _since).count()) + " s";
    }

    /// The syncs that the disk has not ended, for a judging that gave up on them.
    std::vector<std::string> NotEnded() const {
        std::vector<std::string> notEnded;
        for (const Sync& sync : _syncs) {
            if (UnderWay(sync)) {
                notEnded.push_back("the sync " + std::to_string(sync.begun) + " at " +
                                   SinceOpening(sync.begunAt) + ", which the disk had not ended after " +
                                   std::to_string(kLongestSync.count()) + " min of waiting");
            }
        }
        return notEnded;
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* opened, int flags, int* outFlags) {
        auto& file = *reinterpret_cast<File*>(opened);
        file.disk = static_cast<WatchedDisk*>(vfs->pAppData);
        file.own = reinterpret_cast<sqlite3_file*>(&file + 1);
        file.part = (flags & SQLITE_OPEN_WAL) != 0       ? kLog
                    : (flags & SQLITE_OPEN_MAIN_DB) != 0 ? kDatabase
                                                         : kOther;
        const int result = file.disk->_own->xOpen(file.disk->_own, name, file.own, flags, outFlags);
        // SQLite closes whatever it is given methods for, even after a failure.
        file.base.pMethods = file.own->pMethods != nullptr ? &kMethods : nullptr;
        return result;
    }

    static sqlite3_file* Own(sqlite3_file* file) { return reinterpret_cast<File*>(file)->own; }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (FailsWrite(*reinterpret_cast<File*>(file))) {
            return SQLITE_IOERR_WRITE;
        }
        const int result = Own(file)->pMethods->xWrite(Own(file), data, amount, offset);
        if (const auto& watched = *reinterpret_cast<File*>(file); watched.part == kLog) {
            const std::scoped_lock lock(watched.disk->_mutex);
            watched.disk->_writes.emplace(watched.disk->_events++, Clock::now());
        }
        return result;
    }

    /// Whether the disk fails this write of `file`.
    static bool FailsWrite(const File& file) {
        if (file.part != kDatabase) {
            return false;
        }
        const std::scoped_lock lock(file.disk->_mutex);
        int& passing = file.disk->_writesPassing;
        if (passing > 0) {
            --passing;
            return false;
        }
        return passing == 0;
    }

    static int SyncFile(sqlite3_file* file, int flags) {
        const auto& watched = *reinterpret_cast<File*>(file);
        if (watched.part == kOther) {
            return Own(file)->pMethods->xSync(Own(file), flags);
        }
        WatchedDisk& disk = *watched.disk;
        std::unique_lock lock(disk._mutex);
        const int begun = disk._events++;
        if (int& failing = disk._failing.at(watched.part); failing > 0) {
            --failing;
            ++disk._failed;
            disk._lastFailed = begun;
            return SQLITE_IOERR_FSYNC;
        }
        if (watched.part == kDatabase) {
            lock.unlock();
            return Own(file)->pMethods->xSync(Own(file), flags);
        }
        // Kept from its beginning, since what was written before is on the disk once it ends, however long
        // the disk then takes. One that the disk fails, the store logs.
        const std::size_t sync = disk._syncs.size();
        disk._syncs.push_back({begun, Clock::now(), std::nullopt});
        const Clock::duration slowness = disk._slowness;
        lock.unlock();
        std::this_thread::sleep_for(slowness);
        const int result = Own(file)->pMethods->xSync(Own(file), flags);
        lock.lock();
        disk._syncs.at(sync).ended = Clock::now();
        disk._syncEnded.notify_all();
        return result;
    }

    static constexpr sqlite3_io_methods kMethods = {
        .iVersion = 3,
        .xClose = [](sqlite3_file* file) { return Own(file)->pMethods->xClose(Own(file)); },
        .xRead =
            [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
                return Own(file)->pMethods->xRead(Own(file), data, amount, offset);
            },
        .xWrite = Write,
        .xTruncate = [](sqlite3_file* file,
                        sqlite3_int64 size) { return Own(file)->pMethods->xTruncate(Own(file), size); },
        .xSync = SyncFile,
        .xFileSize = [](sqlite3_file* file,
                        sqlite3_int64* size) { return Own(file)->pMethods->xFileSize(Own(file), size); },
        .xLock = [](sqlite3_file* file, int lock) { return Own(file)->pMethods->xLock(Own(file), lock); },
        .xUnlock = [](sqlite3_file* file, int lock) { return Own(file)->pMethods->xUnlock(Own(file), lock); },
        .xCheckReservedLock =
            [](sqlite3_file* file, int* held) {
                return Own(file)->pMethods->xCheckReservedLock(Own(file), held);
            },
        .xFileControl =
            [](sqlite3_file* file, int operation, void* argument) {
                return Own(file)->pMethods->xFileControl(Own(file), operation, argument);
            },
        .xSectorSize = [](sqlite3_file* file) { return Own(file)->pMethods->xSectorSize(Own(file)); },
        .xDeviceCharacteristics =
            [](sqlite3_file* file) { return Own(file)->pMethods->xDeviceCharacteristics(Own(file)); },
        .xShmMap =
            [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
                return Own(file)->pMethods->xShmMap(Own(file), region, size, extend, memory);
            },
        .xShmLock = [](sqlite3_file* file, int offset, int count,
                       int flags) { return Own(file)->pMethods->xShmLock(Own(file), offset, count, flags); },
        .xShmBarrier = [](sqlite3_file* file) { Own(file)->pMethods->xShmBarrier(Own(file)); },
        .xShmUnmap = [](sqlite3_file* file,
                        int remove) { return Own(file)->pMethods->xShmUnmap(Own(file), remove); },
        .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount,
                     void** pages) { return Own(file)->pMethods->xFetch(Own(file), offset, amount, pages); },
        .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                       void* pages) { return Own(file)->pMethods->xUnfetch(Own(file), offset, pages); },
    };

    sqlite3_vfs* _own;
    sqlite3_vfs _watched;
    mutable std::mutex _mutex;
    int _events = 0;
    std::map<int, Clock::time_point> _writes;  ///< The end of each write, by the number of its event.
    std::vector<Sync> _syncs;
    mutable std::condition_variable _syncEnded;
    std::array<int, 2> _failing{};  ///< Syncs still to fail, of the log and of the database.
    int _failed = 0;
    int _lastFailed = -1;  ///< The number of the event at which the last failed sync began.
    Clock::duration _slowness{};
    int _writesPassing = -1;  ///< Writes of the database to let through before each fails, if not negative.
    Clock::time_point _since = Clock::now();
};

/// `value` in the eight hexadecimal digits of a word of a journal, the highest first.
std::string Hex(std::uint32_t value) {
    std::array<char, 9> digits{};
    std::snprintf(digits.data(), digits.size(), "%08x", value);
    return digits.data();
}

/// A chat line of 60 bytes that tells which it is.
std::string Numbered(int number) {
    std::string line = "@@SID))yes " + std::to_string(number) + " ";
    return line.append(60 - line.size(), '.');
}

class Store : public testing::Test {
protected:
    Store() { fs::permissions(folder.Path(), fs::perms(0711)); }

    void SaveAGame() const {
        SettingsStore store(save);
        store.SetInt("trust", 4);
        store.SetString("dialogs", history);
        store.Commit();
    }

    /// Plays lines back to back in a copy of the game, kills it at a random moment and finds the history
    /// of the last commit that it reported, or of the one after it. `dialogs` is the history so far.
    void KillPlayingLines(std::mt19937& random, std::string& dialogs,
                          const std::function<void()>& killed = {}) {
        const auto playForever = [this] {
            SettingsStore store(save);
            for (int line = store.GetInt("frame") + 1;; ++line) {
                store.AppendString("dialogs", Numbered(line));
                store.SetInt("frame", line);
                store.Commit();
                std::cout << line << std::endl;
            }
        };
        auto game = support::ChildProcess::Fork(playForever);
        game.FirstLine();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
        game.Kill();
        if (killed) {
            killed();
        }
        const std::string output = game.Output();
        const auto reported = Split(output, "\n");
        const int committed = std::stoi(std::string(reported.at(reported.size() - 2)));

        const SettingsStore store(save);
        const int frame = store.GetInt("frame");
        ASSERT_TRUE(frame == committed || frame == committed + 1) << frame << " after " << committed;
        for (int line = static_cast<int>((dialogs.size() - history.size()) / 60) + 1; line <= frame; ++line) {
            dialogs += Numbered(line);
        }
        ASSERT_EQ(store.GetString("dialogs").size(), dialogs.size());
        ASSERT_TRUE(store.GetString("dialogs") == dialogs);
    }

    support::CapturedLog log;
    support::TemporaryFolder folder;
    const fs::path save = folder / "new folder?" / "save.db";
    const std::string history = std::string(200'000, 'x');
};

TEST_F(Store, KeepsWhatWasCommittedAndNothingElse) {
    const std::string awkward = "Zoë's \0 \xff"s;
    {
        SettingsStore store(save);
        store.SetInt("introText", -7);
        store.SetFloat("introtext", 2);
        store.SetString("number", "12");
        store.SetString("empty", "");
        store.SetInt("gone", 1);
        store.AppendString("dialogs", "@@");
        store.Commit();
        store.AppendString("dialogs", awkward);
        store.DeleteKey("gone");
        store.Commit();
        store.SetInt("introText", 8);
    }
    const SettingsStore store(save);
    EXPECT_EQ(store.GetInt("introText"), -7);
    EXPECT_EQ(store.GetFloat("introtext"), 2);
    EXPECT_EQ(store.GetString("number"), "12");
    EXPECT_EQ(store.GetString("dialogs"), "@@" + awkward);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_THAT(log.complaints, SizeIs(0));
}

TEST_F(Store, AWipeKeepsOnlyWhatIsSetAfterIt) {
    SaveAGame();
    {
        SettingsStore store(save);
        store.SetInt("suspicion", 1);
        store.DeleteAll();
        store.SetInt("trust", 4);
        store.Commit();
    }
    EXPECT_EQ(support::RunProgram({"sqlite3", save, "SELECT * FROM settings"}), "trust|4\n");
}

TEST_F(Store, AValueOfTheWrongTypeReadsAsTheDefault) {
    SaveAGame();
    support::RunProgram({"sqlite3", save,
                         "INSERT INTO settings VALUES ('null', NULL), ('blob', x'01'), ('real', 1.5),"
                         "('huge', 4294967297), ('text', '3'), (NULL, 1)"});
    const SettingsStore store(save);
    for (const char* key : {"null", "blob", "real", "huge", "text", "missing"}) {
        EXPECT_EQ(store.GetInt(key, 9), 9) << key;
    }
    EXPECT_EQ(store.GetString("trust", "none"), "none");
    EXPECT_EQ(store.GetFloat("trust", 0.5F), 0.5F);
    EXPECT_EQ(store.GetInt("trust"), 4);
}

TEST_F(Store, AKillLeavesSomeWholeFrame) {
    constexpr std::size_t kLineLength = 50;
    const auto playForever = [this] {
        SettingsStore store(save);
        for (bool first = true;; first = false) {
            const int frame = store.GetInt("frame") + 1;
            if (frame % 7 == 0) {
                const std::string dialogs = store.GetString("dialogs");
                store.DeleteAll();
                store.SetString("dialogs", dialogs);
            }
            store.AppendString("dialogs", std::string(kLineLength, 'x'));
            store.SetInt("frame", frame);
            store.Commit();
            if (first) {
                std::cout << frame << std::endl;
            }
        }
    };
    std::mt19937 random(1);
    for (int round = 0; round < 30; ++round) {
        auto game = support::ChildProcess::Fork(playForever);
        const int committed = std::stoi(game.FirstLine());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        game.Kill();

        const SettingsStore store(save);
        ASSERT_GE(store.GetInt("frame"), committed);
        ASSERT_EQ(store.GetString("dialogs").size(), store.GetInt("frame") * kLineLength);
    }
    EXPECT_THAT(log.complaints, SizeIs(0));
}

TEST_F(Store, ASaveOfAnEarlierBuildLoadsWholeAndPlaysOn) {
    // The form before pieces, and the one whose pieces followed their row in the order of row ids.
    const std::vector<std::pair<std::string, std::string>> saves = {
        {"whole_values.db", "value"},
        {"pieces_by_row.db",
         "CASE typeof(value) WHEN 'text' THEN value || coalesce((SELECT group_concat(piece, '') FROM"
         " (SELECT piece FROM appended WHERE appended.key = settings.key ORDER BY rowid)), '') ELSE value "
         "END"},
    };
    for (const auto& [name, whole] : saves) {
        SCOPED_TRACE(name);
        fs::remove_all(save.parent_path());
        fs::create_directories(save.parent_path());
        fs::copy_file(fs::path(TOLVANE_SAVES) / name, save);
        const auto rows = Rows(save, "SELECT key, typeof(value), " + whole + " FROM settings");
        ASSERT_THAT(rows, SizeIs(testing::Gt(20)));
        std::string dialogs;
        {
            SettingsStore store(save);
            EXPECT_FALSE(store.DamagedSave());
            for (const std::string& row : rows) {
                const auto columns = Split(row, "|");
                ASSERT_THAT(columns, SizeIs(3)) << row;
                const std::string key(columns[0]);
                EXPECT_TRUE(store.HasKey(key)) << key;
                if (columns[1] == "integer") {
                    EXPECT_EQ(store.GetInt(key, -1), std::stoi(std::string(columns[2]))) << key;
                } else {
                    EXPECT_EQ(store.GetString(key, "missing"), columns[2]) << key;
                }
            }
            dialogs = store.GetString("dialogs");
            EXPECT_THAT(dialogs, StartsWith("@@System))Good morning, Sam."));
            store.AppendString("dialogs", Numbered(0));
            dialogs += Numbered(0);
            store.Commit();
        }
        // The first line follows on from the earlier form's history, which must be whole in the file by then.
        {
            SettingsStore store(save);
            EXPECT_FALSE(store.DamagedSave());
            EXPECT_TRUE(store.GetString("dialogs") == dialogs);
            for (int line = 1; line < 100; ++line) {
                store.AppendString("dialogs", Numbered(line));
                dialogs += Numbered(line);
                store.SetInt("lastdialogindex", line);
                store.Commit();
            }
            store.SetString("lastpassage", "Clem Side track GO");
            store.Commit();
        }
        const SettingsStore store(save);
        EXPECT_TRUE(store.GetString("dialogs") == dialogs);
        EXPECT_EQ(store.GetString("lastpassage"), "Clem Side track GO");
        EXPECT_EQ(store.GetInt("introText"), 1);
        EXPECT_THAT(log.complaints, SizeIs(0));
    }
}

TEST_F(Store, TextsGrownPieceByPieceReadBackWhole) {
    // Whatever is done to them, and however often the game is closed, the texts read as in a plain map.
    std::mt19937 random(3);
    const std::vector<std::string> keys = {"dialogs", "path"};
    const auto text = [&random](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text += static_cast<char>(random() % 256);
        }
        return text;
    };
    using Value = std::variant<int, std::string>;
    std::map<std::string, Value> saved;
    std::map<std::string, Value> playing;
    auto store = std::make_unique<SettingsStore>(save);
    for (int step = 0; step < 3000; ++step) {
        const std::string& key = keys[random() % keys.size()];
        const unsigned choice = random() % 1000;
        if (choice < 1) {
            store->DeleteAll();
            playing.clear();
        } else if (choice < 4) {
            store->DeleteKey(key);
            playing.erase(key);
        } else if (choice < 9) {
            const std::string value = text(random() % 3000);
            store->SetString(key, value);
            playing[key] = value;
        } else if (choice < 12) {
            store->SetInt(key, 7);
            playing[key] = 7;
        } else if (choice < 600) {
            const std::string more = text(random() % 400);
            store->AppendString(key, more);
            auto* grown = std::get_if<std::string>(&playing[key]);
            playing[key] = grown != nullptr ? *grown + more : more;
        } else if (choice < 980) {
            store->Commit();
            saved = playing;
        } else {
            store.reset();
            store = std::make_unique<SettingsStore>(save);
            playing = saved;
            for (const std::string& each : keys) {
                const auto value = saved.find(each);
                ASSERT_EQ(store->HasKey(each), value != saved.end()) << each << " at step " << step;
                const Value read = value == saved.end() || value->second.index() == 1
                                       ? Value(store->GetString(each))
                                       : Value(store->GetInt(each, -1));
                ASSERT_TRUE(read == (value != saved.end() ? value->second : Value("")))
                    << each << " at step " << step;
            }
        }
    }
    EXPECT_THAT(log.complaints, SizeIs(0));
}

TEST_F(Store, AnAppendWritesOnlyWhatItAdds) {
    SettingsStore store(save);
    store.SetString("dialogs", history);
    store.Commit();
    const auto before = fs::file_size(LogOf(save));
    constexpr int kLines = 20;
    for (int line = 0; line < kLines; ++line) {
        store.AppendString("dialogs", Numbered(line));
        store.SetInt("lastdialogindex", line);
        store.Commit();
    }
    // A line and an integer touch a page or two of each table, and never the pages of the whole history.
    constexpr std::uintmax_t kMostPagesALine = 6;
    EXPECT_LT(fs::file_size(LogOf(save)) - before, kLines * kMostPagesALine * 4096);
    EXPECT_THAT(Rows(save, "SELECT length(value) FROM settings WHERE key = 'dialogs'"),
                ElementsAre(std::to_string(history.size())));
}

TEST_F(Store, ACraftedSaveIsReadAsItsTextOrSetAsideOrLeftAlone) {
    // A journal that SQLite would play into a save that keeps a log is moved aside, and the save read.
    enum Outcome { kRead, kSetAside, kLeft, kJournalAside };
    const auto quoted = [](const fs::path& file) { return "'" + file.string() + "'"; };
    const std::string savesJournal = quoted(save.string() + "-journal");
    const std::string kept = quoted(folder / "kept-journal");
    // One killed as it committed, with every page written to the file and its journal not yet deleted.
    // Unsynced, the journal does not count its pages but runs to its end, so that a copy of it taken
    // before the commit holds every page that the commit writes.
    const auto killedCommitting = [&](const std::string& change) {
        return "PRAGMA synchronous = OFF\n" + kHistoryHalfChanged + change + "\n.system cp " + savesJournal +
               " " + kept + "\nCOMMIT\n.system cp " + kept + " " + savesJournal + "\n" + kToolKilled;
    };
    const fs::path other = folder / "other.db";
    // The journal of `other`, made by `madeOther` and left by a tool killed in a transaction on it, put
    // beside the save.
    const auto journalOf = [&](const std::string& madeOther) {
        return madeOther + kHistoryHalfChanged + ".system cp " + quoted(other.string() + "-journal") + " " +
               savesJournal + "\n" + kToolKilled;
    };
    const std::string anotherSave = ".open --new " + quoted(other) +
                                    "\nPRAGMA journal_mode = DELETE\n"
                                    "CREATE TABLE settings(key TEXT PRIMARY KEY, value)\n"
                                    "INSERT INTO settings VALUES ('trust', 2), "
                                    "('dialogs', printf('%.*c', 120000, 'x'))\n";
    // An older copy of this one, with a shorter history written whole.
    const std::string olderCopy =
        ".system cp " + quoted(save) + " " + quoted(other) + "\n.open " + quoted(other) +
        "\nPRAGMA journal_mode = DELETE\n"
        "UPDATE settings SET value = substr(value, 1, 80000) WHERE key = 'dialogs'\n"
        "DELETE FROM appended\nDELETE FROM grown\n";
    // The journal of a database that had no pages yet, left by a tool killed in its first transaction once
    // its pages no longer fitted in its cache.
    const std::string brandNewJournal =
        ".open --new " + quoted(other) +
        "\nPRAGMA journal_mode = DELETE\nPRAGMA cache_size = 1\nBEGIN\nCREATE TABLE t(x)\n"
        "INSERT INTO t SELECT zeroblob(3000) FROM generate_series(1, 20)\n.system cp " +
        quoted(other.string() + "-journal") + " " + savesJournal + "\n" + kToolKilled;
    // A header alone, of a journal that counts one page and a database of `pages` pages of `pageSize`
    // bytes before it.
    const auto journalHeader = [&](const std::string& pages, const std::string& pageSize) {
        return "SELECT writefile(" + savesJournal + ", x'd9d505f920a163d70000000100000000" + pages +
               "00000200" + pageSize + "' || zeroblob(484))\n" + kToolKilled;
    };
    // The journal of a tool killed in a transaction on several databases: its header as a sync leaves it,
    // with its magic and no page counted to play back, and at its end the name of another file, as SQLite
    // writes that of the list of their journals: the number of a page that no database uses, the name, its
    // length and the sum of its bytes, and the magic.
    const auto namingAnotherFile = [&](const fs::path& named) {
        const std::string name = named.string();
        std::uint32_t sum = 0;
        for (const char byte : name) {
            sum += static_cast<std::uint32_t>(byte);
        }
        return "BEGIN\nUPDATE settings SET value = 5 WHERE key = 'trust'\nSELECT writefile(" + savesJournal +
               ", x'd9d505f920a163d7' || substr(readfile(" + savesJournal + "), 9) || x'00040001' || CAST(" +
               quoted(named) + " AS BLOB) || x'" + Hex(static_cast<std::uint32_t>(name.size())) + Hex(sum) +
               "d9d505f920a163d7')\n" + kToolKilled;
    };
    // Files of the player's outside the save's folder.
    const fs::path notes = folder / "notes.txt";
    const std::string kNotes = "What the player wrote down.\n";
    const fs::path pipe = folder / "pipe";
    constexpr int kPagesPlayed = 10;
    // What a tool switches the save to, as the first line of what it does.
    const std::string toJournal = "PRAGMA journal_mode = DELETE\n";
    struct Crafted {
        std::string craft;
        Outcome outcome;
        /// Opened first on a disk that fails the writes of the save once `kPagesPlayed` are written, in
        /// the middle of the play-back, and then with `outcome` on a sound one.
        bool playBackFails = false;
    };
    // The history is 200,000 bytes, and three lines of 60 follow it as pieces.
    const std::vector<Crafted> crafts = {
        {"UPDATE appended SET piece = substr(piece, 1, 20) WHERE start = 200060", kSetAside},
        {"UPDATE appended SET piece = substr(piece, 1, 20) WHERE start = 200120", kSetAside},
        {"UPDATE appended SET piece = replace(piece, 'yes', 'no!')", kSetAside},
        {"UPDATE appended SET piece = CAST(piece AS BLOB)", kSetAside},
        {"UPDATE settings SET value = 7 WHERE key = 'dialogs'", kSetAside},
        {"DELETE FROM settings WHERE key = 'dialogs'", kSetAside},
        {"ALTER TABLE grown DROP COLUMN checksum", kSetAside},
        // Doubled, dropped, reordered and foreign pieces.
        {"INSERT INTO appended SELECT key, 200180, piece FROM appended WHERE start = 200120", kSetAside},
        {"DELETE FROM appended WHERE start = 200060", kSetAside},
        {"DELETE FROM appended WHERE start = 200120", kSetAside},
        {"UPDATE appended SET start = -start; UPDATE appended SET start = 400120 + start", kSetAside},
        {"UPDATE appended SET key = 'path' WHERE start = 200120", kSetAside},
        {"INSERT INTO appended VALUES ('trust', 1, 'x')", kSetAside},
        {"DROP TABLE appended", kSetAside},
        {"DELETE FROM grown", kSetAside},
        // A build that knows no pieces writes the row whole, from the row alone.
        {"UPDATE settings SET value = value || '" + Numbered(9) + "' WHERE key = 'dialogs'", kSetAside},
        {"PRAGMA user_version = 4", kLeft},
        // A newer build's save is that build's to judge, even where this one would find fault with it.
        {"PRAGMA user_version = 4; CREATE INDEX lengths ON settings(key); PRAGMA writable_schema = ON;"
         " UPDATE sqlite_schema SET sql = 'CREATE INDEX lengths ON settings(length(value))'"
         " WHERE name = 'lengths'",
         kLeft},
        {"ALTER TABLE appended ADD COLUMN speaker TEXT", kRead},
        // A tool killed in the middle of a transaction leaves part of it in the file, and in its journal the
        // pages as they were, which SQLite puts back.
        {kHistoryHalfChanged + kToolKilled, kRead},
        {"PRAGMA user_version = 4\n" + kHistoryHalfChanged + kToolKilled, kLeft},
        // The version in the file is the one that the journal undoes.
        {killedCommitting("PRAGMA user_version = 4"), kRead},
        {"PRAGMA user_version = 4\n" + killedCommitting("PRAGMA user_version = 3"), kLeft},
        // SQLite plays back a journal whichever database wrote it: another save's, or an older copy's.
        {journalOf(anotherSave), kJournalAside},
        {journalOf(olderCopy), kJournalAside},
        {"PRAGMA user_version = 4\n" + journalOf(anotherSave), kLeft},
        // A header alone, of a journal that counts one page and a database of 16,777,215 pages before it.
        {journalHeader("00ffffff", "00001000"), kJournalAside},
        // Beside a save that a tool switched to a journal, one whose play-back leaves no game in it makes it
        // damaged, and one that would leave it longer than it and the journal are together is not its own.
        {toJournal + brandNewJournal, kSetAside},
        {"PRAGMA user_version = 4\n" + toJournal + brandNewJournal, kLeft},
        {toJournal + journalHeader("01000000", "00001000"), kJournalAside},
        // One that gives no size of page leaves it to the save's own.
        {toJournal + journalHeader("01000000", "00000000"), kJournalAside},
        // A journal that names another file is not the save's own either, and neither that file nor one that
        // a reader waits at for ever, a pipe, is opened.
        {toJournal + namingAnotherFile(notes), kJournalAside},
        {toJournal + namingAnotherFile(pipe), kJournalAside},
        // A play-back that the disk cuts short leaves the save and the journal as they were found, to be
        // played again from the start.
        {kHistoryHalfChanged + kToolKilled, kRead, true},
        {toJournal + journalOf(anotherSave), kSetAside, true},
        {"SELECT 1", kRead},
    };
    std::string dialogs = history;
    for (int line = 0; line < 3; ++line) {
        dialogs += Numbered(line);
    }
    for (const auto& [craft, outcome, playBackFails] : crafts) {
        SCOPED_TRACE(craft);
        fs::remove_all(save.parent_path());
        fs::remove(other);
        fs::remove(other.string() + "-journal");
        WriteFile(notes, kNotes);
        if (!fs::is_fifo(pipe)) {
            fs::remove(pipe);
            ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
        }
        SaveAGame();
        {
            SettingsStore store(save);
            for (int line = 0; line < 3; ++line) {
                store.AppendString("dialogs", Numbered(line));
                store.Commit();
            }
        }
        // Wider than the mask of the process lets a new file be.
        fs::permissions(save, fs::perms(0666));
        Craft(save, craft);
        const std::string crafted = ReadFile(save);
        const fs::perms craftedPermissions = fs::status(save).permissions();
        const fs::path journal = save.string() + "-journal";
        const std::optional<std::string> craftedJournal =
            fs::exists(journal) ? std::optional(ReadFile(journal)) : std::nullopt;
        const OpeningWatch notesWatch(notes);
        const PipeWatch pipeWatch(pipe);
        if (playBackFails) {
            log.complaints.clear();
            {
                WatchedDisk disk;
                disk.FailWritesAfter(kPagesPlayed);
                const SettingsStore store(save);
                EXPECT_FALSE(store.DamagedSave());
                EXPECT_FALSE(store.HasKey("trust"));
            }
            EXPECT_THAT(log.complaints, testing::Contains(HasSubstr("as they were found")));
            const std::set<fs::path> asCrafted = {save, journal, save.string() + ".lock"};
            EXPECT_EQ(FilesIn(save.parent_path()), asCrafted);
            EXPECT_TRUE(ReadFile(save) == crafted);
            EXPECT_TRUE(ReadFile(journal) == craftedJournal);
        }
        fs::path aside;
        log.complaints.clear();
        {
            SettingsStore store(save);
            const bool read = outcome == kRead || outcome == kJournalAside;
            EXPECT_EQ(store.DamagedSave().has_value(), outcome == kSetAside);
            aside = store.DamagedSave().value_or(save);
            if (outcome == kJournalAside) {
                EXPECT_EQ(fs::file_size(save), crafted.size());
            }
            EXPECT_EQ(store.HasKey("trust"), read);
            EXPECT_TRUE(store.GetString("dialogs") == (read ? dialogs : ""));
            ASSERT_THAT(log.complaints, SizeIs(1 - (outcome == kRead)));
            if (outcome == kJournalAside) {
                EXPECT_THAT(log.complaints[0], HasSubstr("not the save's own"));
                aside = save.string() + ".damaged-1";
            } else if (outcome == kSetAside) {
                EXPECT_THAT(log.complaints[0], HasSubstr("damaged"));
            } else if (outcome == kLeft) {
                EXPECT_THAT(log.complaints[0], HasSubstr("newer version"));
                EXPECT_THAT(store.WriteFailure(), Optional(HasSubstr("newer version")));
            }
            store.AppendString("dialogs", Numbered(3));
            store.Commit();
        }
        // What is set aside or left alone is the save as it was found, journal and all, and nothing else
        // is left beside the save.
        std::set<fs::path> files = {save, save.string() + ".lock"};
        if (outcome == kSetAside || outcome == kLeft) {
            EXPECT_TRUE(ReadFile(aside) == crafted);
            EXPECT_EQ(fs::status(aside).permissions(), craftedPermissions);
            files.insert(aside);
        }
        if (outcome != kRead && craftedJournal) {
            const fs::path journalBeside = aside.string() + "-journal";
            EXPECT_TRUE(fs::exists(journalBeside) && ReadFile(journalBeside) == *craftedJournal);
            files.insert(journalBeside);
        }
        EXPECT_EQ(FilesIn(save.parent_path()), files);
        if (outcome != kLeft) {
            const std::string expected = (outcome == kSetAside ? "" : dialogs) + Numbered(3);
            EXPECT_TRUE(SettingsStore(save).GetString("dialogs") == expected);
        }
        EXPECT_FALSE(notesWatch.Opened());
        EXPECT_EQ(fs::exists(notes) ? ReadFile(notes) : "", kNotes);
        EXPECT_FALSE(pipeWatch.Opened());
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
}

TEST_F(Store, ASaveOfANewerBuildIsNotReadAgainWhileTheGamePlays) {
    SaveAGame();
    support::RunProgram({"sqlite3", save, "PRAGMA user_version = 4"});
    std::optional<SettingsStore> store(std::in_place, save, 0ms);
    const OpeningWatch watch(save);
    for (int frame = 1; frame <= 3; ++frame) {
        store->SetInt("frame", frame);
        store->Commit();
    }
    EXPECT_THAT(store->WriteFailure(), Optional(HasSubstr("newer version")));
    store.reset();
    EXPECT_FALSE(watch.Opened());
    EXPECT_THAT(log.complaints, SizeIs(1));
}

TEST_F(Store, ASaveOfANewerBuildFoundOnlyAtARetryIsNotReadAgainEither) {
    SaveAGame();
    support::RunProgram({"sqlite3", save, "PRAGMA user_version = 4"});
    std::optional<Restricted> closed(std::in_place, save.parent_path(), fs::perms::none);
    std::optional<SettingsStore> store(std::in_place, save, 0ms);
    closed.reset();
    store->SetInt("frame", 1);
    store->Commit();
    EXPECT_THAT(store->WriteFailure(), Optional(HasSubstr("newer version")));
    const OpeningWatch watch(save);
    for (int frame = 2; frame <= 3; ++frame) {
        store->SetInt("frame", frame);
        store->Commit();
    }
    store.reset();
    EXPECT_FALSE(watch.Opened());
}

TEST_F(Store, ASaveOfAnotherPageSizeIsJudgedByItsOwn) {
    SaveAGame();
    support::RunProgram({"sqlite3", save, "PRAGMA journal_mode = DELETE; PRAGMA page_size = 1024; VACUUM"});
    // A page more until the file is no whole number of pages of the usual size.
    for (int pad = 0; fs::file_size(save) % 4096 == 0; ++pad) {
        support::RunProgram(
            {"sqlite3", save,
             "INSERT INTO settings VALUES ('pad" + std::to_string(pad) + "', zeroblob(1000))"});
    }
    {
        const SettingsStore store(save);
        EXPECT_FALSE(store.DamagedSave());
        EXPECT_EQ(store.GetInt("trust"), 4);
        EXPECT_TRUE(store.GetString("dialogs") == history);
    }
    const std::string sound = ReadFile(save);
    WriteFile(save, sound.substr(0, sound.size() - 1000));
    EXPECT_TRUE(SettingsStore(save).DamagedSave());
}

TEST_F(Store, AKillDuringACommitLeavesTheHistoryOfTheCommitBeforeOrAfter) {
    SaveAGame();
    std::mt19937 random(2);
    std::string dialogs = history;
    for (int round = 0; round < 30 && !HasFatalFailure(); ++round) {
        KillPlayingLines(random, dialogs);
    }
    EXPECT_THAT(log.complaints, SizeIs(0));
}

TEST_F(Store, AKillDuringACheckpointLeavesTheHistoryOfTheCommitBeforeOrAfter) {
    SaveAGame();
    constexpr int kKillsWhileCopying = 10;
    constexpr int kMostRounds = 300;
    std::mt19937 random(4);
    std::string dialogs = history;
    int whileCopying = 0;
    for (int round = 0; round < kMostRounds && whileCopying < kKillsWhileCopying && !HasFatalFailure();
         ++round) {
        KillPlayingLines(random, dialogs, [&] { whileCopying += KilledWhileCopying(save); });
    }
    EXPECT_EQ(whileCopying, kKillsWhileCopying);
    EXPECT_THAT(log.complaints, SizeIs(0));
}

TEST_F(Store, LinesBackToBackKeepTheLogSmallAndTheHistoryInTheFile) {
    constexpr int kLines = 20'000;
    constexpr std::uintmax_t kLargestLog = std::uintmax_t{8} << 20;
    std::string dialogs;
    std::uintmax_t largest = 0;
    SettingsStore store(save);
    for (int line = 0; line < kLines; ++line) {
        store.AppendString("dialogs", Numbered(line));
        dialogs += Numbered(line);
        store.SetInt("lastdialogindex", line);
        store.Commit();
        largest = std::max(largest, fs::file_size(LogOf(save)));
    }
    EXPECT_LT(largest, kLargestLog);
    EXPECT_THAT(log.complaints, SizeIs(0));

    // Copied without its log, the file holds all but the last lines. A copy taken while a checkpoint
    // writes to it may be torn, and is taken again.
    constexpr std::size_t kFewestLines = kLines - 1000;
    const support::TemporaryFolder alone;
    std::string inFile;
    EXPECT_TRUE(support::Eventually([&] {
        fs::remove_all(alone / "tolvane");
        fs::create_directories(alone / "tolvane");
        fs::copy_file(save, alone / "tolvane" / "save.db");
        inFile = SettingsStore(alone / "tolvane" / "save.db").GetString("dialogs");
        return inFile.size() >= kFewestLines * 60;
    }));
    EXPECT_TRUE(dialogs.starts_with(inFile)) << inFile.size();
}

TEST_F(Store, WhatPlayCommitsIsSyncedToTheDiskInTime) {
    struct Pace {
        const char* name;
        int frames;
        std::chrono::milliseconds apart;
        int framesALine;  ///< The others only move the step count, as walking does.
        /// A database tool reads the save throughout, so that a copy of the log, due from the first
        /// commit on, copies nothing and syncs nothing.
        bool read = false;
        /// How long the disk takes for each sync of the log, past what it takes anyway.
        std::chrono::milliseconds slowness{};
    };
    // The third leaves no pause as long as the quiet time that a sync waits for, and fills the log too
    // slowly for a copy to sync it. On the slow disk, lines come while a sync is under way.
    const std::vector<Pace> paces = {{"a line alone", 1, 0ms, 1},
                                     {"a line every half second", 4, 500ms, 1},
                                     {"steps every frame", 120, 16ms, 60},
                                     {"lines while a tool reads", 4, 500ms, 1, true},
                                     {"a line every half second on a slow disk", 4, 500ms, 1, false, 2s}};
    // How late a busy machine may give a thread that is due a processor. Well short of the 2 s of steps,
    // after which a wait with no cap would first sync.
    constexpr auto kLate = 500ms;
    constexpr std::size_t kLogDueToBeCopied = std::size_t{Checkpointer::kLogPages + 50} * 4096;
    SaveAGame();
    for (const Pace& pace : paces) {
        WatchedDisk disk;
        disk.SlowSyncs(pace.slowness);
        SettingsStore store(save);
        std::optional<support::SaveHolder> reader;
        if (pace.read) {
            reader.emplace(save, "BEGIN; SELECT count(*) FROM settings");
            store.SetString("notes", std::string(kLogDueToBeCopied, 'n'));
        }
        for (int frame = 0; frame < pace.frames; ++frame) {
            if (frame % pace.framesALine == 0) {
                store.AppendString("dialogs", Numbered(frame));
            }
            store.SetInt("footsteps", frame);
            store.Commit();
            std::this_thread::sleep_for(pace.apart);
        }
        // Judged before the store closes, which would sync the rest.
        EXPECT_GT(disk.Writes(), 0U) << pace.name;
        EXPECT_THAT(disk.Unsynced(Checkpointer::kLongestUnsynced, kLate), IsEmpty()) << pace.name;
        // Closing syncs what is left, which need not take the slow disk's time.
        disk.SlowSyncs({});
    }
    EXPECT_THAT(log.complaints, SizeIs(0));
}

TEST_F(Store, AFailureOfTheLogIsReportedOnceWhateverFollowsIt) {
    using Disk = WatchedDisk;
    // A commit as large as this leaves the next commit to copy the log back itself, at once.
    const std::string filling(std::size_t{Checkpointer::kMostLogPages} * 4096, 'n');
    // One as large as this has the thread copy the log back at once.
    const std::string due(std::size_t{Checkpointer::kLogPages + 50} * 4096, 'n');
    const std::string unsynced = "The log of " + save.string() + " cannot be synced: disk I/O error";
    const std::string uncopied =
        "The log of " + save.string() + " cannot be copied back into it: disk I/O error";
    int frame = 0;
    const auto commit = [&frame](SettingsStore& store, const std::string& notes = "") {
        store.SetInt("frame", ++frame);
        if (!notes.empty()) {
            store.SetString("notes", notes);
        }
        store.Commit();
    };
    const auto failed = [](const Disk& disk, int syncs) {
        ASSERT_TRUE(support::Eventually([&] { return disk.FailedSyncs() == syncs; }));
    };
    // The sync of a log so full that the next commit copies it back itself fails.
    const auto failedSyncThenCopy = [&](bool copyFails) {
        return [&, copyFails](SettingsStore& store, Disk& disk) {
            disk.FailSyncs(Disk::kLog, 1);
            commit(store, filling);
            failed(disk, 1);
            disk.FailSyncs(Disk::kDatabase, copyFails ? 1 : 0);
            commit(store);
        };
    };
    struct Case {
        const char* name;
        /// Plays after a first commit, which has begun the log, and its sync.
        std::function<void(SettingsStore&, Disk&)> play;
        std::vector<std::string> reported;
        std::vector<std::string> reportedOnClosing = {};
    };
    const std::vector<Case> cases = {
        {"a failed sync, then a copy", failedSyncThenCopy(false), {unsynced}},
        {"a failed copy, then a sync",
         [&](SettingsStore& store, Disk& disk) {
             disk.FailSyncs(Disk::kDatabase, 1);
             commit(store, due);
             failed(disk, 1);
             EXPECT_TRUE(support::Eventually([&] { return disk.SyncedSinceFailing(); }));
             commit(store);
         },
         {uncopied}},
        {"a failed sync, then a failed copy", failedSyncThenCopy(true), {unsynced, uncopied}},
        {"a sync that fails time after time",
         [&](SettingsStore& store, Disk& disk) {
             disk.FailSyncs(Disk::kLog, 3);
             for (int syncs = 1; syncs <= 3; ++syncs) {
                 commit(store);
                 failed(disk, syncs);
             }
             commit(store);
         },
         {unsynced}},
        {"a failed sync on closing",
         [&](SettingsStore& store, Disk& disk) {
             disk.FailSyncs(Disk::kLog, 1);
             commit(store);
         },
         {},
         {unsynced}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(save.parent_path());
        log.complaints.clear();
        {
            Disk disk;
            SettingsStore store(save);
            commit(store);
            EXPECT_TRUE(support::Eventually([&] { return disk.Synced(); }));
            each.play(store, disk);
            EXPECT_EQ(std::exchange(log.complaints, {}), each.reported);
        }
        EXPECT_EQ(log.complaints, each.reportedOnClosing);
        EXPECT_EQ(SettingsStore(save).GetInt("frame"), frame);
    }
}

TEST_F(Store, ACommitThatFindsTheSaveHeldByAnotherProgramWaitsForTheNextFrame) {
    constexpr auto kPause = 300ms;
    SaveAGame();
    const auto saved = [this](const std::string& key) {
        return Rows(save, "SELECT value FROM settings WHERE key = '" + key + "'");
    };
    {
        SettingsStore store(save, kPause);
        std::optional<support::SaveHolder> holder(std::in_place, save);
        store.SetInt("trust", 5);
        store.Commit();
        store.AppendString("dialogs", Numbered(1));
        store.Commit();
        EXPECT_FALSE(store.WriteFailure());
        holder.reset();
        store.SetInt("frame", 1);
        store.Commit();
        EXPECT_THAT(saved("trust"), ElementsAre("5"));
        EXPECT_THAT(saved("frame"), ElementsAre("1"));
        EXPECT_THAT(log.complaints, SizeIs(0));

        // Held for as long as the pause between retries, the save is reported as not being written.
        holder.emplace(save);
        store.SetInt("frame", 2);
        store.Commit();
        std::this_thread::sleep_for(kPause);
        store.Commit();
        EXPECT_THAT(store.WriteFailure(), Optional(HasSubstr("locked")));
        EXPECT_THAT(log.complaints, SizeIs(1));
        holder.reset();
        std::this_thread::sleep_for(kPause);
        store.Commit();
        EXPECT_FALSE(store.WriteFailure());
    }
    const SettingsStore store(save);
    EXPECT_EQ(store.GetInt("trust"), 5);
    EXPECT_EQ(store.GetInt("frame"), 2);
    EXPECT_TRUE(store.GetString("dialogs") == history + Numbered(1));
}

TEST_F(Store, EveryDamagedSaveIsMovedAsideAsItIs) {
    SaveAGame();
    const std::string sound = ReadFile(save);
    support::RunProgram({"sqlite3", save, "ALTER TABLE settings RENAME value TO other"});
    const std::vector<std::string> damaged = {
        std::string(8192, '?'),
        sound.substr(0, 1),
        sound.substr(0, 16384),
        sound.substr(0, sound.size() - 2000),
        std::string(sound).replace(8192, 100, 100, '\xff'),
        ReadFile(save),
    };

    std::vector<fs::path> movedTo;
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(movedTo.size());
        WriteFile(save, bytes);
        {
            SettingsStore store(save);
            ASSERT_TRUE(store.DamagedSave());
            movedTo.push_back(store.DamagedSave().value_or(""));
            EXPECT_FALSE(store.HasKey("trust"));
            store.SetInt("trust", 1);
            store.Commit();
        }
        EXPECT_EQ(SettingsStore(save).GetInt("trust"), 1);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(ReadFile(movedTo[i]) == damaged[i]) << i;
    }
}

TEST_F(Store, ADamagedSaveIsMovedAsideWithTheFilesBesideIt) {
    SaveAGame();
    // A journal whose tool ended in the mode that keeps it has a blank header, and nothing to put back.
    const std::map<std::string, std::string> damaged = {
        {"", std::string(8192, '?')},
        {"-journal", std::string(512, '\0')},
        {"-wal", std::string(4096, '!')},
        {"-shm", std::string(32768, '\0')},
    };
    for (const auto& [companion, bytes] : damaged) {
        WriteFile(save.string() + companion, bytes);
    }
    fs::path aside;
    {
        SettingsStore store(save);
        aside = store.DamagedSave().value_or("");
        store.SetInt("trust", 1);
        store.Commit();
    }
    for (const auto& [companion, bytes] : damaged) {
        SCOPED_TRACE(companion);
        ASSERT_TRUE(fs::exists(aside.string() + companion));
        // The index is SQLite's to rebuild from the log.
        EXPECT_TRUE(companion == "-shm" || ReadFile(aside.string() + companion) == bytes);
    }
    EXPECT_FALSE(fs::exists(save.string() + "-journal"));
    EXPECT_EQ(SettingsStore(save).GetInt("trust"), 1);
}

TEST_F(Store, AFullDiskIsReportedUntilARetrySucceeds) {
    {
        SettingsStore store(save, 0ms);
        store.SetInt("gone", 1);
        store.Commit();
        {
            const FullDisk full;
            store.SetString("dialogs", history);
            store.DeleteKey("gone");
            store.Commit();
            store.Commit();
            EXPECT_TRUE(store.WriteFailure());
            EXPECT_THAT(log.complaints, SizeIs(1));
        }
        store.Commit();
        EXPECT_FALSE(store.WriteFailure());
    }
    const SettingsStore store(save);
    EXPECT_TRUE(store.GetString("dialogs") == history);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(Store, AJournalIsPlayedBackOnlyOnceTheSaveAsFoundIsCopiedAside) {
    SaveAGame();
    Craft(save, kHistoryHalfChanged + kToolKilled);
    const fs::path journal = save.string() + "-journal";
    const std::string found = ReadFile(save);
    const std::string foundJournal = ReadFile(journal);
    {
        const FullDisk full;
        SettingsStore store(save, 0ms);
        EXPECT_FALSE(store.DamagedSave());
        EXPECT_THAT(store.WriteFailure(), Optional(HasSubstr("copied aside")));
        store.SetInt("trust", 1);
        store.Commit();
    }
    EXPECT_THAT(log.complaints, testing::Contains(HasSubstr("copied aside")));
    const std::set<fs::path> files = {save, journal, save.string() + ".lock"};
    EXPECT_EQ(FilesIn(save.parent_path()), files);
    EXPECT_TRUE(ReadFile(save) == found);
    EXPECT_TRUE(ReadFile(journal) == foundJournal);

    const SettingsStore store(save);
    EXPECT_EQ(store.GetInt("trust"), 4);
    EXPECT_TRUE(store.GetString("dialogs") == history);
}

TEST_F(Store, AJournalWithNothingToPlayBackNeedsNoCopy) {
    SaveAGame();
    // A tool that keeps its journal blanks the header once its transaction is over.
    support::RunProgram({"sqlite3", save,
                         "PRAGMA journal_mode = PERSIST; UPDATE settings SET value = 5 WHERE key = 'trust'"});
    ASSERT_EQ(ReadFile(save.string() + "-journal").front(), '\0');
    // No copy of the save could be made on this disk.
    const FullDisk full;
    const SettingsStore store(save);
    EXPECT_FALSE(store.WriteFailure());
    EXPECT_EQ(store.GetInt("trust"), 5);
    EXPECT_TRUE(store.GetString("dialogs") == history);
    EXPECT_THAT(log.complaints, IsEmpty());
}

TEST_F(Store, AReadOnlySaveIsPlayedAndRetriedOnlyAfterThePauseOrOnClosing) {
    SaveAGame();
    {
        std::optional<Restricted> readOnly(std::in_place, save.parent_path(), fs::perms(0555));
        SettingsStore store(save, 1h);
        EXPECT_THAT(store.WriteFailure(), Optional(HasSubstr("denied")));
        store.SetInt("trust", store.GetInt("trust") + 1);
        readOnly.reset();
        store.Commit();
        EXPECT_TRUE(store.WriteFailure());
    }
    EXPECT_EQ(SettingsStore(save).GetInt("trust"), 5);
}

TEST_F(Store, ASaveThatWasOutOfReachAtLaunchIsNotWrittenOver) {
    SaveAGame();
    {
        std::optional<Restricted> closed(std::in_place, save.parent_path(), fs::perms::none);
        SettingsStore store(save, 0ms);
        closed.reset();
        store.SetInt("trust", 1);
        store.Commit();
        EXPECT_THAT(store.WriteFailure(), Optional(HasSubstr("restart")));
    }
    EXPECT_EQ(SettingsStore(save).GetInt("trust"), 4);
}

TEST_F(Store, AGameBegunWithoutAFolderIsSavedOnceThereIsOne) {
    WriteFile(save.parent_path(), "a file is in the way");
    SettingsStore store(save, 0ms);
    store.SetInt("trust", 1);
    store.Commit();
    EXPECT_TRUE(store.WriteFailure());

    fs::remove(save.parent_path());
    store.Commit();
    EXPECT_EQ(support::RunProgram({"sqlite3", save, "SELECT * FROM settings"}), "trust|1\n");
}

TEST_F(Store, ASecondCopyIsTurnedAway) {
    SettingsStore first(save);
    EXPECT_THROW(SettingsStore{save}, AlreadyRunning);
    first.SetInt("trust", 1);
    first.Commit();
    EXPECT_FALSE(first.WriteFailure());
}

TEST(DataFolder, FollowsTheUsersDataHome) {
    const support::ScopedVariable home("HOME", "/home/sam");
    const support::ScopedVariable unset("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DataFolder(), "/home/sam/.local/share/tolvane");
    const support::ScopedVariable data("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DataFolder(), "/data/tolvane");
}

}  // namespace
}  // namespace engine
