#include "window/SoundOut.h"

#include "engine/platform/Debug.h"

namespace window {

namespace {
// The most sound a real-time run lets wait in the queue.
constexpr double kLongestQueueSeconds = 0.1;
// How long a scripted run waits at its end for its sound to be played out.
constexpr Uint32 kDrainMilliseconds = 2000;
}  // namespace

SoundOut::SoundOut(int rate, bool keepAll) : rate_(rate), keepAll_(keepAll) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = rate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    if (device_ == 0) {
        engine::Debug::LogWarning(engine::Concat("Window: no sound device (", SDL_GetError(), "); playing silently"));
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SoundOut::~SoundOut() {
    if (device_ == 0) return;
    const Uint32 until = SDL_GetTicks() + kDrainMilliseconds;
    while (keepAll_ && SDL_GetQueuedAudioSize(device_) > 0 && SDL_GetTicks() < until) SDL_Delay(5);
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOut::Queue(const std::vector<int16_t>& samples) {
    if (device_ == 0 || samples.empty()) return;
    const double queuedSeconds = static_cast<double>(SDL_GetQueuedAudioSize(device_)) / sizeof(int16_t) / rate_;
    if (!keepAll_ && queuedSeconds > kLongestQueueSeconds) return;
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
}

}  // namespace window
