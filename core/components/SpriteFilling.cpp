/*
 * Stores a fill fraction and passes it to the fill target the object has at that moment.
 */
#include "core/components/SpriteFilling.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/IFillTarget.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Core {

void SpriteFilling::SetFillAmount(float value) {
    // NaN is tested first because std::clamp would let it through; 1.5 becomes 1 and -0.2 becomes
    // 0.
    _fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // Looked up each time rather than cached: the renderer may be replaced or removed meanwhile.
    if (Engine::IFillTarget* target = FillTarget()) {
        target->SetFill(_fillAmount);
    } else if (!_missingTargetLogged) {
        // Never reset, so repeated calls log one warning per component.
        _missingTargetLogged = true;
        Engine::Log::Warning("<b>[SpriteFilling]</b> No sprite renderer with a fill on '" +
                                 GameObject().Name() + "'; the fill is kept but not shown",
                             &GameObject());
    }
}

Engine::IFillTarget* SpriteFilling::FillTarget() const {
    return GameObject().GetComponent<Engine::IFillTarget>();
}

}  // namespace Korvel::Core
