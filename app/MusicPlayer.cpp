/*
 * Plays the looping background music from an object that outlives its scene. Create first looks
 * for a player recorded in the current world and builds one only when there is none. Update then
 * polls for the clip, which may arrive many frames later.
 */
#include "app/MusicPlayer.h"

#include "core/components/AudioMixerVolumeController.h"
#include "core/components/DpsFix.h"
#include "engine/audio/AudioSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectRef.h"
#include "engine/resources/Resources.h"
#include "engine/world/World.h"

namespace Korvel::App {

MusicPlayer::MusicPlayer(Engine::AudioSystem& audio) : _audio(audio), _playback(audio) {
    _playback.SetLoop(true);
    _playback.SetGroup(Engine::AudioSystem::MUSIC_GROUP);
    _playback.SetVolume(VOLUME);
}

MusicPlayer& MusicPlayer::Create(Engine::AudioSystem& audio, const std::string& deviceModel) {
    // One loop for the run, however often the start scene is built.
    struct Slot {
        Engine::ObjectRef<MusicPlayer> current;
    };
    Engine::ObjectRef<MusicPlayer>& current = Engine::World::Current().Get<Slot>().current;
    // A player that still exists is returned untouched, so a second call ignores its deviceModel.
    if (MusicPlayer* player = current.Get())
        return *player;
    Engine::GameObject& object = Engine::GameObject::Create("Music");
    Engine::Object::DontDestroyOnLoad(object);
    object.AddComponent<Core::AudioMixerVolumeController>(&audio.Mixer(),
                                                          Core::AudioMixerVolumeController::Music());
    MusicPlayer& player = object.AddComponent<MusicPlayer>(audio);
    // A null result skips the fix alone. The fix takes the player's playback, so the player has to
    // be added first.
    if (auto settings = Engine::Resources::Load<Core::DpsFix::Settings>(DPS_FIX_ASSET))
        object.AddComponent<Core::DpsFix>(audio, deviceModel, *settings, &player.Playback());
    current = &player;
    return player;
}

void MusicPlayer::Update() {
    // The clip doubles as the done flag: once it is set, later frames stop here and don't restart
    // the loop.
    if (_playback.Clip() != nullptr)
        return;
    if (auto clip = _audio.Sounds().GetWhenReady("music")) {
        _playback.SetClip(std::move(clip));
        _playback.Play();
    }
}

}  // namespace Korvel::App
