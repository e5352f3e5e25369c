#pragma once

#include "engine/audio/AudioPlayback.h"
#include "engine/objects/Component.h"

#include <memory>
#include <string>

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
    // The devices whose audio needs another DSP buffer (DpsFix's settings).
    static constexpr const char* DPS_FIX_ASSET = "DpsFix";

    explicit MusicPlayer(Engine::AudioSystem& audio);

    // The run's music player: made on the first call, on an object of its own that survives scene loads,
    // with the music's switch beside it and, from DPS_FIX_ASSET, the audio buffer fix for this device's
    // model (a bad asset is logged and the audio is left as it is).
    static MusicPlayer& Create(Engine::AudioSystem& audio, const std::string& deviceModel);

    bool IsPlaying() const { return _playback.IsPlaying(); }
    Engine::AudioPlayback& Playback() { return _playback; }

protected:
    // Each frame until the loop is ready: asks for it, and plays it once it is there.
    void Update() override;

private:
    Engine::AudioSystem& _audio;
    Engine::AudioPlayback _playback;
};

}  // namespace Korvel::App
