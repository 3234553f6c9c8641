/*
 * Runs the game inside an SDL window. Open must succeed before any frame: it creates the window,
 * renderer and sound output, and returns a message on failure or nothing on success. Each frame
 * then goes through Step, which handles the window's events, steps the engine, presents the
 * picture and queues the sound for the same stretch of time. Window and quit events are handled
 * here, while input events pass on to WindowInput, which needs an up-to-date letterbox to place
 * them on the screen.
 */
#include "window/WindowFrontEnd.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystemModule.h"
#include "window/PictureCheck.h"

namespace window {

namespace {
// Both the mixer and the device get this rate; if they differed, sounds would play at the wrong
// pitch and speed.
constexpr int kSoundRate = 44100;
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;
constexpr float kFallbackDpi = 96.0f;

std::string SdlProblem(const char* what) { return engine::Concat("cannot ", what, ": ", SDL_GetError()); }

// SDL's own messages go to the game's log (so --quiet keeps them off standard error too).
void LogSdlMessage(void*, int, SDL_LogPriority priority, const char* message) {
    const std::string line = engine::Concat("SDL: ", message);
    if (priority >= SDL_LOG_PRIORITY_ERROR)
        engine::Debug::LogWarning(line);
    else
        engine::Debug::Log(line);
}
}  // namespace

WindowFrontEnd::WindowFrontEnd(WindowOptions options) : options_(options), mixer_(kSoundRate) {}

WindowFrontEnd::~WindowFrontEnd() {
    // The sound output goes first, by hand: its destructor still uses SDL's audio, and as a member
    // it would otherwise be destroyed only after SDL_Quit. The rest goes in reverse order of
    // creation, with null checks because Open may have stopped halfway.
    sound_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::optional<std::string> WindowFrontEnd::Open() {
    // Set before SDL_Init, so that messages from SDL's own start are caught as well.
    SDL_LogSetOutputFunction(LogSdlMessage, nullptr);
    // Touches come as fingers only, the mouse as the mouse; a held button does not keep the mouse inside.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // SDL reads this when a texture is created, so it must be set before Present makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return SdlProblem("open a window");
    window_ = SDL_CreateWindow("School Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return SdlProblem("open a window");
    const Uint32 vsync = options_.paced && !options_.scripted ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return SdlProblem("draw in the window");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Asks what the renderer really got: vsync may have been refused, and the software fallback
    // doesn't request it. Step uses this to decide whether it must time the frames itself.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0;
    engine::Screen::SetDpi(known ? dpi : kFallbackDpi);
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
    // A 1920 x 1080 screen on 1280 x 720 drawable pixels gives 1.5. Where the aspects differ the
    // larger ratio counts: 1280 x 800 gives 1.5 and 1.35, so 1.5 is kept.
    zoom_ = std::max(static_cast<double>(engine::Screen::width()) / std::max(1, drawableWidth),
                     static_cast<double>(engine::Screen::height()) / std::max(1, drawableHeight));
    UpdateLetterboxes();

    engine::Engine::Current().SetRenderEveryFrame(!options_.scripted);
    // Script input takes the same path as a player's: it becomes SDL events, which are pushed onto
    // the queue and handled at once, so they count in the current frame and not the next.
    engine::EventSystemModule::Current().device().scriptRoute = [this](std::vector<engine::InputDevice::Pending> in) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const Letterbox box = UpdateLetterboxes();
        for (SDL_Event& event : scriptEvents_.EventsOf(in, box, width, height, SDL_GetWindowID(window_)))
            SDL_PushEvent(&event);
        HandleInputEvents();
    };
    sound_ = std::make_unique<SoundOut>(kSoundRate, options_.scripted);
    engine::Debug::Log(engine::Concat("Window: ", options_.width, " x ", options_.height, " showing the ",
                                      engine::Screen::width(), " x ", engine::Screen::height(), " screen, drawn by ",
                                      info.name, vsync_ ? " with vsync" : ""));
    return std::nullopt;
}

// This letterbox is in window coordinates, the units of mouse events. Present fits its own in
// drawable pixels, and on a high-DPI display the two differ, so they can't be exchanged.
Letterbox WindowFrontEnd::UpdateLetterboxes() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Letterbox box = Letterbox::Fit(engine::Screen::width(), engine::Screen::height(), width, height);
    input_.SetLetterbox(box, width, height);
    return box;
}

void WindowFrontEnd::Resized() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // At a zoom of 1.5, a drawable size of 1600 x 900 makes a 2400 x 1350 screen. A size that
    // rounds to zero is ignored and the screen keeps its last resolution.
    const int screenWidth = static_cast<int>(std::lround(width * zoom_));
    const int screenHeight = static_cast<int>(std::lround(height * zoom_));
    if (screenWidth < 1 || screenHeight < 1) return;
    using engine::Screen;
    Screen::SetResolution(screenWidth, screenHeight);
    // The window turned as a device turns: the picture follows where it may, else keeps its orientation.
    Screen::SetDeviceOrientation(screenHeight > screenWidth ? engine::DeviceOrientation::Portrait
                                                            : engine::DeviceOrientation::LandscapeLeft);
    Screen::SetOrientation(Screen::autoRotation() ? engine::ScreenOrientation::AutoRotation : Screen::orientation());
}

void WindowFrontEnd::HandleInputEvents() {
    // SDL_PeepEvents doesn't gather new events itself, so they are pumped first. The range of
    // types below leaves quit and window events in the queue for HandleEvents, so the window is
    // not resized or paused in the middle of a step.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_MULTIGESTURE) > 0) input_.Handle(event);
}

void WindowFrontEnd::Handle(engine::Engine& engine, const SDL_Event& event) {
    if (event.type == SDL_QUIT) return engine.Quit();
    if (event.type != SDL_WINDOWEVENT) return input_.Handle(event);
    // A scripted run plays the script alone: the desktop taking the focus away (another window opening, as
    // when runs play side by side) or minimising the window would drop its held fingers or stop it.
    if (options_.scripted && event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs each pause with one resume: a repeated minimise doesn't pause twice,
            // and a shown or maximised event without a minimise before it resumes nothing.
            if (!minimized_) engine.Pause(true);
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimized_) engine.Pause(false);
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The releases may go to another window once the focus is gone, so all that is held is
            // let go now, before the engine hears of the loss.
            input_.LiftAll();
            engine.Focus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.Focus(true); break;
        default: input_.Handle(event); break;
    }
    UpdateLetterboxes();
}

// Empties the event queue, then blocks for as long as the window is minimised. Quitting is checked
// before each event, so a quit ends either loop and leaves later events unhandled.
void WindowFrontEnd::HandleEvents(engine::Engine& engine) {
    UpdateLetterboxes();  // a scene may have turned the screen in the last frame
    SDL_Event event;
    while (!engine.quitting() && SDL_PollEvent(&event)) Handle(engine, event);
    // Minimised, the game's time stops: no frames until the window comes back.
    while (minimized_ && !engine.quitting() && SDL_WaitEvent(&event)) Handle(engine, event);
}

void WindowFrontEnd::Frame(engine::Engine& engine, float dt) { Step(engine, dt, false); }

std::optional<std::string> WindowFrontEnd::ShotFrame(engine::Engine& engine, float dt) {
    // The read-back fills shown_, and presenting sets drawn_; the comparison below needs both.
    // After a quit no frame was stepped, so there is nothing to compare.
    Step(engine, dt, true);
    if (engine.quitting()) return std::nullopt;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return ShownWrongly(CompareShown(engine::RenderSystem::Current().frame(), drawn_, shown_, width, height));
}

// Events come first so that the step sees the newest input. The sound is mixed after the step,
// from the voices it left sounding, and for the same dt, which keeps sound and game on one clock.
void WindowFrontEnd::Step(engine::Engine& engine, float dt, bool readBack) {
    HandleEvents(engine);
    if (engine.quitting()) return;
    engine.Step(dt);
    Present(readBack);
    sound_->Queue(mixer_.Mix(engine::AudioSource::SoundingVoices(), dt));
    if (options_.paced && !options_.scripted && !vsync_) WaitForNextFrame();
}

void WindowFrontEnd::Present(bool readBack) {
    const engine::RenderSystem& renderer = engine::RenderSystem::Current();
    const engine::FrameBuffer& frame = renderer.frame();
    // An unchanged render count means that the picture is already on show, as happens in scripted
    // runs, where many steps draw nothing.
    if (frame.empty() || renderer.renderCount() == presentedRender_) return;
    presentedRender_ = renderer.renderCount();
    // A streaming texture has a fixed size, so a turned or resized screen needs a new one.
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    drawn_ = Letterbox::Fit(frame.width(), frame.height(), width, height);
    const SDL_Rect target{drawn_.x, drawn_.y, drawn_.width, drawn_.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clearing paints the whole window black, which also makes the bars around the picture.
    SDL_RenderClear(renderer_);
    // The frame's rows count from the bottom.
    SDL_RenderCopyEx(renderer_, texture_, nullptr, &target, 0, nullptr, SDL_FLIP_VERTICAL);
    // Must come before the present, after which the back buffer's content is no longer defined.
    if (readBack) {
        shown_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shown_.data(), width * 4);
    }
    SDL_RenderPresent(renderer_);
}

void WindowFrontEnd::WaitForNextFrame() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = static_cast<uint64_t>(kFallbackFrameSeconds * static_cast<double>(frequency));
    const uint64_t now = SDL_GetPerformanceCounter();
    // With a million ticks a second the period is 16666. If the last target was 100000 and it is
    // now 103000, the next is 116666 and the wait 13 ms: counting from the target, not from now,
    // stops small delays from adding up. More than a period late, the schedule restarts, so there
    // is no burst of frames to catch up.
    if (nextFrameAt_ == 0 || now > nextFrameAt_ + period) nextFrameAt_ = now;  // late: start again from now
    nextFrameAt_ += period;
    if (now < nextFrameAt_) SDL_Delay(static_cast<Uint32>((nextFrameAt_ - now) * 1000 / frequency));
}

}  // namespace window
