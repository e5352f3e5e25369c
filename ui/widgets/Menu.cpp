/*
 * Fades a canvas group with one stored tween: Show and Hide both go through FadeTo and differ only
 * in the target alpha, the timing and the interactable flag set at the end.
 */
#include "ui/widgets/Menu.h"

#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/management/LevelManager.h"

namespace Korvel::UI::Widgets {

void Menu::Show() {
    FadeTo(1, _show, true);
}

void Menu::Hide() {
    FadeTo(0, _hide, false);
}

void Menu::RestartLevel() {
    Game::Management::LevelManager::SetIsRestarted(true);
}

void Menu::FadeTo(float alpha, const Fade& fade, bool interactableAtEnd) {
    Engine::CanvasGroup* group = _fadeGroup.Get();
    if (!group)
        return;
    // Stops the previous fade, so that two tweens do not write the same alpha.
    _fade.Kill();
    // Jumps to the opposite end first: Show starts from 0 and Hide from 1, even when the last fade
    // stopped halfway.
    group->SetAlpha(1 - alpha);
    Engine::ObjectRef<Engine::CanvasGroup> target(group);
    _fade = Engine::Tweens::Float([target] { return target ? target->Alpha() : 0.0f; },
                                  [target](float value) {
                                      if (target)
                                          target->SetAlpha(value);
                                  },
                                  alpha, fade.duration)
                .SetDelay(fade.delay)
                .SetEase(fade.ease)
                .SetLink(*group)
                .OnComplete([target, interactableAtEnd] {
                    if (target)
                        target->SetInteractable(interactableAtEnd);
                });
}

}  // namespace Korvel::UI::Widgets
