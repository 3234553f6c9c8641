#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace dragkit {

// The reactions a target offers to the events of an ItemDragEvents: fade its image step by step, count
// rubs, show itself, and report targetDone at the limit. The item switches it on while it touches the
// target; switching it on takes the image afresh and starts the rub count again.
class DragSystemEffects : public engine::BehaviourOf<DragSystemEffects> {
public:
    engine::Event<> targetDone;

    void OnEnable() override;

    void FadeImage(float fadeAmount);
    void Rubbing(int rubs);
    void EnableTarget();

    int rubCounter() const { return rubCounter_; }

    static void RegisterMethods(engine::MethodRegistrar<DragSystemEffects>& m);

private:
    engine::Ref<engine::Image> image_;
    int rubCounter_ = 0;
};

}  // namespace dragkit
