/*
 * Declares the functions that assemble the vehicle choice and wash scenes.
 */
#pragma once

namespace scenes {

void BuildSelectCarScene();
void BuildSchoolBusCleanUpScene();

}  // namespace scenes
