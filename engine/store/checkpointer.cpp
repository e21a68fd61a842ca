#include "engine/store/checkpointer.h"

#include <sqlite3.h>

#include <stdexcept>

namespace engine {

Checkpointer::Checkpointer(sqlite3* database, const std::string& name)
    : _watched(database), _database(nullptr, sqlite3_close) {
    sqlite3* own = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr);
    _database.reset(own);
    if (result != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errstr(result));
    }
    // Folding the log in at the end is for the game's own connection, which closes last.
    sqlite3_db_config(own, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    // This also turns off the checkpoints that SQLite would make in the committing thread.
    sqlite3_wal_hook(_watched, AfterCommit, this);
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(_watched, nullptr, nullptr);
    _thread.request_stop();
    _thread.join();
}

int Checkpointer::AfterCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages >= kLogPages) {
        auto& checkpointer = *static_cast<Checkpointer*>(self);
        {
            const std::scoped_lock lock(checkpointer._mutex);
            checkpointer._due = true;
        }
        checkpointer._wake.notify_one();
    }
    return SQLITE_OK;
}

void Checkpointer::run(const std::stop_token& stop) {
    for (std::unique_lock lock(_mutex); _wake.wait(lock, stop, [this] { return _due; });) {
        _due = false;
        lock.unlock();
        // A passive copy takes no lock that a commit needs. If it fails, say on a full disk, the log
        // stays whole and the next commit asks again.
        sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

}  // namespace engine
