#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"

namespace connectlines {

// The puzzle's colours: the name used in the level file, the colour its paths are drawn in, and the index
// of its node pictures in the start- and end-node template lists (-1: none, so no level may use it).
struct ConnectLinesColor {
    std::string_view name;
    engine::Color32 pathColor;
    int nodeTemplate;
};

inline constexpr std::array<ConnectLinesColor, 7> kConnectLinesColors = {{
    {"blue", {41, 187, 255, 255}, 3},
    {"yellow", {255, 255, 0, 255}, -1},
    {"green", {115, 243, 66, 255}, 0},
    {"red", {255, 64, 103, 255}, 4},
    {"orange", {255, 192, 57, 255}, 2},
    {"white", {255, 255, 255, 255}, -1},
    {"purple", {131, 58, 255, 255}, 1},
}};

}  // namespace connectlines
