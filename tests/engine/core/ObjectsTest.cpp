/*
 * Checks how objects are copied, found, placed in the hierarchy and called by method name. Linker
 * and its subclasses are the targets: they register methods under names, and the tests reach those
 * names through SendMessage or through events with persistent listeners. Faulty names and
 * arguments are looked for as a BindingError, as text in the debug record, or both.
 */
#include "engine/core/Event.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RunStatic.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// A target whose fields show what reached it. The last-value fields start at -1, so that a call
// passing the default zero can be told from no call at all. Only methods added in RegisterMethods
// can be reached by name.
class Linker : public BehaviourOf<Linker> {
public:
    Ref<GameObject> child;
    Ref<GameObject> outside;
    Ref<Linker> self;
    Event<> onFire;
    Event<int> onCount;
    int pings = 0;
    int lastCount = -1;
    Vector3 lastPlace{-1, -1, -1};
    Vector2 lastAim{-1, -1};
    void Ping() { ++pings; }
    void Take(int n) { lastCount = n; }
    void Place(Vector3 at) { lastPlace = at; }
    void Aim(const Vector2& at) { lastAim = at; }
    static void RegisterMethods(MethodRegistrar<Linker>& m) {
        m.Add("Ping", &Linker::Ping).Add("Take", &Linker::Take).Add("Place", &Linker::Place).Add("Aim", &Linker::Aim);
    }
};

// Registers only its own method. The names of Linker are still found, because Linker is given as
// the base in BehaviourOf.
class DerivedLinker : public BehaviourOf<DerivedLinker, Linker> {
public:
    int extra = 0;
    void Extra() { ++extra; }
    static void RegisterMethods(MethodRegistrar<DerivedLinker>& m) { m.Add("Extra", &DerivedLinker::Extra); }
};

// Stands for a manager kept across scene loads, which scenes reach through its Instance.
class KeptLinker : public BehaviourOf<KeptLinker, Linker> {
public:
    // The first get unwraps the RunStatic and the second the Ref, so the result is null while no
    // instance is kept.
    static KeptLinker* Instance() { return kept.get().get(); }
    static inline RunStatic<Ref<KeptLinker>> kept{};
};

using ObjectsTest = EngineTest;

TEST_F(ObjectsTest, InstantiateRemapsReferencesIntoTheCopyAndKeepsOutsideOnes) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* original = GameObject::Create("Holder");
    GameObject* child = GameObject::Create("Child", original->transform());
    auto* linker = original->AddComponent<Linker>();
    linker->child = child;
    linker->outside = outside;
    linker->self = linker;
    // The bound target is a reference like the fields above, so in the copy it points to the
    // copied linker: invoking the copy's event pings the copy and not the original.
    linker->onFire.AddPersistentListener(linker, "Ping");
    linker->onFire.AddListener([] {});

    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Holder (Clone)");
    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, linker);
    EXPECT_EQ(copied->child.get(), copy->transform()->Find("Child")->gameObject());
    EXPECT_EQ(copied->outside.get(), outside);
    EXPECT_EQ(copied->self.get(), copied);
    // Listeners added from code are not copied. The persistent one is, but listenerCount leaves it
    // out.
    EXPECT_EQ(copied->onFire.listenerCount(), 0u);
    copied->onFire.Invoke();
    EXPECT_EQ(copied->pings, 1);
    EXPECT_EQ(linker->pings, 0);
}

// A copy takes over the original's inactive state, so nothing awakens until it is switched on.
// First holds sibling index 0 and the copy gets 1. The journal says template because the copied
// recorder keeps the name it was given.
TEST_F(ObjectsTest, InstantiateUnderAParentGoesLastAndAwakensActiveCopies) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject::Create("First", parent->transform());
    Recorder* original = MakeRecorder("template");
    original->gameObject()->SetActive(false);
    journal_.clear();
    GameObject* copy = Instantiate(original->gameObject(), parent->transform());
    EXPECT_EQ(copy->transform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(journal_.empty());  // copied inactive
    copy->SetActive(true);
    EXPECT_THAT(journal_, ElementsAre("template.Awake", "template.OnEnable"));
}

TEST_F(ObjectsTest, MessagesReachEveryBehaviourByName) {
    GameObject* go = GameObject::Create("Target");
    auto* a = go->AddComponent<Linker>();
    auto* b = go->AddComponent<DerivedLinker>();
    go->SendMessage("Ping");
    EXPECT_EQ(a->pings, 1);
    EXPECT_EQ(b->pings, 1);  // inherited name
    go->SendMessage("Take", 5);
    EXPECT_EQ(a->lastCount, 5);
    // Only b has this method. One receiver on the object is enough to keep the no-receiver message
    // away.
    go->SendMessage("Extra");
    EXPECT_EQ(b->extra, 1);
    EXPECT_FALSE(Debug::Contains("has no receiver"));

    go->SendMessage("Nobody", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_FALSE(Debug::Contains("has no receiver"));
    go->SendMessage("Nobody");
    EXPECT_TRUE(Debug::Contains("SendMessage Nobody has no receiver!"));

    // An inactive object receives no messages, so the count stays at 1.
    go->SetActive(false);
    go->SendMessage("Ping");
    EXPECT_EQ(a->pings, 1);
}

TEST_F(ObjectsTest, EventsCallBoundCallsFirstAndRemoveAllKeepsThem) {
    auto* l = GameObject::Create("L")->AddComponent<Linker>();
    std::vector<std::string> order;
    l->onCount.AddPersistentListener(l, "Take");
    // A value given at binding replaces the event's own. Invoke(3) therefore calls Take(3), then
    // Take(9), then the code listener, which sees 9.
    l->onCount.AddPersistentListener(l, "Take", 9);
    l->onCount.AddListener(
        [&](int n) { order.push_back("code " + std::to_string(n) + " after " + std::to_string(l->lastCount)); });
    l->onCount.Invoke(3);
    EXPECT_THAT(order, ElementsAre("code 3 after 9"));
    l->onCount.RemoveAllListeners();
    // Reset so that the 9 below can only come from the bound calls, which RemoveAllListeners
    // leaves in place. The code listener is gone, so order does not grow.
    l->lastCount = 0;
    l->onCount.Invoke(4);
    EXPECT_EQ(l->lastCount, 9);
    EXPECT_EQ(order.size(), 1u);
}

// A GameObject can be a bound target too, but just for names it offers to events: SetActive is
// accepted, Destroy is refused when the binding is made.
TEST_F(ObjectsTest, SceneDataCanSwitchAnObjectOnAndOff) {
    auto* l = GameObject::Create("L")->AddComponent<Linker>();
    GameObject* panel = GameObject::Create("Panel");
    l->onFire.AddPersistentListener(panel, "SetActive", false);
    l->onFire.Invoke();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_THROW(l->onFire.AddPersistentListener(panel, "Destroy"), BindingError);
}

// The name is looked up while binding, so a typing error shows at once and not when the event
// first fires.
TEST_F(ObjectsTest, AMisspeltBindingFailsWhenItIsMade) {
    auto* l = GameObject::Create("L")->AddComponent<Linker>();
    EXPECT_THROW(l->onFire.AddPersistentListener(l, "Pnig"), BindingError);
    EXPECT_TRUE(Debug::Contains("has no method named \"Pnig\""));
}

// The binding stores no object. It asks for the kept instance at each Invoke, so it works before
// one exists and follows a later replacement.
TEST_F(ObjectsTest, AnInstanceBindingReachesWhicheverInstanceThereIsWhenInvoked) {
    auto* button = GameObject::Create("Button")->AddComponent<Linker>();
    button->onCount.AddPersistentInstanceListener<KeptLinker>("Take", 7);
    button->onCount.Invoke(1);  // no instance yet: nothing to call

    auto* first = GameObject::Create("First")->AddComponent<KeptLinker>();
    KeptLinker::kept = first;
    button->onCount.Invoke(1);
    EXPECT_EQ(first->lastCount, 7);

    auto* second = GameObject::Create("Second")->AddComponent<KeptLinker>();
    KeptLinker::kept = second;
    // The copied binding also looks the instance up when invoked, so it reaches second although
    // the button was set up before either existed.
    GameObject* copy = Instantiate(button->gameObject());
    copy->GetComponent<Linker>()->onCount.Invoke(1);
    EXPECT_EQ(second->lastCount, 7);
    EXPECT_THAT(Errors(), ::testing::IsEmpty());

    EXPECT_THROW(button->onFire.AddPersistentInstanceListener<KeptLinker>("Pnig"), BindingError);
    EXPECT_TRUE(Debug::Contains("has no method named \"Pnig\""));
}

TEST_F(ObjectsTest, ACallWithAnArgumentOfTheWrongTypeIsABindingErrorLoggedOnce) {
    auto* l = GameObject::Create("L")->AddComponent<Linker>();
    l->onFire.AddPersistentListener(l, "Take", std::string("seven"));
    // The call is made despite the wrong type, with 0 in place of the text: lastCount goes from -1
    // to 0. The second Invoke repeats the call but not the message.
    l->onFire.Invoke();
    l->onFire.Invoke();
    EXPECT_EQ(l->lastCount, 0) << "the method still gets its default value";
    EXPECT_EQ(Debug::Count("Linker.Take takes int but Event passes text"), 1u);
    EXPECT_TRUE(Debug::Contains("Binding error: "));

    // A float is not rounded to fit an int parameter; it counts as a wrong type.
    l->gameObject()->SendMessage("Take", 2.5f);
    EXPECT_TRUE(Debug::Contains("Linker.Take takes int but SendMessage passes float"));
    Debug::ClearRecord();
    // Passing 4 first makes sure that the 0 checked below comes from the call without an argument.
    l->gameObject()->SendMessage("Take", 4);
    l->gameObject()->SendMessage("Take");
    EXPECT_EQ(l->lastCount, 0);
    EXPECT_FALSE(Debug::Contains("Binding error")) << "no argument at all gives zero without an error";
}

// A Vector2 passed as a Vector3 gets z = 0, and a Vector3 passed as a Vector2 loses its z. Other
// kinds are not converted: an int for a vector gives the zero vector and a binding error.
TEST_F(ObjectsTest, PositionsGoByNameAsEitherVectorKind) {
    auto* l = GameObject::Create("L")->AddComponent<Linker>();
    l->gameObject()->SendMessage("Place", Vector3{1, 2, 3});
    EXPECT_EQ(l->lastPlace, Vector3(1, 2, 3));
    l->gameObject()->SendMessage("Place", Vector2{4, 5});
    EXPECT_EQ(l->lastPlace, Vector3(4, 5, 0));
    l->gameObject()->SendMessage("Aim", Vector3{6, 7, 8});
    EXPECT_EQ(l->lastAim, Vector2(6, 7));
    l->onFire.AddPersistentListener(l, "Place", Vector3{9, 9, 9});
    l->onFire.Invoke();
    EXPECT_EQ(l->lastPlace, Vector3(9, 9, 9));
    EXPECT_FALSE(Debug::Contains("Binding error"));

    l->gameObject()->SendMessage("Place", 3);
    EXPECT_EQ(l->lastPlace, Vector3::zero());
    EXPECT_TRUE(Debug::Contains("Linker.Place takes Vector3 but SendMessage passes int"));
    l->gameObject()->SendMessage("Take", Vector2{1, 1});
    EXPECT_TRUE(Debug::Contains("Linker.Take takes int but SendMessage passes Vector2"));
}

TEST_F(ObjectsTest, ABoundCallToADestroyedTargetIsSkipped) {
    auto* source = GameObject::Create("Source")->AddComponent<Linker>();
    auto* target = GameObject::Create("Target")->AddComponent<Linker>();
    source->onFire.AddPersistentListener(target, "Ping");
    Object::Destroy(target->gameObject());
    // Destroy takes effect at the end of this frame, so the target is really gone when the event
    // fires.
    Frame();
    source->onFire.Invoke();
    EXPECT_FALSE(Debug::Contains("Exception"));
}

// A path without a leading slash may begin at any level, so PopUpRate matches deep in the tree. A
// leading slash ties the first name to a root object, which is why /PopUps finds nothing.
TEST_F(ObjectsTest, FindFromTheRootSeesActiveObjectsAndMatchesPathsUpwards) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* popups = GameObject::Create("PopUps", canvas->transform());
    GameObject* rate = GameObject::Create("PopUpRate", popups->transform());
    GameObject* holder = GameObject::Create("AnimationHolder", rate->transform());
    GameObject* body = GameObject::Create("Body", holder->transform());

    EXPECT_EQ(GameObject::Find("PopUpRate/AnimationHolder/Body"), body);
    EXPECT_EQ(GameObject::Find("Canvas/PopUps/PopUpRate"), rate);
    EXPECT_EQ(GameObject::Find("/Canvas/PopUps"), popups);
    EXPECT_EQ(GameObject::Find("/PopUps"), nullptr);
    EXPECT_EQ(GameObject::Find("Body"), body);
    EXPECT_EQ(GameObject::Find("Missing"), nullptr);

    // Body itself is still switched on, but an inactive ancestor hides it from GameObject::Find.
    // Transform::Find walks down from its own transform and sees inactive objects as well.
    rate->SetActive(false);
    EXPECT_EQ(GameObject::Find("Body"), nullptr);
    EXPECT_EQ(canvas->transform()->Find("PopUps/PopUpRate/AnimationHolder/Body"), body->transform());
    EXPECT_EQ(canvas->transform()->Find("PopUps/Nope"), nullptr);
}

TEST_F(ObjectsTest, FindByTagAndTypeInCreationOrderActiveOnly) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->tag = b->tag = "Button";
    auto* la = a->AddComponent<Linker>();
    auto* lb = b->AddComponent<Linker>();
    EXPECT_EQ(GameObject::FindWithTag("Button"), a);
    EXPECT_EQ(FindObjectOfType<Linker>(), la);
    // With the older object switched off, each search moves on to the next one created.
    a->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Button"), b);
    EXPECT_EQ(FindObjectOfType<Linker>(), lb);
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Button"), ElementsAre(b));
}

TEST_F(ObjectsTest, TransformsComposeThroughTheHierarchy) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // The local point (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0) and
    // moved to (10, 2, 0).
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    Vector3 back = parent->transform()->InverseTransformPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    // By default the world placement is kept, so the parent's scale of 2 moves into the child's
    // local scale.
    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().y, 2, 1e-4);
    EXPECT_NEAR(child->transform()->localScale().x, 2, 1e-4);
    // Passing false keeps the local values instead: the local position stays (10, 2, 0). Keeping
    // the world placement would give (1, 0, 0).
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_NEAR(child->transform()->localPosition().y, 2, 1e-4);
}

// Accepting this would close the hierarchy into a ring. The call is logged and a stays a root.
TEST_F(ObjectsTest, ParentingUnderADescendantIsRefused) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(Debug::Contains("own descendant"));
}

}  // namespace
