#pragma once

#include "engine/loop/Time.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/TweenCore.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Engine {

// Owns the runtime's tweens in reused slots and advances them once per frame in the tween phase.
// Finished and killed tweens are freed after the phase, never while one of their callbacks runs.
class TweenManager {
public:
    explicit TweenManager(const Time::State& clock);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween Add(std::unique_ptr<TweenCore> core);
    TweenCore* Find(std::uint32_t slot, std::uint64_t id) const;
    bool IsActive(std::uint32_t slot, std::uint64_t id) const;
    void Kill(TweenCore& core, bool complete);

    void Update();
    // Frees every tween at once, without callbacks.
    void KillAll();
    // Tweens that advance on their own (not members of a sequence).
    std::size_t ActiveCount() const;

private:
    void QueueRelease(TweenCore& core);
    void ReleaseQueued();
    void Release(std::uint32_t slot);

    const Time::State& _clock;
    std::vector<std::unique_ptr<TweenCore>> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _releaseQueue;
    bool _updating = false;
};

}  // namespace Korvel::Engine
