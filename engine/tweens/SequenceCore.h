#pragma once

#include "engine/tweens/TweenCore.h"

#include <functional>
#include <vector>

namespace Korvel::Engine {

// A sequence's timeline: member tweens placed at start times and callbacks at points in time. It is a
// tween itself (delay, loops, ease, callbacks); its progress is mapped onto the timeline and each member
// is shown at its own local time.
class SequenceCore final : public TweenCore {
public:
    struct Member {
        TweenCore* tween;
        double start;
    };
    struct Callback {
        double at;
        std::function<void()> callback;
        bool fired;
    };

    SequenceCore() { ease = Ease::Linear; }

    // Adds a tween at a time; returns false (and logs why) for one that cannot join.
    bool Insert(double at, TweenCore& tween);
    void AddCallback(double at, std::function<void()> callback);
    void ExtendTo(double end);
    double End() const { return duration; }
    double LastStart() const { return _lastStart; }
    const std::vector<Member>& Members() const { return _members; }

    void ResetCompletion() override;

protected:
    void Apply(float eased) override;
    void OnLoop(bool restarted) override;

private:
    std::vector<Member> _members;
    std::vector<Callback> _callbacks;
    double _lastStart = 0;
};

}  // namespace Korvel::Engine
