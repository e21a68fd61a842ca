#include "engine/store/settings_store.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/posix/descriptor.h"
#include "engine/store/save_file.h"

namespace engine {

/// The settings in memory, and what it takes to bring the file up to date with them.
class SettingsStore::Impl {
public:
    Impl(std::filesystem::path path, std::chrono::milliseconds retryInterval)
        : _path(std::move(path)), _retryInterval(retryInterval) {
        try {
            _settings = open();
            _loaded = true;
        } catch (const AlreadyRunning&) {
            throw;
        } catch (const SaveOfNewerBuild& newer) {
            // What it holds cannot be read here, and the build that wrote it may yet be played again.
            fail(newer);
        } catch (const std::runtime_error& error) {
            fail(error);
            loadReadOnly();
        }
    }

    const Settings& Read() const { return _settings; }

    template <typename T>
    const T* Find(std::string_view key) const {
        const auto setting = _settings.find(key);
        return setting == _settings.end() ? nullptr : std::get_if<T>(&setting->second);
    }

    template <typename T, typename Value>
    void Set(std::string_view key, Value value) {
        if (const T* old = Find<T>(key); old == nullptr || *old != value) {
            Change(key)[std::string(key)] = T(value);
        }
    }

    /// The settings, for a caller that is about to change `key` in some other way than by appending.
    Settings& Change(std::string_view key) {
        _touched = true;
        _changed.emplace(key);
        if (const auto appended = _appended.find(key); appended != _appended.end()) {
            _appended.erase(appended);
        }
        return _settings;
    }

    /// Adds `text` to the end of a text, which the file can then store as a piece of its own.
    void Append(std::string_view key, std::string_view text) {
        const auto setting = _settings.find(key);
        auto* value = setting == _settings.end() ? nullptr : std::get_if<std::string>(&setting->second);
        if (value == nullptr) {
            Set<std::string>(key, text);
            return;
        }
        if (text.empty()) {
            return;
        }
        _touched = true;
        // Whatever changed the text before in this commit, it must be written whole.
        if (_changed.emplace(key).second) {
            _appended.emplace(key, value->size());
        }
        *value += text;
    }

    void Wipe() {
        _settings.clear();
        _touched = true;
        _wiped = true;
    }

    void Commit() {
        if (_failure ? std::chrono::steady_clock::now() >= _nextTry : hasChanges()) {
            write();
        }
        _touched = false;
        // A retry after a failure writes everything, so these need be kept only for a commit that waits.
        if (!_waitingSince) {
            _changed.clear();
            _appended.clear();
            _wiped = false;
        }
    }

    /// Gives a commit that failed or had to wait one more try, unless it would write changes made since.
    void RetryBeforeClosing() {
        if ((_failure || _waitingSince) && !_touched) {
            write(true);
        }
    }

    const std::optional<std::string>& Failure() const { return _failure; }
    const std::optional<std::filesystem::path>& MovedAside() const { return _movedAside; }

private:
    bool hasChanges() const { return _wiped || !_changed.empty(); }

    /// Reads the save, having opened it.
    Settings open() {
        std::filesystem::create_directories(std::filesystem::absolute(_path).parent_path());
        if (!_lock) {
            _lock = posix::TryLock(_path.string() + ".lock");
        }
        if (!_lock) {
            throw AlreadyRunning();
        }
        try {
            return emplaceFile();
        } catch (const SaveDamaged& damage) {
            _movedAside = damage.Aside().empty() ? SaveFile::MoveAside(_path) : damage.Aside();
            LogError("The save is damaged (" + std::string(damage.what()) + ") and was moved to " +
                     _movedAside->string());
            return emplaceFile();
        }
    }

    Settings emplaceFile() {
        SaveFile::Opened opened = SaveFile::Open(_path);
        _file.emplace(std::move(opened.file));
        return std::move(opened.settings);
    }

    void loadReadOnly() {
        try {
            _settings = SaveFile::ReadOnly(_path);
            _loaded = true;
        } catch (const std::runtime_error& error) {
            LogWarning("Starting without a save: " + std::string(error.what()));
        }
    }

    void write(bool last = false) {
        if (_ofNewerBuild) {
            return;
        }
        try {
            if (!_file) {
                reopen().Replace(_settings);
            } else if (_wiped) {
                _file->Replace(_settings);
            } else {
                _file->Update(_settings, _changed, _appended);
            }
            _failure.reset();
            _waitingSince.reset();
        } catch (const SaveBusy& busy) {
            wait(busy, last);
        } catch (const std::runtime_error& error) {
            _waitingSince.reset();
            fail(error);
        }
        reportCheckpointFailure();
    }

    /// Leaves what another program kept from being written to the next frame's commit, which adds its
    /// own changes, until that has gone on for as long as the pause between retries.
    void wait(const SaveBusy& busy, bool last) {
        const auto now = std::chrono::steady_clock::now();
        if (!_waitingSince) {
            _waitingSince = now;
        }
        if (!_file || last || now - *_waitingSince >= _retryInterval) {
            _waitingSince.reset();
            fail(busy);
        }
    }

    void reportCheckpointFailure() {
        while (const auto failure = _file ? _file->CheckpointFailure() : std::nullopt) {
            LogError("The log of " + _path.string() + " " + *failure);
        }
    }

    SaveFile& reopen() {
        const Settings found = open();
        // Days of play that were out of reach at launch must not give way to the blank game begun since.
        if (!_loaded && !found.empty()) {
            throw std::runtime_error("an earlier save has become readable; restart the game to continue it");
        }
        _loaded = true;
        return *_file;
    }

    void fail(const std::runtime_error& error) {
        const auto* refusal = dynamic_cast<const std::system_error*>(&error);
        const std::string reason = refusal != nullptr ? refusal->code().message() : error.what();
        if (_failure != reason) {
            LogError("Cannot save to " + _path.string() + ": " + reason);
        }
        _failure = reason;
        // Nothing while this copy holds the save makes it readable, so it is not tried again.
        _ofNewerBuild = dynamic_cast<const SaveOfNewerBuild*>(&error) != nullptr;
        _file.reset();  // Rolls back whatever was begun.
        _nextTry = std::chrono::steady_clock::now() + _retryInterval;
    }

    std::filesystem::path _path;
    std::chrono::milliseconds _retryInterval;
    std::optional<posix::Descriptor> _lock;
    std::optional<SaveFile> _file;  ///< Open exactly while there is no failure.
    bool _ofNewerBuild = false;     ///< The save is left as it was found, for the whole run.

    Settings _settings;
    bool _loaded = false;  ///< The settings stem from the file.
    SettingKeys _changed;
    Appended _appended;  ///< Those of `_changed` that have only grown.
    bool _wiped = false;
    bool _touched = false;  ///< Changed since the last `Commit`.
    /// Since when the changes have waited for another program to let go of the save.
    std::optional<std::chrono::steady_clock::time_point> _waitingSince;

    std::optional<std::string> _failure;
    std::chrono::steady_clock::time_point _nextTry;
    std::optional<std::filesystem::path> _movedAside;
};

SettingsStore::SettingsStore(std::filesystem::path path, std::chrono::milliseconds retryInterval)
    : _impl(std::make_unique<Impl>(std::move(path), retryInterval)) {}

SettingsStore::~SettingsStore() {
    _impl->RetryBeforeClosing();
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = _impl->Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = _impl->Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = _impl->Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return _impl->Read().contains(key);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    _impl->Set<int>(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    _impl->Set<float>(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    _impl->Set<std::string>(key, value);
}

void SettingsStore::AppendString(std::string_view key, std::string_view text) {
    _impl->Append(key, text);
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (HasKey(key)) {
        _impl->Change(key).erase(std::string(key));
    }
}

void SettingsStore::DeleteAll() {
    _impl->Wipe();
}

void SettingsStore::Commit() {
    _impl->Commit();
}

const std::optional<std::string>& SettingsStore::WriteFailure() const {
    return _impl->Failure();
}

const std::optional<std::filesystem::path>& SettingsStore::DamagedSave() const {
    return _impl->MovedAside();
}

}  // namespace engine
