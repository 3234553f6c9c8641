#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Debug.h"

namespace engine {

class AsyncOperation;
class Behaviour;

struct EngineOptions {
    std::vector<SceneInfo> scenes;
    std::filesystem::path dataPath;    // the settings store and snapshot files live here; empty: in memory
    std::filesystem::path assetsPath;  // root of Resources; empty: $SCHOOLDAY_ASSETS or ./assets
    uint64_t seed = 1;
};

// The state of one run: every object, the clock, the routines, the scene list, the frame loop.
// One engine is current at a time; the static facades (Time, SceneManager, GameObject::Find, ...) use it.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Opens the first scene of the scene list (when there is one).
    void Start();
    // One frame of `dt` seconds of real time.
    void Step(float dt);
    // Frames of `dt` until `seconds` of real time have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f);

    // Application notices, sent to every active and enabled behaviour. Pausing and quitting save the
    // settings store.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    // True once the game asked to quit (or Quit was called); the frame that asked has finished.
    bool quitting() const { return quitting_; }

    // Time.
    struct TimeState {
        int64_t timeUs = 0, unscaledTimeUs = 0, fixedTimeUs = 0, sceneLoadTimeUs = 0;
        int64_t deltaUs = 0, unscaledDeltaUs = 0;
        int64_t fixedDeltaUs = 20000;
        float timeScale = 1.0f;
        uint64_t frame = 0;
        bool inFixedStep = false;
    };
    const TimeState& time() const { return time_; }
    TimeState& mutableTime() { return time_; }

    Scheduler& scheduler() { return scheduler_; }

    // Scenes.
    const std::vector<SceneInfo>& sceneList() const { return options_.scenes; }
    void RequestSceneLoad(int buildIndex, int framesLater);
    std::shared_ptr<AsyncOperation> RequestSceneLoadAsync(int buildIndex);
    Scene activeScene() const { return activeScene_; }
    int SceneIndexOf(std::string_view name) const;

    // Objects.
    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    GameObject* Instantiate(const GameObject* original, Transform* parent);
    std::vector<GameObject*> Roots() const;  // open scene first, then the kept objects
    const std::vector<Transform*>& RootTransformsOf(const GameObject* object) const;
    void SetRootSiblingIndex(GameObject* object, int index);
    template <class F>
    void ForEachObject(F&& f) const {  // in creation order
        for (const auto& [id, object] : objects_) f(object.get());
    }
    template <class F>
    void ForEachComponent(F&& f) const {  // in creation order
        for (const auto& [id, component] : components_) f(component);
    }
    size_t ObjectCount() const { return objects_.size(); }
    // Grows with every change to the shape of the object tree: objects and components coming and going,
    // parents, sibling order, activation, behaviours switched on or off. What keeps the result of a walk of
    // the tree keeps it while this stays the same.
    uint64_t hierarchyRevision() const { return hierarchyRevision_; }

    // Systems (physics, pointer events, animation, rendering, adverts). The known ones exist from the start
    // of the run; another kind is made on first use and works after them.
    template <class T>
    T& System() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
        auto system = std::make_unique<T>();
        T& ref = *system;
        systemIndex_[typeid(T)] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }

    // Rendering happens in a frame only when something wants it (a screenshot, a screen read).
    void RequestRender() { renderWanted_ = true; }
    void SetRenderEveryFrame(bool on) { renderEveryFrame_ = on; }

    // Calls `f` and logs an exception that escapes it as an error; returns false then.
    template <class F>
    bool Guard(const Object* who, const char* what, F&& f);

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Component;
    friend class Transform;
    friend class Cloner;

    struct BehaviourKey {
        int order;
        uint64_t id;
        auto operator<=>(const BehaviourKey&) const = default;
    };
    struct PendingDestroy {
        std::shared_ptr<ObjectSlot> target;
        int64_t dueUs;
    };
    struct PendingLoad {
        int buildIndex;
        uint64_t dueFrame;
        std::shared_ptr<AsyncOperation> operation;
    };

    // Registry.
    void AddObject(std::unique_ptr<GameObject> object, Transform* parent);
    void OnComponentAttached(Component* component);
    void Reparent(GameObject* object, Transform* parent);
    std::vector<Transform*>& RootList(int sceneHandle);
    void RemoveFromRoots(GameObject* object);
    void HierarchyChanged() { ++hierarchyRevision_; }

    // The frame, step by step.
    void CreateSystems();
    void AdvanceClock(float dt);
    void RunFixedSteps();
    void RunSystems(void (EngineSystem::*phase)());
    void RenderIfWanted();

    // Lifecycle.
    void RefreshActive(GameObject* object);
    void CollectActivationChanges(GameObject* object, bool parentActive, std::vector<Behaviour*>& activated,
                                  std::vector<Behaviour*>& deactivated);
    void Activate(std::vector<Behaviour*>& behaviours);
    // Stops the behaviour's routines and delayed calls, then sends OnDisable if OnEnable ran.
    void Deactivate(Behaviour* b);
    void CallOnDisable(Behaviour* b);
    void CallOnDestroy(Behaviour* b);
    void BehaviourEnabledChanged(Behaviour* b);
    void CallAwakeAndEnable(Behaviour* b);
    void RunPendingStarts();
    // The call lists: one per frame callback, and one of every behaviour for the application notices.
    enum CallList { kFixedList, kUpdateList, kLateList, kEveryList, kListCount };
    void RebuildCallLists();
    template <class F>
    void ForEachUpdatable(CallList list, const char* what, F&& call);

    // Destruction.
    void DestroyNow(Object* object);
    // Destroys whole trees as one: every OnDisable of them in execution order, then every OnDestroy, then
    // the objects go, children first.
    void DestroyObjectTrees(const std::vector<GameObject*>& tops);
    void FreeObjectTree(GameObject* object);
    void DestroyComponent(Component* component, bool removeFromObject);
    void RunDeferredDestruction();

    // Scenes.
    void LoadSceneNow(int buildIndex);
    void RunPendingLoad();

    EngineOptions options_;
    TimeState time_;
    Scheduler::Clock clock_;
    Scheduler scheduler_;

    std::map<uint64_t, std::unique_ptr<GameObject>> objects_;
    std::map<uint64_t, Component*> components_;
    std::map<BehaviourKey, Behaviour*> behaviours_;
    std::vector<Behaviour*> callLists_[kListCount];  // rebuilt when behaviours come or go
    bool callListsDirty_ = true;
    std::vector<Behaviour*> pendingAwake_;  // created while a scene is being built
    std::vector<Ref<Behaviour>> pendingStarts_;

    std::unordered_map<int, std::vector<Transform*>> roots_;
    uint64_t hierarchyRevision_ = 0;
    Scene activeScene_;
    int nextSceneHandle_ = 1;
    std::optional<int> arrivingSceneHandle_;  // while a load tears down the old scene: where new roots go
    bool building_ = false;
    std::optional<PendingLoad> pendingLoad_;

    std::vector<PendingDestroy> pendingDestroy_;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
    bool renderWanted_ = false;
    bool renderEveryFrame_ = false;
    bool quitting_ = false;
    bool stepping_ = false;
    std::unique_ptr<class SettingsStore> settingsStore_;
};

// The scene id of the kept objects.
inline constexpr int kKeptSceneHandle = 0;

template <class F>
bool Engine::Guard(const Object* who, const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(
            Concat("Exception in ", who ? TypeName(typeid(*who)) : std::string("?"), ".", what, ": ", e.what()));
    } catch (...) {
        Debug::LogError(Concat("Exception in ", who ? TypeName(typeid(*who)) : std::string("?"), ".", what));
    }
    return false;
}

}  // namespace engine
