#pragma once

#include "engine/audio/AudioPlayback.h"
#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"
#include "engine/tweens/Tween.h"

#include <memory>

namespace Korvel::Engine {
class AudioClip;
class AudioSystem;
class SpriteRenderer;
}  // namespace Korvel::Engine

namespace Korvel::Game::Input {

class MergeSignal;
class PairMergeController;

// The "why not" of a pair that cannot be joined: on the merge's FailMerge both tiles shake briefly and
// flash red, a cross pops up between them where no path was found, and the failed-merge sound plays,
// so players learn the two-turn rule. It only listens; which signal is raised when stays the merge's
// business.
class FailMergeFeedback : public Engine::Component {
public:
    static constexpr Engine::Color FLASH{1, 0.22f, 0.22f, 1};

    // Without an audio system (or a clip) the tiles still shake, silently; without a mark no cross shows.
    FailMergeFeedback(Engine::AudioSystem* audio, std::shared_ptr<const Engine::AudioClip> sound,
                      Engine::SpriteRenderer* mark = nullptr);

    void Constructor(PairMergeController& merge);

    // The failed-merge sound's playback; null without an audio system.
    const Engine::AudioPlayback* Sound() const { return _sound.get(); }
    const Engine::SpriteRenderer* Mark() const { return _mark; }

private:
    void OnFailMerge();
    void ShowMark(const MergeSignal& signal);

    PairMergeController* _merge = nullptr;
    std::unique_ptr<Engine::AudioPlayback> _sound;
    Engine::SpriteRenderer* _mark = nullptr;
    Engine::Tween _markMotion;
    float _markDuration = 0.6f;
    Engine::Connection _failMergeConnection;
};

}  // namespace Korvel::Game::Input
