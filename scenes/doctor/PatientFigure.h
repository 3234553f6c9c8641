#pragma once

#include <memory>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace scenes::doctor {

struct Patient;

// A patient drawn as a character of the game (Character.h), standing 900 canvas units high on a soft shadow
// in a figure 520 wide, with the parts the doctor controller and the instruments reach by path:
// "AnimationHolder/HipHolder/BodyHolder/NeckHolder/HeadHolder/NormalHeadHolder/EyesNHolder/EyeLeftNHolder/
// EyeBallLeftNImage" (and the right one), whose pupils turn to look somewhere. The first child
// "AnimationHolder" carries the patient's mood and zoom states.
engine::GameObject* PatientFigure(const std::string& name, engine::Transform* parent, const Patient& patient);
// The standing picture of the patient that the figure shows.
std::shared_ptr<engine::Sprite> PatientBody(const Patient& patient);

// A portrait from the waist up for the waiting room's buttons.
engine::GameObject* PatientPortrait(engine::Transform* parent, const Patient& patient);

}  // namespace scenes::doctor
