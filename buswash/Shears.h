#pragma once

#include <string>

#include "buswash/DragTool.h"

namespace engine {
class Collider2D;
}

namespace buswash {

// Cuts the vehicle's five branches ("branch1" to "branch5"): the shears follow the finger, and a branch that
// touches them is cut and falls off.
class Shears : public engine::BehaviourOf<Shears, DragTool> {
public:
    bool bEnableCut = true;
    std::string BranchesToCut = "branch1,branch2,branch3,branch4,branch5,";
    engine::Vector3 offPos{1, 0.6f, 0};
    engine::Vector3 offPos2{-0.5f, 0.5f, 0};

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnDisable() override;
    engine::Routine CutBranch(engine::Ref<engine::GameObject> branch);

protected:
    DragLimits MoveLimits() const override { return {2}; }
    DragLimits EndLimits() const override { return {3.5f, -3}; }
    bool PlacedByPointer() const override { return false; }

private:
    void Touch(engine::Collider2D& other);
    // The branch being cut, until its star is given.
    engine::Ref<engine::GameObject> cutting_;
};

}  // namespace buswash
