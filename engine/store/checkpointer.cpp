#include "engine/store/checkpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace engine {

Checkpointer::Checkpointer(sqlite3* database, const std::string& name)
    : _watched(database), _name(name), _database(nullptr, sqlite3_close) {
    sqlite3* own = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr);
    _database.reset(own);
    // Folding the log in at the end is for the game's own connection, which closes last.
    const int configured =
        opened == SQLITE_OK ? sqlite3_db_config(own, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) : opened;
    // A connection finds the log only once it has read the file; until then a checkpoint copies nothing.
    const int read = configured == SQLITE_OK
                         ? sqlite3_exec(own, "PRAGMA schema_version", nullptr, nullptr, nullptr)
                         : configured;
    if (read != SQLITE_OK) {
        throw std::runtime_error(own != nullptr ? sqlite3_errmsg(own) : sqlite3_errstr(read));
    }
    _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    // This also turns off the checkpoints that SQLite would make in the committing thread.
    sqlite3_wal_hook(_watched, AfterCommit, this);
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(_watched, nullptr, nullptr);
    _thread.request_stop();
    _thread.join();
    // The closing sync, or a failure that no commit came after to take, would otherwise go unheard.
    while (const auto failure = TakeFailure()) {
        LogError("The log of " + _name + " " + *failure);
    }
    if (const int result = sqlite3_close(_database.release()); result != SQLITE_OK) {
        LogError("The save's second connection did not close: " + std::string(sqlite3_errstr(result)));
    }
}

void Checkpointer::FoldIfFull() {
    if (_logPages.load() < kMostLogPages) {
        return;
    }
    // The copy under way on the thread would keep this one from starting, and the log from starting over.
    const std::scoped_lock copying(_copying);
    if (copy(_watched)) {
        _logPages = 0;
    }
}

std::optional<std::string> Checkpointer::TakeFailure() {
    const std::scoped_lock lock(_mutex);
    if (_failures.empty()) {
        return std::nullopt;
    }
    std::string failure = std::move(_failures.front());
    _failures.pop_front();
    _reported.insert(failure);
    return failure;
}

int Checkpointer::AfterCommit(void* self, sqlite3*, const char*, int pages) {
    auto& checkpointer = *static_cast<Checkpointer*>(self);
    checkpointer._logPages = pages;
    {
        const std::scoped_lock lock(checkpointer._mutex);
        const auto now = Clock::now();
        if (checkpointer._commits == checkpointer._covered) {
            checkpointer._firstUncovered = now;
        }
        ++checkpointer._commits;
        checkpointer._lastCommit = now;
        // Past the most, copying is left to the next commit, which should find nothing in its way.
        if (pages >= kLogPages && pages < kMostLogPages) {
            checkpointer._due = true;
        }
    }
    checkpointer._wake.notify_one();
    return SQLITE_OK;
}

void Checkpointer::run(const std::stop_token& stop) {
    // Closing, what is left is synced too, since a reader may keep the game's connection from copying it.
    for (std::unique_lock lock(_mutex); _wake.wait(lock, stop, [this] { return _commits != _covered; });) {
        gather(lock, stop);
        _covered = _commits;
        const bool due = std::exchange(_due, false);
        lock.unlock();
        // A copy of the whole log has synced it on the way; one that a reader held back may not have.
        if (!due || !copyHere()) {
            sync();
        }
        lock.lock();
    }
}

void Checkpointer::gather(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
    const auto quietEnd = [this] {
        return std::min(_lastCommit + kQuietTime, _firstUncovered + kLongestUnsynced);
    };
    // A full log is copied at once, before the commits that follow fill it to the most.
    while (!stop.stop_requested() && !_due && Clock::now() < quietEnd()) {
        const auto end = quietEnd();
        _wake.wait_until(lock, stop, end, [&] { return _due || quietEnd() != end; });
    }
}

void Checkpointer::sync() {
    sqlite3_file* log = nullptr;
    int result = sqlite3_file_control(_database.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    std::optional<std::string> failure;
    if (result != SQLITE_OK) {
        failure = "cannot be synced: " + std::string(sqlite3_errstr(result));
    } else if (log == nullptr || log->pMethods == nullptr) {
        failure = "cannot be synced: the connection has not found it";
    } else if (result = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL); result != SQLITE_OK) {
        failure = "cannot be synced: " + std::string(sqlite3_errstr(result));
    }
    if (failure) {
        fail(std::move(*failure));
    }
}

bool Checkpointer::copyHere() {
    const std::scoped_lock copying(_copying);
    return copy(_database.get());
}

bool Checkpointer::copy(sqlite3* database) {
    // A passive copy takes no lock that a commit needs, and waits for none. If it fails, say on a full
    // disk, the log stays whole and the next commit asks again.
    int log = -1;
    int copied = -1;
    const int result = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied);
    std::optional<std::string> failure;
    // Busy means that the other connection is copying at this moment, which is no failure.
    if (result != SQLITE_OK && result != SQLITE_BUSY) {
        failure = "cannot be copied back into it: " + std::string(sqlite3_errmsg(database));
    } else if (result == SQLITE_OK && log < 0) {
        failure = "cannot be copied back into it: the connection has not found it";
    }
    // One that succeeds leaves what failed before it, a sync above all, for the game's thread to take.
    if (failure) {
        fail(std::move(*failure));
    }
    return result == SQLITE_OK && log >= 0 && copied == log;
}

void Checkpointer::fail(std::string failure) {
    const std::scoped_lock lock(_mutex);
    if (!_reported.contains(failure) && std::ranges::find(_failures, failure) == _failures.end()) {
        _failures.push_back(std::move(failure));
    }
}

}  // namespace engine
