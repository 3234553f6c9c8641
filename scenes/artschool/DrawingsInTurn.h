#pragma once

#include "artschool/PaintSetUp.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace scenes::art::artschool {

// Hands the colouring book's drawings (ArtSchoolArt) to the set-up one a frame as the scene opens, so that
// no frame draws more than one of these large pictures: the first in the scene's first frame, the set-up
// lays its first page on it in the next two, and the others follow one a frame after that.
class DrawingsInTurn : public engine::BehaviourOf<DrawingsInTurn> {
public:
    engine::Ref<::artschool::PaintSetUp> setUp;
    // The drawings' size in pixels.
    int size = ::artschool::PaintSetUp::kCanvasSize;

    // The frames in which the set-up lays its first page (PaintSetUp), which draw no drawing.
    static constexpr int kFirstPageFrames = 2;

    void Start() override;

private:
    engine::Routine HandOver();
};

}  // namespace scenes::art::artschool
