/*
 * Places and scales the grid's object so that the grid fits the part of the camera view left
 * between a top and a bottom band. The bands are shares of the visible height, and the top one
 * also includes the screen's safe-area inset. Position is set first and needs only the camera;
 * scale also needs the grid's settings, so a fit made before the grid is generated has to be
 * repeated afterwards to size it.
 */
#include "game/grid/GridFitter.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/render/Graphics.h"
#include "game/grid/GameCamera.h"
#include "game/grid/GridTiles.h"
#include "game/grid/IGridSettings.h"

namespace Korvel::Game::Grid {

void GridFitter::Constructor(GridTiles& grid, GameCamera& gameCamera) {
    _grid = &grid;
    _gameCamera = &gameCamera;
    // The pointers must be set first, because the fit uses both at once.
    FitNoAds();
}

float GridFitter::CalcTopOffset() const {
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    if (!graphics || graphics->GetScreen().Height() <= 0)
        return 0;
    // The safe area is measured from the top here, so the band above it is its top edge.
    const Engine::Screen& screen = graphics->GetScreen();
    // Divided by the screen height to give a share, the same unit as the offsets it is added to.
    return screen.SafeArea().y / static_cast<float>(screen.Height());
}

void GridFitter::Fit(float top, float bottom) {
    const Engine::Vector2 visible = _gameCamera->CameraWorldSize();
    // With a visible height of 10, top 0.1 and bottom 0.2, the bands are 1 and 2, the free height
    // is 7 and the centre moves up by 0.5.
    _cameraHeight = visible.y - visible.y * top - visible.y * bottom;
    _topOffset = visible.y * top;
    _bottomOffset = visible.y * bottom;
    const Engine::Vector2 camera = _gameCamera->CameraPosition();
    _gridCenterPosition = {camera.x, camera.y + (_bottomOffset - _topOffset) * 0.5f, 0};
    Transform().SetPosition(_gridCenterPosition);

    const IGridSettings* settings = _grid->Settings();
    if (!settings) {
        Engine::Log::Warning("<b>[GridFitter]</b> The grid is not generated yet; it keeps its scale");
        return;
    }
    const Engine::Vector2 gridSize = settings->WorldSize();
    // These values would divide by zero or give a zero or negative scale, so the old scale stays.
    if (gridSize.x <= 0 || gridSize.y <= 0 || _cameraHeight <= 0 || visible.x <= 0)
        return;
    // The smaller ratio wins, so the grid fits in both directions and keeps its proportions.
    const float scale = std::min(_cameraHeight / gridSize.y, visible.x / gridSize.x);
    Transform().SetLocalScale(Engine::Vector3::One() * scale);
}

void GridFitter::FitNoAds() {
    Fit(CalcTopOffset() + _topOffsetNormalize, _bottomOffsetNormalize);
}

void GridFitter::FitAds() {
    Fit(CalcTopOffset() + _topOffsetAdsNormalize, _bottomOffsetAdsNormalize);
}

}  // namespace Korvel::Game::Grid
