#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "schooltest/FindTheDifferenceData.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace schooltest {

class Difference;

// Find the difference: two pictures side by side; each tapped difference gets a circle, and the game is
// solved when every difference of the level is found. Levels are played in turn, the first after the last.
class FindTheDifferenceGameManager : public engine::BehaviourOf<FindTheDifferenceGameManager> {
public:
    static constexpr const char* kLeftPicturePath = "AnimationHolder/BookHolder/AnimationHolder/LeftPicture";
    static constexpr const char* kRightPicturePath = "AnimationHolder/BookHolder/AnimationHolder/RightPicture";
    static constexpr const char* kDifferencesName = "Differences";
    static constexpr const char* kHelpButtonPath = "ButtonHelp";

    static inline engine::RunStatic<engine::Ref<FindTheDifferenceGameManager>> Instance{};

    // Scene data.
    std::shared_ptr<const FindTheDifferenceData> m_data;
    std::shared_ptr<engine::Sprite> selectorCircleSprite;

    engine::Ref<engine::Image> leftPic;
    engine::Ref<engine::Image> rightPic;
    engine::Ref<engine::GameObject> leftDifferences;
    engine::Ref<engine::GameObject> rightDifferences;
    int foundDifferences = 0;
    int differencesToFound = 0;
    int index = 0;

    void Awake() override;
    void Start() override;

    void Restart();
    void LoadLevel(int level);
    void Help();
    void FoundDifference();

    static void RegisterMethods(engine::MethodRegistrar<FindTheDifferenceGameManager>& m);

private:
    // Loads the level `index` names (wrapped into the levels) and moves `index` on to the one after it.
    void LoadNextLevel();
    void SetHelpInteractable(bool on);
    // The tap area of a difference, named "Difference" and its 1-based place in the level's list.
    void MakeArea(const DifferenceObject& difference, int number);
    void Finish();
    engine::Routine Blink(engine::Ref<Difference> area);
};

}  // namespace schooltest
