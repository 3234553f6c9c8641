#pragma once

namespace dragkit {
class OtherBasicEffects;
}
namespace engine {
class GameObject;
}

namespace scenes {

// The animation states of a wrong answer's shake.
inline constexpr const char* kWrongAnswerState = "WrongAnswer";
inline constexpr const char* kStillState = "Still";

// Lets scene data shake the object when it is a wrong answer: playing kWrongAnswerState through the effects
// given back shakes it from side to side for a moment, after which it stands where it stood; playing
// kStillState stops a shake at once and puts it back there.
dragkit::OtherBasicEffects* ShakesOnWrongAnswer(engine::GameObject* object);

}  // namespace scenes
