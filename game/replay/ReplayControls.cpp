/*
 * Gives the buttons below a set of roots text names that a recording and its playback can both
 * look up. PathBelow builds a name by climbing from the button to its root, whose own name is left
 * out.
 */
#include "game/replay/ReplayControls.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"

#include <map>

namespace Korvel::Game::Replay {
namespace {

std::string PathBelow(const Engine::Transform& root, const Engine::Transform& object) {
    std::string path = object.GameObject().Name();
    for (const Engine::Transform* parent = object.Parent(); parent && parent != &root;
         parent = parent->Parent())
        path = parent->GameObject().Name() + "/" + path;
    return path;
}

}  // namespace

std::vector<ReplayControls::Named> ReplayControls::Of(const std::vector<const Engine::Transform*>& roots) {
    std::vector<Named> controls;
    // One count serves all roots, so equal paths under two roots still differ: the first
    // "Hud/Hint" stays plain, the second becomes "Hud/Hint#2".
    std::map<std::string, int> seen;
    for (const Engine::Transform* root : roots) {
        for (Engine::Button* control : root->GameObject().GetComponentsInChildren<Engine::Button>(true)) {
            std::string name = PathBelow(*root, control->Transform());
            if (const int count = ++seen[name]; count > 1)
                name += "#" + std::to_string(count);
            controls.push_back({std::move(name), control});
        }
    }
    return controls;
}

}  // namespace Korvel::Game::Replay
