/*
 * Runs hinge joints through whole engine frames of 0.02 s and checks where the bodies end up. The
 * fixture's helpers build bodies, pin them together and string them into a chain; each test then
 * steps time and compares positions or turns. Covered are a pin to a world point, to a kinematic,
 * a static and a dynamic body, turn limits, and joints that have stopped taking part.
 */
#include "engine/physics/HingeJoint2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

class HingeJointTest : public EngineTest {
protected:
    static Rigidbody2D* Body(const std::string& name, Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3{at.x, at.y, 0});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        return body;
    }
    // The joint is added to the object of `body`. `anchor` is given from that body and
    // `connectedAnchor` from the other one, or as a world point when `to` is null.
    static HingeJoint2D* Pin(Rigidbody2D* body, Rigidbody2D* to, Vector2 anchor, Vector2 connectedAnchor) {
        auto* joint = body->gameObject()->AddComponent<HingeJoint2D>();
        joint->SetConnectedBody(to);
        joint->SetAnchor(anchor);
        joint->SetConnectedAnchor(connectedAnchor);
        return joint;
    }
    // A hose of `count` links 0.25 apart, each pinned by its start to the end of the one before; the first
    // hangs on `root`.
    static std::vector<Rigidbody2D*> Chain(Rigidbody2D* root, int count, float turnLimit = 0) {
        std::vector<Rigidbody2D*> links;
        Rigidbody2D* previous = root;
        for (int i = 0; i < count; ++i) {
            // Links are laid out along x at the spacing of their pins, so the chain starts with
            // its joints already closed: link 2 starts at 0.5, where link 1, starting at 0.25,
            // ends.
            Rigidbody2D* link = Body("link" + std::to_string(i), root->position() + Vector2{0.25f * i, 0});
            link->SetInertia(0.02f);
            // Drag takes the swing out of the chain, which lets a test wait for it to hang still.
            link->SetDrag(1);
            link->SetAngularDrag(1);
            HingeJoint2D* joint = Pin(link, previous, {}, i == 0 ? Vector2{} : Vector2{0.25f, 0});
            if (turnLimit > 0) {
                joint->SetUseLimits(true);
                joint->SetLimits({-turnLimit, turnLimit});
            }
            links.push_back(link);
            previous = link;
        }
        return links;
    }
    void Run(float seconds) {
        // Rounding matters because 0.02f is not exactly 0.02; truncating the quotient could lose a
        // frame. Run(0.5f) makes 25 frames.
        for (int i = 0; i < std::lround(seconds / 0.02f); ++i) Frame(0.02f);
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
    // Where the far end of a link is in the world: its local point (0.25, 0) turned by the
    // rotation, which is in degrees. At -90 degrees that is 0.25 straight below the link's
    // position.
    static Vector2 End(const Rigidbody2D* link) {
        const float r = link->rotation() * 3.14159265f / 180;
        return link->position() + Vector2{0.25f * std::cos(r), 0.25f * std::sin(r)};
    }
};

TEST_F(HingeJointTest, APendulumOnAWorldPointSwingsOnItsArmAndComesToHangBelowIt) {
    Rigidbody2D* bob = Body("bob", {1, 0});
    // A stretched picture does not move the pin: anchors do not grow with the scale.
    bob->transform()->SetLocalScale({3, 1, 1});
    bob->SetDrag(2);
    bob->SetInertia(0.05f);
    // The bob is at (1, 0) and its anchor one unit to the left, so the pin is closed from the
    // start and the arm is 1 long. Were the anchor scaled by 3, it would lie at x = -2.
    Pin(bob, nullptr, {-1, 0}, {0, 0});
    float lowest = 0;
    for (int i = 0; i < 50; ++i) {
        Frame(0.02f);
        lowest = std::min(lowest, bob->position().y);
        // Checked on every step of the first second, so an arm that stretches during the swing and
        // recovers later still fails.
        EXPECT_NEAR(Distance(bob->position(), {0, 0}), 1, 0.01f) << "step " << i;
    }
    EXPECT_LT(lowest, -0.9f) << "it swings down rather than falling straight";
    Run(15);
    EXPECT_NEAR(bob->position().x, 0, 0.02f);
    EXPECT_NEAR(bob->position().y, -1, 0.02f);
    // The remainder folds whole turns away, so 270 also counts as -90. At that turn the local
    // anchor (-1, 0) points straight up to the pin.
    EXPECT_NEAR(std::remainder(bob->rotation(), 360.0f), -90, 2) << "the arm turns with it";
}

TEST_F(HingeJointTest, AChainHangsFromAKinematicBodyAndFollowsItWithoutComingApart) {
    Rigidbody2D* nozzle = Body("nozzle", {0, 0}, RigidbodyType2D::Kinematic);
    const std::vector<Rigidbody2D*> links = Chain(nozzle, 12);
    Run(5);
    // Moves the nozzle from x = 0 to 3 in 75 steps of 0.04, or 2 units per second, continuing from
    // pass to pass without a jump.
    for (float x : {1.0f, 2.0f, 3.0f}) {
        for (int i = 0; i < 25; ++i) {
            nozzle->transform()->SetPosition(Vector3{x - 1 + (i + 1) / 25.0f, 0, 0});
            Frame(0.02f);
        }
    }
    Run(8);
    EXPECT_EQ(nozzle->position(), Vector2(3, 0)) << "a joint never moves a kinematic body";
    EXPECT_LT(Distance(links[0]->position(), nozzle->position()), 0.01f);
    for (size_t i = 1; i < links.size(); ++i) {
        EXPECT_LT(Distance(links[i]->position(), End(links[i - 1])), 0.01f) << "link " << i;
        EXPECT_LT(links[i]->position().y, links[i - 1]->position().y) << "link " << i << " hangs below";
    }
    EXPECT_NEAR(links.back()->position().x, 3, 0.1f) << "the chain came along and hangs straight down";
}

TEST_F(HingeJointTest, LimitsKeepTheTurnRelativeToTheConnectedBody) {
    struct Case {
        bool useLimits;
        float low, high;
        float expectedLow, expectedHigh;
    };
    // With limits the turn may overshoot by half a degree. Without them the expected range is all
    // that the remainder can yield, so only the width of the swing tells there.
    const Case cases[] = {{true, -15, 30, -15.5f, 30.5f}, {false, -15, 30, -180, 180}};
    for (const Case& c : cases) {
        Rigidbody2D* post = Body("post", {0, 0}, RigidbodyType2D::Static);
        post->transform()->SetEulerAngles({0, 0, 40});
        Rigidbody2D* wheel = Body("wheel", {0, 0});
        wheel->transform()->SetEulerAngles({0, 0, 50});
        wheel->SetGravityScale(0);
        HingeJoint2D* joint = Pin(wheel, post, {}, {});
        joint->SetUseLimits(c.useLimits);
        joint->SetLimits({c.low, c.high});
        float least = 0, most = 0;
        // Spins the wheel one way and then the other, so both limits are met. At 200 degrees per
        // second the 30 degrees to the upper limit take 0.15 s of the 0.8 s given.
        for (float spin : {200.0f, -200.0f}) {
            wheel->SetAngularVelocity(spin);
            for (int i = 0; i < 40; ++i) {
                Frame(0.02f);
                // Counted from the turn of 10 degrees between them when the joint first took part.
                const float turn = std::remainder(wheel->rotation() - post->rotation() - 10, 360.0f);
                least = std::min(least, turn);
                most = std::max(most, turn);
            }
        }
        EXPECT_GE(least, c.expectedLow) << c.useLimits;
        EXPECT_LE(most, c.expectedHigh) << c.useLimits;
        if (c.useLimits) {
            EXPECT_NEAR(most - least, 45, 1) << "it reaches both limits";
        } else {
            EXPECT_GT(most - least, 100) << "without limits it turns freely";
        }
        EXPECT_NEAR(post->rotation(), 40, 1e-3f) << "a static body does not turn";
        Object::Destroy(post->gameObject());
        Object::Destroy(wheel->gameObject());
        Frame(0.02f);
    }
}

TEST_F(HingeJointTest, TwoDynamicBodiesShareThePullByTheirMass) {
    Rigidbody2D* heavy = Body("heavy", {0, 0});
    Rigidbody2D* light = Body("light", {2, 0});
    for (Rigidbody2D* body : {heavy, light}) body->SetGravityScale(0);
    heavy->SetMass(3);
    Pin(light, heavy, {}, {});
    Frame(0.02f);
    // The bodies meet at their common centre of mass: (3 * 0 + 1 * 2) / 4 = 0.5 with the light one
    // at mass 1. It travels 1.5 while the heavy one travels 0.5, and a single frame closes the
    // gap.
    EXPECT_NEAR(heavy->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(light->position().x, 0.5f, 1e-4f);
    EXPECT_EQ(heavy->rotation(), 0) << "a pull through the centre turns nothing";
}

TEST_F(HingeJointTest, AJointOutOfPlayLeavesTheBodyToFall) {
    enum class Off { Joint, ConnectedObject, ConnectedBody, NoOwnBody };
    for (Off off : {Off::Joint, Off::ConnectedObject, Off::ConnectedBody, Off::NoOwnBody}) {
        Rigidbody2D* hook = Body("hook", {0, 0}, RigidbodyType2D::Kinematic);
        Rigidbody2D* bob = Body("bob", {0, -1});
        // The anchor one unit above the bob falls exactly on the hook, so a working joint would
        // hold the bob at y = -1.
        HingeJoint2D* joint = Pin(bob, hook, {0, 1}, {});
        switch (off) {
            case Off::Joint: joint->SetEnabled(false); break;
            case Off::ConnectedObject: hook->gameObject()->SetActive(false); break;
            case Off::ConnectedBody: hook->SetSimulated(false); break;
            case Off::NoOwnBody: Object::Destroy(bob); break;
        }
        Run(0.5f);
        // In the last case the bob's body has been destroyed, so its position must not be read.
        if (off != Off::NoOwnBody) {
            EXPECT_LT(bob->position().y, -2) << static_cast<int>(off);
        }
        EXPECT_EQ(Debug::Record().size(), 0u);
        Object::Destroy(hook->gameObject());
        // Goes through the joint because the bob may be gone by now, while the object that carried
        // both is still there.
        Object::Destroy(joint->gameObject());
        Frame(0.02f);
    }
}

}  // namespace
