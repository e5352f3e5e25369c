#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

namespace Korvel::Engine {
class RectTransform;
class Text;
}  // namespace Korvel::Engine

namespace Korvel::UI::Widgets {

// Sizes an element to its label's text (a speech bubble, a badge), one or both ways.
class TextSizeFitter : public Engine::Component {
public:
    TextSizeFitter(Engine::Text& text, Engine::RectTransform& element, bool horizontalFit, bool verticalFit)
        : _text(text), _element(element), _horizontalFit(horizontalFit), _verticalFit(verticalFit) {}

protected:
    // Every frame, so a text set during the frame is fitted before it is drawn.
    void LateUpdate() override;

private:
    Engine::ObjectRef<Engine::Text> _text;
    Engine::ObjectRef<Engine::RectTransform> _element;
    bool _horizontalFit;
    bool _verticalFit;
};

}  // namespace Korvel::UI::Widgets
