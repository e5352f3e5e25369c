#pragma once

namespace Korvel::Engine {
class Scene;
}

namespace Korvel::App {

// The headless demo scene: three shapes and the director that animates them.
class DemoScene {
  public:
    static constexpr const char* NAME = "Demo";
    static void Build(Engine::Scene& scene);
};

}  // namespace Korvel::App
