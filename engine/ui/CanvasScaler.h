#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

// Sets the scale factor of the canvas on its object: a constant one, or one that fits the reference
// resolution to the screen, matching its width, its height or a blend of the two (on a logarithmic
// scale, so that 0.5 halfway between a screen twice as wide and one half as high gives 1).
class CanvasScaler : public BehaviourOf<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // the constant pixel size mode's factor
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 width, 1 height
    float referencePixelsPerUnit = 100;

    // A reference resolution or factor that is not positive is logged once and counts as a factor of 1.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    void OnEnable() override;

private:
    mutable bool warned_ = false;
};

}  // namespace engine
