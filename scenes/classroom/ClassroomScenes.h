#pragma once

namespace scenes {

// "HomeScene": the classroom's child and room carousels, opened from the map.
void BuildClassroomHomeScene();
// "ClassroomCleanUpScene": one scene for the six rooms; the room `Gameplay.roomNo` names is switched on.
void BuildClassroomCleanUpScene();
// "ClassroomShapeGridScene": room 2's grid of 120 cells to fill with shapes and colours.
void BuildClassroomShapeGridScene();
// "ClassroomWiresScene": room 4's four plugs to connect to the sockets of their colours.
void BuildClassroomWiresScene();

}  // namespace scenes
