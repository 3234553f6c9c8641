#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound asset of scene data: only its name and length matter, as no sound device is needed.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

    std::string name;
    float length() const { return length_; }

private:
    AudioClip(std::string clipName, float lengthSeconds) : name(std::move(clipName)), length_(lengthSeconds) {}
    float length_;
};

}  // namespace engine
