#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

namespace Korvel::Engine {
class RectTransform;
}

namespace Korvel::UI::Widgets {

// Fits a bar stretched across its parent to a width range, around its pivot: on a wide desktop window it
// stays no wider than the maximum, keeping its parts together instead of pushing them into the corners;
// on a parent narrower than the minimum it is laid out at the minimum and scaled down to fit, so its
// parts never overlap.
class FitWidth : public Engine::Component {
public:
    FitWidth(Engine::RectTransform& transform, float minWidth, float maxWidth)
        : _transform(transform), _minWidth(minWidth), _maxWidth(maxWidth) {}

protected:
    // Every frame, before drawing: the window's size may have changed.
    void LateUpdate() override;

private:
    Engine::ObjectRef<Engine::RectTransform> _transform;
    float _minWidth;
    float _maxWidth;
};

}  // namespace Korvel::UI::Widgets
