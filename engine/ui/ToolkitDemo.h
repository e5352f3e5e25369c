#pragma once

namespace Korvel::Engine {

class Scene;

// A scene that shows what the renderer and the UI toolkit do: a gradient background, cards with
// colour emoji that pulse when tapped, a path line and stars in flight, a world label, and a popup
// with show and close clips, a filled progress bar, a toggle and a right-to-left label. The game
// binary opens it with --demo; its screenshot lives in docs/.
class ToolkitDemo {
public:
    static constexpr const char* SCENE_NAME = "Demo";

    // Fills the scene; needs the Graphics of the running application for its sprites and fonts.
    static void Build(Scene& scene);
};

}  // namespace Korvel::Engine
