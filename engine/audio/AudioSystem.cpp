/*
 * Maps voice ids to device channels: a slot in _voices has the index of its channel, and id 0
 * marks it free. Play fills a slot, sets the channel's volume and starts the device; Stop, or an
 * end report taken from the device, empties the slot again. Device() hands out the backend, first
 * waiting for a background opening and taking over its result. A backend that fails to open is
 * replaced by the silent one, so playback code needs no case for a missing device.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <chrono>

namespace Korvel::Engine {

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend, const AudioConfiguration& configuration,
                         AudioOpening opening) {
    _mixer.AddGroup(MASTER_GROUP);
    _mixer.AddGroup(EFFECTS_GROUP, MASTER_GROUP);
    _mixer.ExposeParameter("MasterVolume", MASTER_GROUP);
    _mixer.ExposeParameter("EffectsVolume", EFFECTS_GROUP);
    _mixer.AddGroup(MUSIC_GROUP, MASTER_GROUP);
    _mixer.ExposeParameter("MusicVolume", MUSIC_GROUP);
    // The listener holds this object's address, which stays valid because the system can be
    // neither copied nor moved.
    _mixer.SetChangeListener([this] { ApplyAllVolumes(); });

    AudioConfiguration settings = configuration;
    if (std::string problem = settings.Problem(); !problem.empty()) {
        Log::Error(Format("<b>[AudioSystem]</b> Bad audio settings ({0}); using the defaults", problem));
        settings = AudioConfiguration{};
    }
    if (opening == AudioOpening::Now) {
        Open(std::move(backend), settings);
        return;
    }
    // The slots are sized before the worker starts, so voice lookups and volume changes work on
    // empty slots without waiting for the device.
    _voices.assign(static_cast<std::size_t>(settings.voiceCount), Voice{});
    _opening = std::move(backend);
    _openingConfiguration = settings;
    // The worker gets a raw pointer and its own copy of the settings. _opening keeps the backend
    // alive until Device() has collected the result, so it must not be moved or reset before then.
    _openResult = std::async(std::launch::async, [device = _opening.get(), settings] {
        const bool opened = device->Open(settings);
        device->LeaveThread();
        return opened;
    });
}

AudioSystem::~AudioSystem() {
    // StopAll goes through Device(), so a background opening still under way is waited for before
    // the device is closed.
    StopAll();
    Device().Close();
}

void AudioSystem::Open(std::unique_ptr<IAudioBackend> backend, const AudioConfiguration& configuration) {
    _voices.assign(static_cast<std::size_t>(configuration.voiceCount), Voice{});
    const bool opened = backend->Open(configuration);
    Adopt(std::move(backend), opened, configuration);
}

void AudioSystem::Adopt(std::unique_ptr<IAudioBackend> backend, bool opened,
                        const AudioConfiguration& configuration) const {
    if (opened) {
        _backend = std::move(backend);
        return;
    }
    // The name and error are read here because the failed backend is destroyed when this function
    // returns.
    Log::Info(Format("<b>[AudioSystem]</b> No audio device ({0}: {1}); sound is silent", backend->Name(),
                     backend->LastError()));
    _backend = std::make_unique<SilentAudioBackend>();
    _backend->Open(configuration);
}

IAudioBackend& AudioSystem::Device() const {
    // get() waits for the worker and leaves the future invalid, so the result is adopted once and
    // later calls go straight to _backend.
    if (_openResult.valid()) {
        const bool opened = _openResult.get();
        Adopt(std::move(_opening), opened, _openingConfiguration);
    }
    return *_backend;
}

bool AudioSystem::Opened() const {
    // A zero timeout only polls. The future is invalid both when the device was opened in the
    // constructor and after the takeover, and both count as opened.
    return !_openResult.valid() || _openResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool AudioSystem::IsSilent() const {
    return Device().IsSilent();
}

std::string AudioSystem::BackendName() const {
    return Device().Name();
}

AudioConfiguration AudioSystem::GetConfiguration() const {
    return Device().Configuration();
}

bool AudioSystem::Reset(const AudioConfiguration& configuration) {
    if (std::string problem = configuration.Problem(); !problem.empty()) {
        Log::Error(Format("<b>[AudioSystem]</b> Reset refused: {0}", problem));
        return false;
    }
    // Voices are released while the old device is still open. This also completes a background
    // opening, which is what makes the direct uses of _backend below valid.
    StopAll();
    Device().Close();
    bool wasSilent = _backend->IsSilent();
    Open(std::move(_backend), configuration);
    ApplyAllVolumes();
    // A system that was already silent reports success, since it lost no device. Only going from
    // sound to silence gives false here.
    return wasSilent || !_backend->IsSilent();
}

VoiceId AudioSystem::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) {
        Log::Warning("<b>[AudioSystem]</b> Play without a clip");
        return 0;
    }
    // Frees channels whose sound has ended since the last Update, so a full set of voices does not
    // refuse a clip when one is really done.
    CollectFinished();
    auto free =
        std::find_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return voice.id == 0; });
    if (free == _voices.end()) {
        Log::Warning(Format("<b>[AudioSystem]</b> All {0} voices are busy; '{1}' is not played",
                            _voices.size(), clip->Name()));
        return 0;
    }
    int channel = static_cast<int>(free - _voices.begin());
    std::string group = settings.group;
    if (!_mixer.HasGroup(group)) {
        Log::Warning(Format("<b>[AudioSystem]</b> No mixer group '{0}'; '{1}' plays through '{2}'", group,
                            clip->Name(), MASTER_GROUP));
        group = MASTER_GROUP;
    }
    *free = Voice{++_lastId, clip, std::move(group), std::clamp(settings.volume, 0.0f, 1.0f), false};
    // The slot must be filled first, because ApplyVolume reads the volume and group from it.
    // Setting the gain before the device plays keeps the sound from starting at the channel's
    // previous volume.
    ApplyVolume(channel);
    if (!Device().Play(channel, *clip, settings.loop)) {
        Log::Warning(Format("<b>[AudioSystem]</b> '{0}' could not be played: {1}", clip->Name(),
                            Device().LastError()));
        // Empties the slot again so the channel is not lost. The id it used is skipped, not handed
        // out again.
        Release(channel);
        return 0;
    }
    return free->id;
}

void AudioSystem::Pause(VoiceId voice) {
    // A voice that has already ended loses its slot here, so the lookup below fails and the device
    // is not asked to pause a finished channel. Resume and Stop collect first for the same reason.
    CollectFinished();
    if (int channel = ChannelOf(voice); channel >= 0 && !_voices[static_cast<std::size_t>(channel)].paused) {
        Device().Pause(channel);
        _voices[static_cast<std::size_t>(channel)].paused = true;
    }
}

void AudioSystem::Resume(VoiceId voice) {
    CollectFinished();
    if (int channel = ChannelOf(voice); channel >= 0 && _voices[static_cast<std::size_t>(channel)].paused) {
        Device().Resume(channel);
        _voices[static_cast<std::size_t>(channel)].paused = false;
    }
}

void AudioSystem::Stop(VoiceId voice) {
    CollectFinished();
    if (int channel = ChannelOf(voice); channel >= 0) {
        Device().Halt(channel);
        Release(channel);
    }
}

void AudioSystem::StopAll() {
    for (std::size_t channel = 0; channel < _voices.size(); ++channel) {
        if (_voices[channel].id != 0) {
            Device().Halt(static_cast<int>(channel));
            Release(static_cast<int>(channel));
        }
    }
    // Discards end reports still waiting, since a later CollectFinished would otherwise apply them
    // to new voices on the same channels.
    Device().TakeFinishedChannels();
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    // An id of 0 or of an ended and collected voice gives -1, so callers may keep passing an old
    // id.
    if (int channel = ChannelOf(voice); channel >= 0) {
        _voices[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
        ApplyVolume(channel);
    }
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && !_voices[static_cast<std::size_t>(channel)].paused;
}

std::vector<std::string> AudioSystem::PlayingClips() const {
    std::vector<std::string> names;
    for (const Voice& voice : _voices)
        if (voice.id != 0 && voice.clip)
            names.push_back(voice.clip->Name());
    return names;
}

bool AudioSystem::IsPaused(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && _voices[static_cast<std::size_t>(channel)].paused;
}

float AudioSystem::OutputGain(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 ? Device().Volume(channel) : 0.0f;
}

void AudioSystem::Update(float unscaledDeltaSeconds) {
    // Nothing plays before the device is open (a Play waits for it), so a frame need not wait.
    if (!Opened())
        return;
    // The device advances before the collection, so ends it reports up to this frame are handled
    // in the same Update.
    Device().Advance(unscaledDeltaSeconds);
    CollectFinished();
}

void AudioSystem::CollectFinished() {
    for (int channel : Device().TakeFinishedChannels()) {
        if (channel >= 0 && channel < static_cast<int>(_voices.size())) {
            Release(channel);
        }
    }
}

// The channel's slot must hold a voice. For example, volume 0.5 in a group with gain 0.1 sets the
// channel to 0.05.
void AudioSystem::ApplyVolume(int channel) {
    const Voice& voice = _voices[static_cast<std::size_t>(channel)];
    // Channel volumes cannot amplify, so a group boost above 0 dB ends at full volume.
    Device().SetVolume(channel, std::min(1.0f, voice.volume * _mixer.Gain(voice.group)));
}

void AudioSystem::ApplyAllVolumes() {
    for (std::size_t channel = 0; channel < _voices.size(); ++channel) {
        if (_voices[channel].id != 0) {
            ApplyVolume(static_cast<int>(channel));
        }
    }
}

int AudioSystem::ChannelOf(VoiceId voice) const {
    // Free slots have id 0, so without this check a search for "no voice" would return the first
    // free channel.
    if (voice == 0) {
        return -1;
    }
    auto found =
        std::find_if(_voices.begin(), _voices.end(), [voice](const Voice& v) { return v.id == voice; });
    return found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
}

// Drops the slot's hold on the clip and makes the old id unknown. It does not touch the device, so
// a channel that is still sounding must be halted first.
void AudioSystem::Release(int channel) {
    _voices[static_cast<std::size_t>(channel)] = Voice{};
}

}  // namespace Korvel::Engine
