#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Judges a file that sits where the save goes, and reads its values, without writing a byte
// into it: a file that turns out not to be ours must leave the folder as it came. The file is
// opened read-only (and as immutable when it has no journal beside it, so that SQLite creates
// nothing next to it either).
//
// A file is this game's save when it is an SQLite database that holds exactly one table, the
// game's "prefs" table as the game creates it, passes SQLite's quick check, and every row holds
// a value of the type its row names (an integer in 32-bit range, a number, a text).
class SaveFileReader {
  public:
    // The table the game keeps its keys in, as SQLite records it.
    static constexpr const char* kTable =
        "CREATE TABLE prefs( key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
        "WITHOUT ROWID";

    using Value = std::variant<int, float, std::string>;  // in the order of the row types

    enum class Verdict {
        Absent,  // no file, or an empty one (nothing to lose): a new save is made
        Ours,    // the game's save; `values` holds its keys
        NotOurs  // damaged, unreadable, or some other file: `reason` says which
    };

    struct Result {
        Verdict verdict = Verdict::Absent;
        std::string reason;
        std::vector<std::pair<std::string, Value>> values;
    };

    static Result read(const std::filesystem::path& file);
};

}  // namespace engine
