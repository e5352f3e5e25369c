#pragma once

#include "engine/objects/Component.h"

namespace Korvel::Game::Grid {
class GridTiles;
}
namespace Korvel::Game::Management {
class LevelProgression;
}

namespace Korvel::Game::Generators {

class IIconsGenerator;

// Repaints every tile of the play from another icon collection, keeping the icon numbers and so the
// pairs: icon number n shows the new collection's n-th icon, in the collection's own order. The new
// collection's name becomes the tile set that analytics reports.
class IconsSwitcher : public Engine::Component {
public:
    // The level manager's logic holds the play's collection.
    void Constructor(Management::LevelProgression& levelManager, IIconsGenerator& iconsGenerator);

    // The grid on this object unless another was set.
    Grid::GridTiles& GridTiles();
    void SetGridTiles(Grid::GridTiles* gridTiles) { _gridTiles = gridTiles; }

    // Without another enabled collection nothing changes (logged); tiles whose number the new
    // collection has no icon for keep their picture (logged).
    void SwitchIcons();

private:
    Grid::GridTiles* _gridTiles = nullptr;
    Management::LevelProgression* _levelManager = nullptr;
    IIconsGenerator* _iconsGenerator = nullptr;
};

}  // namespace Korvel::Game::Generators
