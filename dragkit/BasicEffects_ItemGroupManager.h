#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace dragkit {

// Reveals or hides a list of objects one by one, each call moving on by one, and reports when the list
// is through. Calls after the last item touch no item: revealing reports finishedGroupOfItems again on
// every further call, hiding reported it once when the count reached the end.
class BasicEffects_ItemGroupManager : public engine::BehaviourOf<BasicEffects_ItemGroupManager> {
public:
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Event<> finishedGroupOfItems;
    int counter = 0;

    void Start() override { counter = 0; }
    void SetCounterToZero() { counter = 0; }
    void SetCounterToMax() { counter = itemCount() - 1; }
    void Effect_ActivateOneByOneForward(bool destroyPrevious);
    void Effect_DeactivateOneByOneForward(bool destroyPrevious);

    static void RegisterMethods(engine::MethodRegistrar<BasicEffects_ItemGroupManager>& m);

private:
    int itemCount() const { return static_cast<int>(items.size()); }
    // The item at `counter`, or nothing past either end of the list (or when it is gone).
    engine::GameObject* ItemAtCounter() const;
};

}  // namespace dragkit
