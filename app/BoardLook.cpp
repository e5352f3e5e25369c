/*
 * Keeps the tiles, the path's glow and the background in the look of the current icon collection.
 * LateUpdate compares the card size in pixels, the tile count and the look with those last
 * applied, and calls DressTiles only when one differs. FitBackground then runs every frame,
 * repainting only on a new size but always following the camera.
 */
#include "app/BoardLook.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"
#include "game/management/LevelProgression.h"

#include <algorithm>

namespace Korvel::App {
namespace {

// Look returns a reference, so the fallback needs to outlive the call.
const Game::Settings::CollectionLook DEFAULT_LOOK;

}  // namespace

BoardLook::BoardLook(Engine::CameraComponent& camera, Engine::SpriteRenderer& background,
                     Engine::LineRenderer* pathGlow)
    : _camera(camera), _background(background), _pathGlow(pathGlow) {}

void BoardLook::Constructor(Game::Management::LevelProgression& progression, Game::Grid::GridTiles& grid) {
    _progression = &progression;
    _grid = &grid;
}

const Game::Settings::CollectionLook& BoardLook::Look() const {
    if (_progression && _progression->IconsCollection())
        return _progression->IconsCollection()->Look();
    return DEFAULT_LOOK;
}

void BoardLook::LateUpdate() {
    // Until Constructor has supplied the grid there is nothing to dress or fit.
    if (!_grid)
        return;
    const Engine::Vector2 view = _camera.ViewSize();
    // A target 1080 pixels high showing 10 units gives 108 pixels per unit. A view without height
    // gives 0, which CardPixelsFor raises to its minimum.
    const float pixelsPerUnit = view.y > 0 ? _camera.TargetSize().y / view.y : 0;
    const int cardPixels =
        BoardArt::CardPixelsFor(_grid->TileSize() * Game::Grid::TileTemplate::CARD_SIZE * pixelsPerUnit);
    const Game::Settings::CollectionLook& look = Look();
    if (cardPixels != _cardPixels || _grid->Tiles().size() != _dressedTiles || !(look == _dressedLook)) {
        DressTiles(cardPixels);
        // FitBackground's sizes are at least 1 by 1, so zero never matches and forces a new
        // background for the changed look.
        _backgroundSize = {0, 0};
    }
    FitBackground();
}

void BoardLook::DressTiles(int cardPixels) {
    const Game::Settings::CollectionLook& look = Look();
    const Engine::Sprite card = _art.Card(look, cardPixels, Game::Grid::TileTemplate::CARD_SIZE);
    const Engine::Sprite glow = _art.Glow(cardPixels, Game::Grid::TileTemplate::CARD_SIZE);
    for (Game::Grid::Tile* tile : _grid->Tiles()) {
        tile->SetArt(card, glow);
        tile->SetHighlightColors(SELECTION, look.accent);
    }
    // The glow line is optional, and its current alpha is kept so that only the colour changes.
    if (_pathGlow)
        _pathGlow->SetColor(look.accent.WithAlpha(_pathGlow->GetColor().a));
    // Recorded for LateUpdate's comparison; without these the tiles would be dressed again every
    // frame.
    _dressedLook = look;
    _dressedTiles = _grid->Tiles().size();
    _cardPixels = cardPixels;
}

void BoardLook::FitBackground() {
    const Engine::Vector2Int target = _camera.TargetSize();
    const Engine::Vector2Int size{std::max(1, target.x / BoardArt::BACKGROUND_DIVISOR),
                                  std::max(1, target.y / BoardArt::BACKGROUND_DIVISOR)};
    if (size != _backgroundSize) {
        _background.SetSprite(_art.Background(Look(), size));
        _camera.SetBackgroundColor(Look().backgroundBottom);
        _backgroundSize = size;
    }
    // Covers the view wherever the camera looks and however far it is zoomed.
    const Engine::Vector2 view = _camera.ViewSize();
    // The larger ratio covers both axes even when halving has rounded the picture's shape. A 201
    // by 101 target gives 100 by 50; for a view of 19.9 by 10 units the ratios are 0.199 and 0.2,
    // so 0.2 is used, plus 1% to spare at the edges.
    const float scale = std::max(view.x / size.x, view.y / size.y) * 1.01f;
    const Engine::Vector3 centre = _camera.Transform().Position();
    // Takes only x and y from the camera; the background itself stays at depth 0.
    _background.Transform().SetPosition({centre.x, centre.y, 0});
    _background.Transform().SetLocalScale({scale, scale, 1});
}

}  // namespace Korvel::App
