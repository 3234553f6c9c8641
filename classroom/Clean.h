#pragma once

#include "classroom/ToolType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Vector.h"

namespace engine {
class ParticleSystem;
}

namespace classroom {

// One dirty or broken object of phase 2: it waits for the tool of its slot (tag "T<n>", layer
// "Tool<n>Interact"), takes one step per "Cleaned" message (a picture change, a fade, a shrink, a fall),
// and reports to the room controller when its work is done. A two-tool object then waits for its second
// tool and reports again.
//
// Kinds, by what the scene data gives it: child pictures "Image1".."ImageN" (one tool: N - 1 steps; two
// tools: the second tool fades "Image2" out over CleaningTransitionsAlpha steps, or walks the pictures to
// the last), else a fade, else a shrink, else a fall, else one step.
class Clean : public engine::BehaviourOf<Clean> {
public:
    // Scene data.
    ToolType InteractWithTool = ToolType::none;
    ToolType InteractWithTool2 = ToolType::none;
    bool bDestroyOnEnd = true;
    bool bFallDown = false;
    int CleaningTransitionsAlpha = 0;
    int CleaningTransitionsScale = 0;

    // Derived on the first frame.
    bool bChangeImage = false;
    float alphaStep = 0;
    float scaleStep = 0;
    engine::Vector3 trLocalScale;
    engine::Ref<engine::ParticleSystem> psFinisCleaning;
    int ToolNO = 0;
    std::string tagName;
    int state = 0;

    // The phase-2 progress steps of the room: one per object, one more per second tool.
    static inline engine::RunStatic<int> CleanAndFixItemsCount{0};

    // Before the tool menu, which counts the tags on its first frame.
    int ExecutionOrder() const override { return -50; }
    void Start() override;
    void Cleaned(int toolNo);
    void AddSecondToolStep();

    static void RegisterMethods(engine::MethodRegistrar<Clean>& m);

private:
    void MoveToSlot(int slot);
    void Report();
    void Finish();
    void ShowPicture(int index, bool shown);
    void StepPictures();
    void StepTwoTools();
    void SetOpacity(engine::GameObject* object, float alpha);
    engine::Routine FallDown();

    int secondSlot_ = 0;
    int pictureCount_ = 0;
    bool done_ = false;
};

}  // namespace classroom
