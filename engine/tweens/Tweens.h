#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tweens/IColorTarget.h"
#include "engine/tweens/IFillTarget.h"
#include "engine/tweens/Tween.h"

#include <functional>

namespace Korvel::Engine {

class Transform;

// Makes tweens on the current runtime. Each reads its start value when its delay is over and ends on the
// exact target value. Tweens of transforms, and of colour or fill targets that are components, end
// silently when their object is destroyed; link the others with Tween::SetLink.
class Tweens {
public:
    static Tween Move(Transform& transform, Vector3 position, float duration);
    static Tween MoveLocal(Transform& transform, Vector3 localPosition, float duration);
    static Tween Scale(Transform& transform, Vector3 localScale, float duration);
    static Tween Scale(Transform& transform, float localScale, float duration);
    // Turns the shorter way to the rotation given as Euler angles in degrees.
    static Tween Rotate(Transform& transform, Vector3 eulerAngles, float duration);
    static Tween RotateLocal(Transform& transform, Vector3 localEulerAngles, float duration);
    static Tween Fade(IColorTarget& target, float alpha, float duration);
    static Tween Color(IColorTarget& target, Engine::Color color, float duration);
    static Tween Fill(IFillTarget& target, float fill, float duration);
    // The float must outlive the tween (or link the tween to its owner).
    static Tween Float(float& value, float to, float duration);
    static Tween Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration);

    static std::size_t ActiveCount();
};

}  // namespace Korvel::Engine
