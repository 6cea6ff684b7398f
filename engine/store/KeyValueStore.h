#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct StoreOpener;

// The save is held by another running copy of the game.
class StoreInUse : public EngineError {
  public:
    using EngineError::EngineError;
};

// The save cannot be opened or created at all (the folder is not writable, say). The message
// names the file and the operation that failed.
class StoreError : public EngineError {
  public:
    using EngineError::EngineError;
};

// The saved store: integers, floats and strings by key, as the platform's preferences keep
// them. Every set is committed to SQLite at once (write-ahead journal), so a crash loses no
// write that has returned; reads come from an in-memory mirror. A key keeps the type it was
// last written with: reading it as another type gives the reader's default. Keys and values
// are always bound as statement parameters.
//
// A write that cannot be committed (the disk is full, say) is not lost for the run: the mirror
// keeps it, the setter returns false, the error handler hears of it, and the key is written
// again with the next write that reaches the file (and by flush, and when the store closes).
class KeyValueStore {
  public:
    enum class Type { Int, Float, String };

    struct Opened {
        std::unique_ptr<KeyValueStore> store;
        // Set when the file was damaged, unreadable or not a save of this game: what was wrong
        // and where the file was moved, unchanged. The store is then empty.
        std::optional<std::string> problem;
    };

    // Opens or creates the store file. Holds an exclusive lock (the file beside it, with
    // ".lock" added) for as long as the store lives; throws StoreInUse if another process
    // holds it, StoreError naming the file and the operation when the folder, the lock or the
    // save cannot be opened for writing. The file is judged before anything is written into
    // it (SaveFileReader): one that is not this game's save is moved aside byte for byte and an
    // empty store is returned.
    static Opened open(const std::filesystem::path& file);
    // A store that lives in memory only, for tests and tools.
    static std::unique_ptr<KeyValueStore> inMemory();

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;
    std::optional<Type> typeOf(std::string_view key) const;
    std::vector<std::string> keys() const;

    // Each returns whether the change reached the file (always true in memory); the value
    // reads back either way.
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);
    bool deleteKey(std::string_view key);
    bool deleteAll();
    // Writes the keys still unsaved and the journal into the main file; returns whether every
    // key is saved. Every set is already committed without it.
    bool flush();

    // Why the last write did not reach the file ("database or disk is full"), while some
    // change is not saved; empty when everything is.
    const std::string& writeProblem() const { return writeProblem_; }
    bool allSaved() const { return unsaved_.empty() && !unsavedAll_; }

    // Called with a message naming the file, the key and the reason for each write that could
    // not be committed.
    void setErrorHandler(std::function<void(const std::string&)> handler) {
        onError_ = std::move(handler);
    }
    // Called when the changes kept in memory have reached the file after all.
    void setRecoveryHandler(std::function<void(const std::string&)> handler) {
        onRecovery_ = std::move(handler);
    }
    const std::filesystem::path& file() const { return file_; }

  private:
    friend struct StoreOpener;
    using Entry = std::variant<int, float, std::string>;
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    KeyValueStore() = default;
    bool write(std::string_view key, const Entry& value);
    bool upsert(std::string_view key, const Entry& value);
    bool remove(std::string_view key);
    // After a change of `key` that did (`committed`) or did not reach the file.
    bool settle(std::string_view key, bool committed, std::string_view what);
    bool retryUnsaved();
    void reportFailure(std::string_view what);
    const Entry* find(std::string_view key) const;

    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> mirror_;
    // Keys whose latest change (a value, or a deletion) is not in the file; with unsavedAll_
    // the file still holds keys that deleteAll removed, and every key is rewritten.
    std::set<std::string, std::less<>> unsaved_;
    bool unsavedAll_ = false;
    std::string writeProblem_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    int lockFd_ = -1;
    std::function<void(const std::string&)> onError_;
    std::function<void(const std::string&)> onRecovery_;
};

// Static access to the running engine's store, for game code.
struct Prefs {
    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0.0f);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    static void save();
};

}  // namespace engine
