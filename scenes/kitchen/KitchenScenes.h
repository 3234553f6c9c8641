#pragma once

namespace scenes {

// The school lunch kitchen: the food maker, then the juice stage, in one scene.
void BuildSchoolLunchScene();

}  // namespace scenes
