#pragma once

#include "engine/loop/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Engine {

class Component;
class RoutineScheduler;
class TweenManager;

// What a suspended routine waits for. A wait registered in a frame is first checked in the next frame's
// routine phase.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, NextFrame, GameTime, RealTime, Condition, Tween, Operation };

    Kind kind = Kind::None;
    std::int64_t frame = 0;
    double until = 0;
    const void* target = nullptr;  // the WaitCondition or AsyncOperation being awaited
    std::uint32_t tweenSlot = 0;
    std::uint64_t tweenId = 0;
};

// A started routine: the outermost coroutine, the innermost one that is waiting, and its host.
struct RoutineRoot {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    Routine routine;
    std::coroutine_handle<> leaf;
    Component* host = nullptr;
    RoutineWait wait;
    std::uint64_t id = 0;
    bool running = false;
    bool stopRequested = false;
};

// Runs the routines of the runtime. Started routines live in reused slots, so that resuming a frame's
// waiting routines allocates nothing. A routine stopped while its own code runs ends at its next wait.
class RoutineScheduler {
public:
    RoutineScheduler(const Time::State& clock, const TweenManager& tweens);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine in without running it; RunFirstStep then runs it up to its first wait. The two
    // steps let the host record the handle before the routine's own code can stop it.
    RoutineHandle Adopt(Component& host, Routine routine);
    void RunFirstStep(RoutineHandle handle);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const { return _slots.size() - _free.size(); }

    // The frame's routine phase: resumes every routine whose wait is over.
    void ResumeWaiting();
    // Shutdown: stops everything still running.
    void StopAll();

    // Called by the awaitables: the routine of `waiting` suspends until the wait is over. Seconds-based
    // waits give a duration in `until`, which becomes an end time here.
    static void Suspend(std::coroutine_handle<Routine::promise_type> waiting, RoutineWait wait);

private:
    RoutineRoot* Find(RoutineHandle handle) const;
    bool IsReady(const RoutineWait& wait) const;
    void Resume(RoutineRoot& root);
    void Finish(RoutineRoot& root);

    static constexpr double TIME_EPSILON = 1e-6;

    const Time::State& _clock;
    const TweenManager& _tweens;
    std::vector<std::unique_ptr<RoutineRoot>> _slots;
    std::vector<std::uint32_t> _free;
    std::uint64_t _nextId = 1;
};

}  // namespace Korvel::Engine
