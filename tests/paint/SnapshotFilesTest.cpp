/*
 * Checks how snapshots are kept as numbered files in one cache folder below a data folder. A
 * picture is written to a .part file that is renamed when complete, and is read back only into a
 * buffer of exactly its length. Names that are not snapshot names, links and files of the wrong
 * length are refused, with the caller's picture left as it was. Each test works in scratch folders
 * of its own, so none depends on another's files.
 */
#include "paint/SnapshotFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Debug.h"
#include "tests/support/ScratchFolder.h"

namespace paint {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the text is written and the file closed when the call returns.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<uint8_t> Picture(size_t bytes, uint8_t seed) {
    std::vector<uint8_t> picture(bytes);
    // Neighbouring bytes differ by 7 and wrap at 256, so shifted or swapped bytes show up in a
    // comparison. Seed 5 gives 5, 12, 19 and so on.
    for (size_t i = 0; i < bytes; ++i) picture[i] = uint8_t(seed + i * 7);
    return picture;
}

TEST(SnapshotFiles, FileIsTheRawPictureUnderItsNumber) {
    ScratchFolder data;
    SnapshotFiles files(data.path());
    EXPECT_EQ(files.Folder(), data.path() / "TRQ_cashe");
    EXPECT_EQ(SnapshotFiles::NameFor(12), "12.bytes");

    const auto picture = Picture(2 * 3 * 4, 5);
    ASSERT_TRUE(files.Write("1.bytes", picture));
    std::ifstream in(data.path() / "TRQ_cashe" / "1.bytes", std::ios::binary);
    const std::vector<uint8_t> onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, picture);

    // The buffer is sized before the read, because its length is what the file is checked against.
    std::vector<uint8_t> back(picture.size(), 0);
    ASSERT_TRUE(files.Read("1.bytes", back));
    EXPECT_EQ(back, picture);
}

TEST(SnapshotFiles, MissingOrWrongLengthFileIsRefusedAndLeavesThePicture) {
    ScratchFolder data;
    SnapshotFiles files(data.path());
    files.Clear();
    WriteText(files.Folder() / "2.bytes", "short");
    const auto picture = Picture(24, 1);
    // A complete snapshot, but of 28 bytes for a picture of 24, as if the canvas had had another
    // size.
    ASSERT_TRUE(files.Write("3.bytes", Picture(28, 9)));

    for (const char* name : {"1.bytes", "2.bytes", "3.bytes"}) {
        engine::Debug::ClearRecord();
        auto target = picture;
        EXPECT_FALSE(files.Read(name, target)) << name;
        EXPECT_EQ(target, picture) << name;
        EXPECT_TRUE(engine::Debug::Contains(name)) << name;
    }
}

TEST(SnapshotFiles, NamesOtherThanSnapshotsAreRefused) {
    ScratchFolder data;
    SnapshotFiles files(data.path());
    files.Clear();
    WriteText(data.path() / "keep.bytes", "keep");
    std::vector<uint8_t> picture(4, 1);
    // A name has to be digits followed by .bytes and nothing else. The first entry would otherwise
    // reach the file written above, outside the cache folder.
    for (const char* name : {"../keep.bytes", "keep.bytes", "1.txt", ".bytes", "1.bytes/x", "-1.bytes", ""}) {
        EXPECT_FALSE(SnapshotFiles::IsSnapshotName(name)) << name;
        EXPECT_FALSE(files.Write(name, picture)) << name;
        EXPECT_FALSE(files.Read(name, picture)) << name;
        EXPECT_FALSE(files.Delete(name)) << name;
    }
    EXPECT_TRUE(fs::exists(data.path() / "keep.bytes"));
    EXPECT_TRUE(SnapshotFiles::IsSnapshotName("0.bytes"));
    EXPECT_TRUE(SnapshotFiles::IsSnapshotName("123.bytes"));
}

TEST(SnapshotFiles, ClearDeletesOnlySnapshotFiles) {
    ScratchFolder data;
    SnapshotFiles files(data.path());
    files.Clear();  // creates the folder
    ASSERT_TRUE(fs::is_directory(files.Folder()));

    const fs::path cache = files.Folder();
    ASSERT_TRUE(files.Write("1.bytes", Picture(8, 0)));
    ASSERT_TRUE(files.Write("10.bytes", Picture(8, 0)));
    for (const char* other : {"notes.txt", "1.bytes.bak", "a.bytes", "Bytes"}) WriteText(cache / other, "x");
    // A folder with a snapshot's name stays, together with the numbered file in it: only plain
    // files directly in the cache folder are deleted.
    fs::create_directories(cache / "2.bytes");
    WriteText(cache / "2.bytes" / "3.bytes", "nested");
    WriteText(data.path() / "4.bytes", "outside");
    fs::create_symlink(data.path() / "4.bytes", cache / "5.bytes");

    files.Clear();

    EXPECT_FALSE(fs::exists(cache / "1.bytes"));
    EXPECT_FALSE(fs::exists(cache / "10.bytes"));
    for (const char* other : {"notes.txt", "1.bytes.bak", "a.bytes", "Bytes", "2.bytes/3.bytes"})
        EXPECT_TRUE(fs::exists(cache / other)) << other;
    EXPECT_TRUE(fs::exists(data.path() / "4.bytes"));
    // Asks about the link itself, whereas exists would follow it to the file outside.
    EXPECT_TRUE(fs::is_symlink(cache / "5.bytes"));
}

TEST(SnapshotFiles, NeverReadsThroughALink) {
    ScratchFolder data;
    const fs::path elsewhere = data.path() / "elsewhere";
    fs::create_directories(elsewhere);
    // As long as the buffers read into below, so that a refusal can't be due to the length.
    const auto outside = Picture(8, 3);
    std::ofstream(elsewhere / "1.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(outside.data()), std::streamsize(outside.size()));

    SnapshotFiles plain(data.path() / "plain");
    plain.Clear();
    fs::create_symlink(elsewhere / "1.bytes", plain.Folder() / "1.bytes");
    fs::create_directories(data.path() / "linked");
    // Here the cache folder itself is the link, while in the plain case only the snapshot file is
    // one. It is made before the SnapshotFiles object, so that it is already in place when that
    // starts.
    fs::create_directory_symlink(elsewhere, data.path() / "linked" / SnapshotFiles::kFolderName);
    SnapshotFiles linked(data.path() / "linked");
    for (const SnapshotFiles* files : {&plain, &linked}) {
        auto picture = Picture(8, 0);
        EXPECT_FALSE(files->Read("1.bytes", picture)) << files->Folder();
        EXPECT_EQ(picture, Picture(8, 0)) << files->Folder();
    }
}

TEST(SnapshotFiles, NeverWritesThroughALinkOrDeletesThroughALinkedFolder) {
    ScratchFolder data;
    const fs::path elsewhere = data.path() / "elsewhere";
    fs::create_directories(elsewhere);
    WriteText(elsewhere / "1.bytes", "precious");

    // A linked cache folder is left alone.
    fs::create_directory_symlink(elsewhere, data.path() / "TRQ_cashe");
    // The link already has the cache folder's name, so Clear meets it where its own folder would
    // be, and the numbered file behind it must survive.
    SnapshotFiles files(data.path());
    files.Clear();
    EXPECT_TRUE(fs::exists(elsewhere / "1.bytes"));
    // ... and nothing is written through it either.
    EXPECT_FALSE(files.Write("2.bytes", Picture(8, 0)));
    EXPECT_FALSE(fs::exists(elsewhere / "2.bytes"));

    // A snapshot name that is a link to another file is not written through.
    ScratchFolder other;
    SnapshotFiles plain(other.path());
    // Creates the real cache folder, which has to exist before a link can be put in it.
    plain.Clear();
    fs::create_symlink(elsewhere / "1.bytes", plain.Folder() / "1.bytes");
    EXPECT_FALSE(plain.Write("1.bytes", Picture(8, 0)));
    std::ifstream in(elsewhere / "1.bytes");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "precious");
}

TEST(SnapshotFiles, AWriteCutShortLeavesNoSnapshotThatIsRead) {
    ScratchFolder data;
    SnapshotFiles files(data.path());
    files.Clear();
    const fs::path cache = files.Folder();
    ASSERT_TRUE(files.Write("1.bytes", Picture(8, 0)));
    EXPECT_FALSE(fs::exists(cache / "1.bytes.part"));  // renamed once complete

    // What a kill in the middle of writing snapshot 3 leaves.
    WriteText(cache / "3.bytes.part", "half");
    std::vector<uint8_t> picture(4, 9);
    engine::Debug::ClearRecord();
    EXPECT_FALSE(files.Read("3.bytes", picture));
    EXPECT_EQ(picture, std::vector<uint8_t>(4, 9));
    EXPECT_TRUE(engine::Debug::Contains("is missing"));

    // Clear takes leftovers only if the name before .part is itself a snapshot name, so these
    // three stay.
    for (const char* other : {"a.bytes.part", "3.bytes.partial", "3.part"}) WriteText(cache / other, "x");
    files.Clear();
    EXPECT_FALSE(fs::exists(cache / "3.bytes.part"));
    for (const char* other : {"a.bytes.part", "3.bytes.partial", "3.part"})
        EXPECT_TRUE(fs::exists(cache / other)) << other;
}

// Two snapshots are written to show that only the named one goes.
TEST(SnapshotFiles, DeleteRemovesOneSnapshot) {
    ScratchFolder data;
    SnapshotFiles files(data.path());
    ASSERT_TRUE(files.Write("1.bytes", Picture(8, 0)));
    ASSERT_TRUE(files.Write("2.bytes", Picture(8, 0)));
    EXPECT_TRUE(files.Delete("2.bytes"));
    EXPECT_FALSE(fs::exists(files.Folder() / "2.bytes"));
    EXPECT_TRUE(fs::exists(files.Folder() / "1.bytes"));
    EXPECT_FALSE(files.Delete("2.bytes"));  // already gone: logged, nothing else happens
}

}  // namespace
}  // namespace paint
