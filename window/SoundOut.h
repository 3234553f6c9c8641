#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace window {

// The window's sound device: mono samples queued frame by frame. Where SDL has no audio device the game
// plays silently, with one log line. A run in real time keeps the queue short (a late frame's sound is
// dropped rather than heard late); a scripted run keeps all its sound and lets the device play it out
// before closing (a file device writes it all).
class SoundOut {
public:
    SoundOut(int rate, bool keepAll);
    ~SoundOut();
    SoundOut(const SoundOut&) = delete;
    SoundOut& operator=(const SoundOut&) = delete;

    void Queue(const std::vector<int16_t>& samples);

private:
    SDL_AudioDeviceID device_ = 0;
    int rate_;
    bool keepAll_;
};

}  // namespace window
