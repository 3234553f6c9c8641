#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace artschool {

// The art school scene's controller: it turns the screen to portrait, lets the teacher introduce the
// colouring book, fades the paint menu in and shows the finish button once something has been painted.
// The painting engine reaches it through `Instance` (its press and tap-fill notice).
class ArtSchoolGameManager : public engine::BehaviourOf<ArtSchoolGameManager> {
public:
    static constexpr const char* kPaintMenuPath = "Canvas/PaintMenu";
    static constexpr const char* kTeacherInner = "AnimationHolder";
    static constexpr float kOpacityStep = 0.01f;

    // Empty once the scene's manager is gone, so that the painting engine elsewhere calls nothing.
    static inline engine::RunStatic<engine::Ref<ArtSchoolGameManager>> Instance{};

    engine::Ref<engine::GameObject> paintMenu;
    engine::Ref<engine::GameObject> finishButton;
    engine::Ref<engine::GameObject> teacher;
    engine::Ref<engine::GameObject> block;

    void Awake() override;
    void Start() override;

    void Painted();

    static void RegisterMethods(engine::MethodRegistrar<ArtSchoolGameManager>& m);

private:
    static void FixPortrait();
    engine::Routine Introduction();
    void PlayTeacher(const char* state, const char* innerState) const;
};

}  // namespace artschool
