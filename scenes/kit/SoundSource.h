#pragma once

#include <string>

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace scenes {

// An object `name` below `parent` with an audio source that plays only when asked to, its clip named
// after it and `seconds` long; `loop` for music.
engine::AudioSource* SoundSource(engine::Transform* parent, const std::string& name, float seconds, bool loop = false);

}  // namespace scenes
