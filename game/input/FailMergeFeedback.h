#pragma once

#include <memory>

#include "engine/audio/AudioPlayback.h"
#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

namespace Korvel::Engine {
class AudioClip;
class AudioSystem;
}  // namespace Korvel::Engine

namespace Korvel::Game::Input {

class PairMergeController;

// The "why not" of a pair that cannot be joined: on the merge's FailMerge both tiles shake briefly and
// the failed-merge sound plays, so players learn the two-turn rule. It only listens; which signal is
// raised when stays the merge's business.
class FailMergeFeedback : public Engine::Component {
public:
    // Without an audio system (or a clip) the tiles still shake, silently.
    FailMergeFeedback(Engine::AudioSystem* audio, std::shared_ptr<const Engine::AudioClip> sound);

    void Constructor(PairMergeController& merge);

    // The failed-merge sound's playback; null without an audio system.
    const Engine::AudioPlayback* Sound() const { return _sound.get(); }

private:
    void OnFailMerge();

    PairMergeController* _merge = nullptr;
    std::unique_ptr<Engine::AudioPlayback> _sound;
    Engine::Connection _failMergeConnection;
};

}  // namespace Korvel::Game::Input
