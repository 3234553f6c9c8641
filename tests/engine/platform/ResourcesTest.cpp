/*
 * Checks how Resources turns a path without extension into a file below its root, and how it
 * reports failure. The fixture builds a scratch tree with the root at assets, lookalike and secret
 * files beside it, and links that stay inside or lead out. The Debug record tells the outcomes
 * apart: a found file logs nothing, a missing one leaves a warning, and a refused path or missing
 * root leaves an error.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/render/software/Png.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::ClearRecord();
        // The root is static, so it has to be saved before SetRoot below replaces it; TearDown
        // puts it back for other tests.
        previousRoot = Resources::Root();
        folder.Write("assets/XML/Level Settings/ConnectLinesLevelSettings.xml", "<levels/>");
        // The s suffix keeps the NUL and the byte after it, six bytes in all, which shows that
        // LoadBytes does not stop at a NUL.
        folder.Write("assets/Bojanka/01.png", "\x89PNG\0\xff"s);
        folder.Write("assets/Levels.txt", "level text");
        folder.Write("assets/Both.txt", "text");
        folder.Write("assets/Both.xml", "xml");
        // A folder whose name ends in .xml, the extension tried before .txt. A lookup that tested
        // only for existence would pick it and miss Folder.txt.
        fs::create_directories(folder / "assets/Folder.xml");
        folder.Write("assets/Folder.txt", "the file, not the folder");
        // The path of assets2 begins with the text of assets, so a plain string prefix test would
        // wrongly count this file as inside the root.
        folder.Write("assets2/Neighbour.txt", "outside, with a similar name");
        folder.Write("secret.txt", "outside");
        // A link may be made before its target exists; the folder appears with the next Write.
        fs::create_directory_symlink(folder / "outside", folder / "assets/LinkedFolder");
        folder.Write("outside/Inner.txt", "outside through a folder link");
        fs::create_symlink(folder / "secret.txt", folder / "assets/LinkOut.txt");
        // A relative target is read from the link's own folder, so this leads to
        // assets/Levels.txt.
        fs::create_symlink("Levels.txt", folder / "assets/LinkIn.txt");
        Resources::SetRoot(folder / "assets");
    }
    void TearDown() override { Resources::SetRoot(previousRoot); }

    ScratchFolder folder;
    fs::path previousRoot;
};

TEST_F(ResourcesTest, FindsTheFileByItsExtensionFreePath) {
    EXPECT_EQ(Resources::LoadText("XML/Level Settings/ConnectLinesLevelSettings"), "<levels/>");
    EXPECT_EQ(Resources::LoadText("Levels"), "level text");
    EXPECT_EQ(Resources::LoadText("Both"), "xml") << ".xml comes before .txt";
    EXPECT_EQ(Resources::LoadText("Folder"), "the file, not the folder");
    EXPECT_EQ(Resources::LoadText("LinkIn"), "level text") << "a link that stays inside is fine";
    std::optional<std::vector<uint8_t>> png = Resources::LoadBytes("Bojanka/01");
    ASSERT_TRUE(png);
    EXPECT_EQ(*png, (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0x00, 0xff}));
    // Compared in canonical form, because the scratch folder's own path may pass through a link.
    EXPECT_EQ(Resources::Resolve("Levels"), fs::canonical(folder / "assets/Levels.txt"));
    EXPECT_TRUE(Debug::Record().empty());
}

TEST_F(ResourcesTest, ImagesLoadAsTexturesAndBrokenOnesAreRefused) {
    // Unequal sides, so that swapped width and height would show.
    auto frame = FrameBuffer(3, 2);
    frame.Clear(Color32(10, 20, 30, 255));
    ASSERT_TRUE(Png::Write((folder / "assets/Bojanka/02.png").string(), frame));
    std::shared_ptr<Texture2D> texture = Resources::LoadTexture("Bojanka/02");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixels32()[0], Color32(10, 20, 30, 255));

    EXPECT_EQ(Resources::LoadTexture("Bojanka/01"), nullptr);  // only a PNG signature
    EXPECT_TRUE(Debug::Contains("Bojanka/01 is not an image"));
}

TEST_F(ResourcesTest, MissingResourceIsAWarning) {
    EXPECT_FALSE(Resources::LoadText("Bojanka/06"));
    ASSERT_EQ(Debug::Record().size(), 1u);
    EXPECT_EQ(Debug::Record().back().level, LogLevel::Warning);
    EXPECT_NE(Debug::Record().back().text.find("Bojanka/06"), std::string::npos);
}

TEST_F(ResourcesTest, UnsafePathsAreRefusedWithAnError) {
    // Several entries name files that do exist once an extension is added, so only the refusal
    // keeps them from loading. Without the s suffix, the entry with the NUL would shrink to
    // Levels, which is a valid resource.
    const std::string cases[] = {
        "",
        "/etc/passwd",
        (folder / "secret").string(),
        "../secret",
        "..",
        "XML/../../secret",
        "XML/Level Settings/../../../secret",
        "../assets2/Neighbour",
        "XML\\Level Settings\\ConnectLinesLevelSettings",
        "Levels\0.txt"s,
        "LinkOut",
        "LinkedFolder/Inner",
    };
    for (const std::string& path : cases) {
        // Emptied for each path, so an entry left by an earlier one cannot satisfy the checks
        // below.
        Debug::ClearRecord();
        EXPECT_FALSE(Resources::Resolve(path)) << path;
        EXPECT_FALSE(Resources::LoadBytes(path)) << path;
        ASSERT_FALSE(Debug::Record().empty()) << path;
        EXPECT_EQ(Debug::Record().back().level, LogLevel::Error) << path;
        EXPECT_TRUE(Debug::Contains("Resources: refused")) << path;
    }
}

TEST_F(ResourcesTest, MissingRootIsAnError) {
    Resources::SetRoot(folder / "no such folder");
    EXPECT_FALSE(Resources::LoadText("Levels"));
    ASSERT_FALSE(Debug::Record().empty());
    EXPECT_EQ(Debug::Record().back().level, LogLevel::Error);
}

}  // namespace
}  // namespace engine
