/*
 * Checks KeyValueStore in memory and on disk: typed reads, reopening, a second open of the same
 * save, a killed process, damaged files and a disk that takes no more bytes. The disk tests share
 * the StoreFile fixture, which gives each test a folder of its own. Many of them write through one
 * store, let it go and open the same path again, since a live store's answers alone don't show
 * what reached the file. The first store has to be gone by then, because a save that is open
 * refuses another open. In the last tests a FileSizeLimit plays the full disk for as long as it is
 * in scope.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "support/FileSizeLimit.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Process id and test name together form the folder name, so test programs running side by side
// don't share a save.
class StoreFile : public ::testing::Test {
  protected:
    fs::path dir;
    fs::path file;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("propwash-store-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left. The folder isn't
        // created here: tests that put something in it first make it themselves, and the others
        // leave that to open().
        fs::remove_all(dir);
        file = dir / "save.db";
    }
    void TearDown() override { fs::remove_all(dir); }
    // Finds files beside the save by the prefix "save.db.damaged-" and ignores the rest of the
    // name. The folder must exist, as directory_iterator throws otherwise.
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("save.db.damaged-"))
                out.push_back(e.path());
        return out;
    }
};

TEST(Store, KeysKeepTheirTypeAndOtherTypesReadTheDefault) {
    auto s = KeyValueStore::inMemory();
    s->setInt("coins", 500);
    s->setFloat("volume", 0.25f);
    s->setString("name", "Ace");
    EXPECT_EQ(s->getInt("coins"), 500);
    EXPECT_EQ(s->getFloat("volume"), 0.25f);
    EXPECT_EQ(s->getString("name"), "Ace");
    // The key exists but holds an int, so the caller's default comes back instead of 500 converted
    // to a float.
    EXPECT_EQ(s->getFloat("coins", 9.0f), 9.0f);
    EXPECT_EQ(s->getString("coins", "none"), "none");
    EXPECT_EQ(s->getInt("name", -1), -1);
    EXPECT_EQ(s->getInt("absent"), 0);
    EXPECT_EQ(s->getInt("absent", 1), 1);
    EXPECT_TRUE(s->hasKey("coins"));
    s->setString("coins", "many");  // a new write changes the type
    EXPECT_EQ(s->getInt("coins", 7), 7);
    EXPECT_EQ(s->getString("coins"), "many");
    EXPECT_NE(s->getInt("Coins", -2), 500);  // keys are case-sensitive
    s->deleteKey("coins");
    EXPECT_FALSE(s->hasKey("coins"));
}

TEST_F(StoreFile, ValuesSurviveARestart) {
    {
        auto opened = KeyValueStore::open(file);
        ASSERT_FALSE(opened.problem);
        // The smallest 32-bit int, spelled as a subtraction because 2147483648 does not fit an int
        // and so can't simply be negated.
        opened.store->setInt("coins", -2147483647 - 1);
        // 0.1f has no exact binary form, so the exact comparison after reopening would catch a
        // value rounded on its way through the file.
        opened.store->setFloat("volume", 0.1f);
        // The quotes and semicolon would end a statement built by pasting text together; the value
        // has to come back character for character.
        opened.store->setString("name", "O'Brien\"; DROP TABLE prefs; --");
        opened.store->setInt("gone", 1);
        opened.store->deleteKey("gone");
    }
    auto again = KeyValueStore::open(file);
    ASSERT_FALSE(again.problem);
    EXPECT_EQ(again.store->getInt("coins"), -2147483647 - 1);
    EXPECT_EQ(again.store->getFloat("volume"), 0.1f);
    EXPECT_EQ(again.store->getString("name"), "O'Brien\"; DROP TABLE prefs; --");
    EXPECT_FALSE(again.store->hasKey("gone"));
}

TEST_F(StoreFile, ASecondCopyIsToldTheSaveIsInUse) {
    auto first = KeyValueStore::open(file);
    first.store->setInt("coins", 3);
    try {
        KeyValueStore::open(file);
        FAIL() << "the second open should be refused";
    } catch (const StoreInUse& e) {
        EXPECT_NE(std::string(e.what()).find("in use"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("save.db"), std::string::npos);
    }
    // The refused open must leave the first store working, so it writes once more and that value
    // is the one expected later.
    first.store->setInt("coins", 4);
    // Releases the save. With the first store still alive, the next open would throw StoreInUse
    // again.
    first.store.reset();
    auto later = KeyValueStore::open(file);
    EXPECT_EQ(later.store->getInt("coins"), 4);
}

// A child process writes numbered keys without pause and reports each number through a pipe once
// its writes have returned. The parent kills it in mid-burst, then opens the save and expects
// every reported number to be there.
TEST_F(StoreFile, KillDuringABurstOfWritesLosesNothingThatReturned) {
    fs::create_directories(dir);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto opened = KeyValueStore::open(file);
        // The loop has no end of its own: the child leaves it through SIGKILL, or through _exit if
        // the pipe fails, which skips the cleanup of the test program it was copied from.
        for (int i = 0;; ++i) {
            opened.store->setInt("k" + std::to_string(i), i);
            opened.store->setString("last", std::to_string(i));
            // Only a write that has returned is reported as done.
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(2);
        }
    }
    ::close(pipeFds[1]);
    // -1 means nothing reported yet. The parent has closed its own copy of the write end by now;
    // otherwise the draining read below would wait forever instead of seeing the pipe end when the
    // child dies.
    int done = -1;
    int got = 0;
    // Stops at 300 so that the kill lands in a long run of writes, or earlier if the pipe ends,
    // which the check on done below then catches.
    while (done < 300 && (got = static_cast<int>(::read(pipeFds[0], &done, sizeof done))) > 0) {
    }
    ::kill(child, SIGKILL);
    // Writes reported after the kill decision were returned too: drain them.
    while (::read(pipeFds[0], &got, sizeof got) == sizeof got) done = got;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Proves that the child was still writing when it was killed; leaving through _exit(2) would
    // fail here.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto opened = KeyValueStore::open(file);
    ASSERT_FALSE(opened.problem) << *opened.problem;
    ASSERT_GE(done, 300);
    for (int i = 0; i <= done; ++i) ASSERT_EQ(opened.store->getInt("k" + std::to_string(i), -1), i);
    // "last" may be ahead of done: the child can store 318 and die before reporting it, leaving
    // done at 317. It must not be behind.
    EXPECT_GE(std::stoi(opened.store->getString("last", "-1")), done);
}

TEST_F(StoreFile, ADamagedFileIsMovedAsideAndTheGameStartsEmpty) {
    fs::create_directories(dir);
    {
        std::ofstream out(file, std::ios::binary);
        // The text lacks the header SQLite expects at the start of a database, so the file can't
        // be read as one.
        out << "this is not a database, just some text that happens to sit where the save goes"
            << std::string(4096, 'x');
    }
    const auto original = fs::file_size(file);
    auto opened = KeyValueStore::open(file);
    ASSERT_TRUE(opened.problem);
    EXPECT_NE(opened.problem->find(file.string()), std::string::npos);
    EXPECT_NE(opened.problem->find("damaged"), std::string::npos);
    EXPECT_TRUE(opened.store->keys().empty());
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside.front()), original);  // kept as it was, not overwritten
    // The message names the file's new place as well as the old path, so the player can find what
    // was moved.
    EXPECT_NE(opened.problem->find(aside.front().filename().string()), std::string::npos);
    // The replacement has to be a real save at the old path, not just a store in memory, so a
    // value is written and read back through a fresh open.
    opened.store->setInt("coins", 1);
    opened.store.reset();
    EXPECT_EQ(KeyValueStore::open(file).store->getInt("coins"), 1);
}

TEST_F(StoreFile, ATruncatedDatabaseIsTreatedAsDamaged) {
    {
        auto opened = KeyValueStore::open(file);
        // 2000 values of 50 characters are at least 100,000 bytes, so halving the file cuts away
        // real content.
        for (int i = 0; i < 2000; ++i)
            opened.store->setString("key" + std::to_string(i), std::string(50, 'v'));
        opened.store->flush();
    }
    // The start of the file stays intact, so open() has to notice the missing part, not a foreign
    // header as in the test above.
    fs::resize_file(file, fs::file_size(file) / 2);
    auto opened = KeyValueStore::open(file);
    EXPECT_TRUE(opened.problem);
    EXPECT_EQ(asideFiles().size(), 1u);
}

TEST_F(StoreFile, AFolderThatCannotBeCreatedIsAClearError) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    // The parent is a regular file, so no folder can be made there. This throws, whereas a damaged
    // save yields an empty store and a problem text.
    EXPECT_THROW(KeyValueStore::open(dir / "blocker" / "save.db"), StoreError);
}

}  // namespace

namespace {

using testsupport::FileSizeLimit;

TEST_F(StoreFile, AWriteTheDiskRefusesIsReportedKeptForTheRunAndSavedWithTheNextGoodWrite) {
    std::vector<std::string> errors, recoveries;
    {
        auto opened = KeyValueStore::open(file);
        KeyValueStore& s = *opened.store;
        // The handlers write to vectors declared outside this block, which therefore outlive the
        // store that calls them.
        s.setErrorHandler([&](const std::string& m) { errors.push_back(m); });
        s.setRecoveryHandler([&](const std::string& m) { recoveries.push_back(m); });
        ASSERT_TRUE(s.setInt("coins", 1));
        ASSERT_TRUE(s.setInt("gone", 1));
        {
            // The limit is the present size of the write-ahead log, so a write that has to
            // lengthen the log fails while this object lives.
            const FileSizeLimit full(fs::file_size(file.string() + "-wal"));
            EXPECT_FALSE(s.setInt("coins", 2));
            EXPECT_FALSE(s.setString("name", "Ace"));
            EXPECT_FALSE(s.deleteKey("gone"));
            // The run goes on with what was written.
            EXPECT_EQ(s.getInt("coins"), 2);
            EXPECT_EQ(s.getString("name"), "Ace");
            EXPECT_FALSE(s.hasKey("gone"));
            EXPECT_FALSE(s.allSaved());
            EXPECT_FALSE(s.writeProblem().empty());
            EXPECT_FALSE(s.flush());
        }
        // One report for each of the three refused changes; the failed flush adds none.
        ASSERT_EQ(errors.size(), 3u);
        EXPECT_TRUE(errors[0].starts_with("the save " + file.string() +
                                          " could not be written (key 'coins'): "))
            << errors[0];
        EXPECT_NE(errors[2].find("(deleting key 'gone')"), std::string::npos) << errors[2];
        EXPECT_TRUE(recoveries.empty());

        // The disk has room again: the next write takes the unsaved ones with it.
        EXPECT_TRUE(s.setInt("volumeSet", 1));
        EXPECT_TRUE(s.allSaved());
        EXPECT_TRUE(s.writeProblem().empty());
        // A single write saved two values and a deletion along with its own, yet recovery is
        // reported once.
        EXPECT_EQ(recoveries.size(), 1u);
    }
    auto again = KeyValueStore::open(file);
    EXPECT_EQ(again.store->getInt("coins"), 2);
    EXPECT_EQ(again.store->getString("name"), "Ace");
    EXPECT_FALSE(again.store->hasKey("gone"));
    EXPECT_EQ(again.store->getInt("volumeSet"), 1);
}

TEST_F(StoreFile, ASaveTheFullDiskCannotOpenIsRefusedWithTheSystemsReason) {
    KeyValueStore::open(file).store->setInt("coins", 7);
    // Keeps the bytes of the save so that the failed open can be shown to leave the file
    // unchanged.
    const std::string before = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    {
        // Not a byte more: the journal's shared memory beside the save cannot be made.
        const FileSizeLimit full(1);
        try {
            KeyValueStore::open(file);
            ADD_FAILURE() << "a save that cannot be opened for writing opened";
        } catch (const StoreError& e) {
            const std::string m = e.what();
            EXPECT_TRUE(m.starts_with("cannot open the save " + file.string() + " for writing: "))
                << m;
            // SQLite alone says "disk I/O error"; the system says why.
            EXPECT_TRUE(m.ends_with(" (File too large)")) << m;
        }
    }
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    EXPECT_EQ(KeyValueStore::open(file).store->getInt("coins"), 7);
}

TEST_F(StoreFile, WhatTheDiskNeverTookIsGoneAfterARestartAndWasNeverReportedSaved) {
    {
        auto opened = KeyValueStore::open(file);
        ASSERT_TRUE(opened.store->setInt("coins", 1));
        const FileSizeLimit full(fs::file_size(file.string() + "-wal"));
        EXPECT_FALSE(opened.store->setInt("coins", 2));
        // The reset must come before the block ends. The limit was declared after the store and
        // would be lifted first, so a store closed by the block itself could still save the 2.
        opened.store.reset();  // its last try fails as well
    }
    EXPECT_EQ(KeyValueStore::open(file).store->getInt("coins"), 1);
}

}  // namespace
