#pragma once

#include "engine/render/Sprite.h"
#include "engine/tweens/IColorTarget.h"

namespace Korvel::Game::Grid {

// What a tile needs of each of its sprite renderers (background card, icon, highlight overlay): the
// colour that the highlight and the fades drive, and the picture. Implemented by a component on the tile
// object or on a child; the overlay's own object is switched on and off.
class ITileSprite : public Engine::IColorTarget {
public:
    virtual Engine::Sprite GetSprite() const = 0;
    virtual void SetSprite(Engine::Sprite sprite) = 0;
};

}  // namespace Korvel::Game::Grid
