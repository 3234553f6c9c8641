/*
 * Checks the writer that saves snapshots on a thread of its own while painting goes on. Write
 * refuses a bad name at once and otherwise queues the picture, Finish waits for the queued writes
 * and logs those that failed, and destroying the writer completes what is left.
 */
#include "paint/SnapshotWriter.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Debug.h"
#include "tests/support/ScratchFolder.h"

namespace paint {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SnapshotWriter, WritesCopiesOfThePicturesAsTheyWereHandedOver) {
    ScratchFolder data;
    SnapshotFiles files(data.path());
    files.Clear();
    std::vector<uint8_t> picture(64 * 1024, 1);
    std::vector<std::vector<uint8_t>> handed;
    {
        SnapshotWriter writer;
        for (int n = 1; n <= 6; ++n) {
            // True means that the write was accepted, not that the file exists yet.
            ASSERT_TRUE(writer.Write(files, SnapshotFiles::NameFor(n), picture));
            handed.push_back(picture);
            // The painting goes on at once.
            for (size_t i = 0; i < picture.size(); i += 97) picture[i] = uint8_t(picture[i] + n);
        }
        writer.Finish();
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(ReadAll(files.Folder() / SnapshotFiles::NameFor(n)), handed[size_t(n - 1)]) << n;
        ASSERT_TRUE(writer.Write(files, "7.bytes", picture));
    }  // the writer finishes its writes as it goes
    EXPECT_EQ(ReadAll(files.Folder() / "7.bytes"), picture);
}

TEST(SnapshotWriter, RefusalsAreImmediateAndFailuresAreLoggedOnTheGamesThread) {
    ScratchFolder data;
    SnapshotFiles files(data.path());
    files.Clear();
    SnapshotWriter writer;
    engine::Debug::ClearRecord();
    EXPECT_FALSE(writer.Write(files, "../1.bytes", {1, 2, 3}));
    EXPECT_TRUE(engine::Debug::Contains("not a snapshot file name"));

    // Something in the way of the file being written: the write fails on the writer's thread.
    fs::create_directories(files.Folder() / "2.bytes.part" / "blocked");
    engine::Debug::ClearRecord();
    EXPECT_TRUE(writer.Write(files, "2.bytes", {1, 2, 3}));
    // The failure is in the log by the time this returns.
    writer.Finish();
    EXPECT_TRUE(engine::Debug::Contains("TRQ: could not write snapshot"));
    EXPECT_FALSE(fs::exists(files.Folder() / "2.bytes"));
}

}  // namespace
}  // namespace paint
