/*
 * Works out a canvas's scale factor from the screen size and the scaler's settings, falling back
 * to 1 when the outcome is unusable.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) {
            // Zero fails the check at the end, which sends unusable sizes to the same warning and
            // fallback.
            factor = 0;
        } else {
            const float byWidth = screenWidth / referenceResolution.x;
            const float byHeight = screenHeight / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    const float blend = Mathf::Clamp01(matchWidthOrHeight);
                    // With byWidth 2, byHeight 0.5 and blend 0.5 the logarithms 1 and -1 average
                    // to 0, giving a factor of 1.
                    factor = std::exp2(Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), blend));
                    break;
                }
                // For 800 x 600 on a 1600 x 600 screen, Expand takes 1 (canvas 1600 x 600) and
                // Shrink takes 2 (canvas 800 x 300).
                case ScreenMatchMode::Expand: factor = std::min(byWidth, byHeight); break;
                case ScreenMatchMode::Shrink: factor = std::max(byWidth, byHeight); break;
            }
        }
    }
    if (factor > 0 && std::isfinite(factor)) return factor;
    if (!warned_) {
        warned_ = true;
        Debug::LogWarning(Concat("CanvasScaler on ", name(), ": no usable scale factor (reference resolution ",
                                 referenceResolution.x, " x ", referenceResolution.y, ", factor ", scaleFactor,
                                 "); using 1"));
    }
    return 1.0f;
}

// The canvas may have been placed before this scaler was enabled, so it is placed again.
void CanvasScaler::OnEnable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->UpdatePlacement();
}

}  // namespace engine
