#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class Scheduler;

struct RoutineState {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::string name;
    Routine::Handle handle;
    Scheduler* scheduler = nullptr;

    WaitKind wait = WaitKind::Running;
    int64_t resumeAtUs = 0;
    uint64_t sinceFrame = 0;
    std::function<bool()> until;

    RoutineState* parent = nullptr;  // a routine waiting for this one to finish
    RoutineState* child = nullptr;   // the routine this one waits for
    int running = 0;                 // > 0 while its body is on the stack
    bool stopped = false;
    bool finished = false;
};

// A behaviour's call by name, due at a time of the game clock, once or repeating.
struct DelayedCall {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::string method;
    int64_t dueUs = 0;
    int64_t repeatUs = 0;  // 0: once
    uint64_t sinceFrame = 0;
    bool cancelled = false;
};

// Owns every routine and delayed call of a run and resumes them in the engine's frame phases.
class Scheduler {
public:
    struct Clock {
        int64_t timeUs = 0;          // scaled game time
        int64_t unscaledTimeUs = 0;  // real time of the run
        uint64_t frame = 0;
    };

    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler() { Clear(); }
    // Drops every routine and call without resuming them.
    void Clear();

    // Runs the routine synchronously up to its first wait. Returns an empty handle when it already ended.
    RoutineHandle Start(Behaviour* owner, std::string name, Routine routine);
    void Stop(RoutineHandle handle);
    void Stop(Behaviour* owner, std::string_view name);
    void StopAll(Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    void Invoke(Behaviour* owner, std::string method, double delay, double repeatRate);
    void CancelInvoke(Behaviour* owner);
    void CancelInvoke(Behaviour* owner, std::string_view method);
    bool IsInvoking(const Behaviour* owner) const;
    bool IsInvoking(const Behaviour* owner, std::string_view method) const;

    // Frame phases.
    void ResumeFixedStep();
    void ResumeFrame();  // one-frame waits, timed waits, predicates
    void RunDelayedCalls();
    void ResumeEndOfFrame();
    // Drops finished routines and cancelled calls.
    void Compact();

    // Called by waits from inside a routine.
    void Suspend(RoutineState& state, WaitRequest request);
    // A routine awaiting another: starts the child, returns false when it finished at once.
    bool StartChild(RoutineState& parent, Routine::Handle child);

private:
    RoutineState* Create(Behaviour* owner, std::string name, Routine::Handle handle);
    void Resume(RoutineState* state);
    void Finish(RoutineState* state);
    void Kill(RoutineState* state);
    template <class Pred>
    void ResumeWhere(Pred eligible);

    const Clock& clock_;
    uint64_t nextId_ = 0;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<DelayedCall> calls_;
    std::vector<RoutineState*> dueScratch_;  // reused by each phase; phases do not nest
};

}  // namespace engine
