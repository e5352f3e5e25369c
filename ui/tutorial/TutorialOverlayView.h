#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvel::Engine {
class CameraComponent;
class RectTransform;
class Text;
class Transform;
}  // namespace Korvel::Engine
namespace Korvel::UI::Widgets {
class BottomPanelOffset;
class Button;
class TopOffset;
}  // namespace Korvel::UI::Widgets

namespace Korvel::UI::Tutorial {

class TutorialPopup;
class UiAnchor;
class UiLine;

// The first-level tutorial overlay in the game's look: a caption card at the top, a pointing hand 👆
// with a pulsing ring that the steps move onto the tiles, and a skip control. It lets taps through to
// the grid, except on the skip control. Five steps, Tutorial_Step_0 to Tutorial_Step_4, each with its
// caption (tutorial_step_0 ...); the last one has no pointer and ends the tutorial by itself. Its caption
// speaks of the time only when `timed` says the level has a limit (tutorial_step_4_untimed otherwise);
// without `timed` the level counts as timed.
//
// Once the grid is built the scene points the first four steps at their tiles with PointAt. The steps
// are two pairs; when each pair's second step (1 and 3) begins, the scene gives the connection's path
// to ShowPath, and a line runs from the tile the player has just selected, around the tiles in the way,
// to the twin under the hand. On a window
// wider than tall the scene calls LayOut: the board then takes the whole height between the display's
// side columns, so the caption goes below the chips on the left and the skip control above them.
struct TutorialOverlayView {
    static constexpr std::int32_t STEPS = 5;
    // How long the last step's caption stays before the tutorial ends itself.
    static constexpr float LAST_STEP_SECONDS = 3;

    TutorialPopup* overlay = nullptr;
    Engine::RectTransform* pointer = nullptr;
    // The hand's fingertip as an anchor: where the pair lines start.
    UiAnchor* pointerAnchor = nullptr;
    // The lines of steps 1 and 3, hidden on the other steps.
    UiLine* pairLines[2] = {nullptr, nullptr};
    Widgets::Button* skip = nullptr;
    Engine::CameraComponent* camera = nullptr;
    Engine::RectTransform* caption = nullptr;
    Engine::Text* captionText = nullptr;
    Widgets::TopOffset* captionOffset = nullptr;
    Engine::RectTransform* skipArea = nullptr;
    // Above the display's bottom controls, which stand on the screen's bottom inset: so does the skip.
    Widgets::BottomPanelOffset* skipOffset = nullptr;

    static TutorialOverlayView Create(Engine::Transform& canvas, Engine::CameraComponent* camera,
                                      std::function<bool()> timed = {});

    // Step `step` points the hand at a world object (a tile): a world anchor on it, seen by the camera.
    void PointAt(std::int32_t step, Engine::Transform& target) const;
    // The line of step 1 or 3 runs through these world objects (the path's ends and corners) and
    // follows them; the first call for a step sets it.
    void ShowPath(std::int32_t step, const std::vector<Engine::Transform*>& corners) const;
    // Places the caption and the skip control for the portrait or the landscape display, in the units
    // of a canvas scaled from that display's reference.
    void LayOut(bool landscape) const;
};

}  // namespace Korvel::UI::Tutorial
