/*
 * Drives the static state behind Application: which addresses it agrees to open, and whether its
 * start values come back after a reset. The fixture resets Application on both sides of a test and
 * empties the Debug record beforehand, since this state would otherwise carry over into the next
 * test. The record serves as a second result, because a refused address has to leave exactly one
 * error there.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Debug.h"

namespace engine {
namespace {

using namespace std::string_literals;

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        Debug::ClearRecord();
    }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, OpensOnlyHttpAndHttpsAddresses) {
    const std::string accepted[] = {
        "https://play.example.com/store/apps/details?id=com.schoolday.game",
        "http://example.org",
        "HTTPS://EXAMPLE.ORG/Privacy",
    };
    const std::string refused[] = {
        "",
        "example.org",
        "ftp://example.org/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "market://details?id=x",
        "http://",
        "https:///path-without-host",
        "http:/example.org",
        "https://example.org/a b",
        "https://example.org/\nrm -rf",
        "https://example.org\0.evil"s,
    };
    for (const std::string& url : accepted) EXPECT_TRUE(Application::OpenURL(url)) << url;
    for (const std::string& url : refused) {
        Debug::ClearRecord();
        EXPECT_FALSE(Application::OpenURL(url)) << url;
        // ASSERT stops the test here, because back() on an empty record is undefined.
        ASSERT_EQ(Debug::Record().size(), 1u) << url;
        EXPECT_EQ(Debug::Record().back().level, LogLevel::Error) << url;
    }
    // Checked after the refused loop too, so equality shows that refusals add nothing and that
    // accepted addresses keep their order and letter case.
    EXPECT_EQ(Application::OpenedURLs(), std::vector<std::string>(std::begin(accepted), std::end(accepted)));
}

TEST_F(ApplicationTest, ResetRestoresTheStartValues) {
    const std::string startData = Application::dataPath();
    EXPECT_TRUE(std::filesystem::path(startData).is_absolute());
    EXPECT_NE(std::filesystem::path(startData), std::filesystem::path("/"));
    EXPECT_EQ(Application::identifier(), "com.schoolday.game");
    EXPECT_FALSE(Application::QuitRequested());

    Application::SetDataPath("/tmp/elsewhere");
    Application::SetIdentifier("com.other.app");
    Application::OpenURL("https://example.org");
    Application::Quit();
    EXPECT_EQ(Application::dataPath(), "/tmp/elsewhere");
    EXPECT_EQ(Application::identifier(), "com.other.app");
    EXPECT_TRUE(Application::QuitRequested());

    Application::Reset();
    EXPECT_EQ(Application::dataPath(), startData);
    EXPECT_EQ(Application::identifier(), "com.schoolday.game");
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
}  // namespace engine
