#pragma once

#include <string>
#include <vector>

namespace Korvel::Engine {
class Button;
class Transform;
}  // namespace Korvel::Engine

namespace Korvel::Game::Replay {

// Names the controls of a scene's canvases for replays: a control's name is the path of object names
// from its canvas down ("Hud/BottomPanel/Hint"), with "#2", "#3"... on later controls of an equal path.
// The scene's builder makes the same objects in the same order every time, so a recording's names find
// the same controls when it is played back.
class ReplayControls {
public:
    struct Named {
        std::string name;
        Engine::Button* control = nullptr;
    };

    // Every control below the roots, switched off or not, in hierarchy order.
    static std::vector<Named> Of(const std::vector<const Engine::Transform*>& roots);
};

}  // namespace Korvel::Game::Replay
