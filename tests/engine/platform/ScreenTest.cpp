/*
 * Checks the simulated screen: its size, density, orientation, rotation permissions and sleep
 * setting, all held as static state that the fixture resets around each test. The picture's
 * orientation is either fixed by the caller or, under AutoRotation, worked out from the device
 * orientation and the four permissions. Width and height follow the resulting orientation, so many
 * tests read the size to see whether the screen has turned.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include "engine/platform/Debug.h"

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Debug::ClearRecord();
    }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, StartsAsALandscapePhoneScreen) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 326.0f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_TRUE(Screen::autorotateToPortrait() && Screen::autorotateToPortraitUpsideDown() &&
                Screen::autorotateToLandscapeLeft() && Screen::autorotateToLandscapeRight());
}

TEST_F(ScreenTest, FixedOrientationTurnsTheScreenShape) {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    // Going from one portrait form to the other must leave the sides alone. The shape depends on
    // the orientation reached, not on how many changes were made.
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::width(), 1080);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
}

TEST_F(ScreenTest, AutoRotationFollowsTheDeviceWhereAllowedAndReportsTheConcreteOrientation) {
    // Starting from portrait makes the switch visible, since the device is held in landscape.
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Screen::autoRotation());
    // orientation() reports the side actually shown, not the AutoRotation value that was set;
    // autoRotation() is what tells the mode.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft) << "the device is held landscape left";
    EXPECT_EQ(Screen::width(), 1920);

    // Portrait only: the held landscape is refused, so the picture turns upright and stays so.
    Screen::SetAutorotateToLandscapeLeft(false);
    Screen::SetAutorotateToLandscapeRight(false);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1080);
    Screen::SetDeviceOrientation(DeviceOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    // The device has turned to a side that is not allowed, so the picture keeps the last one that
    // was: upside down, not plain portrait.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);

    // Landscape allowed again: the picture follows the device once more.
    Screen::SetAutorotateToLandscapeRight(true);
    // The device has not moved since it was turned to landscape right, so changing a permission
    // alone must work out the orientation again.
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::height(), 1080);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait) << "a fixed orientation ignores the device";
}

TEST_F(ScreenTest, SettersChangeStateAndResetRestoresIt) {
    Screen::SetResolution(2048, 1536);
    Screen::SetDpi(264.0f);
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToLandscapeRight(false);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    // Lying flat names no side of the screen, and the width read next shows that the shape stays
    // as it was.
    Screen::SetDeviceOrientation(DeviceOrientation::FaceUp);
    EXPECT_EQ(Screen::width(), 2048);
    EXPECT_EQ(Screen::dpi(), 264.0f);
    EXPECT_FALSE(Screen::autorotateToPortrait());
    EXPECT_TRUE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_FALSE(Screen::autorotateToLandscapeRight());
    // The timeout compares as a plain number, and NeverSleep has the value -1.
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::FaceUp);

    // A zero side or a negative density is ignored as a whole, so the earlier values stay. Each
    // refusal logs one entry, and the total of 2 also shows that the valid calls above logged
    // nothing.
    Screen::SetResolution(0, 600);
    Screen::SetDpi(-1.0f);
    EXPECT_EQ(Screen::width(), 2048);
    EXPECT_EQ(Screen::dpi(), 264.0f);
    EXPECT_EQ(Debug::Record().size(), 2u);

    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_TRUE(Screen::autorotateToPortrait());
    EXPECT_EQ(Screen::deviceOrientation(), DeviceOrientation::LandscapeLeft);
}

TEST_F(ScreenTest, OrientationsPrintByName) {
    // Both enums must come out as names rather than numbers, through Concat as well as through
    // ToString.
    EXPECT_EQ(Concat("was ", ScreenOrientation::PortraitUpsideDown, ", device ", DeviceOrientation::LandscapeRight),
              "was PortraitUpsideDown, device LandscapeRight");
    EXPECT_EQ(ToString(DeviceOrientation::FaceDown), "FaceDown");
    EXPECT_EQ(ToString(ScreenOrientation::AutoRotation), "AutoRotation");
}

}  // namespace
}  // namespace engine
