#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// The game's random numbers: a PCG32 generator, so a seed gives the same numbers on every machine and
// library version. Tests can script the next results:
// - Script(values): the next draws take these values (after any still scripted) (clamped to [0, 1]) in order instead of
// the generator:
//   value() returns v, Range(float a, float b) returns a + v * (b - a), Range(int a, int b) returns
//   a + floor(v * (b - a)) (v = 1 gives b - 1), insideUnitCircle() takes two values (angle, area) as below.
// - ScriptInts(ints): the next Range(int) calls return these exactly (after any still scripted) (a value outside the
// range is logged
//   and clamped into it); they are used before any scripted floats.
// Once a script runs out, the seeded generator takes over again where it left off.
class Random {
public:
    static constexpr uint64_t kDefaultSeed = 20240501;

    static void InitState(uint64_t seed);

    // In [0, 1], both ends included.
    static float value();
    // In [min, max): max is excluded; min itself when max <= min (nothing is drawn then).
    static int Range(int min, int max);
    // Between min and max, both included (in either order).
    static float Range(float min, float max);
    // A point of the unit disc, spread evenly over its area: angle 2 pi * u, distance sqrt(w).
    static Vector2 insideUnitCircle();

    static void Script(std::vector<float> values);
    static void ScriptInts(std::vector<int> values);
    static void ClearScript();
    // Scripted results not used yet (floats and ints together).
    static size_t ScriptedLeft();

    // The default seed and no script: the state at the start of each run.
    static void Reset();
};

}  // namespace engine
