#pragma once

#include "engine/tweens/Tween.h"

#include <functional>

namespace Korvel::Engine {

// A group of tweens on one timeline; it completes with its last member. Build it in the frame it is
// created: Append places a tween at the current end, Join at the start of the previous one, Insert at a
// time; a tween handed to a sequence is driven by it from then on. Members' speed-based settings are
// ignored and endless loops play once.
class Sequence : public Tween {
public:
    static Sequence Create();

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atTime, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    using Tween::Tween;
};

}  // namespace Korvel::Engine
