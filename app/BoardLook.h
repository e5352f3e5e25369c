#pragma once

#include "app/BoardArt.h"
#include "engine/math/Vector2Int.h"
#include "engine/objects/Component.h"

namespace Korvel::Engine {
class CameraComponent;
class LineRenderer;
class SpriteRenderer;
}  // namespace Korvel::Engine
namespace Korvel::Game::Grid {
class GridTiles;
}
namespace Korvel::Game::Management {
class LevelProgression;
}

namespace Korvel::App {

// Dresses the board in its icon collection's look: every tile's card and glow, the colours the
// selection and the hint glow in, the glow of the merge path and the background behind the board.
// It follows the play: after a switch of collection, a resize that changes the cards' size on screen,
// or a new set of tiles, it paints (or takes from its cache) and hands the pictures out again.
class BoardLook : public Engine::Component {
public:
    // The selection glows warm whatever the collection; hints glow in its accent.
    static constexpr Engine::Color SELECTION{1, 0.86f, 0.3f, 1};

    // The background renderer is drawn behind everything of the world; the path glow is optional.
    BoardLook(Engine::CameraComponent& camera, Engine::SpriteRenderer& background,
              Engine::LineRenderer* pathGlow);

    void Constructor(Game::Management::LevelProgression& progression, Game::Grid::GridTiles& grid);

    // The look of the play's collection; the default look before there is one.
    const Game::Settings::CollectionLook& Look() const;
    // The size the cards are painted at now, in pixels; 0 before the first paint.
    int CardPixels() const { return _cardPixels; }

protected:
    // Runs after the frame's moves and fits, so the pictures match what the frame draws.
    void LateUpdate() override;

private:
    void DressTiles(int cardPixels);
    void FitBackground();

    Engine::CameraComponent& _camera;
    Engine::SpriteRenderer& _background;
    Engine::LineRenderer* _pathGlow;
    Game::Management::LevelProgression* _progression = nullptr;
    Game::Grid::GridTiles* _grid = nullptr;
    BoardArt& _art = BoardArt::Shared();
    Game::Settings::CollectionLook _dressedLook;
    std::size_t _dressedTiles = 0;
    int _cardPixels = 0;
    Engine::Vector2Int _backgroundSize{0, 0};
};

}  // namespace Korvel::App
