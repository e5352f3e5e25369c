/*
 * Answers FailMerge by shaking the pair and playing a sound, provided the component is active and
 * enabled.
 */
#include "game/input/FailMergeFeedback.h"

#include "engine/audio/AudioSystem.h"
#include "game/grid/Tile.h"
#include "game/input/MergeSignal.h"
#include "game/input/PairMergeController.h"

namespace Korvel::Game::Input {

FailMergeFeedback::FailMergeFeedback(Engine::AudioSystem* audio,
                                     std::shared_ptr<const Engine::AudioClip> sound) {
    // Both are needed; otherwise _sound stays null and OnFailMerge skips it.
    if (audio && sound) {
        _sound = std::make_unique<Engine::AudioPlayback>(*audio);
        _sound->SetClip(std::move(sound));
    }
}

void FailMergeFeedback::Constructor(PairMergeController& merge) {
    _merge = &merge;
    _failMergeConnection = merge.FailMerge.AddListener([this] { OnFailMerge(); });
}

void FailMergeFeedback::OnFailMerge() {
    if (!IsActiveAndEnabled())
        return;
    // PairMergeController sets the current merge before it invokes FailMerge and clears it
    // afterwards, so the pair is readable here.
    if (const MergeSignal* signal = _merge->CurrentMerge()) {
        signal->From().Shake();
        signal->To().Shake();
    }
    if (_sound)
        _sound->Play();
}

}  // namespace Korvel::Game::Input
