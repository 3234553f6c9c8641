/*
 * Gives engine tests a running engine and a journal of lifecycle calls. Recorder components write
 * to the journal through a static pointer that EngineTest sets for the length of one test; a test
 * steps frames and then compares the entries and their order.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "tests/support/LogSupport.h"

// A behaviour that writes each lifecycle call it gets into a shared journal as "<label>.<Call>".
class Recorder : public engine::BehaviourOf<Recorder> {
public:
    static inline std::vector<std::string>* journal = nullptr;
    Recorder(std::string label_ = "r", int order_ = 0) : label(std::move(label_)), order(order_) {}
    std::string label;
    int order;

    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void Count(int n) { Note("Count" + std::to_string(n)); }

    // Makes the two methods callable by name through the engine.
    static void RegisterMethods(engine::MethodRegistrar<Recorder>& m) {
        m.Add("Ping", &Recorder::Ping).Add("Count", &Recorder::Count);
    }

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(engine::EngineOptions options = {}) : engine_(std::move(options)) {
        // The log record outlives a single test, so it is emptied here to keep earlier entries out
        // of this one.
        engine::Debug::ClearRecord();
        Recorder::journal = &journal_;
    }
    // Runs before the members go. journal_ is destroyed before engine_, so a recorder called while
    // the engine shuts down must find a null pointer rather than a dead vector.
    ~EngineTest() override { Recorder::journal = nullptr; }

    Recorder* MakeRecorder(const std::string& label, engine::Transform* parent = nullptr, int order = 0) {
        engine::GameObject* go = engine::GameObject::Create(label, parent);
        return go->AddComponent<Recorder>(label, order);
    }
    // Journal entries that contain `what`, in order.
    std::vector<std::string> Calls(const std::string& what) const {
        // A plain substring match: "Update" also brings FixedUpdate and LateUpdate, while
        // ".Update" brings only Update.
        std::vector<std::string> out;
        for (auto& j : journal_)
            if (j.find(what) != std::string::npos) out.push_back(j);
        return out;
    }
    void Frame(float dt = 0.01f) { engine_.Step(dt); }

    engine::Engine engine_;
    std::vector<std::string> journal_;
};
