#pragma once

#include <memory>

#include "engine/audio/AudioPlayback.h"
#include "engine/objects/Component.h"

namespace Korvel::Engine {
class AudioSystem;
}

namespace Korvel::App {

// The background music: the synthesised loop, quiet, through the mixer's music group, whose volume the
// music switch sets (its stored choice applied by the controller beside it). It lives for the whole run
// on an object kept across scene loads, so the loop runs on through scene changes. The loop is synthesised
// beside the frame loop and starts once it is ready, so it never holds up the first frame.
class MusicPlayer : public Engine::Component {
public:
    static constexpr float VOLUME = 0.45f;

    explicit MusicPlayer(Engine::AudioSystem& audio);

    // The run's music player: made on the first call, on an object of its own that survives scene loads,
    // with the music's switch beside it.
    static MusicPlayer& Create(Engine::AudioSystem& audio);

    bool IsPlaying() const { return _playback.IsPlaying(); }

protected:
    // Each frame until the loop is ready: asks for it, and plays it once it is there.
    void Update() override;

private:
    Engine::AudioSystem& _audio;
    Engine::AudioPlayback _playback;
};

}  // namespace Korvel::App
