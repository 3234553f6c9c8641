#pragma once

#include <string>

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace scenes::doctor {

struct Patient;

// A patient drawn from flat shapes, about 520 x 900 canvas units, with the body parts the doctor controller
// and the instruments reach by path: "AnimationHolder/HipHolder/BodyHolder/NeckHolder/HeadHolder/
// NormalHeadHolder/EyesNHolder/EyeLeftNHolder/EyeBallLeftNImage" (and the right one). The first child
// "AnimationHolder" carries the patient's mood and zoom states.
engine::GameObject* PatientFigure(const std::string& name, engine::Transform* parent, const Patient& patient);

// A small portrait for the waiting room's buttons.
engine::GameObject* PatientPortrait(engine::Transform* parent, const Patient& patient);

}  // namespace scenes::doctor
