#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Event.h"
#include "engine/ui/AnimationPlayer.h"

#include <string>

namespace Korvel::UI::Widgets {
class SoundSource;
}

namespace Korvel::UI::Popup {

// The base of the game's popups: showing plays a sound, raises Show and plays the "show" clip; closing
// does the same with Hide and the "close" clip. The clips (tween timelines on the animation player) and
// the listeners of Show and Hide make the popup appear and disappear; the popup itself only drives them.
class BasePopup : public Engine::Component {
public:
    static constexpr const char* DEFAULT_SHOW_ANIMATION = "show";
    static constexpr const char* DEFAULT_CLOSE_ANIMATION = "close";

    Engine::Event<> Show;
    Engine::Event<> Hide;

    virtual void ShowPopup();
    virtual void ClosePopup();
    // From ShowPopup to ClosePopup.
    bool IsShown() const { return _shown; }

    Engine::AnimationPlayer* Animation() const { return _animation.Get(); }
    void SetAnimation(Engine::AnimationPlayer* animation) { _animation = animation; }
    const std::string& ShowAnimationName() const { return _showAnimationName; }
    void SetShowAnimationName(std::string name) { _showAnimationName = std::move(name); }
    const std::string& CloseAnimationName() const { return _closeAnimationName; }
    void SetCloseAnimationName(std::string name) { _closeAnimationName = std::move(name); }
    // Sources on the popup's own objects, or ones that outlive it.
    void SetShowAudioSource(Widgets::SoundSource* source) { _showAudioSource = source; }
    void SetCloseAudioSource(Widgets::SoundSource* source) { _closeAudioSource = source; }

private:
    std::string _showAnimationName = DEFAULT_SHOW_ANIMATION;
    std::string _closeAnimationName = DEFAULT_CLOSE_ANIMATION;
    Widgets::SoundSource* _showAudioSource = nullptr;
    Widgets::SoundSource* _closeAudioSource = nullptr;
    Engine::ObjectRef<Engine::AnimationPlayer> _animation;
    bool _shown = false;
};

}  // namespace Korvel::UI::Popup
