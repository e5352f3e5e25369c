/*
 * Places tweens and callbacks on a timeline while the sequence is being built, then plays them
 * from Apply. The base class turns time into eased progress, Apply turns that into a timeline
 * position, and each member is moved to its local time before due callbacks run. Starting closes
 * the timeline to additions, so neither list can grow while Apply walks it.
 */
#include "engine/tweens/SequenceCore.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Korvel::Engine {

bool SequenceCore::Insert(double at, TweenCore& tween) {
    if (IsStarted()) {
        Log::Warning("<b>[Sequence]</b> A sequence that has started cannot take new members");
        return false;
    }
    if (&tween == this || tween.parent || tween.killed || tween.IsStarted()) {
        Log::Warning("<b>[Sequence]</b> Only a new tween that is in no other sequence can join one");
        return false;
    }
    // Must come before TotalDuration below, which is infinite for endless loops and would stretch
    // the timeline without end.
    if (tween.loops < 0) {
        Log::Warning("<b>[Sequence]</b> Endless loops play once inside a sequence");
        tween.loops = 1;
    }
    tween.speedBased = false;
    tween.parent = this;
    _members.push_back({&tween, at});
    _lastStart = at;
    ExtendTo(at + tween.TotalDuration());
    return true;
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    if (IsStarted()) {
        Log::Warning("<b>[Sequence]</b> A sequence that has started cannot take new callbacks");
        return;
    }
    _callbacks.push_back({at, std::move(callback), false});
}

void SequenceCore::ExtendTo(double end) {
    // Takes the maximum, so a member inserted early never shortens the timeline.
    if (!IsStarted())
        duration = static_cast<float>(std::max<double>(duration, end));
}

void SequenceCore::Apply(float eased) {
    double time = static_cast<double>(eased) * duration;
    for (const Member& member : _members) {
        TweenCore& tween = *member.tween;
        if (tween.killed)
            continue;
        if (!tween.IsTargetAlive()) {
            tween.killed = true;
            continue;
        }
        double local = time - member.start;
        // A member not yet reached is left alone, so it reads its start value only when its turn
        // comes. One that has started is held at 0 when time runs back before it. With duration 2,
        // eased 0.75 and start 1, local is 0.5.
        if (local < 0 && !tween.IsStarted())
            continue;
        tween.Goto(std::max(local, 0.0));
    }
    for (Callback& callback : _callbacks) {
        if (callback.fired || time + 1e-9 < callback.at)
            continue;
        // Set before the call, so a callback that leads back into Apply is not run twice.
        callback.fired = true;
        if (callback.callback)
            callback.callback();
    }
}

void SequenceCore::OnLoop(bool restarted) {
    // With Yoyo nothing is reset, so callbacks fire once over all loops.
    if (restarted)
        ResetCompletion();
}

void SequenceCore::ResetCompletion() {
    TweenCore::ResetCompletion();
    for (const Member& member : _members)
        member.tween->ResetCompletion();
    for (Callback& callback : _callbacks)
        callback.fired = false;
}

}  // namespace Korvel::Engine
