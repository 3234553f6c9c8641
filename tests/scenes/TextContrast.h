#pragma once

// How well a text reads in a rendered frame: the weakest contrast of its letters' colour against any pixel of
// what shows round the letters, inside the box the letters take.
#include <algorithm>

#include "Contrast.h"
#include "engine/core/GameObject.h"
#include "engine/render/software/BitmapFont.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes::testing {

// The contrast text needs against what lies behind it: 4.5:1, what accessibility guidelines for screens
// (WCAG 2.1) ask of normal text.
inline constexpr float kTextContrast = 4.5f;

// A pixel this close to the letters' colour is one of the letters.
inline constexpr float kLetterPixel = 1.2f;

// The box a label's letters take, centred in its rectangle, in screen pixels: its lower left and upper right.
struct Letters {
    engine::Vector2 min, max;
};
inline Letters LettersOf(const engine::GameObject& label) {
    const auto* text = label.GetComponent<engine::Text>();
    const auto* rect = static_cast<const engine::RectTransform*>(label.transform());
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 min = engine::Canvas::ScreenPointOf(*label.transform(), corners[0]);
    const engine::Vector2 max = engine::Canvas::ScreenPointOf(*label.transform(), corners[2]);
    const float scale = (max.x - min.x) / rect->rect().width;
    const engine::Vector2 inked = engine::BitmapFont::Measure(text->text(), float(text->fontSize)) * scale;
    const engine::Vector2 centre = (min + max) / 2;
    return {centre - inked / 2, centre + inked / 2};
}

inline float WeakestContrastBehind(const engine::FrameBuffer& frame, const engine::GameObject& label) {
    const Letters letters = LettersOf(label);
    const float ink = Luminance(label.GetComponent<engine::Text>()->color());
    float weakest = 21;
    for (int y = int(letters.min.y); y < int(letters.max.y); ++y)
        for (int x = int(letters.min.x); x < int(letters.max.x); ++x) {
            const float contrast = ContrastRatio(Luminance(engine::Color(frame.GetPixel(x, y))), ink);
            if (contrast > kLetterPixel) weakest = std::min(weakest, contrast);
        }
    return weakest;
}

}  // namespace scenes::testing
