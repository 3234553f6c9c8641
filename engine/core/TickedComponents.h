#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/platform/Time.h"

namespace engine {

// The behaviours of one type that the engine advances in the animation phase of each frame (step 7), in
// creation order, by the frame's game time: `T::Advance(float deltaSeconds)`. A behaviour joins when it
// is attached and leaves when it is freed; switched-off ones and those on inactive objects are skipped.
template <class T>
class TickedComponents : public EngineSystem {
public:
    static void Join(T* component) {
        Engine::Current().System<TickedComponents>().members_[component->GetInstanceID()] = component;
    }
    static void Leave(T* component) {
        if (Engine* engine = Engine::CurrentOrNull())
            engine->System<TickedComponents>().members_.erase(component->GetInstanceID());
    }

    void Animate() override {
        // Advancing one may create or destroy others (animation events): go over a snapshot of handles.
        std::vector<Ref<T>> due;
        due.reserve(members_.size());
        for (const auto& [id, member] : members_) due.emplace_back(member);
        const float dt = Time::deltaTime();
        for (Ref<T>& member : due)
            if (member && member->isActiveAndEnabled())
                Engine::Current().Guard(member.get(), "Advance", [&] { member->Advance(dt); });
    }

private:
    std::map<uint64_t, T*> members_;
};

}  // namespace engine
