#pragma once

#include <array>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace scenes::testing {

// The screens a phone or tablet may have: the reference 16:9, a 4:3 tablet and a tall 20:9 phone.
struct ScreenSize {
    const char* name;
    int width, height;
};

inline constexpr std::array<ScreenSize, 3> kScreenSizes = {{
    {"Wide16x9", 1920, 1080},
    {"Tablet4x3", 2048, 1536},
    {"Tall20x9", 2400, 1080},
}};

inline void PrintTo(const ScreenSize& s, std::ostream* out) { *out << s.name; }

// "MapScene_Tall20x9": a scene on a screen, as the name of a test case.
inline std::string SceneOnScreen(const std::tuple<std::string, ScreenSize>& c) {
    return std::get<0>(c) + "_" + std::get<1>(c).name;
}

}  // namespace scenes::testing
