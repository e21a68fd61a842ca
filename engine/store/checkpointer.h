#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

/// Copies a save's write-ahead log back into the file on a thread of its own, so that the commit which
/// fills the log never waits for the disk to be synced, and sees that the log starts over however
/// fast commits come. It has its own connection to the save.
class Checkpointer {
public:
    /// Once the log of `database` holds this many pages, the thread copies it back.
    static constexpr int kLogPages = 256;
    /// Only commits that come back to back, with no pause for the thread to catch up in, fill the log
    /// this far; the next commit then copies the rest itself, so that the log starts over.
    static constexpr int kMostLogPages = 4 * kLogPages;

    /// Takes over the log's upkeep from the connection `database`, which must outlive this.
    Checkpointer(sqlite3* database, const std::string& name);
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;
    /// Waits for a copy under way.
    ~Checkpointer();

    /// To be called by the committing thread before each commit.
    void FoldIfFull();
    /// Why the log could not be copied back, the first time that it could not for that reason.
    std::optional<std::string> TakeFailure();

private:
    static int AfterCommit(void* self, sqlite3* database, const char* schema, int pages);
    void run(const std::stop_token& stop);
    /// Copies back what it can of the log, through `database`; true if that was all of it.
    bool copy(sqlite3* database);

    sqlite3* _watched;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::atomic<int> _logPages = 0;
    std::mutex _copying;  ///< Held by whichever thread copies.
    std::mutex _mutex;
    std::condition_variable_any _wake;
    bool _due = false;
    std::optional<std::string> _failure;
    std::optional<std::string> _reported;
    std::jthread _thread;  ///< Last, so that it starts after the rest and ends before it.
};

}  // namespace engine
