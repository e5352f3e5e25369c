#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

#include <functional>
#include <vector>

namespace Korvel::Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Korvel::Engine

namespace Korvel::Game::Input {

// The keyboard focus among the screen's controls (Tab and Shift+Tab), shown by a ring laid over the
// focused control. Which controls take part, and in which order, is asked anew on every move, so a popup
// that opens or closes changes the order at once. The ring is a child of the focused control while it is
// shown: it moves, scales and hides with it.
class ControlFocus : public Engine::Component {
public:
    // The controls Tab moves through now, in order.
    using Controls = std::function<std::vector<Engine::Button*>()>;
    // Sizes and shapes the ring for the control it is laid over.
    using FitRing = std::function<void(Engine::RectTransform& ring, const Engine::RectTransform& control)>;

    ControlFocus(Engine::RectTransform& ring, Controls controls, FitRing fitRing = nullptr);

    // Moves the focus to the next control (the first when none of the current ones has it), or back.
    void Next();
    void Previous();
    // Whether one of the current controls has the focus and takes input.
    bool HasFocus() const;
    // Presses the focused control as a pointer would; nothing when no current control has the focus.
    void PressFocused();
    // Hides the ring; the next Tab starts from the first control.
    void Clear();
    // The focused control, or null.
    Engine::Button* Focused() const;

    // The root's controls that take input now, in reading order: the top row first, left to right.
    static std::vector<Engine::Button*> ControlsOf(const Engine::GameObject& root);

    // A press through the handlers a pointer's press, release and click reach, so the control's own
    // animation, sound and command run as for a tap. Nothing when the control takes no input now.
    static void Press(Engine::Button& control);

protected:
    // Drops the focus once its control stops taking input or leaves the order (its popup closes, or
    // another opens over the display).
    void LateUpdate() override;

private:
    void Move(int step);
    void Show(Engine::Button& control);

    Engine::ObjectRef<Engine::RectTransform> _ring;
    Engine::Transform* _ringHome = nullptr;
    Controls _controls;
    FitRing _fitRing;
    Engine::ObjectRef<Engine::Button> _focused;
};

}  // namespace Korvel::Game::Input
