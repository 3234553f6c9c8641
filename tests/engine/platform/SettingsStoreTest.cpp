/*
 * Exercises a key-value settings store that works in memory and reaches its SQLite file when Save
 * is called. The usual path is to set values, save, and then open a second store on the same path,
 * because only a fresh store shows what the file really holds. Other tests go round the store:
 * they plant files, read rows or hold locks through raw SQLite, or fork a process and kill it
 * during its work. The log record is shared state that many checks count on, so the fixture
 * empties it before each test. The last test covers the static facade over a chosen store.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogSupport.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;

class SettingsStoreTest : public ::testing::Test {
protected:
    // Some tests compare the exact number of log entries, so entries left by an earlier test would
    // make them fail.
    void SetUp() override { Debug::ClearRecord(); }
    // The data folder is not made here. Tests that plant a file create it themselves, while the
    // others rely on Save to create it.
    std::filesystem::path StoreFile() const { return folder / "data/settings.db"; }
    ScratchFolder folder;
};

// Runs the statements on a database file of its own, to make files the store did not write.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
    // SQLite creates a missing database file but not the missing folders above it.
    std::filesystem::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    // ASSERT in a helper returns from the helper alone, so the calling test carries on after a
    // failure here, already marked as failed.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The defaults passed here differ from what a conversion would give: 7 read as a float would be
// 7.0, not -1.0, and 0.25 read as an int would be 0, not -1. A store that converted silently would
// therefore be caught.
TEST_F(SettingsStoreTest, ValuesAreTypedAndAnotherTypeReadsTheDefault) {
    SettingsStore store;
    store.SetInt("count", 7);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Mila");

    EXPECT_EQ(store.GetInt("count"), 7);
    EXPECT_EQ(store.GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("count", "none"), "none");

    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetString("volume", "none"), "none");

    EXPECT_EQ(store.GetString("name"), "Mila");
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_EQ(store.GetFloat("name", -1.0f), -1.0f);

    // With no default given, an absent key reads as zero or as the empty string.
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");

    // Writing another type replaces the value and its type.
    store.SetString("count", "seven");
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetString("count"), "seven");
}

// Repeated reads of a mismatched key must not flood the log. Two wrong reads leave one entry; a
// write to the key then arms the warning again, so the next wrong read brings the count to two.
TEST_F(SettingsStoreTest, ReadingAnotherTypeWarnsOnceNamingTheKeyUntilItIsWrittenAgain) {
    SettingsStore store;
    store.SetString("SoundOn", "yes");
    EXPECT_EQ(store.GetInt("SoundOn", 1), 1);
    EXPECT_EQ(store.GetInt("SoundOn", 1), 1);
    EXPECT_EQ(Debug::Record().size(), 1u);
    EXPECT_TRUE(LoggedAt(LogLevel::Warning, "Settings: key \"SoundOn\" is not stored as an int"));

    store.SetFloat("SoundOn", 0.5f);
    EXPECT_EQ(store.GetString("SoundOn", "x"), "x");
    EXPECT_EQ(Debug::Record().size(), 2u);
    EXPECT_TRUE(LoggedAt(LogLevel::Warning, "\"SoundOn\" is not stored as a string"));

    // Absent keys and matching types stay quiet.
    EXPECT_EQ(store.GetFloat("SoundOn"), 0.5f);
    // An absent key is an ordinary case answered by the default, so the count must stay at two.
    EXPECT_EQ(store.GetInt("Absent", 3), 3);
    EXPECT_EQ(Debug::Record().size(), 2u);
}

TEST_F(SettingsStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    SettingsStore store;
    store.SetInt("SoundOn", 1);
    store.SetString("VremeQuit", "2024-01-31 10:00:00");
    EXPECT_TRUE(store.HasKey("SoundOn"));
    // Keys are compared with case, so a different spelling is a different key.
    EXPECT_FALSE(store.HasKey("soundon"));

    store.DeleteKey("SoundOn");
    // Deleting an absent key must do nothing, and must leave the other keys alone.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("SoundOn"));
    EXPECT_TRUE(store.HasKey("VremeQuit"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("VremeQuit"));
}

// SQLite turns a bound NaN into NULL, which could not be read back as a float. SetFloat therefore
// drops it with a warning, and the earlier 2.0 stays.
TEST_F(SettingsStoreTest, NanIsRefusedAndTheOldValueKept) {
    SettingsStore store;
    store.SetFloat("speed", 2.0f);
    store.SetFloat("speed", std::nanf(""));
    EXPECT_EQ(store.GetFloat("speed"), 2.0f);
    EXPECT_TRUE(LoggedAt(LogLevel::Warning, "NaN"));
}

TEST_F(SettingsStoreTest, ReopeningKeepsSavedValuesAndLosesUnsavedOnes) {
    // Keys and texts that would break SQL pasted together from them, and values at the ends of their types.
    const std::string trickyKey = "it's\"; DROP TABLE settings; --";
    // The s suffix keeps all three characters. A plain C string would end at the zero byte, so
    // this value checks that text travels with its length both into the file and out of it.
    const std::string textWithNul = "a\0b"s;
    {
        SettingsStore store(StoreFile());
        EXPECT_FALSE(std::filesystem::exists(StoreFile())) << "nothing is written before Save";
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        // SQLite keeps reals as doubles. A float widened to double and narrowed again is the same
        // float, so exact comparison is right here.
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("huge", INFINITY);
        store.SetString(trickyKey, "Škola ☀");
        store.SetString("nul", textWithNul);
        store.SetString("empty", "");
        store.SetInt("deleted later", 5);
        ASSERT_TRUE(store.Save());

        // These three changes come after the save and the store is destroyed without another, so
        // the file must still have the deleted key, lack "unsaved" and hold INT_MIN. A destructor
        // that saved would break this.
        store.DeleteKey("deleted later");
        store.SetInt("unsaved", 1);
        store.SetInt("min", 0);
    }
    SettingsStore reopened(StoreFile());
    EXPECT_EQ(reopened.GetInt("min"), INT_MIN);
    EXPECT_EQ(reopened.GetInt("max"), INT_MAX);
    EXPECT_EQ(reopened.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(reopened.GetFloat("huge"), INFINITY);
    EXPECT_EQ(reopened.GetString(trickyKey), "Škola ☀");
    EXPECT_EQ(reopened.GetString("nul"), textWithNul);
    // GetString returns "" for an absent key too, so HasKey is what tells a stored empty string
    // from a missing one.
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_TRUE(reopened.HasKey("deleted later"));
    EXPECT_FALSE(reopened.HasKey("unsaved"));

    // A later save writes what changed, deletions included.
    reopened.DeleteKey("deleted later");
    ASSERT_TRUE(reopened.Save());
    EXPECT_FALSE(SettingsStore(StoreFile()).HasKey("deleted later"));
    // Extreme values, odd keys and a missing file at the first opening are all normal use and must
    // log nothing.
    EXPECT_TRUE(Debug::Record().empty());
}

TEST_F(SettingsStoreTest, FailedSaveLogsAnErrorAndKeepsMemory) {
    // A regular file stands where the parent folder would have to be, so neither the folder nor
    // the database can be created.
    folder.Write("blocker", "a file where the folder should be");
    SettingsStore store(folder / "blocker/settings.db");
    store.SetInt("SoundOn", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(LoggedAt(LogLevel::Error, "Settings: could not save"));
    // A failed save must not cost the running game its values.
    EXPECT_EQ(store.GetInt("SoundOn"), 2);
}

// One way of planting a file the store must refuse. The name becomes the suffix of the test's
// name, and make writes the file at the path it is given.
struct ForeignFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument lookup and prints the case by name in its messages instead of
// dumping the bytes of the struct.
void PrintTo(const ForeignFile& file, std::ostream* out) { *out << file.name; }

class SettingsStoreForeignFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(SettingsStoreForeignFileTest, IsMovedAsideKeptWholeAndTheStoreStartsEmpty) {
    GetParam().make(StoreFile());
    // Read before the store opens the path, so the later comparisons can prove that the file was
    // moved byte for byte and not rewritten.
    const std::string original = ScratchFolder::Read(StoreFile());
    // The scratch folder holds no earlier moved file, so the first free number is 1.
    const std::filesystem::path aside = StoreFile().string() + ".corrupt-1";

    SettingsStore store(StoreFile());
    EXPECT_FALSE(store.HasKey("SoundOn"));
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(ScratchFolder::Read(aside), original);
    EXPECT_TRUE(LoggedAt(LogLevel::Warning, StoreFile().string() + " is not a readable settings store"));
    EXPECT_TRUE(LoggedAt(LogLevel::Warning, aside.string()));

    // The fresh store saves in its place; the kept file is left alone.
    store.SetInt("SoundOn", 1);
    // The move leaves the path free, so this save creates a new database there instead of writing
    // into the refused one.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(StoreFile()).GetInt("SoundOn"), 1);
    EXPECT_EQ(ScratchFolder::Read(aside), original);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreForeignFileTest,
    // clang-format off
    ::testing::Values(
        ForeignFile{"GarbageBytes",
                    [](const std::filesystem::path& f) {
                        // An ofstream does not create folders, so the parent has to exist before
                        // the file is opened.
                        std::filesystem::create_directories(f.parent_path());
                        // The s suffix matters again: without it the text would stop at the zero
                        // byte and the bytes after it would never reach the file.
                        std::ofstream(f, std::ios::binary) << "not a database\0\xff\x01 at all"s
                                                           << std::string(4096, 'x');
                    }},
        ForeignFile{"OtherProgramsDatabase",
                    [](const std::filesystem::path& f) {
                        // A sound SQLite file, but with no application_id set. Being readable by
                        // SQLite is not enough to be taken as a settings store.
                        MakeDatabase(f, "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('a', 1);");
                    }},
        ForeignFile{"WrongTablesUnderOurMark",
                    [](const std::filesystem::path& f) {
                        // The id and version match those of an accepted file, but there is no
                        // settings table, so the mark alone must not be trusted either.
                        MakeDatabase(f, "PRAGMA application_id=1396986673; PRAGMA user_version=1; CREATE TABLE other(x);");
                    }},
        ForeignFile{"NewerSchemaVersion",
                    [](const std::filesystem::path& f) {
                        // Mark and table are both right and only user_version differs: 2, where
                        // the accepted files here carry 1. The store must step aside rather than
                        // read or write a layout newer than it knows.
                        MakeDatabase(f, "PRAGMA application_id=1396986673; PRAGMA user_version=2;"
                                        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value);");
                    }}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

// Opening the store is enough to move a bad file; no save is needed. The first move takes number 1
// and frees the path, the second finds 1 taken and uses 2, so an earlier kept file is never
// overwritten.
TEST_F(SettingsStoreTest, EachMoveAsideTakesTheNextFreeName) {
    folder.Write("data/settings.db", "garbage one");
    { SettingsStore first(StoreFile()); }
    folder.Write("data/settings.db", "garbage two");
    { SettingsStore second(StoreFile()); }
    EXPECT_EQ(ScratchFolder::Read(StoreFile().string() + ".corrupt-1"), "garbage one");
    EXPECT_EQ(ScratchFolder::Read(StoreFile().string() + ".corrupt-2"), "garbage two");
}

// SQLite itself treats a file of zero bytes as an empty database, so nothing is lost by using it
// in place.
TEST_F(SettingsStoreTest, EmptyFileIsAnEmptyStoreNotMovedAside) {
    folder.Write("data/settings.db", "");
    SettingsStore store(StoreFile());
    EXPECT_FALSE(std::filesystem::exists(StoreFile().string() + ".corrupt-1"));
    store.SetInt("LevelReward", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(StoreFile()).GetInt("LevelReward"), 3);
}

// Every row of the file as "key|type|value", as SQLite quotes it, in key order.
std::vector<std::string> Rows(const std::filesystem::path& file) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    // Opening read-only keeps this check from creating or changing the file, and a failure yields
    // an empty list. The text is never NULL even for a NULL value, because typeof and quote turn
    // it into the words null and NULL. An int 4 under "good" gives "good|integer|4".
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key || '|' || typeof(value) || '|' || quote(value) FROM settings ORDER BY key",
                           -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    // The statement must be finalized before the connection closes, or sqlite3_close refuses with
    // SQLITE_BUSY. Both calls accept null, so the failure path needs no checks.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

// Rows another writer (a later version of the game, another program) may leave: values the game cannot
// read, and a real of more precision than the game's float.
constexpr const char* kForeignRows =
    "PRAGMA application_id=1396986673; PRAGMA user_version=1;"
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value);"
    "INSERT INTO settings VALUES('good', 4), ('blob', x'00ff'), ('none', NULL), ('wide', 5000000000),"
    "('ConnectLinesUnlockedLevel', 99999999999), ('vast', 1e300), ('seventh', 2.0 / 7), ('name', 'Ana');";

// Two of the five bad rows have a type no getter returns (blob and NULL). The other three are too
// large: 5000000000 and 99999999999 exceed INT_MAX, 2147483647, and 1e300 exceeds the largest
// float, about 3.4e38.
TEST_F(SettingsStoreTest, RowsTheGameCannotReadReadAsAbsentWithAWarning) {
    MakeDatabase(StoreFile(), kForeignRows);
    SettingsStore store(StoreFile());
    EXPECT_EQ(store.GetInt("good"), 4);
    // The stored double is narrowed to the nearest float. Lost precision is no reason to reject a
    // row, so this one reads without a warning.
    EXPECT_EQ(store.GetFloat("seventh"), 2.0f / 7);
    for (const char* key : {"blob", "none", "wide", "ConnectLinesUnlockedLevel", "vast"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(LoggedAt(LogLevel::Warning, "key \""s + key + "\" in")) << key;
    }
    // One warning per unreadable row: the HasKey calls above must not add more.
    EXPECT_EQ(Debug::Count("stays in the file untouched"), 5u);
}

TEST_F(SettingsStoreTest, SaveWritesOnlyWhatChangedAndKeepsEveryOtherRowAsItIs) {
    MakeDatabase(StoreFile(), kForeignRows);
    // The file has eight rows. Two of them are touched below, and the other six must come back
    // unchanged, including "seventh", whose full double would be cut short if the store wrote back
    // the float it read.
    const std::vector<std::string> before = Rows(StoreFile());
    {
        SettingsStore store(StoreFile());
        store.SetInt("SoundOn", 2);
        store.SetInt("name", 7);  // the game's own write replaces the row
        store.DeleteKey("good");
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.Save()) << "a save with nothing changed";
    }
    std::vector<std::string> expected;
    // rfind with position 0 tests for a prefix. The bar belongs to it, so that only the exact keys
    // "good" and "name" are dropped.
    for (const std::string& row : before)
        if (row.rfind("good|", 0) != 0 && row.rfind("name|", 0) != 0) expected.push_back(row);
    expected.push_back("SoundOn|integer|2");
    expected.push_back("name|integer|7");
    // Sorting by bytes puts capitals before small letters, as SQLite's default ordering does, so
    // the list lines up with the ORDER BY in Rows.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Rows(StoreFile()), expected);

    // DeleteAll clears the whole file, foreign rows too, and keeps what is set after it.
    SettingsStore store(StoreFile());
    // Order counts within one save: the clearing applies to what was there before, and the key set
    // afterwards survives it.
    store.DeleteAll();
    store.SetString("VremeQuit", "x");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Rows(StoreFile()), std::vector<std::string>{"VremeQuit|text|'x'"});
}

TEST_F(SettingsStoreTest, TwoStoresOnOneFileKeepEachOthersKeys) {
    // Both stores open before either saves, so neither has the other's keys in memory. A save that
    // rewrote the whole file from memory would erase them.
    SettingsStore first(StoreFile()), second(StoreFile());
    first.SetInt("SoundOn", 2);
    second.SetString("VremeQuit", "2024-03-01 08:00:00");
    ASSERT_TRUE(first.Save());
    ASSERT_TRUE(second.Save());
    second.DeleteKey("SoundOn");  // never read by the second: deleting it is still its own intent
    first.SetInt("LevelReward", 3);
    // SoundOn has not changed in the first store since its last save, so it is not written again.
    // The second store's deletion then lands and stays.
    ASSERT_TRUE(first.Save());
    ASSERT_TRUE(second.Save());
    SettingsStore reopened(StoreFile());
    EXPECT_FALSE(reopened.HasKey("SoundOn"));
    EXPECT_EQ(reopened.GetString("VremeQuit"), "2024-03-01 08:00:00");
    EXPECT_EQ(reopened.GetInt("LevelReward"), 3);
}

TEST_F(SettingsStoreTest, TwoProcessesSavingAtOnceKeepBothSetsOfKeys) {
    // Each process saves its own keys round after round, at the same time; every save must land.
    constexpr int kRounds = 20, kKeys = 20;
    // Gives up at the first failed save, so a single lost round is enough to fail the test.
    const auto play = [&](const std::string& prefix) {
        SettingsStore store(StoreFile());
        for (int round = 1; round <= kRounds; ++round) {
            for (int k = 0; k < kKeys; ++k) store.SetInt(prefix + std::to_string(k), round);
            if (!store.Save()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    };
    // The store is opened inside play, after the fork, because an SQLite connection must not be
    // carried across a fork.
    const pid_t child = fork();
    if (child == 0) {
        Debug::SetEcho(true);  // a failed save says why
        // _exit skips destructors and exit handlers, so the clean-up of the fixture and of
        // GoogleTest runs in the parent alone. The exit code carries the result back.
        _exit(play("child") ? 0 : 1);
    }
    EXPECT_TRUE(play("parent")) << ::testing::PrintToString(Errors());
    int status = 0;
    // The child must have finished before the file is reopened, or its last round could still be
    // missing.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's saves failed";
    SettingsStore reopened(StoreFile());
    for (int k = 0; k < kKeys; ++k) {
        EXPECT_EQ(reopened.GetInt("child" + std::to_string(k)), kRounds);
        EXPECT_EQ(reopened.GetInt("parent" + std::to_string(k)), kRounds);
    }
}

TEST_F(SettingsStoreTest, ASaveWaitsForALockAndOneThatFailsIsRetriedAtTheNextSave) {
    SettingsStore store(StoreFile());
    store.SetInt("SoundOn", 1);
    ASSERT_TRUE(store.Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
    // Held briefly by another connection: the save waits for it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock is released after 200 ms, while the main thread is inside Save. The test relies on
    // the store's wait being longer than that.
    std::thread holder([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    store.SetInt("SoundOn", 2);
    EXPECT_TRUE(store.Save());
    // Joined before the connection is used again below, so the COMMIT is known to be done.
    holder.join();
    EXPECT_EQ(SettingsStore(StoreFile()).GetInt("SoundOn"), 2);

    // Held past the wait: the save fails, says so, and the next one writes the change.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Nobody releases the lock this time until Save has given up.
    store.SetInt("MusicOn", 0);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(LoggedAt(LogLevel::Error, "the changes are kept for the next save"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(SettingsStore(StoreFile()).HasKey("MusicOn"));
    // Nothing is set again before this call, so its success and the stored value show that the
    // failed change was still pending.
    EXPECT_TRUE(store.Save());
    // The stored value is 0, which is also the usual default. Asking with -1 tells a stored zero
    // from a missing key.
    EXPECT_EQ(SettingsStore(StoreFile()).GetInt("MusicOn", -1), 0);
}

// A settings file that is a link, to a store elsewhere or to nothing yet.
struct LinkedStore {
    const char* name;
    // When false the link dangles. Opening such a path for writing would normally create the
    // target, which the test checks does not happen.
    bool targetExists;
};

void PrintTo(const LinkedStore& c, std::ostream* out) { *out << c.name; }

class SettingsStoreLinkTest : public SettingsStoreTest, public ::testing::WithParamInterface<LinkedStore> {};

TEST_P(SettingsStoreLinkTest, IsMovedAsideAndNeverReadOrWrittenThrough) {
    const std::filesystem::path target = folder / "elsewhere/settings.db";
    std::filesystem::create_directories(target.parent_path());
    if (GetParam().targetExists) {
        SettingsStore elsewhere(target);
        elsewhere.SetInt("Secret", 1);
        ASSERT_TRUE(elsewhere.Save());
    }
    // Taken before the store under test starts, so both later reads compare with the target as it
    // was.
    const std::string original = ScratchFolder::Read(target);
    std::filesystem::create_directories(StoreFile().parent_path());
    std::filesystem::create_symlink(target, StoreFile());

    SettingsStore store(StoreFile());
    EXPECT_FALSE(store.HasKey("Secret"));
    EXPECT_TRUE(LoggedAt(LogLevel::Warning, "is a symbolic link; moved it to"));
    const std::filesystem::path aside = StoreFile().string() + ".link-1";
    // is_symlink looks at the link itself, whereas exists follows it, so this check holds for a
    // dangling link as well.
    EXPECT_TRUE(std::filesystem::is_symlink(aside));
    store.SetInt("SoundOn", 2);
    ASSERT_TRUE(store.Save());
    // The save has made a regular file at the path that the link occupied.
    EXPECT_FALSE(std::filesystem::is_symlink(StoreFile()));
    EXPECT_EQ(SettingsStore(StoreFile()).GetInt("SoundOn"), 2);
    EXPECT_EQ(std::filesystem::exists(target), GetParam().targetExists);
    EXPECT_EQ(ScratchFolder::Read(target), original);

    // A link that appears after the start is not saved through either.
    std::filesystem::remove(StoreFile());
    std::filesystem::create_symlink(target, StoreFile());
    // The store is still running and saved to this path a moment ago, so the check for a link has
    // to be made at each save and not just at the start.
    store.SetInt("SoundOn", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(LoggedAt(LogLevel::Error, "it has become a symbolic link"));
    EXPECT_EQ(ScratchFolder::Read(target), original);
}

INSTANTIATE_TEST_SUITE_P(Links, SettingsStoreLinkTest,
                         ::testing::Values(LinkedStore{"ToAStoreElsewhere", true}, LinkedStore{"ToNothingYet", false}),
                         CaseName());

// Runs `child` in a forked process that tells the parent through a pipe how far it got, and kills it
// with SIGKILL `delayUs` microseconds after the parent has read `reports` reports (one int each).
// Returns the last report read, or -1 when the child ended otherwise.
template <class Child>
int RunAndKill(Child child, int reports, useconds_t delayUs = 0) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The child gets a callback that is true when the whole int went into the pipe. It can use
        // that to stop once reporting fails.
        child([&](int progress) { return write(fds[1], &progress, sizeof progress) == sizeof progress; });
        _exit(0);  // not reached: the parent kills the child first
    }
    // The parent must give up its copy of the writing end. Otherwise a child that exits early
    // would leave the read below waiting for ever instead of seeing the end of the pipe.
    close(fds[1]);
    int last = -1;
    // Each read blocks until the child reports. The child does not wait for the parent, so by the
    // time of the kill it may be further on than the last value read.
    for (int i = 0; i < reports; ++i)
        if (read(fds[0], &last, sizeof last) != sizeof last) break;
    if (delayUs > 0) usleep(delayUs);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    // A child that ended by itself, say through _exit(1) after a failed save, was not ended by the
    // signal and gives -1, even if it had reported before.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? last : -1;
}

TEST_F(SettingsStoreTest, KilledProcessLeavesExactlyTheSavedState) {
    const std::filesystem::path file = StoreFile();
    int reported = RunAndKill(
        [&](auto report) {
            SettingsStore store(file);
            store.SetInt("SoundOn", 2);
            store.SetString("VremeQuit", "2024-03-01 08:00:00");
            if (!store.Save()) _exit(1);
            // Changed after the save but before the report, so the kill surely finds these values
            // in memory and not in the file: SoundOn must read 2, not 1.
            store.SetInt("SoundOn", 1);
            store.SetInt("LevelReward", 4);
            report(1);
            for (;;) pause();
        },
        1);
    ASSERT_EQ(reported, 1);
    SettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("SoundOn"), 2);
    EXPECT_EQ(reopened.GetString("VremeQuit"), "2024-03-01 08:00:00");
    EXPECT_FALSE(reopened.HasKey("LevelReward"));
}

TEST_F(SettingsStoreTest, KillDuringSavesNeverLeavesAMixedState) {
    // The child saves round after round, every key holding the round number; the kill lands wherever the
    // child is (the delays spread it over a save). The file must hold one whole round, at least the last
    // one reported saved.
    constexpr int kKeys = 300;
    const std::filesystem::path file = StoreFile();
    // All delays use the same file, so each pass also starts from whatever the previous kill left
    // behind.
    for (useconds_t delayUs : {0u, 300u, 700u, 1100u, 1600u, 2300u}) {
        int reported = RunAndKill(
            [&](auto report) {
                SettingsStore store(file);
                // Goes on from the stored round; on the first pass the key is absent, reads 0, and
                // counting starts at 1.
                for (int round = store.GetInt("round") + 1;; ++round) {
                    store.SetInt("round", round);
                    for (int k = 0; k < kKeys; ++k) store.SetInt("key" + std::to_string(k), round);
                    // The report follows a successful Save, so a round the parent has read must
                    // already be in the file.
                    if (!store.Save() || !report(round)) _exit(1);
                }
            },
            3, delayUs);
        ASSERT_GT(reported, 0);

        SettingsStore reopened(file);
        const int round = reopened.GetInt("round");
        // The file may be ahead of the report: after reading 3, the parent may find round 3 or a
        // later one, but never an earlier one.
        EXPECT_GE(round, reported);
        // The default -1 is never a round, so a missing key fails as well as an old one. ASSERT
        // stops at the first mismatch instead of printing up to 300.
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(reopened.GetInt("key" + std::to_string(k), -1), round) << k;
    }
    // An interrupted save must not make the next opening treat the file as foreign and move it
    // aside.
    EXPECT_FALSE(Debug::Contains("not a readable settings store"));
}

TEST(SettingsTest, FacadeUsesTheChosenStoreOrAnEmptiedMemoryStore) {
    // The facade's store is static and outlives a test, so the test starts by selecting an emptied
    // memory store.
    Settings::Use(nullptr);
    Settings::SetInt("SoundOn", 2);
    EXPECT_EQ(Settings::GetInt("SoundOn"), 2);
    EXPECT_TRUE(Settings::Save());

    SettingsStore chosen;
    chosen.SetString("VremeQuit", "x");
    // The facade works on this very object, as the reads through chosen show. The store must
    // outlive its use, which is why null is selected again before it goes out of scope.
    Settings::Use(&chosen);
    EXPECT_FALSE(Settings::HasKey("SoundOn"));
    Settings::SetFloat("volume", 0.5f);
    EXPECT_EQ(chosen.GetFloat("volume"), 0.5f);
    Settings::DeleteKey("VremeQuit");
    EXPECT_FALSE(chosen.HasKey("VremeQuit"));

    Settings::Use(nullptr);
    EXPECT_FALSE(Settings::HasKey("SoundOn")) << "a new run on the memory store starts without keys";
    EXPECT_EQ(&Settings::Store(), &Settings::Store());
}

}  // namespace
}  // namespace engine
