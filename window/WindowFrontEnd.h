#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrontEnd.h"
#include "window/Letterbox.h"
#include "window/ScriptEvents.h"
#include "window/SoundMixer.h"
#include "window/SoundOut.h"
#include "window/WindowInput.h"

namespace window {

struct WindowOptions {
    int width = 1280, height = 720;  // the window's size when it opens
    // A play script drives the run: frames follow one another as fast as the machine steps them, with no
    // wait for the display, and the script's input reaches the engine as window events. Only the frames
    // that the game draws anyway (a screenshot's, a screen read's) are drawn and presented, as the
    // simulated device draws them; every screenshot's frame is checked against the picture shown.
    bool scripted = false;
    // Frames wait for the display (vsync, else 60 a second); without, a frame follows as soon as the last
    // is presented (what a frame costs, for measuring). A scripted run never waits.
    bool paced = true;
};

// Plays the game in a desktop window: one engine step per presented frame, each frame uploaded to one
// streaming texture and shown scaled to the window, letterboxed where the aspects differ; the window's
// mouse, fingers and keys as the engine's input; what the audio sources play through the sound device.
// Closing the window quits the game; minimising it pauses the game (its time stops); losing the focus
// sends the focus notice. Resizing the window changes the screen as turning a device does: the screen is
// the window's drawable size at the zoom it opened with (1280 x 720 shows a 1920 x 1080 screen).
class WindowFrontEnd final : public app::FrontEnd {
public:
    explicit WindowFrontEnd(WindowOptions options);
    ~WindowFrontEnd() override;

    std::optional<std::string> Open() override;
    void Frame(engine::Engine& engine, float dt) override;
    // The shot's frame, and a check that the window showed what the screenshot holds.
    std::optional<std::string> ShotFrame(engine::Engine& engine, float dt) override;

private:
    void Step(engine::Engine& engine, float dt, bool readBack);
    void HandleEvents(engine::Engine& engine);
    void Handle(engine::Engine& engine, const SDL_Event& event);
    // Input events only (the scripts' own among them), in the input phase of a frame.
    void HandleInputEvents();
    void Resized();
    // Where the picture sits for the window's input now (the screen turns with some scenes).
    Letterbox UpdateLetterboxes();
    void Present(bool readBack);
    void WaitForNextFrame();

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    int presentedRender_ = -1;  // the renderer's count of the frame presented last
    bool vsync_ = false;
    bool minimized_ = false;
    double zoom_ = 1;  // screen pixels per drawable pixel
    Letterbox drawn_;  // the picture in drawable pixels
    ScriptEvents scriptEvents_;
    WindowInput input_{&scriptEvents_};
    SoundMixer mixer_;
    std::unique_ptr<SoundOut> sound_;
    std::vector<uint8_t> shown_;  // the read-back of a shot's frame
    uint64_t nextFrameAt_ = 0;    // performance-counter ticks, when there is no vsync
};

}  // namespace window
