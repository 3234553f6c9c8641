/*
 * Draws floats, integers and disc points from scripted queues first and from a seeded generator
 * otherwise. All draws share one state, so the order of calls decides which value each one gets.
 * The float draws go through NextUnit; the integer Range looks at scripted integers, then scripted
 * floats, then the generator. Reset empties both queues and seeds again.
 */
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "engine/core/RunStatic.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {

// PCG32 (XSH RR) on a fixed stream.
class Pcg32 {
public:
    // The two steps around the addition are part of PCG seeding; changing them would change the
    // sequence of every seed.
    void Seed(uint64_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }
    uint32_t Next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        // The mask matters when rot is 0: a shift by 32 would be undefined, while 32 & 31 shifts
        // by 0.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    // Uniform in [0, span), without modulo bias.
    uint32_t Below(uint32_t span) {
        // This is 2^32 mod span, and draws below it are thrown away so that each remainder is
        // equally likely. For span 10 it is 6, which leaves 4294967290 draws, a multiple of 10.
        // The span must not be 0.
        uint32_t threshold = (0u - span) % span;
        for (;;) {
            uint32_t r = Next();
            if (r >= threshold) return r % span;
        }
    }

private:
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;
    uint64_t state_ = 0;
};

struct RandomState {
    Pcg32 generator;
    std::deque<float> scriptedValues;
    std::deque<int> scriptedInts;
    RandomState() { generator.Seed(Random::kDefaultSeed); }
};

RandomState& State() {
    static RandomState state;
    return state;
}

// The next scripted value, else a generator draw.
float NextUnit() {
    RandomState& s = State();
    if (!s.scriptedValues.empty()) {
        float v = s.scriptedValues.front();
        s.scriptedValues.pop_front();
        // NaN is handled apart because clamp would let it through.
        return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    }
    // 24 random bits over 2^24 - 1 steps, so 0 and 1 are both reachable and every step is exact.
    constexpr float kSteps = 16777215.0f;
    return static_cast<float>(s.generator.Next() >> 8) / kSteps;
}

// Every run starts from the state at program start.
const bool resetEachRun = (RunReset::Register(&Random::Reset), true);

}  // namespace

void Random::InitState(uint64_t seed) { State().generator.Seed(seed); }

float Random::value() { return NextUnit(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    RandomState& s = State();
    // In 64 bits because max - min can overflow int; the widest span, 2^32 - 1, still fits the
    // uint32_t passed to Below.
    const int64_t span = int64_t{max} - min;
    if (!s.scriptedInts.empty()) {
        int v = s.scriptedInts.front();
        s.scriptedInts.pop_front();
        if (v >= min && v < max) return v;
        int clamped = std::clamp(v, min, max - 1);
        Debug::LogWarning(Concat("Random: scripted ", v, " is outside [", min, ", ", max, "); used ", clamped));
        return clamped;
    }
    if (!s.scriptedValues.empty()) {
        auto offset = static_cast<int64_t>(std::floor(static_cast<double>(NextUnit()) * static_cast<double>(span)));
        // A scripted 1 gives an offset equal to span, which is pulled back to span - 1 to keep max
        // excluded.
        return static_cast<int>(min + std::min(offset, span - 1));
    }
    return static_cast<int>(min + int64_t{s.generator.Below(static_cast<uint32_t>(span))});
}

float Random::Range(float min, float max) {
    float t = NextUnit();
    float v = min + (max - min) * t;
    // Rounding must not step outside the two ends.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Vector2 Random::insideUnitCircle() {
    // The angle is drawn before the distance, and scripts rely on that order.
    float angle = NextUnit() * 2.0f * std::numbers::pi_v<float>;
    // Area grows with the square of the distance, so the root spreads points evenly: a draw of
    // 0.25 gives 0.5, and that inner disc holds a quarter of the area.
    float radius = std::sqrt(NextUnit());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::Script(std::vector<float> values) {
    auto& q = State().scriptedValues;
    q.insert(q.end(), values.begin(), values.end());
}

void Random::ScriptInts(std::vector<int> values) {
    auto& q = State().scriptedInts;
    q.insert(q.end(), values.begin(), values.end());
}

void Random::ClearScript() {
    State().scriptedValues.clear();
    State().scriptedInts.clear();
}

size_t Random::ScriptedLeft() { return State().scriptedValues.size() + State().scriptedInts.size(); }

void Random::Reset() {
    ClearScript();
    InitState(kDefaultSeed);
}

}  // namespace engine
