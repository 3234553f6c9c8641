/*
 * Runs the frame loop and keeps the objects, component registries, scenes and systems of a run.
 * Step moves the clock, gives pending Starts, then runs fixed steps, input, Update, routines,
 * animation, LateUpdate and rendering, and leaves deferred destruction and scene loads to the end
 * of the frame. Activation flows from RefreshActive or a scene load into Awake and OnEnable, with
 * Start queued for RunPendingStarts. Callbacks may destroy or create objects, so behaviours are
 * walked through Refs or by index, and the call lists are rebuilt lazily from behaviours_.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdvertsSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunStatic.h"
#include "engine/core/TickedComponents.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/software/DrawWorkers.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystemModule.h"

namespace engine {

namespace {
Engine* current = nullptr;

// However long a frame took, its fixed steps catch up at most this much game time, so that a stall is
// not followed by a burst of physics.
constexpr int64_t kMaxFixedCatchUpUs = 333333;

bool ExecutesBefore(const Behaviour* a, const Behaviour* b) {
    // Ids settle ties, so two different behaviours never compare equal, and behaviours_ is keyed
    // by the same pair: order -5 goes before 0, and at equal order the lower id goes first.
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->GetInstanceID() < b->GetInstanceID();
}

// In the order of every per-frame callback: the class's execution order, then creation order.
void SortByExecutionOrder(std::vector<Behaviour*>& behaviours) {
    std::stable_sort(behaviours.begin(), behaviours.end(), ExecutesBefore);
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)), scheduler_(clock_) {
    if (current) Debug::LogWarning("A second engine was created while one is running; the new one is current");
    current = this;
    KeepFreedMemory();
    RunReset::ResetAll();
    Random::InitState(options_.seed);
    if (!options_.assetsPath.empty()) Resources::SetRoot(options_.assetsPath);
    if (!options_.dataPath.empty()) {
        Application::SetDataPath(options_.dataPath.string());
        settingsStore_ = std::make_unique<SettingsStore>(options_.dataPath / "settings.db");
    }
    Settings::Use(settingsStore_.get());
    roots_[kKeptSceneHandle];
    // Objects made before the first load belong to this scene, and LoadSceneNow destroys them as
    // the leaving scene unless they were kept.
    activeScene_ = {nextSceneHandle_++, "Untitled", -1};
    CreateSystems();
}

// The order of the systems within each phase: pointer events before the advert callbacks in the input
// phase, animators before particles in the animation phase.
void Engine::CreateSystems() {
    System<EventSystemModule>();
    System<CanvasRegistry>();
    System<ads::AdvertsSystem>();
    System<PhysicsWorld2D>();
    System<PhysicsWorld3D>();
    System<TickedComponents<Animator>>();
    System<TickedComponents<ParticleSystem>>();
    System<RenderSystem>();
}

Engine::~Engine() {
    // Objects go without lifecycle calls; the run is over.
    scheduler_.Clear();
    for (auto& [id, object] : objects_)
        for (auto& c : object->components_) c->Vacate();
    for (auto& [id, object] : objects_) object->Vacate();
    objects_.clear();
    systems_.clear();
    // The store is a member and is freed after this body, so Settings must let go of it here.
    Settings::Use(nullptr);
    // A newer engine may have taken over; ending the older one must leave it current.
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

// ---- frame -------------------------------------------------------------------------------------

void Engine::Start() {
    // Pictures drawn together at a scene's load, and frames, find the drawing threads waiting.
    DrawWorkers::Shared().Start(DrawWorkers::UsableCores());
    if (!options_.scenes.empty()) LoadSceneNow(0);
}

// Walks behaviours_ in key order, so the lists need no sort. A class with FramePhases 6 (Update
// and LateUpdate) enters those two lists and the list for application notices, and its FixedUpdate
// slot stays SIZE_MAX, which DestroyComponent takes as not listed.
void Engine::RebuildCallLists() {
    static constexpr uint8_t kPhaseOf[kListCount] = {Behaviour::kFixedUpdate, Behaviour::kUpdate,
                                                     Behaviour::kLateUpdate, Behaviour::kEveryPhase};
    for (int list = 0; list < kListCount; ++list) {
        callLists_[list].clear();
        callLists_[list].reserve(behaviours_.size());
    }
    for (auto& [key, b] : behaviours_) {
        const uint8_t phases = b->FramePhases();
        for (int list = 0; list < kListCount; ++list) {
            b->updateSlot_[list] = SIZE_MAX;
            if (list == kEveryList || (phases & kPhaseOf[list])) {
                b->updateSlot_[list] = callLists_[list].size();
                callLists_[list].push_back(b);
            }
        }
    }
    callListsDirty_ = false;
}

template <class F>
void Engine::ForEachUpdatable(CallList list, const char* what, F&& call) {
    if (callListsDirty_) RebuildCallLists();
    // Indexes, not iterators: a callback may destroy a behaviour, which empties its entry.
    const std::vector<Behaviour*>& order = callLists_[list];
    const size_t n = order.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = order[i];
        // Checked right before the call, as an earlier callback may have switched this one off.
        // Requiring started_ keeps Update and the application notices from coming before Start.
        if (b && b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_) Guard(b, what, [&] { call(b); });
    }
}

// The order matters: the clock moves first so that the rest of the frame works with the new time,
// and Starts come before the fixed steps and Update that require them. Deferred destruction
// follows the end-of-frame routines, so an object given to Destroy during the frame lives until
// then, and a due load comes after that sweep. Quit waits until the frame is complete.
void Engine::Step(float dt) {
    stepping_ = true;
    AdvanceClock(dt);
    RunPendingStarts();
    RunFixedSteps();
    RunSystems(&EngineSystem::Input);
    ForEachUpdatable(kUpdateList, "Update", [](Behaviour* b) { b->Update(); });
    scheduler_.ResumeFrame();
    scheduler_.RunDelayedCalls();
    RunSystems(&EngineSystem::Animate);
    ForEachUpdatable(kLateList, "LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
    RenderIfWanted();
    scheduler_.ResumeEndOfFrame();
    RunDeferredDestruction();
    RunPendingLoad();
    RunSystems(&EngineSystem::FrameEnd);
    scheduler_.Compact();
    stepping_ = false;
    if (Application::QuitRequested()) Quit();
}

void Engine::AdvanceClock(float dt) {
    // Written as a negation so that NaN becomes 0 as well as negative values.
    if (!(dt >= 0.0f)) dt = 0.0f;
    const int64_t dtUs = SecondsToMicros(dt);
    // A negative time scale counts as 0, so game time can stop but not run backwards. With dt 0.25
    // and scale 0.5, unscaled time gains 250000 and game time 125000.
    const int64_t scaledUs = SecondsToMicros(dt * static_cast<double>(std::max(0.0f, time_.timeScale)));
    time_.frame++;
    time_.unscaledTimeUs += dtUs;
    time_.timeUs += scaledUs;
    time_.deltaUs = scaledUs;
    time_.unscaledDeltaUs = dtUs;
    clock_ = {time_.timeUs, time_.unscaledTimeUs, time_.frame};
}

void Engine::RunFixedSteps() {
    // At least 1, as the step is a divisor below and the loop must advance.
    const int64_t step = std::max<int64_t>(1, time_.fixedDeltaUs);
    const int64_t maxSteps = std::max<int64_t>(1, kMaxFixedCatchUpUs / step);
    const int64_t behind = (time_.timeUs - time_.fixedTimeUs) / step;
    // With a step of 20000 the cap is 333333 / 20000 = 16 steps. After a stall of 1000000 fixed
    // time is 50 steps behind, so 34 are skipped by moving it on 680000, and the loop runs the
    // other 16. Skipping whole steps keeps the remainder below one step for later frames.
    if (behind > maxSteps) time_.fixedTimeUs += (behind - maxSteps) * step;  // the rest of the stall is skipped
    while (time_.fixedTimeUs + step <= time_.timeUs) {
        time_.fixedTimeUs += step;
        time_.inFixedStep = true;
        ForEachUpdatable(kFixedList, "FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
        RunSystems(&EngineSystem::FixedStep);
        scheduler_.ResumeFixedStep();
        time_.inFixedStep = false;
    }
}

// By index and re-reading the size: a system's work may make the run's first system of a kind it did not
// know, which joins the phase at its end.
void Engine::RunSystems(void (EngineSystem::*phase)()) {
    for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*phase)();
}

void Engine::RenderIfWanted() {
    if (!renderWanted_ && !renderEveryFrame_) return;
    RunSystems(&EngineSystem::Render);
    renderWanted_ = false;
}

void Engine::Run(float seconds, float dt) {
    // Measured in unscaled time, so a time scale of 0 does not hold the loop up. Steps are whole:
    // 1 second at dt 0.4 takes 3 steps and ends at 1.2.
    const int64_t end = time_.unscaledTimeUs + SecondsToMicros(seconds);
    while (time_.unscaledTimeUs < end) Step(dt);
}

void Engine::RunPendingStarts() {
    if (pendingStarts_.empty()) return;
    // The queue is taken out first: a behaviour enabled by one of these Starts queues for the next
    // frame instead of changing the list being walked.
    std::vector<Ref<Behaviour>> due = std::move(pendingStarts_);
    pendingStarts_.clear();
    // Destroyed ones must go before the sort, which dereferences each Ref.
    std::erase_if(due, [](const Ref<Behaviour>& r) { return !r; });
    std::stable_sort(due.begin(), due.end(),
                     [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) { return ExecutesBefore(a.get(), b.get()); });
    for (Ref<Behaviour>& r : due) {
        Behaviour* b = r.get();
        if (!b || b->started_) continue;
        if (!b->enabled_ || !b->gameObject_->activeInHierarchy_) {
            // pendingStart_ stays set, so that enabling it again does not queue it twice.
            pendingStarts_.push_back(r);  // starts in a later frame, once it is active and enabled
            continue;
        }
        b->pendingStart_ = false;
        b->started_ = true;
        Guard(b, "Start", [b] { b->Start(); });
    }
}

// ---- application notices -------------------------------------------------------------------------

void Engine::Pause(bool paused) {
    ForEachUpdatable(kEveryList, "OnApplicationPause", [paused](Behaviour* b) { b->OnApplicationPause(paused); });
    // After the callbacks, so that settings they write are saved too.
    if (paused) Settings::Save();
}

void Engine::Focus(bool focused) {
    ForEachUpdatable(kEveryList, "OnApplicationFocus", [focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitting_) return;
    quitting_ = true;
    ForEachUpdatable(kEveryList, "OnApplicationQuit", [](Behaviour* b) { b->OnApplicationQuit(); });
    Settings::Save();
}

// ---- registry --------------------------------------------------------------------------------------

std::vector<Transform*>& Engine::RootList(int sceneHandle) { return roots_[sceneHandle]; }

const std::vector<Transform*>& Engine::RootTransformsOf(const GameObject* object) const {
    static const std::vector<Transform*> none;
    auto it = roots_.find(object->sceneHandle_);
    return it == roots_.end() ? none : it->second;
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> out;
    for (int handle : {activeScene_.handle, kKeptSceneHandle}) {
        auto it = roots_.find(handle);
        if (it == roots_.end()) continue;
        for (Transform* t : it->second) out.push_back(t->gameObject());
    }
    return out;
}

void Engine::SetRootSiblingIndex(GameObject* object, int index) {
    std::vector<Transform*>& list = RootList(object->sceneHandle_);
    const int last = static_cast<int>(list.size()) - 1;
    if (last >= 0 && list[std::clamp(index, 0, last)] == object->transform_) return;
    std::erase(list, object->transform_);
    // The index is the final place, so it is clamped again to the list without the object. With
    // roots A, B, C, moving A to 2 leaves B, C and inserts at 2, giving B, C, A; index 9 gives the
    // same.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, object->transform_);
    HierarchyChanged();
}

void Engine::RemoveFromRoots(GameObject* object) {
    std::erase(RootList(object->sceneHandle_), object->transform_);
    HierarchyChanged();
}

void Engine::AddObject(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject* raw = object.get();
    // Ids only grow, so a new entry goes last, where the hint puts it without a search; ids are never reused.
    objects_.emplace_hint(objects_.end(), raw->GetInstanceID(), std::move(object));
    HierarchyChanged();
    if (parent) {
        parent->AttachChild(raw->transform_, parent->childCount());
        raw->sceneHandle_ = parent->root()->gameObject()->sceneHandle_;
        raw->activeInHierarchy_ = raw->activeSelf_ && parent->gameObject()->activeInHierarchy_;
    } else {
        raw->sceneHandle_ = arrivingSceneHandle_.value_or(activeScene_.handle);
        RootList(raw->sceneHandle_).push_back(raw->transform_);
        raw->activeInHierarchy_ = raw->activeSelf_;
    }
}

void Engine::OnComponentAttached(Component* component) {
    components_.emplace_hint(components_.end(), component->GetInstanceID(), component);
    HierarchyChanged();
    component->OnAttached();
    Behaviour* b = component->AsBehaviour();
    if (!b) return;
    // The hint only saves a search: a key with a low execution order still lands in its right
    // place. The key holds ExecutionOrder, so a behaviour's value must stay the same while it is
    // registered, or DestroyComponent would not find the entry.
    behaviours_.emplace_hint(behaviours_.end(), BehaviourKey{b->ExecutionOrder(), b->GetInstanceID()}, b);
    callListsDirty_ = true;
}

void Engine::Reparent(GameObject* object, Transform* parent) {
    Transform* t = object->transform_;
    if (t->parent_)
        t->parent_->DetachChild(t);
    else
        RemoveFromRoots(object);
    int scene = activeScene_.handle;
    if (parent) {
        parent->AttachChild(t, parent->childCount());
        scene = parent->root()->gameObject()->sceneHandle_;
    } else {
        // An object leaving its parent stays in that parent's scene: a child of a kept object
        // becomes a kept root.
        scene = object->sceneHandle_;
        RootList(scene).push_back(t);
    }
    std::vector<Transform*> stack{t};
    while (!stack.empty()) {
        Transform* at = stack.back();
        stack.pop_back();
        at->gameObject()->sceneHandle_ = scene;
        for (Transform* c : at->children_) stack.push_back(c);
    }
    HierarchyChanged();
    // Last, because it may run OnEnable or OnDisable, which must find the roots, parent and scene
    // handles settled.
    RefreshActive(object);
}

// ---- lifecycle ---------------------------------------------------------------------------------

void Engine::CollectActivationChanges(GameObject* object, bool parentActive, std::vector<Behaviour*>& activated,
                                      std::vector<Behaviour*>& deactivated) {
    // Collects without calling anything, so the flags of the whole tree are settled before the
    // first callback. Switching on A with a child B and a grandchild C that is off itself changes
    // A and B, while C stays inactive.
    const bool now = parentActive && object->activeSelf_;
    if (now != object->activeInHierarchy_) {
        object->activeInHierarchy_ = now;
        HierarchyChanged();
        for (auto& c : object->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) (now ? activated : deactivated).push_back(b);
    }
    for (Transform* child : object->transform_->children_)
        CollectActivationChanges(child->gameObject(), now, activated, deactivated);
}

void Engine::RefreshActive(GameObject* object) {
    Transform* parent = object->transform_->parent_;
    const bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
    std::vector<Behaviour*> activated, deactivated;
    CollectActivationChanges(object, parentActive, activated, deactivated);

    SortByExecutionOrder(deactivated);
    // Refs turn null when an earlier OnDisable destroys a later behaviour, which is then skipped.
    std::vector<Ref<Behaviour>> gone(deactivated.begin(), deactivated.end());
    for (Ref<Behaviour>& b : gone)
        if (b) Deactivate(b.get());
    Activate(activated);
}

void Engine::Activate(std::vector<Behaviour*>& behaviours) {
    if (behaviours.empty()) return;
    // Behaviours of a scene under construction wait, so that an Awake can find the whole scene;
    // LoadSceneNow hands the batch back here once building_ is off.
    if (building_) {
        pendingAwake_.insert(pendingAwake_.end(), behaviours.begin(), behaviours.end());
        return;
    }
    SortByExecutionOrder(behaviours);
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (Ref<Behaviour>& r : refs)
        if (Behaviour* b = r.get()) CallAwakeAndEnable(b);
}

void Engine::CallAwakeAndEnable(Behaviour* b) {
    if (!b->gameObject_->activeInHierarchy_) return;
    Ref<Behaviour> self(b);
    if (!b->awoken_) {
        b->awoken_ = true;
        Guard(b, "Awake", [b] { b->Awake(); });
        // self is tested first, as Awake may have destroyed b, and then b must not be read.
        if (!self || !b->gameObject_->activeInHierarchy_) return;
    }
    if (b->enabled_ && !b->onEnableCalled_) {
        b->onEnableCalled_ = true;
        // Queued before OnEnable and at most once: switched off and on again before its Start, the
        // behaviour keeps its single place in the queue.
        if (!b->started_ && !b->pendingStart_) {
            b->pendingStart_ = true;
            pendingStarts_.emplace_back(b);
        }
        Guard(b, "OnEnable", [b] { b->OnEnable(); });
    }
}

void Engine::Deactivate(Behaviour* b) {
    // Done apart from CallOnDisable, which does nothing for a behaviour that is switched off but
    // may still have routines.
    scheduler_.StopAll(b);
    scheduler_.CancelInvoke(b);
    CallOnDisable(b);
}

void Engine::CallOnDisable(Behaviour* b) {
    if (!b->onEnableCalled_) return;
    // Cleared before the call, so that an OnDisable which destroys or switches off its own
    // behaviour does not run twice.
    b->onEnableCalled_ = false;
    Guard(b, "OnDisable", [b] { b->OnDisable(); });
}

void Engine::CallOnDestroy(Behaviour* b) {
    // OnDestroy pairs with Awake, so a behaviour that never woke gets none. The flag stops a
    // second call when DestroyComponent follows DestroyObjectTrees.
    if (!b->awoken_ || b->destroyed_) return;
    b->destroyed_ = true;
    Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
}

void Engine::BehaviourEnabledChanged(Behaviour* b) {
    HierarchyChanged();
    if (!b->gameObject_ || !b->gameObject_->activeInHierarchy_ || building_) return;
    if (b->enabled_)
        CallAwakeAndEnable(b);
    else
        CallOnDisable(b);  // a switched-off behaviour keeps its routines
}

// ---- destruction -------------------------------------------------------------------------------

void Engine::Destroy(Object* object, float delay) {
    if (!object) return;
    // Holds the slot, not the pointer, so an object destroyed earlier by other means is found
    // empty at its time. A delay counts in game time: 1.5 asked at 5000000 is due at 6500000.
    // INT64_MIN is due at the next sweep whatever the clock says.
    pendingDestroy_.push_back({object->slot(), delay > 0 ? time_.timeUs + SecondsToMicros(delay) : INT64_MIN});
}

void Engine::DestroyImmediate(Object* object) {
    if (object && object->IsAlive()) DestroyNow(object);
}

void Engine::RunDeferredDestruction() {
    // By index with the size read anew, as an OnDestroy may ask for more destruction and grow the
    // vector; a request without delay joins this same sweep.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        if (pendingDestroy_[i].dueUs > time_.timeUs) continue;
        std::shared_ptr<ObjectSlot> slot = pendingDestroy_[i].target;
        pendingDestroy_[i].target.reset();
        if (slot && slot->object) DestroyNow(slot->object);
    }
    std::erase_if(pendingDestroy_, [](const PendingDestroy& p) { return !p.target; });
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) return DestroyObjectTrees({go});
    auto* component = dynamic_cast<Component*>(object);
    if (!component) return;
    // The engine reaches an object's parent, children and root entry through transform_, so it
    // goes only with the object.
    if (component == component->gameObject_->transform_) {
        Debug::LogError(
            Concat("Can't destroy the Transform of ", component->name(), "; destroy the game object instead"));
        return;
    }
    DestroyComponent(component, true);
}

void Engine::DestroyComponent(Component* component, bool removeFromObject) {
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        Deactivate(b);
        CallOnDestroy(b);
        // What OnDestroy asked for on an object that is still active goes with the behaviour.
        scheduler_.StopAll(b);
        scheduler_.CancelInvoke(b);
        behaviours_.erase({b->ExecutionOrder(), b->GetInstanceID()});
        for (int list = 0; list < kListCount; ++list) {
            const size_t slot = b->updateSlot_[list];
            // Emptied, not erased, so that a pass under way keeps its indexes. The comparison
            // guards against a slot number that no longer belongs to this behaviour.
            if (slot < callLists_[list].size() && callLists_[list][slot] == b) callLists_[list][slot] = nullptr;
        }
        callListsDirty_ = true;
    }
    Guard(component, "OnDetaching", [component] { component->OnDetaching(); });
    components_.erase(component->GetInstanceID());
    component->Vacate();
    // FreeObjectTree passes false because it is iterating over this very list; the components are
    // then freed with their object.
    if (removeFromObject) {
        auto& list = component->gameObject_->components_;
        auto it = std::find_if(list.begin(), list.end(), [component](auto& c) { return c.get() == component; });
        if (it != list.end()) list.erase(it);
    }
    HierarchyChanged();
}

void Engine::DestroyObjectTrees(const std::vector<GameObject*>& tops) {
    std::vector<Behaviour*> behaviours;
    std::vector<const Transform*> stack;
    for (auto top = tops.rbegin(); top != tops.rend(); ++top) stack.push_back((*top)->transform_);
    while (!stack.empty()) {
        const Transform* at = stack.back();
        stack.pop_back();
        for (auto& c : at->gameObject()->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
        for (auto child = at->children_.rbegin(); child != at->children_.rend(); ++child) stack.push_back(*child);
    }
    SortByExecutionOrder(behaviours);
    std::vector<Ref<GameObject>> objects(tops.begin(), tops.end());
    std::vector<Ref<Behaviour>> leaving(behaviours.begin(), behaviours.end());
    // Three rounds over the whole group: OnDisable first, then OnDestroy, then freeing. A
    // behaviour's OnDestroy can thus still reach other objects that go with it.
    for (Ref<Behaviour>& b : leaving)
        if (b) Deactivate(b.get());
    for (Ref<Behaviour>& b : leaving)
        if (b) CallOnDestroy(b.get());
    for (Ref<GameObject>& object : objects)
        if (object) FreeObjectTree(object.get());
}

// Children created by an OnDestroy go with their parent: their behaviours get their goodbyes here.
void Engine::FreeObjectTree(GameObject* object) {
    while (!object->transform_->children_.empty()) FreeObjectTree(object->transform_->children_.front()->gameObject());
    Transform* t = object->transform_;
    if (t->parent_)
        t->parent_->DetachChild(t);
    else
        RemoveFromRoots(object);
    // Last attached goes first. Behaviours that had their goodbyes in DestroyObjectTrees are not
    // called again, thanks to onEnableCalled_ and destroyed_.
    for (auto it = object->components_.rbegin(); it != object->components_.rend(); ++it)
        DestroyComponent(it->get(), false);
    object->Vacate();
    objects_.erase(object->GetInstanceID());
    HierarchyChanged();
}

void Engine::DontDestroyOnLoad(Object* target) {
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (!object)
        if (auto* c = dynamic_cast<Component*>(target)) object = c->gameObject_;
    if (!object) return;
    if (object->transform_->parent_) {
        Debug::LogWarning(Concat("DontDestroyOnLoad only works for root objects; keeping the root of ", object->name));
        object = object->transform_->root()->gameObject();
    }
    if (object->sceneHandle_ == kKeptSceneHandle) return;
    // Must precede the new handle, since RemoveFromRoots picks the list by the object's current
    // one.
    RemoveFromRoots(object);
    std::vector<Transform*> stack{object->transform_};
    while (!stack.empty()) {
        Transform* at = stack.back();
        stack.pop_back();
        at->gameObject()->sceneHandle_ = kKeptSceneHandle;
        for (Transform* c : at->children_) stack.push_back(c);
    }
    RootList(kKeptSceneHandle).push_back(object->transform_);
    HierarchyChanged();
}

// ---- scenes ------------------------------------------------------------------------------------

int Engine::SceneIndexOf(std::string_view name) const {
    for (size_t i = 0; i < options_.scenes.size(); ++i)
        if (options_.scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

void Engine::RequestSceneLoad(int buildIndex, int framesLater) {
    if (pendingLoad_ && pendingLoad_->operation) pendingLoad_->operation->Replace();
    // A request made between frames belongs to the next frame.
    const uint64_t requestFrame = stepping_ ? time_.frame : time_.frame + 1;
    // A request in frame 7 with framesLater 0 is due at the end of frame 7; made after that frame
    // is over, it is due in 8. An asynchronous one comes a frame later in both cases.
    pendingLoad_ = PendingLoad{buildIndex, requestFrame + static_cast<uint64_t>(framesLater), nullptr};
}

std::shared_ptr<AsyncOperation> Engine::RequestSceneLoadAsync(int buildIndex) {
    RequestSceneLoad(buildIndex, 1);
    pendingLoad_->operation = std::make_shared<AsyncOperation>();
    return pendingLoad_->operation;
}

void Engine::RunPendingLoad() {
    if (!pendingLoad_ || time_.frame < pendingLoad_->dueFrame) return;
    PendingLoad load = *pendingLoad_;
    // Cleared before loading, so that a load requested by the new scene's Awake survives.
    pendingLoad_.reset();
    LoadSceneNow(load.buildIndex);
    if (load.operation) load.operation->Complete();
}

void Engine::LoadSceneNow(int buildIndex) {
    // An index out of range throws here, before anything of the old scene is touched.
    const SceneInfo& info = options_.scenes.at(buildIndex);
    const Scene arriving{nextSceneHandle_++, info.name, buildIndex};
    const int leaving = activeScene_.handle;
    // Objects made while the old scene goes (in an OnDestroy) belong to the arriving scene; an object
    // that left its parent meanwhile still goes with the old one.
    arrivingSceneHandle_ = arriving.handle;
    while (!RootList(leaving).empty()) {
        std::vector<GameObject*> old;
        // Copied, because freeing an object edits the root list. The outer loop repeats until
        // callbacks leave no root behind.
        for (Transform* t : RootList(leaving)) old.push_back(t->gameObject());
        DestroyObjectTrees(old);
    }
    arrivingSceneHandle_.reset();
    roots_.erase(leaving);

    activeScene_ = arriving;
    time_.sceneLoadTimeUs = time_.timeUs;
    building_ = true;
    try {
        info.build();
    } catch (const std::exception& e) {
        Debug::LogError(Concat("Building scene ", info.name, " failed: ", e.what()));
    }
    // Must be off before Activate, which would otherwise put the batch back in the queue.
    building_ = false;

    std::vector<Behaviour*> arrived = std::move(pendingAwake_);
    pendingAwake_.clear();
    Activate(arrived);
    // What the scene's first Awake and OnEnable destroyed (a duplicate of a kept singleton, a piece the
    // room does not use) goes now: it must not start, update or touch anything in the scene's first frame.
    RunDeferredDestruction();

    Scene scene = activeScene_;
    std::vector<Ref<Behaviour>> everyone;
    // Enabled behaviours on active kept objects are told too, in execution order. started_ is not
    // asked for, as the new scene's Starts come in the next frame.
    for (auto& [key, b] : behaviours_) everyone.emplace_back(b);
    for (Ref<Behaviour>& r : everyone) {
        Behaviour* b = r.get();
        if (b && b->enabled_ && b->gameObject_->activeInHierarchy_)
            Guard(b, "OnSceneLoaded", [b, &scene] { b->OnSceneLoaded(scene); });
    }
}

}  // namespace engine
