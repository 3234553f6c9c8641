#include "scenes/doctor/PatientFigure.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/ui/Image.h"
#include "scenes/doctor/DoctorArt.h"
#include "scenes/doctor/PatientLevelParts.h"
#include "scenes/doctor/Patients.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Character.h"
#include "scenes/kit/art/Depth.h"

namespace scenes::doctor {

namespace {

using engine::Vector2;
using namespace ::scenes::art::doctor;
namespace pal = ::scenes::art::palette;

// The patient is drawn in the character frame at one and a half canvas units a unit: 450 x 900.
constexpr float kFrameScale = 1.5f;
constexpr Vector2 kFigureSize{520, 900};
// Where a point of the standing character frame lies on the figure, from its middle.
constexpr Vector2 OnFigure(float x, float y) {
    return {(x - art::kCharacterWidth / 2) * kFrameScale, y * kFrameScale - kFigureSize.y / 2};
}
// The head holder's middle, and the eyes in it (the character's eyes lie at 124 and 176 across, 480 up).
constexpr Vector2 kHeadAt = OnFigure(150, 480);
constexpr float kEyeX = 26 * kFrameScale;
constexpr Vector2 kEyeWhiteSize{28 * kFrameScale, 32 * kFrameScale};
constexpr float kPupil = 18 * kFrameScale;
// The treatment's eye markers lie on the eyes of the patient standing in its place.
static_assert(kPatientAt + kHeadAt + Vector2{-kEyeX, 0} == kLeftEyeAt &&
              kPatientAt + kHeadAt + Vector2{kEyeX, 0} == kRightEyeAt);
// The pictures' heights in pixels, drawn once per program: the body at half the size it shows at, the bust at
// three quarters.
constexpr int kBodyPixels = 450;
constexpr int kBustPixels = 200;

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
                    Vector2 position, Vector2 size, engine::Color color = engine::Color::white()) {
    engine::Image* image = UiImage(name, parent, std::move(sprite), At(position, size), color);
    image->raycastTarget = false;
    return image;
}

engine::Transform* Holder(const std::string& name, engine::Transform* parent) {
    return UiObject(name, parent, Place::Fill())->transform();
}

// The eyes over the drawn ones, so that the pupils can turn to look somewhere.
void Eyes(engine::Transform* head) {
    engine::Transform* eyes = Holder("EyesNHolder", head);
    for (const auto& [side, x] : {std::pair{"Left", -kEyeX}, std::pair{"Right", kEyeX}}) {
        engine::Transform* socket = Holder(engine::Concat("Eye", side, "NHolder"), eyes);
        Part(engine::Concat("Eye", side, "White"), socket, Disc(), {x, 0}, kEyeWhiteSize, pal::White);
        engine::Image* pupil =
            Part(engine::Concat("EyeBall", side, "NImage"), socket, Disc(), {x, -3}, {kPupil, kPupil}, pal::Outline);
        Part("Glint", pupil->transform(), Disc(), {5, 5}, {9, 9}, pal::White);
    }
}

std::string PictureName(const char* what, const Patient& patient) {
    return engine::Concat("DoctorPatient", what, patient.name);
}

}  // namespace

engine::GameObject* PatientFigure(const std::string& name, engine::Transform* parent, const Patient& patient) {
    engine::GameObject* figure = UiObject(name, parent, At({0, 0}, kFigureSize));
    engine::GameObject* animation = UiObject("AnimationHolder", figure->transform(), Place::Fill());
    auto* animator = animation->AddComponent<engine::Animator>(PatientStates());
    // Standing on the floor, over a soft shadow.
    Part("Shadow", animation->transform(), art::ShadowPicture(), OnFigure(150, 32), {320, 80});
    engine::Transform* hip = Holder("HipHolder", animation->transform());
    engine::Transform* body = Holder("BodyHolder", hip);
    const float height = art::CharacterHeight(art::Framing::Standing);
    Part("Body", body, PatientBody(patient), OnFigure(150, height / 2),
         {art::kCharacterWidth * kFrameScale, height * kFrameScale});
    // The shirt the tray hands over, in its colour. The clothes go on when the patient is dressed, at once
    // (the state may start again when the patient stands still and moves on).
    engine::Image* shirt = Part("Shirt", body, DressedShirt(), OnFigure(150, kShirtMiddle), kShirtSize * kFrameScale);
    auto* dressed = shirt->gameObject()->AddComponent<art::AnimatedPose>();
    dressed->animator = animator;
    dressed->poses = {art::AnimatedPose::Scale("CharacterClothes", 1, 1)};
    shirt->transform()->SetLocalScale({0, 0, 1});
    engine::Transform* neck = Holder("NeckHolder", body);
    engine::Transform* head = Holder("HeadHolder", neck);
    engine::GameObject* normal = UiObject("NormalHeadHolder", head, At(kHeadAt, {300, 300}));
    Eyes(normal->transform());
    return figure;
}

std::shared_ptr<engine::Sprite> PatientBody(const Patient& patient) {
    return art::CharacterSprite(PictureName("Body", patient), patient.look, art::Framing::Standing, kBodyPixels);
}

engine::GameObject* PatientPortrait(engine::Transform* parent, const Patient& patient) {
    const float height = art::CharacterHeight(art::Framing::Bust);
    engine::Image* portrait =
        UiImage("Portrait", parent,
                art::CharacterSprite(PictureName("Bust", patient), patient.look, art::Framing::Bust, kBustPixels),
                At({0, 60}, {art::kCharacterWidth, height}));
    portrait->raycastTarget = false;
    return portrait->gameObject();
}

}  // namespace scenes::doctor
