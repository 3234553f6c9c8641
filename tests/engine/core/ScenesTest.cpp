/*
 * Runs an engine through four scenes built in code and checks when a load takes effect, which
 * objects go or stay, and in what order the callbacks come. A load call with a known scene only
 * files a request; Frame() carries it out, so a test requests, steps frames, then looks at the
 * active scene, at objects by name or at the journal. Recorders and the behaviours below share
 * that one journal, so its order is the order of events across objects.
 */
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Borrowed from the running fixture, and null between tests. The behaviours here reach the
// fixture's journal through it and test it for null before they write.
std::vector<std::string>* sceneJournal = nullptr;

// Leaves something behind when its scene goes, as a sound that plays out would.
class Leaver : public BehaviourOf<Leaver> {
public:
    void OnDestroy() override { GameObject::Create("LeftBehind")->AddComponent<Recorder>("left"); }
};

class Keeper : public BehaviourOf<Keeper> {
public:
    // Kept from its first moment on, so it outlives First and also journals the loads of later
    // scenes.
    void Awake() override { DontDestroyOnLoad(gameObject()); }
    void OnSceneLoaded(const Scene& scene) override {
        if (sceneJournal) sceneJournal->push_back("loaded " + scene.name);
    }
};

// Goes as soon as it awakes, as a duplicate of a kept singleton does.
class SelfDestroyer : public BehaviourOf<SelfDestroyer> {
public:
    void Awake() override { Destroy(gameObject()); }
};

// Notes the contacts it gets as "<object>.Enter:<other>".
class Toucher : public BehaviourOf<Toucher> {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        if (sceneJournal) sceneJournal->push_back(name() + ".Enter:" + other.name());
    }
};

// A trigger box on a body that never sleeps, at the origin: two of them touch.
GameObject* TouchingBox(const std::string& name) {
    // Kinematic, so gravity does not pull the boxes apart.
    GameObject* go = GameObject::Create(name);
    go->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    go->AddComponent<Toucher>();
    return go;
}

// A scene's place in the list is its build index: First is 0, Third is 2, and 7 is past the end.
// The builders run again at each load of their scene.
EngineOptions TwoScenes() {
    EngineOptions o;
    o.scenes = {{"First",
                 [] {
                     GameObject::Create("FirstObject")->AddComponent<Recorder>("first");
                     GameObject::Create("Kept")->AddComponent<Keeper>();
                 }},
                {"Second",
                 [] {
                     GameObject::Create("SecondObject")->AddComponent<Recorder>("second");
                     GameObject::Create("Leaver")->AddComponent<Leaver>();
                 }},
                {"Third", [] { GameObject::Create("ThirdObject"); }},
                {"Doomed", [] {
                     // Doomed would touch Witness if it lived to the first physics step. Its
                     // Recorder is added before SelfDestroyer and notes the whole short life.
                     GameObject* doomed = TouchingBox("Doomed");
                     doomed->AddComponent<Recorder>("doomed");
                     doomed->AddComponent<SelfDestroyer>();
                     TouchingBox("Witness")->AddComponent<Recorder>("witness");
                 }}};
    return o;
}

class ScenesTest : public EngineTest {
protected:
    // The journal must be set before Start(), because the first scene loads there and Keeper
    // reports it at once.
    ScenesTest() : EngineTest(TwoScenes()) {
        sceneJournal = &journal_;
        engine_.Start();
    }
    // Runs before the base class is torn down, so callbacks from a later teardown find null and
    // write nothing.
    ~ScenesTest() override { sceneJournal = nullptr; }
};

TEST_F(ScenesTest, TheFirstSceneOpensAtStartAndAwakensAfterItIsBuilt) {
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_THAT(journal_, ElementsAre("first.Awake", "first.OnEnable", "loaded First"));
}

TEST_F(ScenesTest, ALoadTakesEffectAtTheEndOfTheFrameAndKeptObjectsSurvive) {
    Ref<GameObject> kept(GameObject::Find("Kept"));
    journal_.clear();
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_NE(GameObject::Find("FirstObject"), nullptr);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(GameObject::Find("FirstObject"), nullptr);
    EXPECT_TRUE(kept);
    EXPECT_EQ(GameObject::Find("Kept"), kept.get());
    // The old scene still gets its full frame, Start to LateUpdate, before it is taken down; only
    // then does the new one awake. Its Start waits for the next frame.
    EXPECT_THAT(journal_, ElementsAre("first.Start", "first.Update", "first.LateUpdate", "first.OnDisable",
                                      "first.OnDestroy", "second.Awake", "second.OnEnable", "loaded Second"));
    journal_.clear();
    Frame();
    EXPECT_EQ(journal_.front(), "second.Start");
}

TEST_F(ScenesTest, AnObjectDestroyedInTheLoadsFirstAwakeGoesBeforeItsFirstFrame) {
    SceneManager::LoadScene("Doomed");
    Frame();
    EXPECT_THAT(Calls("doomed"),
                ElementsAre("doomed.Awake", "doomed.OnEnable", "doomed.OnDisable", "doomed.OnDestroy"));
    journal_.clear();
    // Five frames of 0.02 s give physics time to report a contact, had Doomed still been there.
    for (int i = 0; i < 5; ++i) Frame(0.02f);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_THAT(Calls("doomed"), IsEmpty());
    EXPECT_THAT(Calls("Enter"), IsEmpty());
    // Shows that the other box did come to life, so the missing contacts are not due to a scene
    // that never ran.
    EXPECT_THAT(Calls("witness.Start"), ElementsAre("witness.Start"));
}

TEST_F(ScenesTest, TheLastRequestOfAFrameWins) {
    SceneManager::LoadScene("Second");
    // Index 2 is Third, so a request by index replaces one by name.
    SceneManager::LoadScene(2);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Third");
}

TEST_F(ScenesTest, AnUnknownSceneThrowsAndTheSceneStays) {
    // The throw comes from the call itself and leaves no request behind for the next frame.
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), SceneLoadError);
    EXPECT_THROW(SceneManager::LoadScene(7), SceneLoadError);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
}

TEST_F(ScenesTest, AnAsynchronousLoadCompletesOneFrameLater) {
    auto op = SceneManager::LoadSceneAsync("Second");
    // A plain load would have switched at the end of this frame.
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_FALSE(op->isDone());
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_TRUE(op->isDone());
}

TEST_F(ScenesTest, AnObjectMadeWhileTheOldSceneGoesJoinsTheNewScene) {
    SceneManager::LoadScene("Second");
    Frame();
    // Taking Second down runs Leaver's OnDestroy, which creates LeftBehind in the middle of the
    // switch.
    SceneManager::LoadScene("Third");
    Frame();
    GameObject* left = GameObject::Find("LeftBehind");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->scene().name, "Third");
    SceneManager::LoadScene("First");
    Frame();
    EXPECT_EQ(GameObject::Find("LeftBehind"), nullptr);
    EXPECT_EQ(Calls("left.OnDestroy").size(), 1u) << "it went with the scene it joined";
}

TEST_F(ScenesTest, AnAsynchronousLoadReplacedByAPlainOneReportsDoneAndReplaced) {
    auto op = SceneManager::LoadSceneAsync("Second");
    SceneManager::LoadScene("Third");
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Third");
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->replaced());
    // The frame in which the replaced load would have finished: it must not bring Second in after
    // all.
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Third");
}

}  // namespace
