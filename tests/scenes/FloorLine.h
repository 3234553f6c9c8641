#pragma once

// Where a room's wall meets its floor in a rendered frame: a row of dark pixels across the room, darker than
// the wall above it and the floor below it.
#include <algorithm>
#include <array>

#include "Contrast.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace scenes::testing {

// A pixel of the line is this much darker than the pixels a little above and below it (3:1, as for a
// control's outline).
inline constexpr float kLineContrast = 3.0f;
// How far above and below, as a share of the screen's height: past the line's own width.
inline constexpr float kNeighbourShare = 0.012f;
// How far from where the picture puts it the line may be found, as a share of the screen's height.
inline constexpr float kPlaceShare = 0.006f;

inline float LuminanceAt(const engine::FrameBuffer& frame, int x, int y) {
    return Luminance(engine::Color(frame.GetPixel(x, y)));
}

inline bool DarkerThan(float line, float other) { return line < other && ContrastRatio(line, other) >= kLineContrast; }

// The screen row, counted from the bottom as the frame counts them, at that share of the picture's height.
inline float RowOf(engine::GameObject* picture, float share) {
    std::array<engine::Vector3, 2> ends;
    if (const auto* ui = dynamic_cast<const engine::RectTransform*>(picture->transform())) {
        const auto corners = ui->GetWorldCorners();
        ends = {corners[0], corners[1]};
    } else {
        const engine::Bounds b = picture->GetComponent<engine::Renderer>()->bounds();
        ends = {b.min(), engine::Vector3{b.min().x, b.max().y, b.min().z}};
    }
    const float foot = engine::Canvas::ScreenPointOf(*picture->transform(), ends[0]).y;
    const float top = engine::Canvas::ScreenPointOf(*picture->transform(), ends[1]).y;
    return foot + (top - foot) * share;
}

// A row and the share of its pixels that are darker than those above and below them.
struct DarkRow {
    int row = 0;
    float share = 0;
};

// The row from `from` up to `to` with the largest share of such pixels.
inline DarkRow WidestDarkRowBetween(const engine::FrameBuffer& frame, int from, int to) {
    const int w = frame.width();
    const int gap = std::max(4, int(float(frame.height()) * kNeighbourShare));
    DarkRow widest;
    for (int y = from; y <= to; ++y) {
        int dark = 0;
        for (int x = 0; x < w; ++x) {
            const float line = LuminanceAt(frame, x, y);
            dark +=
                DarkerThan(line, LuminanceAt(frame, x, y - gap)) && DarkerThan(line, LuminanceAt(frame, x, y + gap));
        }
        if (float(dark) / float(w) > widest.share) widest = {y, float(dark) / float(w)};
    }
    return widest;
}

// The same near the given row.
inline DarkRow WidestDarkRowNear(const engine::FrameBuffer& frame, float row) {
    const int reach = std::max(2, int(float(frame.height()) * kPlaceShare));
    return WidestDarkRowBetween(frame, int(row) - reach, int(row) + reach);
}

}  // namespace scenes::testing
