/*
 * Swaps the icon collection of a running play and repaints its tiles in place. The current
 * collection is read from the level manager and excluded from the random draw, and the replacement
 * is recorded there and in analytics before the tiles are painted. Constructor must have run
 * before a switch, since both collaborators are used without a check.
 */
#include "game/generators/IconsSwitcher.h"

#include "analytics/parameters/TileSetParameter.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Format.h"
#include "game/generators/IIconsGenerator.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileTemplate.h"
#include "game/management/LevelProgression.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Game::Generators {

void IconsSwitcher::Constructor(Management::LevelProgression& levelManager, IIconsGenerator& iconsGenerator) {
    _levelManager = &levelManager;
    _iconsGenerator = &iconsGenerator;
}

Grid::GridTiles& IconsSwitcher::GridTiles() {
    // The lookup runs only while no grid is set; its result is kept for later calls.
    if (!_gridTiles)
        _gridTiles = GameObject().GetComponent<Grid::GridTiles>();
    if (!_gridTiles)
        throw std::logic_error("IconsSwitcher has no GridTiles on its object");
    return *_gridTiles;
}

void IconsSwitcher::SwitchIcons() {
    const Settings::IIconsCollection* current = _levelManager->IconsCollection().get();
    const std::vector<const Settings::IIconsCollection*> excluded{current};
    auto collection = _iconsGenerator->GetRandomIconsCollection(excluded);
    // Leaving here, before anything is written, keeps level manager, analytics and tiles on the
    // old collection together.
    if (!collection) {
        Engine::Log::Warning("<b>[IconsSwitcher]</b> No other icons collection to switch to");
        return;
    }
    _levelManager->SetIconsCollection(collection);
    Analytics::TileSetParameter::SetName(collection->Name());
    const std::vector<std::string>& icons = collection->Icons();
    for (Grid::Tile* tile : GridTiles().Tiles()) {
        // Entries of the tile list can be null and are passed over.
        if (!tile)
            continue;
        // With 10 icons the numbers 0 to 9 are repainted, while a tile numbered 10 keeps its old
        // picture and the loop goes on.
        if (tile->Id() < 0 || static_cast<std::size_t>(tile->Id()) >= icons.size()) {
            Engine::Log::Warning(Engine::Format("<b>[IconsSwitcher]</b> {0} has no icon number {1}",
                                                collection->ToString(), tile->Id()),
                                 &tile->GameObject());
            continue;
        }
        tile->SetImage(Grid::TileTemplate::IconSprite(icons[static_cast<std::size_t>(tile->Id())]));
    }
}

}  // namespace Korvel::Game::Generators
