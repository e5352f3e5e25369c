/*
 * Builds the playback on the audio system, then gives it the clip.
 */
#include "ui/widgets/SoundSource.h"

namespace Korvel::UI::Widgets {

SoundSource::SoundSource(Engine::AudioSystem& audio, std::shared_ptr<const Engine::AudioClip> clip)
    : _playback(audio) {
    _playback.SetClip(std::move(clip));
}

}  // namespace Korvel::UI::Widgets
