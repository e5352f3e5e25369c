#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Korvel::Engine {
class Transform;
}

namespace Korvel::Game::Features {

class Bomb;

// The bomb object of the game scene's templates, which bomb features copy onto tiles. A feature asset
// names the template it wants; the scene binds the template it has.
class BombTemplate {
public:
    // Builds a new bomb object under the parent and returns its bomb.
    using Builder = std::function<Bomb&(Engine::Transform& parent)>;

    BombTemplate(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& Name() const { return _name; }
    Bomb& Instantiate(Engine::Transform& parent) const { return _builder(parent); }

private:
    std::string _name;
    Builder _builder;
};

}  // namespace Korvel::Game::Features
