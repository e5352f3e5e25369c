#pragma once

namespace Korvel::Core {
class AudioMixerVolumeController;
}
namespace Korvel::Engine {
class Text;
class Toggle;
class Transform;
}  // namespace Korvel::Engine
namespace Korvel::UI::Widgets {
class Button;
}

namespace Korvel::UI::Popup {

class PausePopup;

// The pause screen in the game's look: ⏸️, resume, restart and home, the sound effects and music
// switches side by side, and the language and tile-set controls side by side. Resume closes it; the
// switches drive their controllers; the scene binds the other controls and names the language on
// `languageLabel`.
struct PausePopupView {
    PausePopup* popup = nullptr;
    Widgets::Button* resume = nullptr;
    Widgets::Button* restart = nullptr;
    Widgets::Button* home = nullptr;
    Engine::Toggle* sound = nullptr;
    Engine::Toggle* music = nullptr;
    Widgets::Button* language = nullptr;
    Engine::Text* languageLabel = nullptr;
    Widgets::Button* tileSet = nullptr;

    static PausePopupView Create(Engine::Transform& canvas, Core::AudioMixerVolumeController& effects,
                                 Core::AudioMixerVolumeController& music);
};

}  // namespace Korvel::UI::Popup
