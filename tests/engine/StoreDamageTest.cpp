// Saves that are damaged, foreign or unreachable: each is judged before anything is written
// into it, moved aside byte for byte when it is not this game's, and every refusal names the
// file and the operation that failed.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/store/KeyValueStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs statements on a database of the test's own making, as another program would.
void sql(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

constexpr const char* kGameTable =
    "CREATE TABLE prefs( key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID;";

class DamagedSave : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() /
                   ("propwash-damage-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = dir / "save.db";
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    // Every file of the folder by name, with its bytes (folders as "<folder>").
    std::map<std::string, std::string> folder() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out[e.path().filename().string()] = e.is_directory() ? "<folder>" : bytesOf(e.path());
        return out;
    }
};

TEST_F(DamagedSave, AFileThatIsNotOursIsMovedAsideUnchangedAndTheGameStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string reason;  // what the report says is wrong
    };
    const Case cases[] = {
        {"text",
         [](const fs::path& f) { std::ofstream(f) << "coins=500\n"
                                                  << std::string(5000, 'x'); },
         "it is not an SQLite database"},
        {"a database of another program",
         [](const fs::path& f) { sql(f, "CREATE TABLE scores(name, points);"); },
         "it is not a save of this game: it holds table 'scores'"},
        {"another program's database in WAL mode, with its journal",
         [](const fs::path& f) {
             sql(f, "PRAGMA journal_mode=WAL; CREATE TABLE scores(name, points);");
             const fs::path copy = f.string() + ".copy";
             fs::copy_file(f, copy);
             // A journal left by a crash: frames not yet in the main file.
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; INSERT INTO scores VALUES('a', 1);",
                          nullptr, nullptr, nullptr);
             fs::copy_file(f.string() + "-wal", copy.string() + "-wal");
             sqlite3_close(db);
             fs::rename(copy, f);
             fs::rename(copy.string() + "-wal", f.string() + "-wal");
             fs::remove(f.string() + "-shm");
         },
         "it is not a save of this game: it holds table 'scores'"},
        {"the game's table beside another",
         [](const fs::path& f) { sql(f, std::string(kGameTable) + "CREATE TABLE extra(a);"); },
         "it is not a save of this game: it holds table 'extra' besides the game's table"},
        {"a table named like the game's, laid out otherwise",
         [](const fs::path& f) { sql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"); },
         "it is not a save of this game: its table 'prefs' is not laid out as the game's"},
        {"an empty database", [](const fs::path& f) { sql(f, "PRAGMA user_version = 7;"); },
         "it is not a save of this game: it holds no table"},
        {"a row of no known type",
         [](const fs::path& f) {
             sql(f, std::string(kGameTable) +
                        "INSERT INTO prefs VALUES('coins', 0, 500);"
                        "INSERT INTO prefs VALUES('odd', 9, 1);");
         },
         "key 'odd' holds a value of no known type"},
        {"an integer beyond 32 bits",
         [](const fs::path& f) {
             sql(f, std::string(kGameTable) + "INSERT INTO prefs VALUES('coins', 0, 5000000000);");
         },
         "key 'coins' holds an integer out of range"},
        {"a number beyond a float",
         [](const fs::path& f) {
             sql(f, std::string(kGameTable) + "INSERT INTO prefs VALUES('volume', 1, 1e300);");
         },
         "key 'volume' holds a number out of range"},
        {"a truncated save",
         [](const fs::path& f) {
             std::string rows;
             for (int i = 0; i < 500; ++i)
                 rows += "INSERT INTO prefs VALUES('k" + std::to_string(i) + "', 2, '" +
                         std::string(60, 'v') + "');";
             sql(f, std::string(kGameTable) + "BEGIN;" + rows + "COMMIT;");
             fs::resize_file(f, fs::file_size(f) / 2);
         },
         "database disk image is malformed"},
        {"a folder where the save goes", [](const fs::path& f) { fs::create_directory(f); },
         "it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file);
        const auto before = folder();

        auto opened = KeyValueStore::open(file);
        ASSERT_TRUE(opened.problem);
        const std::string& problem = *opened.problem;
        EXPECT_NE(problem.find("the save " + file.string() +
                               " is damaged or not a save of this "
                               "game (" +
                               c.reason),
                  std::string::npos)
            << problem;
        EXPECT_TRUE(opened.store->keys().empty());

        // Each file that was there is still there, byte for byte, under the aside name.
        const std::string movedTo = "moved, unchanged, to " + (dir / "save.db.damaged-").string();
        const std::size_t at = problem.find(movedTo);
        ASSERT_NE(at, std::string::npos) << problem;
        const std::size_t nameAt = at + movedTo.size() - std::string("save.db.damaged-").size();
        const std::string aside = problem.substr(nameAt, problem.find(' ', nameAt) - nameAt);
        const auto after = folder();
        for (const auto& [name, bytes] : before) {
            const std::string movedName = aside + name.substr(std::string("save.db").size());
            ASSERT_TRUE(after.contains(movedName)) << name;
            EXPECT_TRUE(after.at(movedName) == bytes) << name << " changed when moved aside";
        }

        // The new save works and keeps what is written to it.
        opened.store->setInt("coins", 3);
        opened.store.reset();
        auto again = KeyValueStore::open(file);
        EXPECT_FALSE(again.problem) << *again.problem;
        EXPECT_EQ(again.store->getInt("coins"), 3);
    }
}

TEST_F(DamagedSave, OurSaveIsReadWithoutBeingJudgedForeign) {
    // A save written by the game, then by a tool that left it in rollback-journal mode.
    sql(file, std::string(kGameTable) +
                  "INSERT INTO prefs VALUES('coins', 0, 500), ('volume', 1, 0.25), "
                  "('name', 2, 'Ace');");
    auto opened = KeyValueStore::open(file);
    EXPECT_FALSE(opened.problem) << *opened.problem;
    EXPECT_EQ(opened.store->getInt("coins"), 500);
    EXPECT_EQ(opened.store->getFloat("volume"), 0.25f);
    EXPECT_EQ(opened.store->getString("name"), "Ace");

    // An empty file (what a save that was never written leaves) is a new save.
    opened.store.reset();
    fs::remove(file);
    std::ofstream(file).close();
    auto empty = KeyValueStore::open(file);
    EXPECT_FALSE(empty.problem);
    EXPECT_TRUE(empty.store->setInt("coins", 1));
}

// What KeyValueStore::open throws, run in a child process as an ordinary user, so that file
// permissions hold even when the tests run as root.
std::string refusalAsUser(const fs::path& file) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        std::string message = "opened";
        try {
            KeyValueStore::open(file);
        } catch (const std::exception& e) {
            message = e.what();
        }
        if (::write(fds[1], message.data(), message.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return out;
}

TEST_F(DamagedSave, ARefusalNamesTheFileAndTheOperationThatFailed) {
    const fs::path lock = file.string() + ".lock";
    {
        fs::create_directory(lock);
        try {
            KeyValueStore::open(file);
            ADD_FAILURE() << "a lock that is a folder cannot be opened";
        } catch (const StoreError& e) {
            EXPECT_EQ(std::string(e.what()), "cannot open the save's lock file " + lock.string() +
                                                 " for writing: Is a directory");
        }
        fs::remove(lock);
    }

    // A read-only folder with a save in it, and with or without the lock file.
    KeyValueStore::open(file).store->setInt("coins", 5);
    fs::remove(lock);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    EXPECT_EQ(refusalAsUser(file),
              "cannot create the save's lock file " + lock.string() + ": Permission denied");
    fs::permissions(dir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    std::ofstream(lock).close();
    fs::permissions(lock, fs::perms::owner_read | fs::perms::others_read);
    EXPECT_EQ(refusalAsUser(file), "cannot open the save's lock file " + lock.string() +
                                       " for writing: Permission denied");
    // The lock and the save may be written, the folder not: the journal beside the save is
    // what cannot be made (SQLite itself says only "unable to open database file").
    const auto everyone = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
                          fs::perms::others_write;
    fs::permissions(lock, everyone);
    fs::permissions(file, everyone);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    EXPECT_EQ(refusalAsUser(file), "cannot open the save " + file.string() +
                                       " for writing: its journal " + file.string() +
                                       "-wal cannot be created, the folder " + dir.string() +
                                       " cannot be written: Permission denied");
    // With no save in it yet, the save itself is what cannot be made.
    const fs::path fresh = dir / "fresh.db";
    fs::permissions(dir, fs::perms::owner_all);
    std::ofstream(fresh.string() + ".lock").close();
    fs::permissions(fresh.string() + ".lock", everyone);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    EXPECT_EQ(refusalAsUser(fresh), "cannot create the save " + fresh.string() + ": its folder " +
                                        dir.string() + " cannot be written: Permission denied");
    fs::permissions(dir, fs::perms::owner_all);

    // The save was not touched: it still holds its coins.
    fs::remove(lock);
    EXPECT_EQ(KeyValueStore::open(file).store->getInt("coins"), 5);
}

}  // namespace
