#pragma once

#include <string>

namespace app {

// The objects of the open scenes (and the kept ones), one a line, depth first in child order: the path a
// script names the object by, "(inactive)" when it is not active, and where its centre shows on the screen,
// for example
//   Canvas/Buttons/ButtonDoctor  at 1500, 870
std::string ObjectTree();

}  // namespace app
