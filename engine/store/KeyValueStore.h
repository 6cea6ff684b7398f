#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

// The save cannot be opened or created at all (the folder is not writable, say).
class StoreError : public EngineError {
  public:
    using EngineError::EngineError;
};

// The saved store: integers, floats and strings by key, as the platform's preferences keep
// them. Every set is committed to SQLite at once (write-ahead journal), so a crash loses no
// write that has returned; reads come from an in-memory mirror. A key keeps the type it was
// last written with: reading it as another type gives the reader's default. Keys and values
// are always bound as statement parameters.
class KeyValueStore {
  public:
    enum class Type { Int, Float, String };

    struct Opened {
        std::unique_ptr<KeyValueStore> store;
        // Set when the file was damaged or unreadable: what was wrong and where the file was
        // moved. The store is then empty.
        std::optional<std::string> problem;
    };

    // Opens or creates the store file. Holds an exclusive lock on it for as long as the store
    // lives; throws StoreInUse if another process holds it, StoreError if nothing can be
    // created. A damaged file is moved aside (never deleted) and an empty store is returned.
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

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();
    // Writes the journal into the main file. Every set is already committed without it.
    void flush();

    // Called with a message when a write could not be committed (disk full, say). The value
    // stays readable for the rest of the run.
    void setErrorHandler(std::function<void(const std::string&)> handler) {
        onError_ = std::move(handler);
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
    void write(std::string_view key, const Entry& value);
    void reportFailure(std::string_view what);
    const Entry* find(std::string_view key) const;

    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> mirror_;
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    int lockFd_ = -1;
    std::function<void(const std::string&)> onError_;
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
