/*
 * Implements the tween handle as a slot and id that are looked up in the current runtime's tween
 * manager on every call. No pointer to the core is held between calls, so a stale handle finds
 * nothing and setters become no-ops that still return the handle for chaining.
 */
#include "engine/tweens/Tween.h"

#include "engine/loop/Runtime.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/tweens/TweenManager.h"

namespace Korvel::Engine {

// Uses TryCurrent so that a handle outliving the runtime gives null instead of relying on one
// being there.
TweenCore* Tween::Core() const {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Tweens().Find(_slot, _id) : nullptr;
}

bool Tween::IsActive() const {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && runtime->Tweens().IsActive(_slot, _id);
}

bool Tween::IsPlaying() const {
    TweenCore* core = Core();
    // IsActive is tested first, so the core is read only for an active tween.
    return IsActive() && core->IsStarted();
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* core = Core())
        core->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (TweenCore* core = Core()) {
        // Normalises the count: -5 becomes -1 (endless) and 0 becomes a single play.
        core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* core = Core())
        core->ease = ease;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenCore* core = Core())
        core->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (TweenCore* core = Core())
        core->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    if (TweenCore* core = Core()) {
        // The separate flag lets IsTargetAlive tell a tween that was never linked from one whose
        // object is gone, since the reference is empty in both cases.
        core->linked = true;
        core->link = ObjectRef<Object>(const_cast<Object&>(object));
    }
    return *this;
}

// Replaces the earlier callback; it does not add to it.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* core = Core())
        core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenCore* core = Core())
        core->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenCore* core = Core())
        Runtime::Current().Tweens().Kill(*core, complete);
}

// Before a speed-based tween starts this is still the speed, and for a dead handle it is 0.
float Tween::Duration() const {
    TweenCore* core = Core();
    return core ? core->duration : 0;
}

// The wait carries the slot and id, not a core pointer, so it does not depend on the core's
// lifetime.
void Tween::await_suspend(Routine::Handle waiting) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Tween;
    wait.tweenSlot = _slot;
    wait.tweenId = _id;
    RoutineScheduler::Suspend(waiting, wait);
}

}  // namespace Korvel::Engine
