#pragma once

#include "engine/input/IPointerClickHandler.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/signals/Event.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"
#include "game/grid/IGridTile.h"

#include <cstdint>

namespace Korvel::Engine {
class SignalBus;
class SpriteRenderer;
}  // namespace Korvel::Engine

namespace Korvel::Game::Grid {

class GridTiles;

// A tile of the grid: its cell, its icon number, and what it shows: a tap animation, the selection
// highlight, the hint blink, the removal and the slide. A removed tile is free at once (it counts as an
// empty cell everywhere) and is switched off when its removal animation ends; tiles are never destroyed
// during a play. Every animation returned belongs to the tween layer and discards itself when done.
// The engine's pointer dispatch delivers its taps (the template gives it a collider).
class Tile : public Engine::Component, public IGridTile, public Engine::IPointerClickHandler {
public:
    // Raised after each accepted tap, after TileClickSignal.
    Engine::Event<> Click;

    // Called by the tile factory for each new tile.
    void Constructor(Engine::SignalBus& signalBus, Engine::Sprite sprite, std::int32_t id);

    // The renderers of the template: background card, icon and highlight glow; any may be missing.
    void SetRenderers(Engine::SpriteRenderer* tile, Engine::SpriteRenderer* tileImage,
                      Engine::SpriteRenderer* highlighting);
    // The card's and the glow's pictures (the board's look paints them per icon collection); a missing
    // renderer keeps nothing.
    void SetArt(Engine::Sprite card, Engine::Sprite glow);
    // The glow colours of the selection and of the hint blink.
    void SetHighlightColors(Engine::Color selection, Engine::Color hint);

    Engine::Vector2Int Position() const override { return _position; }
    void SetPosition(Engine::Vector2Int position) { _position = position; }
    std::int32_t Id() const override { return _id; }
    void SetId(std::int32_t id) { _id = id; }
    // A blocked tile ignores taps.
    bool Block() const { return _block; }
    void SetBlock(bool block) { _block = block; }
    // Switched off, or removed (even while the removal animation still plays).
    bool IsFree() const override;
    bool IsRemoved() const { return _isRemoved; }
    bool IsClickHighlighting() const { return _clickHighlighting; }
    bool IsBlinkHighlighting() const { return _blinkHighlighting; }
    bool IsAnimated() const { return _isAnimated; }

    // The icon's picture; none without an icon renderer, where setting it does nothing.
    Engine::Sprite Image() const;
    void SetImage(Engine::Sprite sprite);
    Engine::Vector3 WorldPosition() const;
    void SetWorldPosition(Engine::Vector3 position);

    // The tap handler: ignores blocked and switched-off tiles and other buttons than the primary one;
    // otherwise plays the tap animation (unless a scale animation runs), fires TileClickSignal, then
    // raises Click.
    void OnPointerClick(const Engine::PointerEventData& event) override;

    // Selection on or off: the card lifts and glows; returns the glow's fade.
    Engine::Tween ClickHighlighting(bool enable);
    // Shows or hides the overlay in a colour; returns the fade.
    Engine::Tween Highlighting(Engine::Color color, bool enable);
    // The hint blink; returns the pulse, or none when a scale animation was already running.
    Engine::Tween Blink();
    // Ends a running hint blink at once, its highlight fading; a selection stays.
    void StopBlink();
    // Marks the tile removed and plays the removal; returns the animation group.
    Engine::Tween Remove();
    // Slides the tile to a world position; Position is left to the caller. Ends a running shake first.
    Engine::Tween Move(Engine::Vector3 newPosition);
    // A short horizontal shake that dies away and ends exactly where the tile stood: the "why not" of a
    // pair that cannot be joined. A shake running already ends first, so the tile never drifts.
    Engine::Tween Shake();
    // The card flushes with the colour and its glow flares in it, both fading back: a refused pair.
    // Returns the card's fade back, or none without a card.
    Engine::Tween Flash(Engine::Color color);
    // The card, its icon and its glow turn over once around the vertical axis, ending as they were: a
    // shuffle.
    Engine::Tween Flip();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GridTiles;

    // Lets the grid bring its free-cell table up to date.
    void ReportFreeChange();
    // The animations' scales are relative to the cell size the grid gives the tile.
    Engine::Vector3 CellScale(float factor) const;

    Engine::SpriteRenderer* _tile = nullptr;
    Engine::SpriteRenderer* _tileImage = nullptr;
    Engine::SpriteRenderer* _highlighting = nullptr;
    float _clickAmimationScale = 0.95f;
    float _clickAmimationDuration = 0.125f;
    float _clickAmimationFrom = 1;
    Engine::Ease _clickAmimationEase = Engine::Ease::OutQuad;
    Engine::Color _highlightingColor{1, 0.8196079f, 0, 1};
    float _highlightingAmimationDuration = 0.125f;
    Engine::Ease _highlightingAmimationEase = Engine::Ease::InOutExpo;
    float _removeAmimationScale = 0;
    float _removeAmimationScaleDuration = 0.25f;
    float _removeAmimationFadeDuration = 0.25f;
    Engine::Color _blinkColor{0.8313726f, 0.5529412f, 0.8627451f, 1};
    float _blinkAnimationScale = 0.75f;
    float _blinkAnimationDuration = 0.5f;
    std::int32_t _blinkAnimationLoops = 3;
    Engine::Ease _blinkAmimationEase = Engine::Ease::InOutCubic;
    float _transitionAmimationDuration = 5;
    bool _transitionAmimationSpeedBased = true;
    Engine::Ease _transitionAmimationEase = Engine::Ease::InOutExpo;
    float _shakeAnimationDuration = 0.25f;
    // Of the cell size, so the shake looks the same on every board.
    float _shakeAnimationDistance = 0.06f;
    std::int32_t _shakeAnimationSwings = 3;
    Engine::SignalBus* _signalBus = nullptr;
    bool _isRemoved = false;
    bool _clickHighlighting = false;
    bool _blinkHighlighting = false;
    bool _isAnimated = false;
    Engine::Vector2Int _position{0, 0};
    std::int32_t _id = 0;
    bool _block = false;

    Engine::ObjectRef<GridTiles> _grid;
    float _cellSize = 1;
    // The overlay fade running, so that a newer one replaces it instead of fighting over the alpha.
    Engine::Tween _highlightingFade;
    Engine::Tween _shake;
    Engine::Tween _blink;
    float _shakeProgress = 0;
    // How far a selected card rises, in cells.
    float _liftDistance = 0.06f;
    float _flashDuration = 0.45f;
    float _flipDuration = 0.4f;
    Engine::Tween _flash;
    Engine::Tween _flip;
};

}  // namespace Korvel::Game::Grid
