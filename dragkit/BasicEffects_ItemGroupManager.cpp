/*
 * Walks a counter through a list of items, switching them on or off one per call, and raises an
 * event when the end is reached. Both effects share the counter, so mixing them continues from the
 * same position.
 */
#include "dragkit/BasicEffects_ItemGroupManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace dragkit {

engine::GameObject* BasicEffects_ItemGroupManager::ItemAtCounter() const {
    // Covers a counter before the first or past the last item, so callers need only a null test.
    if (counter < 0 || counter >= itemCount()) return nullptr;
    return items[counter].get();
}

void BasicEffects_ItemGroupManager::Effect_ActivateOneByOneForward(bool destroyPrevious) {
    if (destroyPrevious)
        if (engine::GameObject* previous = ItemAtCounter()) engine::Object::Destroy(previous);
    // The counter moves first: from 0 in a list of 3, item 1 is activated, not item 0.
    ++counter;
    engine::Debug::Log("Counter: ", counter, " List count: ", itemCount());
    if (counter < itemCount()) {
        if (engine::GameObject* next = ItemAtCounter()) next->SetActive(true);
        return;
    }
    finishedGroupOfItems.Invoke();
    engine::Debug::Log("Group of items finished");
}

void BasicEffects_ItemGroupManager::Effect_DeactivateOneByOneForward(bool destroyPrevious) {
    if (engine::GameObject* item = ItemAtCounter()) {
        item->SetActive(false);
        if (destroyPrevious) engine::Object::Destroy(item);
    }
    ++counter;
    // Deactivation handles the current item before moving on. With 3 items, the step from 2 to 3
    // raises the event; steps beyond that raise nothing.
    if (counter == itemCount()) finishedGroupOfItems.Invoke();
}

void BasicEffects_ItemGroupManager::RegisterMethods(engine::MethodRegistrar<BasicEffects_ItemGroupManager>& m) {
    m.Add("SetCounterToZero", &BasicEffects_ItemGroupManager::SetCounterToZero)
        .Add("SetCounterToMax", &BasicEffects_ItemGroupManager::SetCounterToMax)
        .Add("Effect_ActivateOneByOneForward", &BasicEffects_ItemGroupManager::Effect_ActivateOneByOneForward)
        .Add("Effect_DeactivateOneByOneForward", &BasicEffects_ItemGroupManager::Effect_DeactivateOneByOneForward);
}

}  // namespace dragkit
