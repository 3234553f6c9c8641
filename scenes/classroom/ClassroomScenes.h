#pragma once

namespace scenes {

// "HomeScene": the classroom's child and room carousels, opened from the map.
void BuildClassroomHomeScene();
// "ClassroomCleanUpScene": one scene for the six rooms; the room `Gameplay.roomNo` names is switched on.
void BuildClassroomCleanUpScene();

}  // namespace scenes
