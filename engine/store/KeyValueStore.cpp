/*
 * Keeps typed preferences in a memory mirror and commits each change to a SQLite table. Opening
 * locks the save, has it judged, moves a foreign file aside, opens the database and fills the
 * mirror, in that order. A setter changes the mirror, runs one statement and passes the result to
 * settle, which records a failed key or, on success, lets retryUnsaved write what is still owed.
 * With db_ null the same object works from the mirror alone.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/store/SaveFileReader.h"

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

// Why a file cannot be used as the store; empty when it can.
using Problem = std::string;

// An empty result means success. SQLite allocates the message, so it is copied before being freed;
// the connection's own text stands in when none was allocated.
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

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path p = file;
    p += suffix;
    return p;
}

// Links are not followed, so a dangling symlink counts as present. A path whose status cannot be
// read counts as absent.
bool present(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// Finds a free name by counting up: a second file moved aside within the same second gets "-2"
// after the stamp, a third "-3".
std::filesystem::path asideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(now));
    std::filesystem::path candidate = withSuffix(file, (".damaged-" + stamp).c_str());
    for (int n = 2; present(candidate); ++n)
        candidate = withSuffix(file, fmt::format(".damaged-{}-{}", stamp, n).c_str());
    return candidate;
}

void renameIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!present(from)) return;
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec)
        throw StoreError(fmt::format("cannot move the save {} aside to {}: {}", from.string(),
                                     to.string(), ec.message()));
}

// Moves the file and its journals aside, unchanged; returns where the file went.
std::filesystem::path moveAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = asideName(file);
    renameIfPresent(file, aside);
    // The write-ahead journal can hold committed data that is not in the main file yet, so it must
    // keep a name matching its database. Left behind, it would lie beside the new, empty save.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        renameIfPresent(withSuffix(file, suffix), withSuffix(aside, suffix));
    return aside;
}

// Opens the lock file beside the save and takes its exclusive lock.
int lockSave(const std::filesystem::path& file) {
    const std::filesystem::path lockPath = withSuffix(file, ".lock");
    // Asked before the open, which may create the file; it only decides how a failure is worded.
    const bool existed = present(lockPath);
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        if (!existed)
            throw StoreError(fmt::format("cannot create the save's lock file {}: {}",
                                         lockPath.string(), std::strerror(error)));
        throw StoreError(fmt::format("cannot open the save's lock file {} for writing: {}",
                                     lockPath.string(), std::strerror(error)));
    }
    // LOCK_NB makes a held lock fail at once instead of waiting. The system drops the lock when
    // the descriptor closes, also after a crash, so a leftover lock file does not block the next
    // start.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw StoreInUse(fmt::format(
                "the save {} is in use by another copy of the game; close it and start again",
                file.string()));
        throw StoreError(fmt::format("cannot lock the save's lock file {}: {}", lockPath.string(),
                                     std::strerror(error)));
    }
    return fd;
}

// What stopped the save from being opened for writing. SQLite says only "unable to open
// database file" when the folder is read-only; the journal it must create beside the save (or
// the save itself) is what failed, so that is what the message names.
std::string openFailure(const std::filesystem::path& file, bool creating, const Problem& problem,
                        int systemError) {
    // A bare file name has an empty parent path, which here means the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (::access(folder.c_str(), W_OK) != 0) {
        const int error = errno;
        if (creating)
            return fmt::format("cannot create the save {}: its folder {} cannot be written: {}",
                               file.string(), folder.string(), std::strerror(error));
        return fmt::format(
            "cannot open the save {} for writing: its journal {} cannot be created, the "
            "folder {} cannot be written: {}",
            file.string(), withSuffix(file, "-wal").string(), folder.string(),
            std::strerror(error));
    }
    // SQLite's "disk I/O error" says little; the system's own error (no space left on the
    // device, say) says what to do about it.
    return fmt::format("cannot {} the save {}{}: {}{}", creating ? "create" : "open", file.string(),
                       creating ? "" : " for writing", problem,
                       systemError ? fmt::format(" ({})", std::strerror(systemError)) : "");
}

}  // namespace

// Handles the connection and its prepared statements for KeyValueStore, as its friend. A failed
// openForWriting leaves the store half built, and close copes with that.
struct StoreOpener {
    // Opens `file`, judged to be ours or new, for writing; returns what failed when it cannot.
    static Problem openForWriting(KeyValueStore& s, const std::filesystem::path& file) {
        // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use
        // one store at the same time.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &s.db_, flags, nullptr) != SQLITE_OK)
            return s.db_ ? sqlite3_errmsg(s.db_) : "out of memory";
        // SQLite may open a write-protected file read-only and still report success, so this has
        // to be asked separately.
        if (sqlite3_db_readonly(s.db_, "main") == 1) return "the file is read-only";
        sqlite3_busy_timeout(s.db_, 2000);
        std::string mode;
        if (Problem p = singleText(s.db_, "PRAGMA journal_mode=WAL", mode); !p.empty()) return p;
        if (mode != "wal") return "the write-ahead journal could not be switched on";
        // With a write-ahead journal, NORMAL syncs at checkpoints rather than at each commit.
        // Commits survive a crash of the game, while a power loss may take back the latest ones.
        if (Problem p = execute(s.db_, "PRAGMA synchronous=NORMAL"); !p.empty()) return p;
        std::string tables;
        if (Problem p = singleText(s.db_, "SELECT count(*) FROM sqlite_schema", tables); !p.empty())
            return p;
        // An empty schema means a new file, so the table is created; an existing save keeps its
        // own.
        if (tables == "0")
            if (Problem p = execute(s.db_, SaveFileReader::kTable); !p.empty()) return p;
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

    // Statements go before the connection they belong to. Finalizing null does nothing, so this
    // also works after an open that failed midway.
    static void close(KeyValueStore& s) {
        sqlite3_finalize(s.upsert_);
        sqlite3_finalize(s.remove_);
        sqlite3_finalize(s.clear_);
        s.upsert_ = s.remove_ = s.clear_ = nullptr;
        if (s.db_) sqlite3_close_v2(s.db_);
        s.db_ = nullptr;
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
    // Locked before the file is judged or moved, so a second copy of the game stops here. From now
    // on the destructor releases the lock if something below throws.
    s->lockFd_ = lockSave(file);

    Opened result;
    SaveFileReader::Result judged = SaveFileReader::read(file);
    if (judged.verdict == SaveFileReader::Verdict::NotOurs) {
        const std::filesystem::path aside = moveAside(file);
        result.problem = fmt::format(
            "the save {} is damaged or not a save of this game ({}); it was moved, unchanged, "
            "to {} and the game starts with an empty save",
            file.string(), judged.reason, aside.string());
    }
    // Asked after the move, so a save that was just put aside counts as one to create.
    const bool creating = !present(file);
    if (Problem p = StoreOpener::openForWriting(*s, file); !p.empty()) {
        // Read before close, which releases the connection that holds the error number.
        const int systemError = s->db_ ? sqlite3_system_errno(s->db_) : 0;
        StoreOpener::close(*s);
        throw StoreError(openFailure(file, creating, p, systemError));
    }
    for (auto& [key, value] : judged.values) s->mirror_.emplace(std::move(key), std::move(value));
    result.store = std::move(s);
    return result;
}

// Leaves db_ null, which the setters and flush take as success without touching a file.
std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
    return std::unique_ptr<KeyValueStore>(new KeyValueStore());
}

KeyValueStore::~KeyValueStore() {
    // A last chance for what the file did not take; nobody is left to hear how it went.
    onError_ = nullptr;
    onRecovery_ = nullptr;
    // Needs the prepared statements, so it comes before close.
    retryUnsaved();
    StoreOpener::close(*this);
    // The lock goes last, so another copy cannot open the save while this connection is still
    // closing.
    if (lockFd_ >= 0) ::close(lockFd_);
}

// The returned pointer lasts until the key is erased; adding other keys does not move the entry.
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
    // The variant's order int, float, string matches Type, so a string has index 2 and gives
    // Type::String. upsert stores the same index in the type column, so reordering the
    // alternatives would change what existing saves mean.
    return static_cast<Type>(e->index());
}

std::vector<std::string> KeyValueStore::keys() const {
    std::vector<std::string> out;
    out.reserve(mirror_.size());
    for (const auto& [k, v] : mirror_) out.push_back(k);
    // The mirror's hash order is arbitrary; sorting gives callers a stable list.
    std::sort(out.begin(), out.end());
    return out;
}

bool KeyValueStore::setInt(std::string_view key, int value) {
    return write(key, Entry(value));
}
bool KeyValueStore::setFloat(std::string_view key, float value) {
    return write(key, Entry(value));
}
bool KeyValueStore::setString(std::string_view key, std::string_view value) {
    return write(key, Entry(std::string(value)));
}

// The mirror changes first, because retryUnsaved takes the value from there if the commit fails.
bool KeyValueStore::write(std::string_view key, const Entry& value) {
    auto it = mirror_.find(key);
    if (it == mirror_.end()) {
        mirror_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (!db_) return true;
    return settle(key, upsert(key, value), fmt::format("key '{}'", key));
}

// Outside a transaction the step commits by itself; within retryUnsaved it joins the open one.
// SQLITE_STATIC makes SQLite use the caller's bytes without copying, so they must stay valid until
// the bindings are cleared.
bool KeyValueStore::upsert(std::string_view key, const Entry& value) {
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
    // The statement must be reset before it can be bound again for the next key.
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc == SQLITE_DONE;
}

// Deleting a key the file does not hold also ends in SQLITE_DONE and counts as success.
bool KeyValueStore::remove(std::string_view key) {
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(remove_);
    sqlite3_reset(remove_);
    sqlite3_clear_bindings(remove_);
    return rc == SQLITE_DONE;
}

bool KeyValueStore::settle(std::string_view key, bool committed, std::string_view what) {
    if (!committed) {
        // With unsavedAll_ set the whole mirror will be rewritten, so single keys need no record.
        if (!unsavedAll_) unsaved_.emplace(key);
        reportFailure(what);
        return false;
    }
    // The file now holds this key's latest state, so an earlier failure of it no longer matters.
    if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
    // The file takes writes again: the changes kept in memory follow this one.
    if (!allSaved()) retryUnsaved();
    // Speaks for this key only: a failed retry of the others does not change the answer.
    return true;
}

// Writes all owed changes in one transaction. Either all of them reach the file and the records
// are cleared, or none do and the records stay for the next attempt.
bool KeyValueStore::retryUnsaved() {
    if (allSaved()) return true;
    // IMMEDIATE takes the write lock at the start, so a file that is busy fails here, before any
    // row is touched.
    if (!db_ || !execute(db_, "BEGIN IMMEDIATE").empty()) return false;
    bool ok = true;
    if (unsavedAll_) {
        // The old rows go first, since the file may hold keys the mirror no longer has.
        ok = sqlite3_step(clear_) == SQLITE_DONE;
        sqlite3_reset(clear_);
        for (auto it = mirror_.begin(); ok && it != mirror_.end(); ++it)
            ok = upsert(it->first, it->second);
    } else {
        for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) {
            // The mirror decides what is owed: if "a" and "b" are unsaved and only "a" is still in
            // the mirror, "a" is written and "b" is deleted.
            const Entry* e = find(*it);
            ok = e ? upsert(*it, *e) : remove(*it);
        }
    }
    if (!ok || !execute(db_, "COMMIT").empty()) {
        // A failed step or commit can leave the transaction open, and the next BEGIN would then
        // fail.
        execute(db_, "ROLLBACK");
        return false;
    }
    // Cleared before the handler is called, so it sees allSaved as true.
    unsaved_.clear();
    unsavedAll_ = false;
    writeProblem_.clear();
    if (onRecovery_)
        onRecovery_(
            fmt::format("the save {} is written again: every change is saved", file_.string()));
    return true;
}

// A key missing from the mirror is no error; the delete still runs against the file.
bool KeyValueStore::deleteKey(std::string_view key) {
    auto it = mirror_.find(key);
    if (it != mirror_.end()) mirror_.erase(it);
    if (!db_) return true;
    return settle(key, remove(key), fmt::format("deleting key '{}'", key));
}

bool KeyValueStore::deleteAll() {
    mirror_.clear();
    if (!db_) return true;
    const int rc = sqlite3_step(clear_);
    sqlite3_reset(clear_);
    if (rc != SQLITE_DONE) {
        // The flag covers every key, so the single records are dropped.
        unsaved_.clear();
        unsavedAll_ = true;
        reportFailure("deleting every key");
        return false;
    }
    // File and mirror are both empty now, so earlier failed changes are settled too.
    unsaved_.clear();
    unsavedAll_ = false;
    writeProblem_.clear();
    return true;
}

bool KeyValueStore::flush() {
    if (!db_) return true;
    const bool saved = retryUnsaved();
    // A passive checkpoint copies what it can without waiting for other users of the file. Its
    // failure is reported but does not change the result, because the commits remain in the
    // journal.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
        SQLITE_OK)
        reportFailure("writing the journal into the save");
    return saved;
}

void KeyValueStore::reportFailure(std::string_view what) {
    // SQLite's text describes the connection's latest failed call, so this must run before any
    // other statement. It needs an open db_.
    writeProblem_ = sqlite3_errmsg(db_);
    const std::string message = fmt::format("the save {} could not be written ({}): {}",
                                            file_.string(), what, writeProblem_);
    if (onError_) onError_(message);
}

}  // namespace engine
