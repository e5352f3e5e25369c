/*
 * Runs started routines, each in a numbered slot that is reused after the routine ends. Adopt
 * places a routine in a slot, RunFirstStep runs it up to its first wait, and Suspend records that
 * wait and the coroutine to continue. Each ResumeWaiting pass then checks the recorded waits and
 * resumes the routines whose wait is over. Ending goes through Finish, but a routine whose code is
 * on the stack is only marked, and finished when control comes back.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/WaitCondition.h"
#include "engine/scenes/AsyncOperation.h"
#include "engine/text/Format.h"
#include "engine/tweens/TweenManager.h"

#include <exception>
#include <string>

namespace Korvel::Engine {
namespace {

void LogFailure(const Component* host, const std::string& what) {
    const GameObject* context = host ? &host->GameObject() : nullptr;
    Log::Error(Format("<b>[Routine]</b> A routine of '{0}' ended with an exception: {1}",
                      context ? context->Name() : std::string(), what),
               context);
}

// Rethrowing is the way to reach the message inside an exception_ptr; anything not derived from
// std::exception gets a fixed text.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

RoutineScheduler::RoutineScheduler(const Time::State& clock, const TweenManager& tweens)
    : _clock(clock), _tweens(tweens) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Adopt(Component& host, Routine routine) {
    if (!routine.IsValid() || routine.IsDone())
        return {};
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        // Roots are allocated one by one, so the pointers and references to them stay valid when
        // _slots grows while a routine is running.
        _slots.push_back(std::make_unique<RoutineRoot>());
        _slots.back()->scheduler = this;
        _slots.back()->slot = slot;
    }
    RoutineRoot& root = *_slots[slot];
    root.routine = std::move(routine);
    root.leaf = root.routine._handle;
    root.host = &host;
    root.wait = {};
    // A new id for each use of a slot makes handles of its former routines fail the comparison in
    // Find.
    root.id = _nextId++;
    root.stopRequested = false;
    root.routine._handle.promise().root = &root;
    return {slot, root.id};
}

void RoutineScheduler::RunFirstStep(RoutineHandle handle) {
    RoutineRoot* root = Find(handle);
    if (root && !root->running)
        Resume(*root);
}

RoutineRoot* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle.IsValid() || handle.slot >= _slots.size())
        return nullptr;
    RoutineRoot* root = _slots[handle.slot].get();
    return root->id == handle.id ? root : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    RoutineRoot* root = Find(handle);
    // A stop request counts at once, even though the routine's frame still exists until Finish.
    return root && !root->stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineRoot* root = Find(handle);
    if (!root)
        return;
    if (root->running) {
        root->stopRequested = true;  // its code is on the stack; end it at its next wait
    } else {
        Finish(*root);
    }
}

void RoutineScheduler::ResumeWaiting() {
    // The count is fixed beforehand, so slots appended by routines started during this pass wait
    // for the next one.
    std::size_t count = _slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRoot& root = *_slots[i];
        if (root.id == 0 || root.running)
            continue;
        // A wait condition is code of the routine's frame: a stop it causes waits until it has returned.
        root.running = true;
        bool ready = false;
        try {
            ready = IsReady(root.wait);
        } catch (const std::exception& error) {
            LogFailure(root.host, error.what());
            // An exception from the condition is not passed into the routine; it is logged and the
            // routine is ended.
            root.stopRequested = true;
        } catch (...) {
            LogFailure(root.host, "unknown exception");
            root.stopRequested = true;
        }
        root.running = false;
        if (root.stopRequested) {
            Finish(root);
        } else if (ready) {
            Resume(root);
        }
    }
}

bool RoutineScheduler::IsReady(const RoutineWait& wait) const {
    // No wait ends in the frame it began, even one of zero seconds: recorded in frame 10, it is
    // first examined in frame 11.
    if (wait.frame >= _clock.frameCount)
        return false;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return false;
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameTime:
            return _clock.gameTime + TIME_EPSILON >= wait.until;
        case RoutineWait::Kind::RealTime:
            return _clock.realtimeSinceStartup + TIME_EPSILON >= wait.until;
        case RoutineWait::Kind::Condition:
            return static_cast<const WaitCondition*>(wait.target)->IsOver();
        case RoutineWait::Kind::Tween:
            return !_tweens.IsActive(wait.tweenSlot, wait.tweenId);
        case RoutineWait::Kind::Operation:
            return static_cast<const AsyncOperation*>(wait.target)->IsDone();
    }
    return false;
}

void RoutineScheduler::Resume(RoutineRoot& root) {
    // Cleared before resuming, because the routine may call Suspend and record its next wait
    // before resume() returns.
    root.wait = {};
    root.running = true;
    root.leaf.resume();
    root.running = false;
    if (root.stopRequested || root.routine.IsDone())
        Finish(root);
}

void RoutineScheduler::Finish(RoutineRoot& root) {
    // The promise lives in the coroutine frame, so its exception has to be logged before the frame
    // is destroyed.
    if (root.routine.IsDone() && root.routine._handle.promise().exception) {
        LogFailure(root.host, Describe(root.routine._handle.promise().exception));
    }
    // Zero marks the slot as free. Set before the frame goes, it makes a Stop from one of the
    // destructors find nothing and not finish the routine twice.
    root.id = 0;
    root.host = nullptr;
    root.leaf = {};
    root.wait = {};
    // Destroying the frame runs the routine's destructors, which may stop other routines.
    Routine finished = std::move(root.routine);
    // The slot is free before the frame is destroyed, which happens when finished leaves scope.
    _free.push_back(root.slot);
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        RoutineRoot& root = *_slots[i];
        // A running routine is passed over, since destroying a coroutine that is not suspended is
        // undefined behaviour.
        if (root.id != 0 && !root.running)
            Finish(root);
    }
}

void RoutineScheduler::Suspend(std::coroutine_handle<Routine::promise_type> waiting, RoutineWait wait) {
    RoutineRoot& root = *waiting.promise().root;
    const Time::State& clock = root.scheduler->_clock;
    wait.frame = clock.frameCount;
    // The until value arrives as a duration and becomes a point in time: 2 seconds at game time
    // 5.5 ends at 7.5.
    if (wait.kind == RoutineWait::Kind::GameTime)
        wait.until += clock.gameTime;
    if (wait.kind == RoutineWait::Kind::RealTime)
        wait.until += clock.realtimeSinceStartup;
    root.wait = wait;
    // The waiting routine may be nested inside the started one; Resume continues this innermost
    // one directly.
    root.leaf = waiting;
}

}  // namespace Korvel::Engine
