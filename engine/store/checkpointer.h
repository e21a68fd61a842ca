#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

/// Copies a save's write-ahead log back into the file on a thread of its own, so that the commit which
/// fills the log never waits for the disk to be synced. It has its own connection to the save.
class Checkpointer {
public:
    /// Once the log of `database` holds this many pages, it is copied back.
    static constexpr int kLogPages = 256;

    /// Takes over the log's upkeep from the connection `database`, which must outlive this.
    Checkpointer(sqlite3* database, const std::string& name);
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;
    /// Waits for a copy under way.
    ~Checkpointer();

private:
    static int AfterCommit(void* self, sqlite3* database, const char* schema, int pages);
    void run(const std::stop_token& stop);

    sqlite3* _watched;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    bool _due = false;
    std::jthread _thread;  ///< Last, so that it starts after the rest and ends before it.
};

}  // namespace engine
