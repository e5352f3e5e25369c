#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvel::UI::Widgets {

// Shows a value in a text label through a composite format ("{0}", "Level {0}"); the value's events
// (a counter's UpdateEvent, the timer's TimeUpdate) are bound to SetValue.
template <class T>
class BaseToString : public Engine::Component {
public:
    static constexpr const char* DEFAULT_FORMAT = "{0}";

    explicit BaseToString(std::string format = DEFAULT_FORMAT, Engine::Text* text = nullptr)
        : _format(std::move(format)), _text(text) {}

    const std::string& FormatText() const { return _format; }
    void SetFormat(std::string format) { _format = std::move(format); }
    // The label; the one on the same element when none was given.
    Engine::Text* Text() {
        if (!_text && !_lookedUp) {
            _lookedUp = true;
            _text = GameObject().template GetComponent<Engine::Text>();
        }
        return _text.Get();
    }
    void SetText(Engine::Text* text) { _text = text; }

    virtual void SetValue(T value) { Show(Engine::Format(_format, value)); }

protected:
    void Show(std::string_view shown) {
        if (Engine::Text* label = Text())
            label->SetText(shown);
    }

    std::string _format;

private:
    Engine::ObjectRef<Engine::Text> _text;
    bool _lookedUp = false;
};

}  // namespace Korvel::UI::Widgets
