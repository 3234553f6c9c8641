#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace shell {

// What the animation-event relays of several mini-games do alike.
namespace relays {

// A plain load of "Loading"; a load that fails is logged as "Can't load scene: " and the error.
void LoadLoadingScene();
// The parent of `child` draws over its neighbours from now on with sorting order `order`; without a sorting
// canvas of its own it gets one.
void RaiseParentSorting(const engine::Transform& child, int order);
// A thermometer's step: `value` rises by 0.2, and the reading, one step ahead of the value and rounded to one
// decimal, is returned with a "." before its decimal whatever the device's language.
std::string NextThermometerReading(double& value);

}  // namespace relays
}  // namespace shell
