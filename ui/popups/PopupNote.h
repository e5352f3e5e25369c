#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/tweens/Tween.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::UI::Popup {

// A short line on a popup that appears for a moment ("No video right now") and fades away.
class PopupNote : public Engine::Component {
public:
    static constexpr float SHOWN_SECONDS = 2.5f;
    static constexpr float FADE_SECONDS = 0.4f;

    explicit PopupNote(Engine::Text& text) : _text(text) {}

    void Flash();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::Text> _text;
    Engine::Tween _fade;
};

}  // namespace Korvel::UI::Popup
