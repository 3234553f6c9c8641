#include <gtest/gtest.h>

#include <cmath>

#include "buswash/LimitRotation.h"
#include "buswash/SegmentDistanceScale.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTestSupport.h"

using namespace buswash;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

namespace {

// A hose link hinged on a fixed outlet; it floats (no gravity), so only the joint and its components
// move it.
class HoseChainTest : public EngineTest {
protected:
    HoseChainTest() {
        outlet = GameObject::Create("Outlet")->AddComponent<Rigidbody2D>();
        outlet->SetBodyType(engine::RigidbodyType2D::Static);
        link = GameObject::Create("Link");
        auto* body = link->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        joint = link->AddComponent<engine::HingeJoint2D>();
        joint->SetConnectedBody(outlet);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Frame(0.02f);
    }

    Rigidbody2D* outlet;
    GameObject* link;
    engine::HingeJoint2D* joint;
};

TEST_F(HoseChainTest, ALinkStretchesWithTheGapToTheLinkItHangsOn) {
    link->AddComponent<SegmentDistanceScale>();
    struct Case {
        float gap, stretch;
    };
    for (const Case c : {Case{0.05f, 1}, Case{0.1f, 1}, Case{0.2f, 2}, Case{0.3f, 3}, Case{0.8f, 3}}) {
        // The joint holds the link that far from the outlet.
        joint->SetConnectedAnchor({c.gap, 0});
        Steps(3);
        EXPECT_NEAR(link->transform()->localScale().x, c.stretch, 1e-3f) << c.gap;
        EXPECT_EQ(link->transform()->localScale().y, 1);
    }
}

TEST_F(HoseChainTest, TheFirstLinkPointsAwayFromTheOutletWithinItsTurnAndStaysOnIt) {
    link->AddComponent<LimitRotation>();
    for (const auto& [turn, kept] : {std::pair{250.0f, 200.0f}, {100.0f, 160.0f}, {185.0f, 185.0f}}) {
        link->transform()->SetEulerAngles({0, 0, turn});
        Steps(1);
        EXPECT_NEAR(link->transform()->eulerAngles().z, kept, 1e-3f) << turn;
    }
    // Torn away from the outlet, it is back on it after the next step.
    link->transform()->SetPosition(Vector3{2, 1, 0});
    Steps(1);
    EXPECT_LT(Vector2::Distance(link->transform()->position(), outlet->position()), 1e-3f);
}

}  // namespace
