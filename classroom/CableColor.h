#pragma once

namespace classroom {

// The four wire colours; a right cable's colour is its place from the top, 0 to 3.
enum class CableColor { Red = 0, Green = 1, Blue = 2, Yellow = 3 };

}  // namespace classroom
