#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// Named animation clips whose timelines are tween sequences made by a function when the clip plays
// (a popup's "show" and "close"). Playing a clip stops the clips of its layer that are still running
// (where their values are) and leaves other layers alone. A clip plays only while the player's object is
// active; the returned tween is the running timeline, to wait for (co_await) or to give a completion
// callback.
//
// Length measures a clip by building its timeline once without playing it, so a clip function must only
// make tweens and put callbacks on the timeline; a value it set directly would change at measuring.
class AnimationPlayer : public Component {
public:
    using ClipBuilder = std::function<Sequence()>;

    // Replaces a clip of the same name.
    void AddClip(std::string name, ClipBuilder builder, int layer = 0);
    bool HasClip(std::string_view name) const;
    // Seconds; 0 for an unknown clip.
    float Length(std::string_view name);
    int Layer(std::string_view name) const;

    // An inactive tween when the clip is unknown (logged) or the object is inactive.
    Tween Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;
    // Stops where the values are, without completion callbacks.
    void Stop(std::string_view name);
    void Stop();

protected:
    void OnDestroy() override;

private:
    struct Clip {
        ClipBuilder builder;
        int layer = 0;
        float length = -1;  // not measured yet
        Tween running;
    };

    std::map<std::string, Clip, std::less<>> _clips;
};

}  // namespace Korvel::Engine
