/*
 * Places a star before switching its object on, so it never shows at its previous position.
 */
#include "game/effects/Star.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Korvel::Game::Effects {

void Star::OnSpawned(Engine::Vector3 position) {
    Transform().SetPosition(position);
    GameObject().SetActive(true);
}

void Star::OnDespawned() {
    GameObject().SetActive(false);
}

}  // namespace Korvel::Game::Effects
