#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

/// Syncs a save's write-ahead log and copies it back into the file on a thread of its own, so that no
/// commit waits for the disk to be synced, a power cut takes at most the last moment's lines, and the
/// log starts over however fast commits come. It has its own connection to the save.
class Checkpointer {
public:
    /// Once the log of `database` holds this many pages, the thread copies it back.
    static constexpr int kLogPages = 256;
    /// Only commits that come back to back, with no pause for the thread to catch up in, fill the log
    /// this far; the next commit then copies the rest itself, so that the log starts over.
    static constexpr int kMostLogPages = 4 * kLogPages;
    /// The thread syncs the log once commits have paused this long, so that a reply and the lines that
    /// follow it at once share one sync...
    static constexpr std::chrono::milliseconds kQuietTime{100};
    /// ...but syncs at the latest this long after a commit, however closely others follow it.
    static constexpr std::chrono::milliseconds kLongestUnsynced{500};

    /// Takes over the log's upkeep from the connection `database`, which must outlive this.
    Checkpointer(sqlite3* database, const std::string& name);
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;
    /// Syncs what is left to, waits for a copy under way, and logs the failures that were not taken.
    ~Checkpointer();

    /// To be called by the committing thread before each commit.
    void FoldIfFull();
    /// What went wrong with the log, the first time that it did for that reason, as words that follow
    /// "The log of" and the save's name. Each failure waits to be taken, in the order they came.
    std::optional<std::string> TakeFailure();

private:
    using Clock = std::chrono::steady_clock;

    static int AfterCommit(void* self, sqlite3* database, const char* schema, int pages);
    void run(const std::stop_token& stop);
    /// Lets the commits that follow closely on one another gather, for one sync of them all.
    void gather(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
    /// Brings every commit so far to the disk, through the thread's own handle on the log.
    void sync();
    /// Copies back what it can of the log, through the thread's own connection; true if that was all of it.
    bool copyHere();
    /// Copies back what it can of the log, through `database`; true if that was all of it.
    bool copy(sqlite3* database);
    /// Keeps a failure for the game's thread to take, unless it is known already.
    void fail(std::string failure);

    sqlite3* _watched;
    std::string _name;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::atomic<int> _logPages = 0;
    std::mutex _copying;  ///< Held by whichever thread copies.
    std::mutex _mutex;
    std::condition_variable_any _wake;
    bool _due = false;           ///< The log is to be copied back.
    std::uint64_t _commits = 0;  ///< Commits made through `_watched`.
    std::uint64_t _covered = 0;  ///< Of those, the ones that a sync begun since covers.
    Clock::time_point _firstUncovered;
    Clock::time_point _lastCommit;
    std::deque<std::string> _failures;  ///< Not yet taken.
    std::set<std::string> _reported;
    std::jthread _thread;  ///< Last, so that it starts after the rest and ends before it.
};

}  // namespace engine
