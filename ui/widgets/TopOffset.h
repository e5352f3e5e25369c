#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

namespace Korvel::Engine {
class RectTransform;
}

namespace Korvel::UI::Widgets {

// Hangs a top-anchored element _offset canvas units below the top of the safe area, clear of a notch
// or a status bar, on every screen.
class TopOffset : public Engine::Component {
public:
    static constexpr float DEFAULT_OFFSET = -16;

    explicit TopOffset(Engine::RectTransform& transform, float offset = DEFAULT_OFFSET)
        : _transform(transform), _offset(offset) {}

protected:
    // Every frame: the safe area changes with the screen's orientation.
    void Update() override;

private:
    Engine::ObjectRef<Engine::RectTransform> _transform;
    float _offset;
};

}  // namespace Korvel::UI::Widgets
