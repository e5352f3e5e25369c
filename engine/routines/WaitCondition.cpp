/*
 * Parks the awaiting routine with a pointer to the condition itself, which must stay alive until
 * the wait ends.
 */
#include "engine/routines/WaitCondition.h"

#include "engine/routines/RoutineScheduler.h"

namespace Korvel::Engine {

void WaitCondition::await_suspend(Routine::Handle waiting) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Condition;
    wait.target = this;
    RoutineScheduler::Suspend(waiting, wait);
}

}  // namespace Korvel::Engine
