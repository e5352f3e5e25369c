/*
 * Keeps every tween in a numbered slot and gives out handles made of slot and id. Update advances
 * the tweens that have no parent, marks the ended ones killed and queues their slots. The queue is
 * emptied only outside the loop, because a callback may kill or add tweens while the loop runs.
 * Members of a sequence are skipped here and freed together with it.
 */
#include "engine/tweens/TweenManager.h"

#include "engine/tweens/SequenceCore.h"

namespace Korvel::Engine {
namespace {

// Process-wide, so that a handle from an earlier runtime never matches a tween of a later one.
std::uint64_t g_nextTweenId = 1;

}  // namespace

TweenManager::TweenManager(const Time::State& clock) : _clock(clock) {}

TweenManager::~TweenManager() {
    KillAll();
}

Tween TweenManager::Add(std::unique_ptr<TweenCore> core) {
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    core->id = g_nextTweenId++;
    core->slot = slot;
    core->createdFrame = _clock.frameCount;
    Tween handle(slot, core->id);
    _slots[slot] = std::move(core);
    return handle;
}

// The id guards against slot reuse: if slot 3 held id 7 and now holds id 9, a handle of 3 and 7
// finds null. Ids start at 1, so 0 matches nothing.
TweenCore* TweenManager::Find(std::uint32_t slot, std::uint64_t id) const {
    if (id == 0 || slot >= _slots.size())
        return nullptr;
    TweenCore* core = _slots[slot].get();
    return core && core->id == id ? core : nullptr;
}

bool TweenManager::IsActive(std::uint32_t slot, std::uint64_t id) const {
    TweenCore* core = Find(slot, id);
    return core && !core->killed && !core->IsCompleted();
}

void TweenManager::Kill(TweenCore& core, bool complete) {
    if (core.killed)
        return;
    // Completion comes before the killed mark, and is skipped when the target is gone because
    // there is nothing left to write to.
    if (complete && core.IsTargetAlive())
        core.CompleteNow();
    core.killed = true;
    // Members belong to their sequence, which frees them with itself.
    if (!core.parent)
        QueueRelease(core);
}

void TweenManager::Update() {
    ReleaseQueued();
    _updating = true;
    const double scaled = _clock.deltaTime;
    const double unscaled = _clock.unscaledDeltaTime;
    const std::int64_t frame = _clock.frameCount;
    // Tweens added during the loop wait a frame: new slots lie past this count, and reused ones
    // are caught by the createdFrame test.
    const std::size_t count = _slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* core = _slots[i].get();
        if (!core || core->killed || core->parent || core->createdFrame == frame)
            continue;
        if (core->IsTargetAlive())
            core->Advance(core->unscaled ? unscaled : scaled);
        // The target is checked again, since it may have been destroyed during Advance.
        if (!core->IsTargetAlive() || core->IsCompleted())
            core->killed = true;
        if (core->killed)
            QueueRelease(*core);
    }
    _updating = false;
    ReleaseQueued();
}

void TweenManager::QueueRelease(TweenCore& core) {
    if (core.releaseQueued)
        return;
    core.releaseQueued = true;
    _releaseQueue.push_back(core.slot);
}

void TweenManager::ReleaseQueued() {
    if (_updating)
        return;
    // Swapping first means a slot queued while these are being freed lands in the member queue and
    // waits for the next call.
    std::vector<std::uint32_t> queue;
    queue.swap(_releaseQueue);
    for (std::uint32_t slot : queue)
        Release(slot);
}

void TweenManager::Release(std::uint32_t slot) {
    std::unique_ptr<TweenCore> core = std::move(_slots[slot]);
    if (!core)
        return;
    _free.push_back(slot);
    if (auto* sequence = dynamic_cast<SequenceCore*>(core.get())) {
        for (const SequenceCore::Member& member : sequence->Members())
            Release(member.tween->slot);
    }
}

void TweenManager::KillAll() {
    for (std::size_t i = 0; i < _slots.size(); ++i)
        _slots[i].reset();
    _free.clear();
    // Pushed in descending order so that Add, which takes from the back, fills slot 0 first.
    for (std::size_t i = _slots.size(); i > 0; --i)
        _free.push_back(static_cast<std::uint32_t>(i - 1));
    _releaseQueue.clear();
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (const auto& core : _slots) {
        if (core && !core->killed && !core->parent)
            ++count;
    }
    return count;
}

}  // namespace Korvel::Engine
