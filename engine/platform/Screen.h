#pragma once

#include <string>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The names as the game writes them to the log ("LandscapeLeft").
std::string ToString(ScreenOrientation orientation);
std::string ToString(DeviceOrientation orientation);

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The simulated device screen. It starts as a 1920 x 1080 landscape-left screen of 326 dots per inch,
// held in landscape left, with every auto-rotation allowed and the system's sleep time-out.
class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 are logged and ignored.
    static void SetResolution(int width, int height);

    static float dpi();
    static void SetDpi(float dpi);

    // Fixing a portrait orientation makes the screen taller than wide, a landscape one wider than tall
    // (width and height swap when needed), as a device does when it turns its picture. With AutoRotation the
    // picture follows the device into each allowed orientation (and leaves one that is no longer allowed);
    // orientation() always reports the concrete orientation the picture is in, never AutoRotation.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static bool autoRotation();

    static bool autorotateToPortrait();
    static void SetAutorotateToPortrait(bool allowed);
    static bool autorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static bool autorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool allowed);

    // Seconds, or SleepTimeout::NeverSleep / SleepTimeout::SystemSetting.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    // How the device is held (what Input::deviceOrientation reports); tests turn the device with it.
    static DeviceOrientation deviceOrientation();
    static void SetDeviceOrientation(DeviceOrientation orientation);

    static void Reset();
};

}  // namespace engine
