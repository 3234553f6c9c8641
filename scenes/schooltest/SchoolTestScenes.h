#pragma once

namespace scenes {

void BuildSchoolTestScene();

}  // namespace scenes
