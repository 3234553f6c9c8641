/*
 * Turns bools and floating-point numbers into text, with fixed words for NaN and the infinities.
 */
#include "engine/platform/Format.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string ToString(bool v) { return v ? "True" : "False"; }

template <class F>
static std::string Shortest(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Converts in F's own precision, so 0.1f prints as 0.1.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string ToString(float v) { return Shortest(v); }
std::string ToString(double v) { return Shortest(v); }

}  // namespace engine
