/*
 * Describes each wait as a RoutineWait and leaves the rest to RoutineScheduler::Suspend, which
 * stamps the current frame on it and parks the routine.
 */
#include "engine/routines/Wait.h"

#include "engine/routines/RoutineScheduler.h"

namespace Korvel::Engine {

void NextFrame::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler::Suspend(waiting, {RoutineWait::Kind::NextFrame});
}

void Seconds::await_suspend(Routine::Handle waiting) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::GameTime;
    // Still a duration: Suspend adds the clock, so 2 awaited at game time 10 becomes 12.
    wait.until = seconds;
    RoutineScheduler::Suspend(waiting, wait);
}

void SecondsRealtime::await_suspend(Routine::Handle waiting) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealTime;
    wait.until = seconds;
    RoutineScheduler::Suspend(waiting, wait);
}

}  // namespace Korvel::Engine
