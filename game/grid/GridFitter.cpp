/*
 * Places and scales the grid so that it fills a chosen part of the camera's view. Areas are
 * fractions of that view, with y counted from the bottom; the presets with and without ads turn a
 * top and a bottom band into such an area, while LateUpdate takes one from a callback. Both routes
 * end in FitArea, which remembers the area and view it used so that later frames refit only after
 * a change.
 */
#include "game/grid/GridFitter.h"

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/text/Format.h"
#include "game/grid/GameCamera.h"
#include "game/grid/GridTiles.h"
#include "game/grid/IGridSettings.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Game::Grid {

void GridFitter::Constructor(GridTiles& grid, GameCamera& gameCamera) {
    _grid = &grid;
    _gameCamera = &gameCamera;
    FitNoAds();
}

// Without graphics or a screen height the offset is 0; a 100 px band on a 2000 px screen gives
// 0.05.
float GridFitter::CalcTopOffset() const {
    const Engine::Graphics* graphics = Engine::Graphics::TryCurrent();
    if (!graphics || graphics->GetScreen().Height() <= 0)
        return 0;
    // The safe area is measured from the top here, so the band above it is its top edge.
    const Engine::Screen& screen = graphics->GetScreen();
    return screen.SafeArea().y / static_cast<float>(screen.Height());
}

void GridFitter::Fit(float top, float bottom) {
    // With top 0.1 and bottom 0.2 the area starts at 0.2 and is 0.7 high; its centre is at 0.55,
    // so the grid sits 0.05 of the view height above the camera.
    FitArea({0, bottom, 1, 1 - top - bottom});
}

void GridFitter::FitArea(Engine::Rect area) {
    const Engine::Vector2 visible = _gameCamera->CameraWorldSize();
    _fittedArea = area;
    _fittedView = visible;
    _cameraHeight = visible.y * area.height;
    _topOffset = visible.y * (1 - area.y - area.height);
    _bottomOffset = visible.y * area.y;
    const Engine::Vector2 camera = _gameCamera->CameraPosition();
    const Engine::Vector2 centre = area.Center();
    _gridCenterPosition = {camera.x + (centre.x - 0.5f) * visible.x, camera.y + (centre.y - 0.5f) * visible.y,
                           0};
    Transform().SetPosition(_gridCenterPosition);

    const IGridSettings* settings = _grid->Settings();
    if (!settings) {
        Engine::Log::Warning("<b>[GridFitter]</b> The grid is not generated yet; it keeps its scale");
        return;
    }
    const Engine::Vector2 gridSize = settings->WorldSize();
    const float width = visible.x * area.width;
    if (gridSize.x <= 0 || gridSize.y <= 0 || _cameraHeight <= 0 || width <= 0)
        return;
    // The tighter direction decides, so the grid keeps its proportions: 7.7 by 11 units in a space
    // of 10 by 14 gives min(14 / 11, 10 / 7.7), about 1.27.
    const float scale = std::min(_cameraHeight / gridSize.y, width / gridSize.x);
    Transform().SetLocalScale(Engine::Vector3::One() * scale);
    if (const Engine::Graphics* graphics = Engine::Graphics::TryCurrent(); graphics && visible.y > 0)
        Engine::Log::Info(Engine::Format(
            "<b>[GridFitter]</b> Cards of {0} px",
            static_cast<int>(
                std::lround(settings->CellSize() * scale * graphics->GetScreen().Height() / visible.y))));
}

void GridFitter::LateUpdate() {
    if (!_freeArea || !_gameCamera)
        return;
    const std::optional<Engine::Rect> area = _freeArea();
    // An empty result keeps the last fit.
    if (area && (area != _fittedArea || _gameCamera->CameraWorldSize() != _fittedView))
        FitArea(*area);
}

void GridFitter::FitNoAds() {
    Fit(CalcTopOffset() + _topOffsetNormalize, _bottomOffsetNormalize);
}

void GridFitter::FitAds() {
    Fit(CalcTopOffset() + _topOffsetAdsNormalize, _bottomOffsetAdsNormalize);
}

}  // namespace Korvel::Game::Grid
