#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes "<object>.Enter:<other object>" (Stay, Exit) into the journal, and "<object>.Fixed" each FixedUpdate
// so that tests can see in which fixed step a message came.
class ContactRecorder : public BehaviourOf<ContactRecorder> {
public:
    static inline std::vector<std::string>* journal = nullptr;
    void FixedUpdate() override { Note("Fixed"); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("Enter:" + other.name()); }
    void OnTriggerStay2D(Collider2D& other) override { Note("Stay:" + other.name()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit:" + other.name()); }
    void Note(const std::string& what) {
        if (journal) journal->push_back(name() + "." + what);
    }
};

// A kind of system the engine does not know, counting its phases.
class CountingSystem : public EngineSystem {
public:
    int inputs = 0;
    void Input() override { ++inputs; }
};

// On its first contact adds what the run has not met yet: a 3D collider, an animator and a new kind of
// system, all made while the engine is inside its physics step.
class FirstOfEverything : public BehaviourOf<FirstOfEverything> {
public:
    void OnTriggerEnter2D(Collider2D&) override {
        gameObject()->AddComponent<BoxCollider>();
        gameObject()->AddComponent<Animator>();
        Engine::Current().System<CountingSystem>();
    }
};

class TriggerContactsTest : public EngineTest {
protected:
    TriggerContactsTest() { ContactRecorder::journal = &journal_; }
    ~TriggerContactsTest() override { ContactRecorder::journal = nullptr; }

    // A trigger box without a body: the kind of target the game drags items onto.
    GameObject* Target(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        go->AddComponent<ContactRecorder>();
        return go;
    }
    // A circle on a kinematic body that never sleeps, moved by its transform.
    GameObject* Item(const std::string& name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<CircleCollider2D>();
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        go->AddComponent<ContactRecorder>();
        return go;
    }
    // One frame of exactly one fixed step.
    void FixedFrame() { Frame(0.02f); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& j : journal_)
            if (j.find(':') != std::string::npos) out.push_back(j);
        return out;
    }
};

TEST_F(TriggerContactsTest, EnterInTheFirstFixedStepAfterTheMoveThenStayEveryStep) {
    GameObject* target = Target("target", {5, 0});
    GameObject* item = Item("item", {0, 0});
    FixedFrame();
    EXPECT_THAT(Messages(), IsEmpty());

    item->transform()->SetPosition(Vector3{5, 0.5f, 0});
    EXPECT_THAT(Messages(), IsEmpty()) << "nothing happens before the physics step";
    journal_.clear();
    FixedFrame();
    // The FixedUpdates of the step come first, then the physics step; exits, enters, stays go to both sides.
    EXPECT_THAT(journal_, ElementsAre("target.Fixed", "item.Fixed", "target.Enter:item", "item.Enter:target"));

    journal_.clear();
    FixedFrame();
    FixedFrame();
    EXPECT_THAT(Messages(),
                ElementsAre("target.Stay:item", "item.Stay:target", "target.Stay:item", "item.Stay:target"));

    journal_.clear();
    Frame(0.01f);  // no fixed step in this frame
    EXPECT_THAT(Messages(), IsEmpty());
    Frame(0.04f);  // two fixed steps
    EXPECT_EQ(Calls("item.Stay").size(), 2u);

    journal_.clear();
    item->transform()->SetPosition(Vector3{0, 0, 0});
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Exit:item", "item.Exit:target"));
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Exit:item", "item.Exit:target"));
    (void)target;
}

TEST_F(TriggerContactsTest, SwitchingAColliderOffEndsTheContactInTheNextStep) {
    GameObject* target = Target("target", {0, 0});
    Item("item", {0, 0});
    FixedFrame();
    journal_.clear();

    target->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_THAT(Messages(), IsEmpty()) << "the exit waits for the physics step";
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Exit:item", "item.Exit:target"));

    journal_.clear();
    FixedFrame();
    EXPECT_THAT(Messages(), IsEmpty());
    target->GetComponent<BoxCollider2D>()->SetEnabled(true);
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Enter:item", "item.Enter:target"));

    // Off and on again between two steps: the contact ends and begins anew.
    journal_.clear();
    target->GetComponent<BoxCollider2D>()->SetEnabled(false);
    target->GetComponent<BoxCollider2D>()->SetEnabled(true);
    FixedFrame();
    EXPECT_THAT(Messages(),
                ElementsAre("target.Exit:item", "item.Exit:target", "target.Enter:item", "item.Enter:target"));
}

TEST_F(TriggerContactsTest, DeactivationAndDestructionEndContacts) {
    GameObject* target = Target("target", {0, 0});
    GameObject* item = Item("item", {0, 0});
    GameObject* other = Target("other", {0, 0});
    FixedFrame();
    journal_.clear();

    // An inactive object hears nothing; the other side gets its exit in the next step.
    item->SetActive(false);
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Exit:item", "other.Exit:item"));
    item->SetActive(true);
    FixedFrame();
    journal_.clear();

    // A body taken out of the simulation ends the contacts of its colliders in the next step.
    item->GetComponent<Rigidbody2D>()->SetSimulated(false);
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Exit:item", "item.Exit:target", "item.Exit:other", "other.Exit:item"));
    item->GetComponent<Rigidbody2D>()->SetSimulated(true);
    FixedFrame();
    journal_.clear();

    // A destroyed collider sends its exits at once, at the end of the frame, to the other side only.
    Object::Destroy(target);
    Frame(0.005f);
    EXPECT_THAT(Messages(), ElementsAre("item.Exit:target"));
    journal_.clear();
    FixedFrame();
    // Pairs go in creation order: the item was made before the other target.
    EXPECT_THAT(Messages(), ElementsAre("item.Stay:other", "other.Stay:item"));
    EXPECT_EQ(engine_.System<PhysicsWorld2D>().contactCount(), 1u);
    (void)other;
}

TEST_F(TriggerContactsTest, AContactNeedsAMovingSimulatedBodyAndATrigger) {
    struct Case {
        std::string name;
        bool itemTrigger, targetTrigger;
        bool itemBody;
        RigidbodyType2D itemType;
        bool simulated;
        bool sameBody;
        bool contact;
    } cases[] = {
        {"trigger with kinematic", false, true, true, RigidbodyType2D::Kinematic, true, false, true},
        {"trigger with dynamic", true, false, true, RigidbodyType2D::Dynamic, true, false, true},
        {"no body at all", true, true, false, RigidbodyType2D::Kinematic, true, false, false},
        {"static body", true, true, true, RigidbodyType2D::Static, true, false, false},
        {"body not simulated", true, true, true, RigidbodyType2D::Kinematic, false, false, false},
        {"no trigger", false, false, true, RigidbodyType2D::Kinematic, true, false, false},
        {"both on one body", true, true, true, RigidbodyType2D::Kinematic, true, true, false},
    };
    for (const auto& c : cases) {
        GameObject* root = GameObject::Create("root");
        GameObject* target = GameObject::Create("target", c.sameBody ? root->transform() : nullptr);
        target->AddComponent<BoxCollider2D>()->SetIsTrigger(c.targetTrigger);
        target->AddComponent<ContactRecorder>();
        GameObject* item = GameObject::Create("item", root->transform());
        item->AddComponent<CircleCollider2D>()->SetIsTrigger(c.itemTrigger);
        item->AddComponent<ContactRecorder>();
        if (c.itemBody) {
            auto* body = root->AddComponent<Rigidbody2D>();
            body->SetBodyType(c.itemType);
            body->SetGravityScale(0);
            body->SetSimulated(c.simulated);
        }
        journal_.clear();
        FixedFrame();
        EXPECT_EQ(!Messages().empty(), c.contact) << c.name;
        Ref<GameObject> targetRef(target);
        Object::DestroyImmediate(root);
        if (targetRef) Object::DestroyImmediate(target);
    }
}

TEST_F(TriggerContactsTest, MessagesReachTheBodysObjectAndOnlyEnabledBehaviours) {
    Target("target", {0, 0});
    GameObject* holder = GameObject::Create("holder");
    auto* body = holder->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* holderRecorder = holder->AddComponent<ContactRecorder>();
    GameObject* part = GameObject::Create("part", holder->transform());
    part->AddComponent<CircleCollider2D>();
    auto* partRecorder = part->AddComponent<ContactRecorder>();
    partRecorder->SetEnabled(false);
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Enter:part", "holder.Enter:target"));
    (void)holderRecorder;
}

TEST_F(TriggerContactsTest, MovingFromOneTargetToAnotherExitsBeforeEntering) {
    Target("left", {-3, 0});
    Target("right", {3, 0});
    GameObject* item = Item("item", {-3, 0});
    FixedFrame();
    journal_.clear();
    item->transform()->SetPosition(Vector3{3, 0, 0});
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("left.Exit:item", "item.Exit:left", "right.Enter:item", "item.Enter:right"));
}

TEST_F(TriggerContactsTest, SleepingBodiesStopStayingAndWakeWhenMoved) {
    GameObject* target = Target("target", {0, 0});
    GameObject* item = Item("item", {5, 0});
    auto* body = item->GetComponent<Rigidbody2D>();
    body->SetSleepMode(RigidbodySleepMode2D::StartAwake);
    item->transform()->SetPosition(Vector3{0, 0, 0});
    FixedFrame();
    ASSERT_THAT(Messages(), ElementsAre("target.Enter:item", "item.Enter:target"));

    // Resting for half a second (the step of the enter included) puts the body to sleep; the step in which it
    // falls asleep has no stay, nor has any after it, and the contact is kept.
    int steps = 0;
    while (body->IsAwake() && steps < 100) {
        FixedFrame();
        ++steps;
    }
    EXPECT_FLOAT_EQ((steps + 1) * Time::fixedDeltaTime(), Rigidbody2D::kTimeToSleep);
    EXPECT_EQ(Calls("item.Stay").size(), static_cast<size_t>(steps - 1));
    journal_.clear();
    FixedFrame();
    FixedFrame();
    EXPECT_THAT(Messages(), IsEmpty());

    // Moving the transform wakes it: the stays go on, and leaving is noticed.
    item->transform()->SetPosition(Vector3{0.1f, 0, 0});
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Stay:item", "item.Stay:target"));
    EXPECT_TRUE(body->IsAwake());

    // An explicit Sleep stops the stays at once, even for a body that never sleeps by itself.
    body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    body->Sleep();
    journal_.clear();
    FixedFrame();
    EXPECT_THAT(Messages(), IsEmpty());
    body->WakeUp();
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Stay:item", "item.Stay:target"));
    (void)target;
}

TEST_F(TriggerContactsTest, ABodyThatStartsAsleepTouchesNothingUntilItMoves) {
    Target("target", {0, 0});
    GameObject* item = GameObject::Create("item");
    item->AddComponent<CircleCollider2D>();
    auto* body = item->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetSleepMode(RigidbodySleepMode2D::StartAsleep);
    item->AddComponent<ContactRecorder>();
    EXPECT_FALSE(body->IsAwake());
    FixedFrame();
    FixedFrame();
    EXPECT_THAT(Messages(), IsEmpty());
    body->MovePosition({0.2f, 0});
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Enter:item", "item.Enter:target"));
    EXPECT_EQ(Vector2(item->transform()->position()), (Vector2{0.2f, 0}));
}

TEST_F(TriggerContactsTest, AHandlerMayAddTheRunsFirstComponentsOfOtherSystems) {
    Target("target", {0, 0})->AddComponent<FirstOfEverything>();
    Item("item", {0, 0});
    // Systems the run met before the contact, so that others work after the physics step.
    GameObject* bystander = GameObject::Create("bystander");
    bystander->AddComponent<Camera>();
    bystander->AddComponent<ParticleSystem>();
    FixedFrame();
    EXPECT_THAT(Messages(), ElementsAre("target.Enter:item", "item.Enter:target"));
    EXPECT_EQ(engine_.System<CountingSystem>().inputs, 1) << "a new system joins the phases of its frame";
    FixedFrame();
    EXPECT_EQ(engine_.System<CountingSystem>().inputs, 2);
}

TEST_F(TriggerContactsTest, DynamicBodiesFallAndKinematicOnesFollowTheirVelocity) {
    GameObject* falling = GameObject::Create("falling");
    auto* dynamic = falling->AddComponent<Rigidbody2D>();
    dynamic->SetGravityScale(2);
    GameObject* sliding = GameObject::Create("sliding");
    auto* kinematic = sliding->AddComponent<Rigidbody2D>();
    kinematic->SetIsKinematic(true);
    kinematic->SetVelocity({1, 0});
    kinematic->SetAngularVelocity(90);
    for (int i = 0; i < 4; ++i) Frame(0.25f);  // 50 fixed steps
    EXPECT_NEAR(dynamic->velocity().y, -9.81f * 2, 1e-3f);
    // Velocity first, then position, each step: 50 steps of 0.02 s.
    EXPECT_NEAR(falling->transform()->position().y, -9.81f * 2 * 0.02f * 0.02f * (50 * 51 / 2), 1e-3f);
    EXPECT_NEAR(sliding->transform()->position().x, 1, 1e-4f);
    EXPECT_NEAR(sliding->transform()->eulerAngles().z, 90, 1e-2f);
    EXPECT_TRUE(kinematic->IsAwake());
}

}  // namespace
