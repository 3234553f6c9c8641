/*
 * Creates a child object with an AudioSource and a clip made from just a name and a length, with
 * play-on-awake cleared so that it starts silent.
 */
#include "scenes/kit/SoundSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace scenes {

engine::AudioSource* SoundSource(engine::Transform* parent, const std::string& name, float seconds, bool loop) {
    auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Create(name, seconds);
    source->loop = loop;
    source->playOnAwake = false;
    return source;
}

}  // namespace scenes
