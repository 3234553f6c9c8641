#pragma once

namespace scenes {

void BuildSchoolBusCleanUpScene();

}  // namespace scenes
