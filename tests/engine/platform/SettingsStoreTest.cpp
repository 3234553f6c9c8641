#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "tests/support/LogSupport.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::ClearRecord(); }
    std::filesystem::path StoreFile() const { return folder / "data/settings.db"; }
    ScratchFolder folder;
};

// Runs the statements on a database file of its own, to make files the store did not write.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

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

    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");

    // Writing another type replaces the value and its type.
    store.SetString("count", "seven");
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetString("count"), "seven");
}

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
    EXPECT_EQ(store.GetInt("Absent", 3), 3);
    EXPECT_EQ(Debug::Record().size(), 2u);
}

TEST_F(SettingsStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    SettingsStore store;
    store.SetInt("SoundOn", 1);
    store.SetString("VremeQuit", "2024-01-31 10:00:00");
    EXPECT_TRUE(store.HasKey("SoundOn"));
    EXPECT_FALSE(store.HasKey("soundon"));

    store.DeleteKey("SoundOn");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("SoundOn"));
    EXPECT_TRUE(store.HasKey("VremeQuit"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("VremeQuit"));
}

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
    const std::string textWithNul = "a\0b"s;
    {
        SettingsStore store(StoreFile());
        EXPECT_FALSE(std::filesystem::exists(StoreFile())) << "nothing is written before Save";
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("huge", INFINITY);
        store.SetString(trickyKey, "Škola ☀");
        store.SetString("nul", textWithNul);
        store.SetString("empty", "");
        store.SetInt("deleted later", 5);
        ASSERT_TRUE(store.Save());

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
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_TRUE(reopened.HasKey("deleted later"));
    EXPECT_FALSE(reopened.HasKey("unsaved"));

    // A later save writes the whole state, deletions included.
    reopened.DeleteKey("deleted later");
    ASSERT_TRUE(reopened.Save());
    EXPECT_FALSE(SettingsStore(StoreFile()).HasKey("deleted later"));
    EXPECT_TRUE(Debug::Record().empty());
}

TEST_F(SettingsStoreTest, FailedSaveLogsAnErrorAndKeepsMemory) {
    folder.Write("blocker", "a file where the folder should be");
    SettingsStore store(folder / "blocker/settings.db");
    store.SetInt("SoundOn", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(LoggedAt(LogLevel::Error, "Settings: could not save"));
    EXPECT_EQ(store.GetInt("SoundOn"), 2);
}

struct ForeignFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const ForeignFile& file, std::ostream* out) { *out << file.name; }

class SettingsStoreForeignFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(SettingsStoreForeignFileTest, IsMovedAsideKeptWholeAndTheStoreStartsEmpty) {
    GetParam().make(StoreFile());
    const std::string original = ScratchFolder::Read(StoreFile());
    const std::filesystem::path aside = StoreFile().string() + ".corrupt-1";

    SettingsStore store(StoreFile());
    EXPECT_FALSE(store.HasKey("SoundOn"));
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(ScratchFolder::Read(aside), original);
    EXPECT_TRUE(LoggedAt(LogLevel::Warning, StoreFile().string() + " is not a readable settings store"));
    EXPECT_TRUE(LoggedAt(LogLevel::Warning, aside.string()));

    // The fresh store saves in its place; the kept file is left alone.
    store.SetInt("SoundOn", 1);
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
                        std::filesystem::create_directories(f.parent_path());
                        std::ofstream(f, std::ios::binary) << "not a database\0\xff\x01 at all"s
                                                           << std::string(4096, 'x');
                    }},
        ForeignFile{"OtherProgramsDatabase",
                    [](const std::filesystem::path& f) {
                        MakeDatabase(f, "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('a', 1);");
                    }},
        ForeignFile{"WrongTablesUnderOurMark",
                    [](const std::filesystem::path& f) {
                        MakeDatabase(f, "PRAGMA application_id=1396986673; PRAGMA user_version=1; CREATE TABLE other(x);");
                    }},
        ForeignFile{"NewerSchemaVersion",
                    [](const std::filesystem::path& f) {
                        MakeDatabase(f, "PRAGMA application_id=1396986673; PRAGMA user_version=2;"
                                        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value);");
                    }}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, EachMoveAsideTakesTheNextFreeName) {
    folder.Write("data/settings.db", "garbage one");
    { SettingsStore first(StoreFile()); }
    folder.Write("data/settings.db", "garbage two");
    { SettingsStore second(StoreFile()); }
    EXPECT_EQ(ScratchFolder::Read(StoreFile().string() + ".corrupt-1"), "garbage one");
    EXPECT_EQ(ScratchFolder::Read(StoreFile().string() + ".corrupt-2"), "garbage two");
}

TEST_F(SettingsStoreTest, EmptyFileIsAnEmptyStoreNotMovedAside) {
    folder.Write("data/settings.db", "");
    SettingsStore store(StoreFile());
    EXPECT_FALSE(std::filesystem::exists(StoreFile().string() + ".corrupt-1"));
    store.SetInt("LevelReward", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(StoreFile()).GetInt("LevelReward"), 3);
}

TEST_F(SettingsStoreTest, UnreadableValueIsSkippedWithAWarning) {
    MakeDatabase(StoreFile(),
                 "PRAGMA application_id=1396986673; PRAGMA user_version=1;"
                 "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value);"
                 "INSERT INTO settings VALUES('good', 4), ('blob', x'00ff'), ('none', NULL), ('wide', 9999999999);");
    SettingsStore store(StoreFile());
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_FALSE(store.HasKey("blob"));
    EXPECT_FALSE(store.HasKey("none"));
    EXPECT_FALSE(store.HasKey("wide"));
    EXPECT_EQ(Debug::Count("skipped the unreadable value"), 3u);
}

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
        child([&](int progress) { return write(fds[1], &progress, sizeof progress) == sizeof progress; });
        _exit(0);  // not reached: the parent kills the child first
    }
    close(fds[1]);
    int last = -1;
    for (int i = 0; i < reports; ++i)
        if (read(fds[0], &last, sizeof last) != sizeof last) break;
    if (delayUs > 0) usleep(delayUs);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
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
    for (useconds_t delayUs : {0u, 300u, 700u, 1100u, 1600u, 2300u}) {
        int reported = RunAndKill(
            [&](auto report) {
                SettingsStore store(file);
                for (int round = store.GetInt("round") + 1;; ++round) {
                    store.SetInt("round", round);
                    for (int k = 0; k < kKeys; ++k) store.SetInt("key" + std::to_string(k), round);
                    if (!store.Save() || !report(round)) _exit(1);
                }
            },
            3, delayUs);
        ASSERT_GT(reported, 0);

        SettingsStore reopened(file);
        const int round = reopened.GetInt("round");
        EXPECT_GE(round, reported);
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(reopened.GetInt("key" + std::to_string(k), -1), round) << k;
    }
    EXPECT_FALSE(Debug::Contains("not a readable settings store"));
}

TEST(SettingsTest, FacadeUsesTheChosenStoreOrAnEmptiedMemoryStore) {
    Settings::Use(nullptr);
    Settings::SetInt("SoundOn", 2);
    EXPECT_EQ(Settings::GetInt("SoundOn"), 2);
    EXPECT_TRUE(Settings::Save());

    SettingsStore chosen;
    chosen.SetString("VremeQuit", "x");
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
