/*
 * Decides whether a file is the game's save and, if it is, returns its key and value pairs. The
 * checks run from cheap to costly: what the path is, its size, its first bytes, then a read-only
 * SQLite connection used for the schema, the quick check and the rows. The first check that fails
 * puts its text in the result's reason and ends the read. The helpers report failure the same way,
 * with a non-empty string, and empty means all is well.
 */
#include "engine/store/SaveFileReader.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace engine {

namespace {

// Numbers found in a row's type column; each equals the index of its alternative in
// SaveFileReader::Value.
enum : int { kInt = 0, kFloat = 1, kString = 2 };

constexpr char kMagic[] = "SQLite format 3";  // and its terminating zero: 16 bytes

// An SQLite URI for `file`: the characters a URI gives a meaning to are escaped.
std::string uriOf(const std::filesystem::path& file, const char* query) {
    // Left as it is, a '?' would end the file name and start the query: "a#1%.db" has to become
    // "file:a%231%25.db" before the query is added.
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?" + query;
}

// The link itself is looked at, not its target, so a dangling link counts as present.
bool present(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// += appends to the last name without a separator, giving "save-wal" beside "save"; /= would name
// a child of it.
std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path p = file;
    p += suffix;
    return p;
}

// A read-only connection; closed when it goes.
class ReadOnly {
  public:
    explicit ReadOnly(const std::filesystem::path& file) {
        // Without a journal beside it, everything is in the file itself: opened as immutable,
        // SQLite takes no lock and creates no journal or shared-memory file next to it.
        const bool journal =
            present(withSuffix(file, "-wal")) || present(withSuffix(file, "-journal"));
        // An immutable connection ignores journals, so content still waiting in one would be
        // missed; with a journal present the plain read-only mode is needed.
        const std::string uri = uriOf(file, journal ? "mode=ro" : "immutable=1");
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        // A failed open normally still yields a handle, which carries the message and must be
        // closed too; it is null only when SQLite could not allocate it.
        if (sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr) != SQLITE_OK)
            problem_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    }
    // Closing a null handle does nothing.
    ~ReadOnly() { sqlite3_close_v2(db_); }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    sqlite3* db() const { return db_; }
    const std::string& problem() const { return problem_; }

  private:
    sqlite3* db_ = nullptr;
    std::string problem_;
};

// Runs `sql` and hands each row to `row`; returns SQLite's error, or empty.
template <class Row>
std::string eachRow(sqlite3* db, const char* sql, Row&& row) {
    sqlite3_stmt* st = nullptr;
    // After a failed prepare the statement is null, so there is nothing to finalize.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    std::string problem;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // A row handler stops the walk by returning a non-empty text, which becomes the result.
        problem = row(st);
        if (!problem.empty()) break;
    }
    // The message is fetched before the finalize, while it still belongs to this step.
    if (problem.empty() && rc != SQLITE_DONE && rc != SQLITE_ROW) problem = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return problem;
}

// The text is asked for before its length, so the length is that of the UTF-8 form. Zeros inside
// the text are kept, and NULL reads as empty.
std::string text(sqlite3_stmt* st, int column) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st, column))) : "";
}

// Why the file's first bytes are not those of an SQLite database, or empty when they are.
std::string headerProblem(const std::filesystem::path& file, std::uintmax_t size) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return fmt::format("it cannot be read: {}", std::strerror(errno));
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    // A file shorter than 16 bytes is refused by its size, whatever was read.
    if (size < sizeof header || std::memcmp(header, kMagic, sizeof header) != 0)
        return "it is not an SQLite database";
    return {};
}

std::string schemaProblem(sqlite3* db) {
    std::vector<std::string> others;
    bool table = false;
    bool misshapen = false;
    const std::string problem =
        eachRow(db, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* st) {
            // Only the name is tested here, so a view or index named prefs ends up misshapen. The
            // SQL must match kTable to the letter, spaces included.
            if (text(st, 1) != "prefs")
                others.push_back(fmt::format("{} '{}'", text(st, 0), text(st, 1)));
            else if (text(st, 2) == SaveFileReader::kTable)
                table = true;
            else
                misshapen = true;
            return std::string();
        });
    if (!problem.empty()) return problem;
    if (misshapen)
        return "it is not a save of this game: its table 'prefs' is not laid out as the game's";
    if (!others.empty())
        return fmt::format("it is not a save of this game: it holds {}{}", fmt::join(others, ", "),
                           table ? " besides the game's table" : "");
    if (!table) return "it is not a save of this game: it holds no table";
    return {};
}

// Values are appended row by row, so after a failure `out` holds the rows read before it and the
// caller must clear them.
std::string readValues(sqlite3* db, SaveFileReader::Result& out) {
    return eachRow(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* st) -> std::string {
        std::string key = text(st, 0);
        const int type = sqlite3_column_int(st, 1);
        // Asked before the value is fetched, because a fetch may convert the column and leave its
        // type undefined.
        const int storage = sqlite3_column_type(st, 2);
        if (type == kInt && storage == SQLITE_INTEGER) {
            // Read in 64 bits so the range test sees the real number: a 32-bit read would turn
            // 2147483648 into -2147483648.
            const sqlite3_int64 v = sqlite3_column_int64(st, 2);
            if (v < INT_MIN || v > INT_MAX)
                return fmt::format("key '{}' holds an integer out of range", key);
            out.values.emplace_back(std::move(key), static_cast<int>(v));
        } else if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            // Integer storage is accepted as well and converted, so a stored 3 reads as 3.0.
            const double v = sqlite3_column_double(st, 2);
            // A number a float cannot hold would read back as infinity.
            if (!(std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
                return fmt::format("key '{}' holds a number out of range", key);
            out.values.emplace_back(std::move(key), static_cast<float>(v));
        } else if (type == kString && storage == SQLITE_TEXT) {
            out.values.emplace_back(std::move(key), text(st, 2));
        } else {
            // Reached by unknown type numbers, by NULL and blob values, and by a known type whose
            // value is stored as something else.
            return fmt::format("key '{}' holds a value of no known type", key);
        }
        return {};
    });
}

}  // namespace

SaveFileReader::Result SaveFileReader::read(const std::filesystem::path& file) {
    Result r;
    std::error_code ec;
    // Links are not followed, so a link, even to a good save, is refused as not a plain file.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (!std::filesystem::exists(status)) return r;  // a new save
    // From here on each early return refuses the file unless it sets another verdict.
    r.verdict = Verdict::NotOurs;
    if (!std::filesystem::is_regular_file(status)) {
        r.reason = std::filesystem::is_directory(status) ? "it is a folder, not a file"
                                                         : "it is not a plain file";
        return r;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        r.reason = "it cannot be read: " + ec.message();
        return r;
    }
    // With a write-ahead log beside it, an empty main file may still have content, so SQLite gets
    // to judge it.
    if (size == 0 && !present(withSuffix(file, "-wal"))) {
        r.verdict = Verdict::Absent;  // what a save that was never written leaves
        return r;
    }
    if (size != 0) r.reason = headerProblem(file, size);
    if (!r.reason.empty()) return r;

    const ReadOnly connection(file);
    if (!connection.problem().empty()) {
        r.reason = connection.problem();
        return r;
    }
    sqlite3* db = connection.db();
    if (std::string p = schemaProblem(db); !p.empty()) {
        r.reason = std::move(p);
        return r;
    }
    // The check gives a single row "ok", or one row for each problem; those are joined with "; ".
    std::string check;
    if (std::string p = eachRow(db, "PRAGMA quick_check",
                                [&](sqlite3_stmt* st) {
                                    if (!check.empty()) check += "; ";
                                    check += text(st, 0);
                                    return std::string();
                                });
        !p.empty()) {
        r.reason = std::move(p);
        return r;
    }
    if (check != "ok") {
        r.reason = "integrity check failed: " + check;
        return r;
    }
    if (std::string p = readValues(db, r); !p.empty()) {
        r.values.clear();
        r.reason = std::move(p);
        return r;
    }
    r.verdict = Verdict::Ours;
    return r;
}

}  // namespace engine
