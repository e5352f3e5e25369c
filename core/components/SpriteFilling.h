#pragma once

#include "engine/objects/Component.h"

namespace Korvel::Engine {
class IFillTarget;
}

namespace Korvel::Core {

// A fill indicator on a sprite: it keeps a fill fraction and shows it on the fill target of its own
// object (the sprite renderer). The bomb countdown drives it.
class SpriteFilling : public Engine::Component {
public:
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1 (a value that is not a number reads as 0), stored, and shown on the fill target.
    void SetFillAmount(float value);

    // The first fill target among the object's components, or null.
    Engine::IFillTarget* FillTarget() const;

private:
    float _fillAmount = 0;
    bool _missingTargetLogged = false;
};

}  // namespace Korvel::Core
