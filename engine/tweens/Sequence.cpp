/*
 * Forwards the building calls of a Sequence handle to the SequenceCore behind it. Create hands a
 * new core to the current runtime's tween manager and keeps just its slot and id, so each later
 * call looks the core up again and skips its work when the lookup gives null.
 */
#include "engine/tweens/Sequence.h"

#include "engine/loop/Runtime.h"
#include "engine/tweens/SequenceCore.h"
#include "engine/tweens/TweenManager.h"

#include <memory>

namespace Korvel::Engine {
namespace {

// The cast is unchecked; it holds because Create puts a SequenceCore behind the handle.
SequenceCore* AsSequence(TweenCore* core) {
    return static_cast<SequenceCore*>(core);
}

}  // namespace

Sequence Sequence::Create() {
    Tween created = Runtime::Current().Tweens().Add(std::make_unique<SequenceCore>());
    return Sequence(created._slot, created._id);
}

Sequence& Sequence::Append(Tween tween) {
    SequenceCore* sequence = AsSequence(Core());
    TweenCore* member = tween.Core();
    if (sequence && member)
        sequence->Insert(sequence->End(), *member);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    SequenceCore* sequence = AsSequence(Core());
    TweenCore* member = tween.Core();
    if (sequence && member)
        sequence->Insert(sequence->LastStart(), *member);
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    SequenceCore* sequence = AsSequence(Core());
    TweenCore* member = tween.Core();
    if (sequence && member)
        sequence->Insert(atTime > 0 ? atTime : 0, *member);
    return *this;
}

// Moves the end without touching LastStart: after a 1 s tween and a 0.5 s interval, Append starts
// at 1.5 but Join still at 0.
Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = AsSequence(Core()))
        sequence->ExtendTo(sequence->End() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* sequence = AsSequence(Core()))
        sequence->AddCallback(sequence->End(), std::move(callback));
    return *this;
}

}  // namespace Korvel::Engine
