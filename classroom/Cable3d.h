#pragma once

#include <vector>

#include "classroom/CableColor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace classroom {

// One cable of the wires game: a chain of bones that bends and stretches towards its free end `P1` every
// frame, coloured by the band of its texture that its colour picks.
class Cable3d : public engine::BehaviourOf<Cable3d> {
public:
    // Bones 1 to 4 bend and stretch; bone 5 keeps its start angle; further bones only follow their anchors.
    static constexpr int kBendingBones = 4;

    bool bIskoriscen = false;
    bool bMoveCable = true;
    // Scene data: bone 0 is the root, bones 1 and up are the segments.
    std::vector<engine::Ref<engine::Transform>> Bones;
    float cableScale = 1;
    engine::Ref<engine::GameObject> bonePosPref;
    engine::Ref<engine::GameObject> Cable;
    engine::Ref<engine::Transform> P1;
    CableColor CableCol = CableColor::Red;
    std::vector<engine::Ref<engine::Transform>> BonesPOS;
    std::vector<float> startAngles;
    float startAngleCable = 0;
    float startDist = 1;
    float dist = 1;
    float coefAngle = 0.95f;
    float coefScale = 1.7f;

    void Start() override;
    void Update() override;

    void Init();

    // The texture offset's vertical part that shows a colour's band.
    static float BandOffset(CableColor color);
    // The angle in degrees of the line from `from` to `to` in the plane, -180 to 180.
    static float PlaneAngle(engine::Vector3 from, engine::Vector3 to);

    static void RegisterMethods(engine::MethodRegistrar<Cable3d>& m);

private:
    void MakeAnchors();
    void Bend();
};

}  // namespace classroom
