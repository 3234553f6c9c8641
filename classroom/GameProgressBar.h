#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Image;
}

namespace classroom {

// The room's progress bar: it slides in from the top during phases 1 and 2 and fills by one step for each
// piece of junk thrown away or each dirty-object step reported.
class GameProgressBar : public engine::BehaviourOf<GameProgressBar> {
public:
    // Scene data.
    engine::Ref<engine::Image> ProgressFill;
    // Set by the room controller before the bar is shown.
    int TotalSteps = 0;
    // 1 / TotalSteps, taken when the bar is shown; 0 (no filling) for a phase without steps.
    float step = 0;
    engine::Vector2 hidePos{0, 80};
    engine::Vector2 endPosition{0, -260};

    void Start() override;

    void ShowProgressBar();
    void HideProgressBar();
    void IncreaseBar();

    static void RegisterMethods(engine::MethodRegistrar<GameProgressBar>& m);

private:
    void SetFill(float amount);
    engine::Routine Slide(engine::Vector2 to);
    engine::Routine Fill();
};

}  // namespace classroom
