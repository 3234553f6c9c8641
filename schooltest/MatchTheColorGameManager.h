#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace schooltest {

class MatchTheColorItem;

// Match the colour: a column of fruits and a column of colour shapes on a book page; a line drawn from a
// fruit to the shape of its colour (or back) matches the pair. Solved when every fruit is matched.
class MatchTheColorGameManager : public engine::BehaviourOf<MatchTheColorGameManager> {
public:
    static constexpr const char* kFruitsPath = "AnimationHolder/BookHolder/AnimationHolder/Fruits";
    static constexpr const char* kShapesPath = "AnimationHolder/BookHolder/AnimationHolder/ColorShape";
    static constexpr const char* kHandPath = "HandPointer";
    static constexpr const char* kCanvasPath = "Canvas";

    static inline engine::RunStatic<engine::Ref<MatchTheColorGameManager>> Instance{};
    // The item where the current drag began.
    static inline engine::RunStatic<engine::Ref<MatchTheColorItem>> startedMatching{};

    std::vector<int> toBeMatched;
    engine::Ref<engine::GameObject> canvas;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Restart();
    void Matched(int index);
    void Help();

    static void RegisterMethods(engine::MethodRegistrar<MatchTheColorGameManager>& m);

private:
    std::vector<MatchTheColorItem*> Items(const char* path) const;
    engine::Routine MoveHand(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace schooltest
