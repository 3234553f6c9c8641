#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

// How an object moves from side to side while `step` plays the game on, frame by frame: the furthest it went
// right and left of where it had been, and where it is at the end. A shake goes both ways; a glide one way.
struct Sway {
    float right = 0;
    float left = 0;
    engine::Vector3 end;
};

template <class Step>
Sway Watch(const engine::Transform& object, int frames, Step step) {
    Sway sway;
    float least = object.localPosition().x, most = least;
    for (int i = 0; i < frames; ++i) {
        step();
        const float x = object.localPosition().x;
        least = std::min(least, x);
        most = std::max(most, x);
        sway.right = std::max(sway.right, x - least);
        sway.left = std::max(sway.left, most - x);
    }
    sway.end = object.localPosition();
    return sway;
}

inline constexpr float kVisibleSway = 5;

// A shake goes a visible way to both sides and ends where the object rests; a still object strays not at all.
inline void ExpectShakes(const Sway& sway, engine::Vector3 rest, bool shakes) {
    constexpr float kStill = 1e-3f;
    if (shakes) {
        EXPECT_GT(sway.right, kVisibleSway);
        EXPECT_GT(sway.left, kVisibleSway);
    } else {
        EXPECT_LT(std::max(sway.right, sway.left), kStill);
    }
    EXPECT_LT(engine::Vector3::Distance(sway.end, rest), kStill) << "back at rest";
}
