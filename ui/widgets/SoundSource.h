#pragma once

#include "engine/audio/AudioPlayback.h"
#include "engine/objects/Component.h"

#include <memory>

namespace Korvel::Engine {
class AudioClip;
class AudioSystem;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

// A screen's sound effect (a popup's opening chime) on its element. The audio system must outlive the
// component; a missing clip plays nothing.
class SoundSource : public Engine::Component {
public:
    SoundSource(Engine::AudioSystem& audio, std::shared_ptr<const Engine::AudioClip> clip);

    void Play() { _playback.Play(); }
    bool IsPlaying() const { return _playback.IsPlaying(); }

private:
    Engine::AudioPlayback _playback;
};

}  // namespace Korvel::UI::Widgets
