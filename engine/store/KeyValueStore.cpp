#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

enum : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value) WITHOUT ROWID";

// Why a file cannot be used as the store; empty when it can.
using Problem = std::string;

Problem execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
    Problem p = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return p;
}

// Runs a statement that answers with one text row and returns that text, or the error.
Problem singleText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    Problem p;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(st, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        p = sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    return p;
}

std::filesystem::path asideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(now));
    std::filesystem::path candidate = file;
    candidate += ".damaged-" + stamp;
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        candidate = file;
        candidate += fmt::format(".damaged-{}-{}", stamp, n);
    }
    return candidate;
}

void renameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) return;
    std::filesystem::rename(from, to, ec);
    if (ec)
        throw StoreError(
            fmt::format("cannot move the damaged save {} aside: {}", from.string(), ec.message()));
}

}  // namespace

struct StoreOpener {
    // Opens `file` into `store`, filling the mirror; returns what is wrong when it cannot.
    static Problem tryOpen(KeyValueStore& s, const std::filesystem::path& file) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &s.db_, flags, nullptr) != SQLITE_OK) {
            Problem p = s.db_ ? sqlite3_errmsg(s.db_) : "out of memory";
            return p;
        }
        sqlite3_busy_timeout(s.db_, 2000);
        std::string mode;
        if (Problem p = singleText(s.db_, "PRAGMA journal_mode=WAL", mode); !p.empty()) return p;
        if (mode != "wal") return "the write-ahead journal could not be switched on";
        if (Problem p = execute(s.db_, "PRAGMA synchronous=NORMAL"); !p.empty()) return p;
        std::string check;
        if (Problem p = singleText(s.db_, "PRAGMA quick_check", check); !p.empty()) return p;
        if (check != "ok") return "integrity check failed: " + check;
        if (Problem p = execute(s.db_, kSchema); !p.empty()) return p;
        if (Problem p = load(s); !p.empty()) return p;
        if (sqlite3_prepare_v2(s.db_,
                               "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                               "value = excluded.value",
                               -1, &s.upsert_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(s.db_, "DELETE FROM prefs WHERE key = ?1", -1, &s.remove_,
                               nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(s.db_, "DELETE FROM prefs", -1, &s.clear_, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(s.db_);
        return {};
    }

    static Problem load(KeyValueStore& s) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(s.db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr) !=
            SQLITE_OK)
            return sqlite3_errmsg(s.db_);
        Problem p;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const std::string key = k ? k : "";
            const int type = sqlite3_column_int(st, 1);
            const int storage = sqlite3_column_type(st, 2);
            if (type == kInt && storage == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(st, 2);
                if (v < INT_MIN || v > INT_MAX) {
                    p = fmt::format("key '{}' holds an integer out of range", key);
                    break;
                }
                s.mirror_[key] = static_cast<int>(v);
            } else if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
                s.mirror_[key] = static_cast<float>(sqlite3_column_double(st, 2));
            } else if (type == kString && storage == SQLITE_TEXT) {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                s.mirror_[key] =
                    std::string(v, static_cast<std::size_t>(sqlite3_column_bytes(st, 2)));
            } else {
                p = fmt::format("key '{}' holds a value of no known type", key);
                break;
            }
        }
        if (p.empty() && rc != SQLITE_DONE && rc != SQLITE_ROW) p = sqlite3_errmsg(s.db_);
        sqlite3_finalize(st);
        if (!p.empty()) s.mirror_.clear();
        return p;
    }

    static void close(KeyValueStore& s) {
        sqlite3_finalize(s.upsert_);
        sqlite3_finalize(s.remove_);
        sqlite3_finalize(s.clear_);
        s.upsert_ = s.remove_ = s.clear_ = nullptr;
        if (s.db_) sqlite3_close_v2(s.db_);
        s.db_ = nullptr;
        s.mirror_.clear();
    }
};

KeyValueStore::Opened KeyValueStore::open(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw StoreError(fmt::format("cannot create the save folder {}: {}",
                                     file.parent_path().string(), ec.message()));

    std::unique_ptr<KeyValueStore> s(new KeyValueStore());
    s->file_ = file;
    std::filesystem::path lockPath = file;
    lockPath += ".lock";
    s->lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (s->lockFd_ < 0)
        throw StoreError(
            fmt::format("cannot create the save {}: {}", file.string(), std::strerror(errno)));
    if (::flock(s->lockFd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw StoreInUse(fmt::format(
                "the save {} is in use by another copy of the game; close it and start again",
                file.string()));
        throw StoreError(
            fmt::format("cannot lock the save {}: {}", file.string(), std::strerror(errno)));
    }

    Opened result;
    if (Problem p = StoreOpener::tryOpen(*s, file); !p.empty()) {
        StoreOpener::close(*s);
        const std::filesystem::path aside = asideName(file);
        renameIfPresent(file, aside);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path from = file, to = aside;
            from += suffix;
            to += suffix;
            renameIfPresent(from, to);
        }
        result.problem = fmt::format(
            "the save {} is damaged or unreadable ({}); it was moved to {} "
            "and the game starts with an empty save",
            file.string(), p, aside.string());
        if (Problem again = StoreOpener::tryOpen(*s, file); !again.empty()) {
            StoreOpener::close(*s);
            throw StoreError(fmt::format("cannot create the save {}: {}", file.string(), again));
        }
    }
    result.store = std::move(s);
    return result;
}

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

KeyValueStore::~KeyValueStore() {
    StoreOpener::close(*this);
    if (lockFd_ >= 0) ::close(lockFd_);
}

const KeyValueStore::Entry* KeyValueStore::find(std::string_view key) const {
    auto it = mirror_.find(key);
    return it == mirror_.end() ? nullptr : &it->second;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    const Entry* e = find(key);
    const int* v = e ? std::get_if<int>(e) : nullptr;
    return v ? *v : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    const Entry* e = find(key);
    const float* v = e ? std::get_if<float>(e) : nullptr;
    return v ? *v : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    const Entry* e = find(key);
    const std::string* v = e ? std::get_if<std::string>(e) : nullptr;
    return v ? *v : std::string(fallback);
}

bool KeyValueStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

std::optional<KeyValueStore::Type> KeyValueStore::typeOf(std::string_view key) const {
    const Entry* e = find(key);
    if (!e) return std::nullopt;
    return static_cast<Type>(e->index());
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> out;
    out.reserve(mirror_.size());
    for (const auto& [k, v] : mirror_) out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}

void KeyValueStore::setInt(std::string_view key, int value) {
    write(key, Entry(value));
}
void KeyValueStore::setFloat(std::string_view key, float value) {
    write(key, Entry(value));
}
void KeyValueStore::setString(std::string_view key, std::string_view value) {
    write(key, Entry(std::string(value)));
}

void KeyValueStore::write(std::string_view key, const Entry& value) {
    auto it = mirror_.find(key);
    if (it == mirror_.end()) {
        mirror_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (!db_) return;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE) reportFailure(fmt::format("key '{}'", key));
}

void KeyValueStore::deleteKey(std::string_view key) {
    auto it = mirror_.find(key);
    if (it != mirror_.end()) mirror_.erase(it);
    if (!db_) return;
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    sqlite3_clear_bindings(remove_);
    if (rc != SQLITE_DONE) reportFailure(fmt::format("deleting key '{}'", key));
}

void KeyValueStore::deleteAll() {
    mirror_.clear();
    if (!db_) return;
    const int rc = sqlite3_step(clear_);
    sqlite3_reset(clear_);
    if (rc != SQLITE_DONE) reportFailure("deleting every key");
}

void KeyValueStore::flush() {
    if (!db_) return;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
        SQLITE_OK)
        reportFailure("writing the journal into the save");
}

void KeyValueStore::reportFailure(std::string_view what) {
    const std::string message = fmt::format("the save {} could not be written ({}): {}",
                                            file_.string(), what, sqlite3_errmsg(db_));
    if (onError_) onError_(message);
}

}  // namespace engine
