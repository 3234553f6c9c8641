#include "scenes/doctor/PatientFigure.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/ui/Image.h"
#include "scenes/doctor/DoctorArt.h"
#include "scenes/doctor/Patients.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"

namespace scenes::doctor {

namespace {

using engine::Vector2;
using namespace ::scenes::art::doctor;
namespace pal = ::scenes::art::palette;

Place At(Vector2 position, Vector2 size) { return Place::At({0.5f, 0.5f}, position, size); }

std::shared_ptr<const engine::AnimatorController> PatientStates() {
    static const auto controller = [] {
        engine::AnimatorControllerBuilder builder("Patient");
        for (const char* state :
             {"CharacterIdle", "CharacterSad", "CharacterEZoom1", "CharacterEZoom2", "CharacterEZoom2Reverse",
              "CharacterENormalIdle", "CharacterDNormalIdle", "CharacterClothes"})
            builder.State(state, 0.5f).Loop();
        return builder.Build();
    }();
    return controller;
}

engine::Image* Part(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                    Vector2 position, Vector2 size, engine::Color color) {
    engine::Image* image = UiImage(name, parent, std::move(sprite), At(position, size), color);
    image->raycastTarget = false;
    return image;
}

engine::Transform* Holder(const std::string& name, engine::Transform* parent) {
    return UiObject(name, parent, Place::Fill())->transform();
}

void Face(engine::Transform* head, const Patient& patient) {
    Part("Hair", head, Ellipse(), {0, 90}, {300, 200}, patient.hair);
    Part("Head", head, Disc(), {0, 0}, {260, 260}, patient.skin);
    engine::Transform* eyes = Holder("EyesNHolder", head);
    for (const auto& [side, x] : {std::pair{"Left", -55.0f}, std::pair{"Right", 55.0f}}) {
        engine::Transform* socket = Holder(engine::Concat("Eye", side, "NHolder"), eyes);
        Part(engine::Concat("Eye", side, "White"), socket, Disc(), {x, 20}, {70, 70}, pal::White);
        Part(engine::Concat("EyeBall", side, "NImage"), socket, Disc(), {x, 20}, {36, 36}, pal::Ink);
    }
    Part("Mouth", head, Ellipse(), {0, -70}, {90, 40}, pal::DarkRed);
}

}  // namespace

engine::GameObject* PatientFigure(const std::string& name, engine::Transform* parent, const Patient& patient) {
    engine::GameObject* figure = UiObject(name, parent, At({0, 0}, {520, 900}));
    engine::GameObject* animation = UiObject("AnimationHolder", figure->transform(), Place::Fill());
    auto* animator = animation->AddComponent<engine::Animator>(PatientStates());
    engine::Transform* hip = Holder("HipHolder", animation->transform());
    Part("Legs", hip, RoundedBox({200, 300}, 40), {0, -300}, {200, 300}, pal::Blue);
    engine::Transform* body = Holder("BodyHolder", hip);
    Part("Gown", body, RoundedBox({340, 380}, 80), {0, -60}, {340, 380}, pal::White);
    // The shirt the tray hands over, in its colour.
    engine::Image* shirt = Part("Shirt", body, RoundedBox({360, 400}, 80), {0, -50}, {360, 400}, kShirtColour);
    // The clothes go on when the patient is dressed, at once (the state may start again when the patient
    // stands still and moves on).
    auto* dressed = shirt->gameObject()->AddComponent<art::AnimatedPose>();
    dressed->animator = animator;
    dressed->poses = {art::AnimatedPose::Scale("CharacterClothes", 1, 1)};
    shirt->transform()->SetLocalScale({0, 0, 1});
    Part("ArmLeft", body, RoundedBox({90, 300}, 40), {-210, -80}, {90, 300}, patient.skin);
    Part("ArmRight", body, RoundedBox({90, 300}, 40), {210, -80}, {90, 300}, patient.skin);
    engine::Transform* neck = Holder("NeckHolder", body);
    engine::Transform* head = Holder("HeadHolder", neck);
    engine::GameObject* normal = UiObject("NormalHeadHolder", head, At({0, 270}, {300, 300}));
    Face(normal->transform(), patient);
    return figure;
}

engine::GameObject* PatientPortrait(engine::Transform* parent, const Patient& patient) {
    engine::GameObject* portrait = UiObject("Portrait", parent, At({0, 30}, {300, 300}));
    Part("Body", portrait->transform(), RoundedBox({220, 160}, 60), {0, -110}, {220, 160}, patient.shirt);
    Face(UiObject("Face", portrait->transform(), At({0, 30}, {300, 300}))->transform(), patient);
    return portrait;
}

}  // namespace scenes::doctor
