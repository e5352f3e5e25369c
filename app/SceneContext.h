#pragma once

#include "engine/di/Container.h"
#include "engine/objects/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvel::App {

// Owns a scene's container, so that everything it made lives exactly as long as the scene.
class SceneContext : public Engine::Component {
public:
    Engine::Container& Container() { return *_container; }
    // Keeps what the scene's bindings refer to (installers, settings) for the scene's life.
    void Keep(std::shared_ptr<void> object) { _kept.push_back(std::move(object)); }

private:
    std::vector<std::shared_ptr<void>> _kept;
    std::unique_ptr<Engine::Container> _container = std::make_unique<Engine::Container>();
};

}  // namespace Korvel::App
