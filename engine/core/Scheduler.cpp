/*
 * Runs coroutines and calls by name against a clock it only reads. Start and StartChild wrap a
 * coroutine in a RoutineState and resume it at once; its co_await leads back into Suspend or
 * StartChild, which record the wait, and the phase methods later resume it. Ended routines stay in
 * the list, marked finished, until Compact, because the phases and the parent and child links hold
 * raw pointers to them. Compact must therefore not run in the middle of a phase.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"

namespace engine {

namespace {

std::string Describe(const RoutineState& s) {
    std::string owner = s.owner ? TypeName(typeid(*s.owner)) : std::string("?");
    return s.name.empty() ? owner + " routine" : owner + "." + s.name;
}
}  // namespace

// Returning false lets the parent carry on without suspending, when the child has already
// finished. From here on the scheduler owns the child's frame.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineState* state = parent.promise().state;
    return state->scheduler->StartChild(*state, std::exchange(child, {}));
}

void WaitRequest::await_suspend(Routine::Handle h) {
    RoutineState* state = h.promise().state;
    state->scheduler->Suspend(*state, std::move(*this));
}

namespace detail {
void StartNamedRoutine(Behaviour& owner, const std::string& name, Routine routine) {
    owner.StartRoutine(name, std::move(routine));
}
}  // namespace detail

void Scheduler::Clear() {
    // Destroying a frame runs the destructors of its locals. If one of them calls back into the
    // scheduler, it finds an empty list instead of one being torn down.
    std::vector<std::unique_ptr<RoutineState>> routines = std::move(routines_);
    routines_.clear();
    for (auto& s : routines)
        if (s->handle) s->handle.destroy();
    calls_.clear();
}

RoutineState* Scheduler::Create(Behaviour* owner, std::string name, Routine::Handle handle) {
    auto state = std::make_unique<RoutineState>();
    state->id = ++nextId_;
    state->owner = owner;
    state->name = std::move(name);
    state->handle = handle;
    state->scheduler = this;
    state->sinceFrame = clock_.frame;
    // This raw pointer survives growth of routines_, as the vector moves only the unique_ptrs and
    // not the states.
    handle.promise().state = state.get();
    routines_.push_back(std::move(state));
    return routines_.back().get();
}

RoutineHandle Scheduler::Start(Behaviour* owner, std::string name, Routine routine) {
    Routine::Handle handle = routine.Release();
    // An empty RoutineHandle has id 0, which is never issued because ids start at 1.
    if (!handle) return {};
    RoutineState* state = Create(owner, std::move(name), handle);
    uint64_t id = state->id;
    Resume(state);
    return state->finished ? RoutineHandle{} : RoutineHandle{id};
}

bool Scheduler::StartChild(RoutineState& parent, Routine::Handle child) {
    RoutineState* state = Create(parent.owner, "", child);
    // The child runs before it is linked, so one that ends at once finds no parent to resume; the
    // false below does that instead.
    Resume(state);
    if (state->finished) return false;
    state->parent = &parent;
    parent.child = state;
    parent.wait = WaitKind::Child;
    return true;
}

void Scheduler::Suspend(RoutineState& state, WaitRequest request) {
    state.wait = request.kind;
    state.sinceFrame = clock_.frame;
    switch (request.kind) {
        case WaitKind::Seconds:
            // Negative waits count as 0. At 2 s of game time, a wait of 0.5 is due at 2.5 s.
            state.resumeAtUs = clock_.timeUs + SecondsToMicros(std::max(0.0, request.seconds));
            break;
        case WaitKind::Realtime:
            state.resumeAtUs = clock_.unscaledTimeUs + SecondsToMicros(std::max(0.0, request.seconds));
            break;
        case WaitKind::Until: state.until = std::move(request.until); break;
        default: break;
    }
}

void Scheduler::Resume(RoutineState* state) {
    state->wait = WaitKind::Running;
    state->until = nullptr;
    // While this is above 0, Kill only marks the routine stopped, since a coroutine must not be
    // destroyed while it executes.
    ++state->running;
    state->handle.resume();
    --state->running;
    Routine::promise_type& promise = state->handle.promise();
    // An exception ends only the routine that threw it: it is logged, and a parent awaiting the
    // routine continues as after a normal finish.
    if (promise.error) {
        try {
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        } catch (const std::exception& e) {
            Debug::LogError(Concat("Exception in ", Describe(*state), ": ", e.what()));
        } catch (...) {
            Debug::LogError(Concat("Exception in ", Describe(*state)));
        }
        Finish(state);
    } else if (state->handle.done()) {
        Finish(state);
    } else if (state->stopped) {
        // The routine was stopped while its body ran; now that it has yielded, Kill can destroy
        // the frame.
        Kill(state);
    }
}

// Unlinks the routine, frees its frame and resumes the waiting parent at once. If A awaits B and B
// awaits C, the end of C resumes B, and if B then ends, A resumes within the same call.
void Scheduler::Finish(RoutineState* state) {
    state->finished = true;
    RoutineState* parent = std::exchange(state->parent, nullptr);
    if (parent) parent->child = nullptr;
    if (state->child) state->child->parent = nullptr;
    state->child = nullptr;
    if (state->running == 0 && state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    if (parent && !parent->finished && !parent->stopped && parent->wait == WaitKind::Child) Resume(parent);
}

// Works in two passes for a routine on the stack: the first marks it, and Resume calls again after
// the yield. Unlike Finish, it does not resume a waiting parent.
void Scheduler::Kill(RoutineState* state) {
    if (state->finished) return;
    state->stopped = true;
    if (state->child) Kill(state->child);  // the routine it awaits stops with it, and so on down the chain
    if (state->running > 0) return;        // ends when its body next yields
    state->finished = true;
    if (state->parent) state->parent->child = nullptr;
    if (state->child) state->child->parent = nullptr;
    state->parent = state->child = nullptr;
    if (state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
}

void Scheduler::Stop(RoutineHandle handle) {
    for (auto& s : routines_)
        if (s->id == handle.id) return Kill(s.get());
}

void Scheduler::Stop(Behaviour* owner, std::string_view name) {
    // Indexed because destructors run by Kill may start routines and grow the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        // Awaited children have an empty name, so a non-empty name reaches them only through their
        // parent.
        if (s->owner == owner && !s->finished && s->name == name) Kill(s);
    }
}

void Scheduler::StopAll(Behaviour* owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        if (s->owner == owner && !s->finished) Kill(s);
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    for (auto& s : routines_)
        if (s->id == handle.id) return !s->finished && !s->stopped;
    return false;
}

// Counts an awaited child separately from its parent, and a stopped routine until its body yields.
size_t Scheduler::RunningCount() const {
    return std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->finished; });
}

template <class Pred>
void Scheduler::ResumeWhere(Pred eligible) {
    // Decide first, then resume: routines started or re-suspended during this phase wait for the next one.
    std::vector<RoutineState*>& due = dueScratch_;
    due.clear();
    for (auto& s : routines_)
        if (!s->finished && !s->stopped && s->running == 0 && eligible(*s)) due.push_back(s.get());
    // An earlier resume may have stopped, finished or advanced a later entry, so each one is
    // checked again.
    for (RoutineState* s : due)
        if (!s->finished && !s->stopped && s->wait != WaitKind::Running && s->wait != WaitKind::Child) Resume(s);
}

void Scheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineState& s) { return s.wait == WaitKind::FixedStep; });
}

void Scheduler::ResumeFrame() {
    const Clock& c = clock_;
    ResumeWhere([&c](const RoutineState& s) {
        // A wait begun in frame 7 can end in frame 8 at the earliest, even with a time of 0 or a
        // predicate that is already true.
        if (s.sinceFrame >= c.frame) return false;
        switch (s.wait) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return c.timeUs >= s.resumeAtUs;
            case WaitKind::Realtime: return c.unscaledTimeUs >= s.resumeAtUs;
            // An empty predicate counts as met, since calling an empty std::function throws.
            case WaitKind::Until: return !s.until || s.until();
            default: return false;
        }
    });
}

// There is no frame check, so a wait begun earlier in this frame ends in it. One renewed during
// the phase is not in the due list and holds until the next phase.
void Scheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineState& s) { return s.wait == WaitKind::EndOfFrame; });
}

void Scheduler::Invoke(Behaviour* owner, std::string method, double delay, double repeatRate) {
    DelayedCall call;
    call.id = ++nextId_;
    call.owner = owner;
    call.method = std::move(method);
    call.dueUs = clock_.timeUs + SecondsToMicros(std::max(0.0, delay));
    call.repeatUs = repeatRate > 0 ? SecondsToMicros(repeatRate) : 0;
    call.sinceFrame = clock_.frame;
    calls_.push_back(std::move(call));
}

void Scheduler::CancelInvoke(Behaviour* owner) {
    // Only flags the calls: RunDelayedCalls holds indices into calls_, which erasing would shift.
    for (DelayedCall& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

void Scheduler::CancelInvoke(Behaviour* owner, std::string_view method) {
    for (DelayedCall& c : calls_)
        if (c.owner == owner && c.method == method) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](auto& c) { return c.owner == owner && !c.cancelled; });
}

bool Scheduler::IsInvoking(const Behaviour* owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](auto& c) { return c.owner == owner && !c.cancelled && c.method == method; });
}

void Scheduler::RunDelayedCalls() {
    // Indices stay valid when a called method invokes another and calls_ reallocates; pointers
    // would not.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i) {
        const DelayedCall& c = calls_[i];
        if (!c.cancelled && c.sinceFrame < clock_.frame && c.dueUs <= clock_.timeUs) due.push_back(i);
    }
    // Stable, so calls due at the same moment run in the order they were added.
    std::stable_sort(due.begin(), due.end(), [this](size_t a, size_t b) { return calls_[a].dueUs < calls_[b].dueUs; });
    for (size_t i : due) {
        if (calls_[i].cancelled) continue;
        Behaviour* owner = calls_[i].owner;
        std::string method = calls_[i].method;
        // The period is added to the due time, not to the current time, so late frames cause no
        // drift: due at 1.0 s, repeating every 0.5 s and run at 1.1 s, the next is due at 1.5 s.
        // Missed repeats catch up one per frame. A single call is marked before it runs, so
        // IsInvoking no longer counts it inside the method.
        if (calls_[i].repeatUs > 0)
            calls_[i].dueUs += calls_[i].repeatUs;
        else
            calls_[i].cancelled = true;
        calls_[i].sinceFrame = clock_.frame;
        owner->CallMethod(method, {}, "Invoke");
    }
}

void Scheduler::Compact() {
    std::erase_if(routines_, [](const auto& s) { return s->finished && s->running == 0; });
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

}  // namespace engine
