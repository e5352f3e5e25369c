#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

namespace Korvel::Engine {
class CanvasGroup;
}

namespace Korvel::UI::Widgets {

// One way of a menu's fade.
struct MenuFade {
    float delay = 0;
    float duration = 1;
    Engine::Ease ease = Engine::Ease::Linear;
};

// Fades a menu panel in and out; it takes input only once fully shown.
class Menu : public Engine::Component {
public:
    using Fade = MenuFade;

    explicit Menu(Engine::CanvasGroup* fadeGroup = nullptr, Fade show = {}, Fade hide = {})
        : _fadeGroup(fadeGroup), _show(show), _hide(hide) {}

    void Show();
    void Hide();
    // Marks the next level load as a restart; the calling control reloads the level.
    void RestartLevel();

private:
    void FadeTo(float alpha, const Fade& fade, bool interactableAtEnd);

    Engine::ObjectRef<Engine::CanvasGroup> _fadeGroup;
    Fade _show;
    Fade _hide;
    Engine::Tween _fade;
};

}  // namespace Korvel::UI::Widgets
