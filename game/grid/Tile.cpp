/*
 * Runs a tile's state and its animations. A tap plays a small scale animation and is announced
 * through the signal bus and the Click event; selection, hint, refusal, shuffle and removal each
 * have their own effect. Tap, blink and removal scale the tile's own transform, while lift and
 * flip act on the renderers' transforms, so these can overlap. Whatever changes whether the tile
 * is free is reported to the grid, which reads IsFree again to update its table.
 */
#include "game/grid/Tile.h"

#include "engine/input/PointerEventData.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "game/grid/GridTiles.h"
#include "game/grid/TileClickSignal.h"

#include <cmath>
#include <numbers>

namespace Korvel::Game::Grid {

// SetRenderers must come first: without an icon renderer SetImage drops the sprite.
void Tile::Constructor(Engine::SignalBus& signalBus, Engine::Sprite sprite, std::int32_t id) {
    _signalBus = &signalBus;
    SetImage(std::move(sprite));
    _id = id;
}

void Tile::SetRenderers(Engine::SpriteRenderer* tile, Engine::SpriteRenderer* tileImage,
                        Engine::SpriteRenderer* highlighting) {
    _tile = tile;
    _tileImage = tileImage;
    _highlighting = highlighting;
}

void Tile::SetArt(Engine::Sprite card, Engine::Sprite glow) {
    if (_tile)
        _tile->SetSprite(std::move(card));
    if (_highlighting)
        _highlighting->SetSprite(std::move(glow));
}

void Tile::SetHighlightColors(Engine::Color selection, Engine::Color hint) {
    _highlightingColor = selection;
    _blinkColor = hint;
}

bool Tile::IsFree() const {
    // Switching off a parent object also makes the tile free, because the whole hierarchy counts.
    return _isRemoved || !GameObject().ActiveInHierarchy();
}

Engine::Sprite Tile::Image() const {
    return _tileImage ? _tileImage->GetSprite() : Engine::Sprite();
}

void Tile::SetImage(Engine::Sprite sprite) {
    if (_tileImage)
        _tileImage->SetSprite(std::move(sprite));
}

Engine::Vector3 Tile::WorldPosition() const {
    return Transform().Position();
}

void Tile::SetWorldPosition(Engine::Vector3 position) {
    // A running shake keeps writing positions around its old rest point and would pull the tile
    // back there, so it is finished before the new position is set.
    _shake.Complete();
    Transform().SetPosition(position);
}

void Tile::OnPointerClick(const Engine::PointerEventData& event) {
    if (_block || !GameObject().ActiveInHierarchy() || !event.IsPrimary())
        return;
    // _isAnimated is shared with Blink, so that two scale animations never run on the transform
    // together. A tap during one skips the animation but is still announced below.
    if (!_isAnimated) {
        Transform().SetLocalScale(CellScale(_clickAmimationFrom));
        _isAnimated = true;
        Engine::Tweens::Scale(Transform(), CellScale(_clickAmimationScale), _clickAmimationDuration)
            .SetEase(_clickAmimationEase)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .OnComplete([this] { _isAnimated = false; });
    }
    if (_signalBus)
        _signalBus->Fire(TileClickSignal(*this));
    Click.Invoke();
}

Engine::Tween Tile::ClickHighlighting(bool enable) {
    // Clearing the hint flag keeps a pulse that is still running from fading out the selection
    // glow when it completes.
    _blinkHighlighting = false;
    _clickHighlighting = enable;
    // The card and its icon rise over their shadow; the tile's own transform stays the animations'.
    const Engine::Vector3 lift{0, enable ? _liftDistance : 0.0f, 0};
    for (Engine::SpriteRenderer* part : {_tile, _tileImage})
        if (part)
            part->Transform().SetLocalPosition(lift);
    return Highlighting(_highlightingColor, enable);
}

Engine::Tween Tile::Highlighting(Engine::Color color, bool enable) {
    if (!_highlighting)
        return {};
    // An older fade left running could switch the overlay off in its callback while the new one is
    // showing it.
    _highlightingFade.Kill();
    // Switched on even for a fade out, which would otherwise not be seen; the callback then sets
    // the final state.
    _highlighting->GameObject().SetActive(true);
    _highlighting->SetColor(color);
    _highlightingFade =
        Engine::Tweens::Fade(*_highlighting, enable ? 1.0f : 0.0f, _highlightingAmimationDuration)
            .SetEase(_highlightingAmimationEase)
            .OnComplete([this, enable] { _highlighting->GameObject().SetActive(enable); });
    return _highlightingFade;
}

Engine::Tween Tile::Blink() {
    if (!_clickHighlighting)
        Highlighting(_blinkColor, true);
    if (_isAnimated)
        return {};
    // A fixed starting size, so the pulse returns to exactly one cell.
    Transform().SetLocalScale(CellScale(1));
    // A selected tile keeps its selection highlight through and after the pulse.
    _blinkHighlighting = !_clickHighlighting;
    _isAnimated = true;
    // Each loop is one pulse, in and out again, so the tile ends at its full size.
    _blink = Engine::Tweens::Scale(Transform(), CellScale(_blinkAnimationScale), _blinkAnimationDuration)
                 .SetEase(_blinkAmimationEase)
                 .SetLoops(2 * _blinkAnimationLoops, Engine::LoopType::Yoyo)
                 .OnComplete([this] {
                     // Releases the scale animations for the next tap or hint.
                     _isAnimated = false;
                     if (_blinkHighlighting)
                         Highlighting(_blinkColor, false);
                     _blinkHighlighting = false;
                 });
    return _blink;
}

// Completing, not killing, matters here: the completion callback clears _isAnimated and fades the
// hint glow. Without it the tile would go on refusing tap animations and new pulses.
void Tile::StopBlink() {
    if (_blink.IsActive())
        _blink.Complete();
}

Engine::Tween Tile::Remove() {
    // Set before the report, because the grid asks IsFree while handling it. The cell is therefore
    // open to the connection search from this moment, not from the end of the animation.
    _isRemoved = true;
    ReportFreeChange();
    Engine::Sequence group = Engine::Sequence::Create();
    // The shrink and the fades all start at 0 and run side by side.
    group.Insert(0, Engine::Tweens::Scale(Transform(), CellScale(_removeAmimationScale),
                                          _removeAmimationScaleDuration));
    for (Engine::SpriteRenderer* renderer : {_tile, _tileImage, _highlighting}) {
        if (renderer)
            group.Insert(0, Engine::Tweens::Fade(*renderer, 0, _removeAmimationFadeDuration));
    }
    // Switching off triggers OnDisable and a second report, which finds the cell already free and
    // changes nothing.
    group.SetLink(GameObject()).OnComplete([this] { GameObject().SetActive(false); });
    return group;
}

Engine::Tween Tile::Move(Engine::Vector3 newPosition) {
    // Finished first, so the distance is measured from the tile's resting place and the shake does
    // not write positions during the slide.
    _shake.Complete();
    // The slide runs in the grid's space: a grid refitted halfway (a resized window) carries it along, and
    // it still ends on its cell. A speed is kept in world units.
    const Engine::Transform* parent = Transform().Parent();
    const Engine::Vector3 target = parent ? parent->InverseTransformPoint(newPosition) : newPosition;
    float speedOrDuration = _transitionAmimationDuration;
    const float worldDistance = Engine::Vector3::Distance(newPosition, WorldPosition());
    // Converts the speed to local units. Under a grid scaled by 2, a world distance of 4 is 2
    // local units, so speed 5 becomes 2.5 and the slide takes 0.8 s, the same as 4 / 5. A zero
    // distance skips the division.
    if (_transitionAmimationSpeedBased && worldDistance > 0)
        speedOrDuration *= Engine::Vector3::Distance(target, Transform().LocalPosition()) / worldDistance;
    return Engine::Tweens::MoveLocal(Transform(), target, speedOrDuration)
        .SetSpeedBased(_transitionAmimationSpeedBased)
        .SetEase(_transitionAmimationEase);
}

Engine::Tween Tile::Shake() {
    _shake.Complete();
    // Taken after the previous shake has completed; otherwise a mid-swing offset would become the
    // new resting place.
    const Engine::Vector3 rest = Transform().LocalPosition();
    const float amplitude = _shakeAnimationDistance * _cellSize;
    const float swings = static_cast<float>(_shakeAnimationSwings);
    _shakeProgress = 0;
    _shake = Engine::Tweens::Float([this] { return _shakeProgress; },
                                   [this, rest, amplitude, swings](float progress) {
                                       // The tween reads its current value back through the
                                       // getter, so each step has to be stored.
                                       _shakeProgress = progress;
                                       // A sine that fades out reaches 0 exactly at the end.
                                       const float offset =
                                           amplitude * (1 - progress) *
                                           std::sin(2 * std::numbers::pi_v<float> * swings * progress);
                                       // With amplitude 0.06 and 3 swings, progress 1/12 is the
                                       // first peak: the sine is 1 and the offset 0.06 * 11/12 =
                                       // 0.055.
                                       Transform().SetLocalPosition(rest + Engine::Vector3{offset, 0, 0});
                                   },
                                   1, _shakeAnimationDuration)
                 .SetLink(GameObject());
    return _shake;
}

Engine::Tween Tile::Flash(Engine::Color color) {
    if (!_tile)
        return {};
    // Ends an earlier flash, so two tweens do not compete for the card's colour.
    _flash.Complete();
    if (_highlighting) {
        _highlightingFade.Kill();
        _highlighting->GameObject().SetActive(true);
        _highlighting->SetColor(color);
        // Back to what the tile showed before: its selection or hint glow, or none.
        const bool keep = _clickHighlighting || _blinkHighlighting;
        const Engine::Color after = _clickHighlighting ? _highlightingColor : _blinkColor;
        // Kept in the same field as the ordinary fades, so a selection made during the flash kills
        // this one and takes over the glow. With nothing to return to, the glow keeps its hue and
        // only its alpha goes to 0.
        _highlightingFade =
            Engine::Tweens::Color(*_highlighting, keep ? after : color.WithAlpha(0), _flashDuration)
                .SetEase(Engine::Ease::InQuad)
                .OnComplete([this, keep] { _highlighting->GameObject().SetActive(keep); });
    }
    // The card is tinted, not fully recoloured: pure red gives (1, 0.45, 0.45). It returns to
    // white, which is taken as its normal colour.
    _tile->SetColor(Engine::Color::Lerp(Engine::Color::White(), color, 0.55f).WithAlpha(1));
    _flash = Engine::Tweens::Color(*_tile, Engine::Color::White(), _flashDuration)
                 .SetEase(Engine::Ease::InQuad)
                 .SetLink(GameObject());
    return _flash;
}

Engine::Tween Tile::Flip() {
    _flip.Complete();
    Engine::Sequence group = Engine::Sequence::Create();
    for (Engine::SpriteRenderer* part : {_tile, _tileImage, _highlighting})
        if (part) {
            // Each part is taken to have scale 1 at rest, and the reset makes that the value the
            // turn returns to.
            part->Transform().SetLocalScale(Engine::Vector3::One());
            // Narrowing to 0.05 of the width and widening again looks like a turn; each half takes
            // 0.2 s of the 0.4 s.
            group.Insert(
                0, Engine::Tweens::Scale(part->Transform(), Engine::Vector3{0.05f, 1, 1}, _flipDuration / 2)
                       .SetEase(Engine::Ease::InOutSine)
                       .SetLoops(2, Engine::LoopType::Yoyo));
        }
    _flip = group.SetLink(GameObject());
    return _flip;
}

void Tile::OnEnable() {
    ReportFreeChange();
}

// The grid checks ActiveInHierarchy again during this call, so the report relies on the object
// already counting as inactive here.
void Tile::OnDisable() {
    ReportFreeChange();
}

// Does nothing until GridTiles::Place has given the tile a grid. The report names the cell by
// _position, which therefore has to match the matrix.
void Tile::ReportFreeChange() {
    if (GridTiles* grid = _grid.Get())
        grid->RefreshCell(_position);
}

// A cell size of 1.2 and a factor of 0.95 give 1.14. This is a local scale; the grid's own scale
// comes on top through the parent.
Engine::Vector3 Tile::CellScale(float factor) const {
    return Engine::Vector3::One() * (_cellSize * factor);
}

}  // namespace Korvel::Game::Grid
