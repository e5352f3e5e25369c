/*
 * Checks that settings written to an SQLite file come back exactly, and that the store copes when
 * the process dies, the disk fills up, or the file is damaged or locked. Most tests write through
 * one store, close it by leaving its scope, and read through a second one on the same path. The
 * harsher ones fork a child that does the writing, so the parent can kill or restrict it and then
 * inspect the file. Captured log messages tell a quiet opening from one that needed recovery.
 */
#include "engine/settings/SettingsStore.h"

#include "engine/platform/Clock.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace Korvel::Engine {
namespace {

// Reads the file byte for byte; a file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Overwrites bytes in place from the offset on and leaves the rest of an existing file as it was.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes, std::streamoff offset = 0) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    // Opening for reading and writing keeps the old content but fails on a missing file, so the
    // second open creates it.
    if (!stream)
        stream.open(file, std::ios::binary | std::ios::out);
    stream.seekp(offset);
    stream << bytes;
}

// A failed assertion returns from this helper only; the calling test is marked as failed but goes
// on.
void Exec(sqlite3* database, const char* sql) {
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(database, sql, nullptr, nullptr, nullptr)) << sql;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // Set before any store opens, since the name of a file moved aside comes from this clock.
    void SetUp() override { Clock::SetCurrent(&_clock); }

    // The clock stands at 2024-01-01 12:00:00 UTC, so a file moved aside gets this name.
    std::filesystem::path MovedAside(std::string_view suffix = {}) const {
        // += appends without a separator, giving "settings.db.corrupt-20240101-120000", with "-1"
        // after it for a second file of that second.
        std::filesystem::path moved = _file;
        moved += ".corrupt-20240101-120000";
        moved += std::string(suffix);
        return moved;
    }

    FakeClock _clock;
    TemporaryFolder _folder{"korvel-settings"};
    // Built from _folder, which therefore has to be declared first.
    std::filesystem::path _file = _folder.Path() / "settings.db";
};

TEST_F(SettingsStoreTest, ValuesAndKeysSurviveAReopenExactly) {
    struct Entry {
        std::string key;
        std::variant<std::int32_t, float, std::string> value;
    };
    // Values at the edges of their types, plus text that would break if it were pasted into SQL or
    // cut at a NUL. The explicit lengths 3 and 4 keep the bytes after the embedded NUL.
    const std::vector<Entry> entries = {
        {"Level_Number", 42},
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()},
        {"Volume", 0.1f},
        {"tiny", -3.5e-20f},
        {"huge", std::numeric_limits<float>::max()},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"empty", std::string()},
        {"Saved_Level", std::string("{\n  \"levelIndex\": 2,\n  \"tiles\": []\n}")},
        {"quotes", std::string("it's \"quoted\"; --")},
        {"unicode", std::string("Grüße, 你好 🎉")},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100'000, 'x')},
        {"x'); DROP TABLE settings; --", 7},
        {"", std::string("empty key")},
        {std::string("k\0ey", 4), 8},
    };
    // Run on the writing store and again after the reopen, so memory and file are held to the same
    // values. Floats are compared exactly: 0.1f must not pick up a rounding error on the way.
    auto check = [&](const SettingsStore& store) {
        for (const auto& entry : entries) {
            SCOPED_TRACE(entry.key);
            ASSERT_TRUE(store.HasKey(entry.key));
            if (const auto* integer = std::get_if<std::int32_t>(&entry.value)) {
                EXPECT_EQ(*integer, store.GetInt(entry.key));
            } else if (const auto* real = std::get_if<float>(&entry.value)) {
                EXPECT_EQ(*real, store.GetFloat(entry.key));
            } else {
                EXPECT_EQ(std::get<std::string>(entry.value), store.GetString(entry.key));
            }
        }
    };
    {
        SettingsStore store(_file);
        for (const auto& entry : entries) {
            if (const auto* integer = std::get_if<std::int32_t>(&entry.value))
                store.SetInt(entry.key, *integer);
            if (const auto* real = std::get_if<float>(&entry.value))
                store.SetFloat(entry.key, *real);
            if (const auto* text = std::get_if<std::string>(&entry.value))
                store.SetString(entry.key, *text);
        }
        check(store);
    }
    // Starts after the first store has closed, so the check at the end covers the reopening and
    // the reads.
    LogCapture capture;
    SettingsStore reopened(_file);
    EXPECT_EQ(_file, reopened.File());
    check(reopened);
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(SettingsStoreTest, NotANumberSurvivesAReopen) {
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // it is reopened. NaN needs its own test because it never equals itself, and SQLite turns a
    // NaN bound as a real into NULL.
    SettingsStore(_file).SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    SettingsStore reopened(_file);
    EXPECT_TRUE(reopened.HasKey("nan"));
    // The default is an ordinary number, so a value that was lost would show up as 1.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 1.0f)));
}

TEST_F(SettingsStoreTest, ValueOfAnotherTypeReadsAsTheDefault) {
    // Every default differs from what is stored, so a converted value would be noticed: the string
    // "12" must not read as 12, nor the float 1.5 as 1.
    auto check = [](const SettingsStore& store) {
        EXPECT_EQ(-7, store.GetInt("float", -7));
        EXPECT_EQ(-7, store.GetInt("string", -7));
        EXPECT_EQ(2.5f, store.GetFloat("int", 2.5f));
        EXPECT_EQ(2.5f, store.GetFloat("string", 2.5f));
        EXPECT_EQ("fallback", store.GetString("int", "fallback"));
        EXPECT_EQ("fallback", store.GetString("float", "fallback"));
        EXPECT_EQ(0, store.GetInt("float"));
        EXPECT_EQ("", store.GetString("int"));
        // A later write under another type replaces the value and its type.
        EXPECT_EQ(3, store.GetInt("retyped"));
        EXPECT_EQ("", store.GetString("retyped"));
    };
    {
        SettingsStore store(_file);
        store.SetInt("int", 1);
        store.SetFloat("float", 1.5f);
        store.SetString("string", "12");
        store.SetString("retyped", "text");
        store.SetInt("retyped", 3);
        check(store);
    }
    check(SettingsStore(_file));
}

TEST_F(SettingsStoreTest, DeletionsAreDurable) {
    {
        SettingsStore store(_file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.DeleteKey("a");
        // Deleting a key that does not exist is allowed and changes nothing.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(5, store.GetInt("a", 5));
    }
    {
        SettingsStore store(_file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(2, store.GetInt("b"));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        // Written after DeleteAll, to show that the clearing does not swallow later writes.
        store.SetString("after", "kept");
    }
    SettingsStore store(_file);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ("kept", store.GetString("after"));
}

TEST_F(SettingsStoreTest, InMemoryStoreWorksWithoutAFile) {
    // An empty path asks for a store in memory. The braces matter: with parentheses this line
    // would declare a function.
    SettingsStore store{std::filesystem::path()};
    store.SetInt("a", 1);
    store.Save();
    EXPECT_EQ(1, store.GetInt("a"));
    EXPECT_TRUE(store.File().empty());
}

TEST_F(SettingsStoreTest, WritesThatReturnedSurviveAKilledProcess) {
    int reports[2];
    ASSERT_EQ(0, pipe(reports));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports a number only after both of its writes have returned, so each number in
    // the pipe stands for writes that must survive.
    if (child == 0) {
        close(reports[0]);
        SettingsStore store(_file);
        for (std::int32_t i = 0;; ++i) {
            store.SetInt("counter", i);
            store.SetString("key" + std::to_string(i), std::to_string(i));
            // A report is far below the size up to which pipe writes are atomic, so the parent
            // never reads half a number.
            if (write(reports[1], &i, sizeof i) != sizeof i)
                _exit(1);
        }
    }
    // The parent's copy of the write end has to go, or the reads after the kill would wait forever
    // instead of meeting the end of the pipe.
    close(reports[1]);
    std::int32_t last = -1, report = 0;
    while (last < 300 && read(reports[0], &report, sizeof report) == sizeof report)
        last = report;
    // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy up the store.
    kill(child, SIGKILL);
    // Writes reported before the signal landed count too.
    while (read(reports[0], &report, sizeof report) == sizeof report)
        last = report;
    close(reports[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that gave up by itself would have exited normally with code 1 and fails here.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, 300);

    LogCapture capture;
    SettingsStore store(_file);
    EXPECT_EQ(_file, store.File());
    EXPECT_TRUE(capture.Messages().empty());
    // The write after the last report may have completed as well.
    EXPECT_GE(store.GetInt("counter", -1), last);
    // At most one more SetInt can have finished without its report, hence last + 1.
    EXPECT_LE(store.GetInt("counter", -1), last + 1);
    for (std::int32_t i = 0; i <= last; ++i)
        ASSERT_EQ(std::to_string(i), store.GetString("key" + std::to_string(i))) << i;
}

// Killed at random moments, again and again: after every kill the store opens cleanly and holds every
// write that had returned (or a later one of the same key).
TEST_F(SettingsStoreTest, EveryReturnedWriteSurvivesFiftyKillsAtRandomMoments) {
    constexpr int KILLS = 50;
    // Few keys, so writes keep replacing older values: number 70 goes to key 70 % 64 = 6.
    constexpr std::int32_t KEYS = 64;
    // Shown with a failure, so that the same delays can be drawn again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::map<std::int32_t, std::int32_t> acknowledged;  // key number -> last write that returned
    std::int32_t next = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        int reports[2];
        ASSERT_EQ(0, pipe(reports));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            SettingsStore store(_file);
            // fork copies next, so the child carries on above every number that may already be in
            // the file.
            for (std::int32_t i = next;; ++i) {
                if (!store.SetString("key" + std::to_string(i % KEYS), std::to_string(i)))
                    _exit(1);
                if (write(reports[1], &i, sizeof i) != sizeof i)
                    _exit(1);
            }
        }
        close(reports[1]);
        std::int32_t report = 0;
        const auto acknowledge = [&] {
            // A report of 70 sets key 6 to 70 and next to 72, because 71 may be stored without a
            // report. Numbers are thus never reused, and a key's value only grows from round to
            // round.
            acknowledged[report % KEYS] = report;
            next = std::max(next, report + 2);  // the write after the last report may have landed
        };
        // The random moment is counted from the first write, so a slow start on a busy machine still
        // kills the child while it writes rather than while it opens the store.
        ASSERT_EQ(static_cast<ssize_t>(sizeof report), read(reports[0], &report, sizeof report))
            << "kill " << kill;
        acknowledge();
        // Waits between 0.5 and 20 milliseconds.
        usleep(std::uniform_int_distribution<useconds_t>(500, 20000)(random));
        ::kill(child, SIGKILL);
        // Reports still in the pipe belong to writes that returned before the kill, so they count
        // as well.
        while (read(reports[0], &report, sizeof report) == sizeof report)
            acknowledge();
        close(reports[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;

        LogCapture capture;
        SettingsStore store(_file);
        ASSERT_EQ(_file, store.File()) << "kill " << kill;
        ASSERT_TRUE(capture.Messages().empty()) << "kill " << kill;
        for (const auto& [key, value] : acknowledged) {
            // Stored numbers start at 0, so the default of -1 makes a lost key fail the
            // comparison.
            const std::string stored = store.GetString("key" + std::to_string(key), "-1");
            // Greater is allowed: after a last report of 70, key 7 may already hold 71 while 7 is
            // its last acknowledged value.
            ASSERT_GE(std::stoi(stored), value) << "kill " << kill << ", key" << key;
        }
    }
}

// A full disk (the file size limit): a write the file refuses returns false and its value stays in
// memory; with room again the next write stores it as well, and nothing stored before is harmed.
TEST_F(SettingsStoreTest, AWriteAFullDiskRefusesIsReportedKeptAndStoredWithTheNextWrite) {
    // 40 values of 4096 bytes make 163840 bytes, well over the limit of 65536 set below.
    constexpr int WRITES = 40;
    const std::string big(4096, 'x');
    {
        // Closed before the fork, as an SQLite connection must not be carried into a child
        // process.
        SettingsStore store(_file);
        ASSERT_TRUE(store.SetString("before", "kept"));
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process at the limit; ignored, the write fails with an
        // error the store can report.
        signal(SIGXFSZ, SIG_IGN);
        SettingsStore store(_file);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Only the soft limit is lowered. The hard one stays, so the child may raise the soft
        // limit again without privileges.
        rlimit full = room;
        full.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &full);
        int refused = 0;
        for (int i = 0; i < WRITES; ++i)
            refused += store.SetString("big" + std::to_string(i), big) ? 0 : 1;
        // The exit code tells the parent which step failed. Here at least one write must be
        // refused, the store must know of it, and Save must not claim success while there is no
        // room.
        if (refused == 0 || !store.HasUnstoredWrites() || store.Save())
            _exit(10);
        // The last value is still readable, although the file had no room for all of them.
        if (store.GetString("big" + std::to_string(WRITES - 1)) != big)
            _exit(11);
        setrlimit(RLIMIT_FSIZE, &room);
        // This one write has to bring the refused values into the file along with its own.
        if (!store.SetInt("after", 1) || store.HasUnstoredWrites())
            _exit(12);
        // _exit runs no destructors, so what the parent finds was stored by the write above and
        // not by closing the store. It also keeps the child from removing the shared folder.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(0, WEXITSTATUS(status));

    LogCapture capture;
    SettingsStore store(_file);
    EXPECT_TRUE(capture.Messages().empty());
    EXPECT_EQ("kept", store.GetString("before"));
    EXPECT_EQ(1, store.GetInt("after"));
    for (int i = 0; i < WRITES; ++i)
        EXPECT_EQ(big, store.GetString("big" + std::to_string(i))) << i;
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideKeptAndReplacedByAFreshStore) {
    struct Case {
        const char* name;
        // Puts the broken thing at _file; it runs after the folder has been emptied.
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"not a database", [&] { WriteBytes(_file, std::string(5000, '#')); }},
        {"damaged pages",
         [&] {
             {
                 // 400 values of 100 bytes fill far more than the 8192 bytes that the damage below
                 // reaches.
                 SettingsStore store(_file);
                 for (int i = 0; i < 400; ++i)
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
             }
             // The first 4096 bytes, with SQLite's file header, stay intact, so the file still
             // looks like a database and the damage lies further in.
             WriteBytes(_file, std::string(4096, '\xA5'), 4096);
         }},
        {"foreign table",
         [&] {
             sqlite3* database = nullptr;
             sqlite3_open(_file.c_str(), &database);
             // A sound database whose settings table has other columns counts as unreadable too.
             Exec(database, "CREATE TABLE settings (name TEXT, data BLOB)");
             sqlite3_close(database);
         }},
        {"a folder", [&] { std::filesystem::create_directory(_file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock stands still, so each case expects the same moved name; a leftover from the
        // case before would already occupy it.
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directory(_folder.Path());
        c.damage();
        bool wasFile = std::filesystem::is_regular_file(_file);
        // Taken before the store opens, to compare with the moved file afterwards. A folder has no
        // bytes to compare.
        std::string original = wasFile ? ReadBytes(_file) : std::string();

        LogCapture capture;
        {
            SettingsStore store(_file);
            EXPECT_EQ(_file, store.File());
            // The damaged store held key0, so this also shows that the replacement starts empty.
            EXPECT_FALSE(store.HasKey("key0"));
            store.SetInt("fresh", 1);
        }
        EXPECT_TRUE(capture.Contains(LogLevel::Error, _file.string() + " is unreadable"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "moved to " + MovedAside().string()));
        ASSERT_TRUE(std::filesystem::exists(MovedAside()));
        if (wasFile) {
            EXPECT_TRUE(original == ReadBytes(MovedAside())) << "the moved file differs";
        }

        // Drops the messages of the recovery, so the next check concerns the reopening alone.
        capture.Clear();
        SettingsStore reopened(_file);
        EXPECT_EQ(1, reopened.GetInt("fresh"));
        EXPECT_TRUE(capture.Messages().empty());
    }
}

TEST_F(SettingsStoreTest, SecondCorruptFileInTheSameSecondGetsItsOwnName) {
    WriteBytes(_file,
               "first broken file, long enough to be looked at by the library........................");
    // Opening alone moves the broken file aside. With parentheses this line would declare a
    // variable named _file instead.
    SettingsStore{_file};
    // Removes the fresh store; otherwise the next bytes would overwrite only its beginning.
    std::filesystem::remove(_file);
    WriteBytes(_file,
               "second broken file, long enough to be looked at by the library.......................");
    SettingsStore{_file};
    EXPECT_EQ(0u, ReadBytes(MovedAside()).find("first"));
    // The clock has not moved, so the plain name is taken and the second file gets "-1".
    EXPECT_EQ(0u, ReadBytes(MovedAside("-1")).find("second"));
}

TEST_F(SettingsStoreTest, LockedFileIsLeftAloneAndTheRunKeepsSettingsInMemory) {
    sqlite3* other = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(_file.c_str(), &other));
    // With a rollback journal an exclusive transaction shuts out readers as well, which it would
    // not do in WAL mode.
    Exec(other, "PRAGMA journal_mode=DELETE");
    Exec(other,
         "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
         "INSERT INTO settings VALUES ('Level_Number', 0, 5)");
    // The transaction stays open while the store below tries to open the same file.
    Exec(other, "BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('pending', 0, 1)");
    {
        LogCapture capture;
        SettingsStore store(_file);
        // An empty path is how the store shows that it runs in memory.
        EXPECT_TRUE(store.File().empty());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot open the settings file " + _file.string()));
        store.SetInt("Level_Number", 9);
        EXPECT_EQ(9, store.GetInt("Level_Number"));
    }
    EXPECT_FALSE(std::filesystem::exists(MovedAside()));
    // The other connection can still finish its work, as its file was neither moved nor replaced.
    Exec(other, "COMMIT");
    sqlite3_close(other);

    SettingsStore store(_file);
    // The 9 set during the locked run stayed in memory; the file still has its own 5.
    EXPECT_EQ(5, store.GetInt("Level_Number"));
    EXPECT_EQ(1, store.GetInt("pending"));
}

}  // namespace
}  // namespace Korvel::Engine
