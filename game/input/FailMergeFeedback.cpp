/*
 * Answers a failed merge with tile motion, a sound and a mark that pops up and fades. Constructor
 * subscribes OnFailMerge, which reads the two tiles from the controller's current merge and passes
 * the signal on to ShowMark. The controller must therefore still hold that merge while it raises
 * FailMerge; with none set, the sound plays alone.
 */
#include "game/input/FailMergeFeedback.h"

#include "engine/audio/AudioSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "game/grid/Tile.h"
#include "game/input/MergeSignal.h"
#include "game/input/PairMergeController.h"

namespace Korvel::Game::Input {

FailMergeFeedback::FailMergeFeedback(Engine::AudioSystem* audio,
                                     std::shared_ptr<const Engine::AudioClip> sound,
                                     Engine::SpriteRenderer* mark)
    : _mark(mark) {
    if (_mark)
        _mark->GameObject().SetActive(false);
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
    if (const MergeSignal* signal = _merge->CurrentMerge()) {
        for (Grid::Tile* tile : {&signal->From(), &signal->To()}) {
            tile->Shake();
            tile->Flash(FLASH);
        }
        ShowMark(*signal);
    }
    if (_sound)
        _sound->Play();
}

void FailMergeFeedback::ShowMark(const MergeSignal& signal) {
    if (!_mark)
        return;
    // Halfway between the two cards: where the search looked for a way and found none.
    const Engine::Vector3 from = signal.From().WorldPosition();
    const Engine::Vector3 to = signal.To().WorldPosition();
    const float size = signal.From().Transform().LocalScale().x;
    Engine::Transform& mark = _mark->Transform();
    // An earlier motion is stopped before the mark is reset, otherwise it could go on scaling and
    // fading the mark, and its completion would hide the mark in the middle of the new motion.
    _markMotion.Kill();
    _mark->GameObject().SetActive(true);
    _mark->SetColor(Engine::Color::White());
    mark.SetPosition((from + to) * 0.5f);
    mark.SetLocalScale(Engine::Vector3::One() * (size * 0.3f));
    Engine::Sequence motion = Engine::Sequence::Create();
    // With a duration of 0.6 the mark grows from 0.3 to 0.9 of the tile's scale in the first 0.18
    // seconds, holds, then fades out between 0.3 and 0.6 seconds.
    motion.Insert(
        0, Engine::Tweens::Scale(mark, size * 0.9f, _markDuration * 0.3f).SetEase(Engine::Ease::OutBack));
    motion.Insert(_markDuration * 0.5f, Engine::Tweens::Fade(*_mark, 0, _markDuration * 0.5f));
    Engine::SpriteRenderer* renderer = _mark;
    motion.OnComplete([renderer] { renderer->GameObject().SetActive(false); });
    _markMotion = motion.SetLink(_mark->GameObject());
}

}  // namespace Korvel::Game::Input
