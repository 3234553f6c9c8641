/*
 * Makes a chain of bones follow the free end `P1`. `Start` colours the cable, hangs an anchor
 * where each segment begins and records the resting angle and length; from then on `Update` lets
 * `Bend` compare the present line to `P1` with that rest state. The difference in angle turns the
 * bones and the difference in length stretches them, so the recorded values must be taken before
 * the end moves.
 */
#include "classroom/Cable3d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace classroom {

namespace {
// With the default `coefScale` of 1.7 this floor is reached once the end is about 12 percent
// closer than at rest.
constexpr float kMinScale = 0.8f;

float PlaneDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// An angle in degrees brought into -180 to 180.
float Signed(float degrees) {
    // The remainder lies between -360 and 360, so one correction is enough: 270 becomes -90, and
    // -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

void SetAngle(engine::Transform& bone, float degrees) { bone.SetLocalEulerAngles({0, 0, degrees}); }
}  // namespace

float Cable3d::BandOffset(CableColor color) {
    switch (color) {
        case CableColor::Green: return -0.75f;
        case CableColor::Blue: return -0.5f;
        case CableColor::Yellow: return -0.25f;
        default: return 0;
    }
}

float Cable3d::PlaneAngle(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg;
}

void Cable3d::Init() {
    auto* renderer = Cable ? Cable->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) {
        engine::Debug::LogWarning(engine::Concat("Cable3d: '", gameObject()->name, "' has no cable to colour"));
        return;
    }
    renderer->material().SetMainTextureOffset({0, BandOffset(CableCol)});
}

void Cable3d::Start() {
    // Colouring comes before the movement checks, so a fixed cable gets its band too.
    Init();
    if (!bMoveCable) return;
    if (Bones.size() < 2 || !P1 || std::any_of(Bones.begin(), Bones.end(), [](const auto& b) { return !b; })) {
        engine::Debug::LogWarning(engine::Concat("Cable3d: '", gameObject()->name, "' lacks bones or its end"));
        // Switching movement off keeps `Update` from reaching bones that are not there.
        bMoveCable = false;
        return;
    }
    MakeAnchors();
    startAngleCable = PlaneAngle(Bones[1]->position(), P1->position());
    startDist = PlaneDistance(Bones[1]->position(), P1->position());
}

// The anchor must be created before the bone is re-parented, because it takes over the bone's old
// parent and so moves with the segment the bone hung from. The start angle is read afterwards,
// since `Bend` sets angles relative to the new parent. `BonesPOS` and `startAngles` begin at bone
// 1, so bone b has index b - 1, and `Bones` must not grow later.
void Cable3d::MakeAnchors() {
    engine::Transform* rootParent = Bones[0]->parent();
    BonesPOS.clear();
    startAngles.clear();
    for (size_t i = 1; i < Bones.size(); ++i) {
        engine::Transform& bone = *Bones[i];
        engine::GameObject* anchor = bonePosPref ? engine::Instantiate(bonePosPref.get(), bone.parent())
                                                 : engine::GameObject::Create("", bone.parent());
        anchor->name = "BP_" + bone.gameObject()->name;
        anchor->SetActive(true);
        anchor->transform()->SetPosition(bone.position());
        BonesPOS.emplace_back(anchor->transform());
        bone.SetParent(rootParent, true);
        startAngles.push_back(Signed(bone.localEulerAngles().z));
    }
}

void Cable3d::Update() {
    if (bMoveCable && !BonesPOS.empty()) Bend();
}

void Cable3d::Bend() {
    if (!Bones[1] || !P1) return;
    const engine::Vector3 first = Bones[1]->position();
    // A rest length of 2 and a present one of 3 give a scale of 1.7 * 1 / 2 + 1 = 1.85.
    dist = PlaneDistance(first, P1->position());
    // A cable whose end starts on its first bone has nothing to stretch against.
    cableScale = startDist > 0 ? std::max(kMinScale, coefScale * (dist - startDist) / startDist + 1) : 1;
    // Wrapping the difference avoids a jump at the half turn: from 170 to -170 is a bend of 20,
    // not -340.
    const float bend = Signed(PlaneAngle(first, P1->position()) - startAngleCable);
    // Going up the chain matters: an anchor hanging from an earlier bone is already in its new
    // place when it is read.
    for (size_t b = 1; b < Bones.size(); ++b) {
        if (!Bones[b] || !BonesPOS[b - 1]) continue;
        engine::Transform& bone = *Bones[b];
        bone.SetPosition(BonesPOS[b - 1]->position());
        const float start = startAngles[b - 1];
        if (b <= kBendingBones) {
            bone.SetLocalScale({cableScale, 1, 1});
            // With the default `coefAngle` the shares are 0.55, 0.75, 0.95 and 1.15, so a bend of
            // 20 turns the four bones by 11, 15, 19 and 23 degrees.
            SetAngle(bone, start + bend * ((static_cast<float>(b) - 3) * 0.2f + coefAngle));
        } else if (b == kBendingBones + 1) {
            SetAngle(bone, start);
        }
    }
}

void Cable3d::RegisterMethods(engine::MethodRegistrar<Cable3d>& m) { m.Add("Init", &Cable3d::Init); }

}  // namespace classroom
