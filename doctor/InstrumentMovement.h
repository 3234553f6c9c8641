#pragma once

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace doctor {

// Switching the instruments' drag scripts on and off: an instrument's siblings (the children of its
// parent) and the doctor controller's outer instruments. A tool still locked behind a video keeps its drag
// script off unless the caller lets locked tools move.
enum class LockedTools { StayOff, MoveToo };

// Switches the object's drag script on, with a return to its start begun; false when it has none.
bool EnableDragOf(engine::GameObject* object, LockedTools locked = LockedTools::MoveToo);
void EnableSiblingDrags(const engine::Transform& instrument, LockedTools locked);
void DisableSiblingDrags(const engine::Transform& instrument);
void EnableChildDrags(const engine::GameObject* holder, LockedTools locked);
void DisableChildDrags(const engine::GameObject* holder);
void EnableOuterDrags();
void DisableOuterDrags();
// The instrument's siblings and the outer instruments together.
void EnableAllDrags(const engine::Transform& instrument, LockedTools locked);
void DisableAllDrags(const engine::Transform& instrument);
// Waits, then switches those drags off; run it on a routine of the instrument's own.
engine::Routine DisableAllDragsAfter(const engine::Transform& instrument, float seconds);

}  // namespace doctor
