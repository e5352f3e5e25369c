/*
 * Puts together a pill, its toggle and two reactions to a flip: ToggleMute passes the new state to
 * the controller, and a second listener swaps the emoji and the term. That listener follows the
 * toggle's event, not the controller.
 */
#include "ui/widgets/SoundSwitch.h"

#include "core/components/AudioMixerVolumeController.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/EmojiPill.h"
#include "ui/widgets/ToggleMute.h"

namespace Korvel::UI::Widgets {

Engine::Toggle& SoundSwitch::Build(Engine::Transform& parent, std::string name, const Look& look,
                                   Core::AudioMixerVolumeController& controller,
                                   const ScreenStyle::ButtonColours& colours, Engine::Vector2 anchor,
                                   Engine::Vector2 position, Engine::Vector2 size) {
    EmojiPill::Parts pill =
        EmojiPill::Build(parent, std::move(name), look.onTerm, colours, anchor, position, size, look.onEmoji);
    Engine::GameObject& object = pill.element.GameObject();
    auto& toggle = object.AddComponent<Engine::Toggle>();
    // The look is copied, but its views still point at the caller's characters, which must live as
    // long as the listener.
    const auto show = [look, emoji = &pill.emoji, label = &pill.label](bool on) {
        emoji->SetText(on ? look.onEmoji : look.offEmoji);
        label->SetTermKey(on ? look.onTerm : look.offTerm);
    };
    // ToggleMute sets the toggle's first state without notifying, so the listener would not show
    // it.
    show(!controller.IsMute());
    object.AddComponent<ToggleMute>(&controller, toggle);
    object.AddComponent<ConnectionKeeper>().Keep(toggle.ValueChanged.AddListener(show));
    return toggle;
}

}  // namespace Korvel::UI::Widgets
