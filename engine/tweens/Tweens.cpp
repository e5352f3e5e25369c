/*
 * Builds the concrete tweens behind the Tweens factory methods. Each method pairs an accessor,
 * which reads and writes one property, with a target value; Make wraps them in a PropertyTween,
 * links it to an object if there is one and hands it to the current runtime's tween manager. From
 * then on the base class drives it: Capture reads the start value once, and Apply writes a value
 * interpolated between that start and the target. Interpolate and Measure are overloaded per value
 * type, so a new type needs both.
 */
#include "engine/tweens/Tweens.h"

#include "engine/loop/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/TweenCore.h"
#include "engine/tweens/TweenManager.h"

#include <cmath>
#include <memory>
#include <utility>

namespace Korvel::Engine {
namespace {

// Interpolation that lands exactly on both ends; overshooting curves extrapolate.
float Interpolate(float a, float b, float t) {
    // The test for 1 is needed because a + (b - a) can round: in float, from 100000000 to 1 the
    // difference rounds to -100000000 and the sum would be 0.
    return t == 1 ? b : a + (b - a) * t;
}
Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
Engine::Color Interpolate(Engine::Color a, Engine::Color b, float t) {
    return t == 1 ? b : Engine::Color::Lerp(a, b, t);
}
Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
    // Both ends bypass the slerp, so a Yoyo tween that finishes backwards also lands exactly on
    // its start rotation.
    if (t == 0)
        return a;
    if (t == 1)
        return b;
    return Quaternion::SlerpUnclamped(a, b, t);
}

// Speed-based tweens divide this by the speed to get their seconds: from 2 to 10 at speed 4 takes
// 8 / 4 = 2.
float Measure(float a, float b) {
    return std::abs(b - a);
}
float Measure(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}
float Measure(Engine::Color, Engine::Color) {
    // Colours have no distance here, so a speed-based colour tween gets duration 0 and shows its
    // end as soon as it starts.
    return 0;
}
float Measure(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

// One tween kind: a value read by TAccess::Get at the start and written by TAccess::Set every frame.
template <class TValue, class TAccess>
class PropertyTween final : public TweenCore {
public:
    PropertyTween(TAccess access, TValue to) : _access(std::move(access)), _to(to) {}

protected:
    // Runs once, before Distance, which needs _from. Later loops reuse the same start value.
    void Capture() override { _from = _access.Get(); }
    // Computed from the two ends and not from the current value, so changes made to the property
    // elsewhere are overwritten on the next write.
    void Apply(float eased) override { _access.Set(Interpolate(_from, _to, eased)); }
    float Distance() const override { return Measure(_from, _to); }

private:
    TAccess _access;
    TValue _from{};
    TValue _to;
};

struct WorldPosition {
    // A bare pointer that does not keep the transform alive; the link set in Make is what ends the
    // tween when the transform is destroyed.
    Transform* transform;
    Vector3 Get() const { return transform->Position(); }
    void Set(Vector3 value) const { transform->SetPosition(value); }
};
struct LocalPosition {
    Transform* transform;
    Vector3 Get() const { return transform->LocalPosition(); }
    void Set(Vector3 value) const { transform->SetLocalPosition(value); }
};
struct LocalScale {
    Transform* transform;
    Vector3 Get() const { return transform->LocalScale(); }
    void Set(Vector3 value) const { transform->SetLocalScale(value); }
};
struct WorldRotation {
    Transform* transform;
    Quaternion Get() const { return transform->Rotation(); }
    void Set(Quaternion value) const { transform->SetRotation(value); }
};
struct LocalRotation {
    Transform* transform;
    Quaternion Get() const { return transform->LocalRotation(); }
    void Set(Quaternion value) const { transform->SetLocalRotation(value); }
};
struct ColorValue {
    IColorTarget* target;
    Engine::Color Get() const { return target->GetColor(); }
    // Writes the whole colour, alpha included, while AlphaValue keeps the other channels.
    void Set(Engine::Color value) const { target->SetColor(value); }
};
// The colour is read again on every write, so that a fade and a colour change can run together.
struct AlphaValue {
    IColorTarget* target;
    float Get() const { return target->GetColor().a; }
    void Set(float alpha) const { target->SetColor(target->GetColor().WithAlpha(alpha)); }
};
struct FillValue {
    IFillTarget* target;
    float Get() const { return target->GetFill(); }
    void Set(float value) const { target->SetFill(value); }
};
struct FloatReference {
    float* value;
    float Get() const { return *value; }
    void Set(float v) const { *value = v; }
};
struct FloatAccessors {
    std::function<float()> getter;
    std::function<void(float)> setter;
    // Without a getter the tween starts from 0; without a setter it still runs its time and
    // callbacks but writes nothing.
    float Get() const { return getter ? getter() : 0; }
    void Set(float v) const {
        if (setter)
            setter(v);
    }
};

template <class TValue, class TAccess>
Tween Make(TAccess access, TValue to, float duration, const Object* link) {
    auto core = std::make_unique<PropertyTween<TValue, TAccess>>(std::move(access), to);
    // Negative and NaN durations become 0, and such a tween completes the first time it is shown
    // after its delay.
    core->duration = duration > 0 ? duration : 0;
    if (link) {
        core->linked = true;
        core->link = ObjectRef<Object>(const_cast<Object&>(*link));
    }
    // The manager takes ownership; the caller gets a handle holding just a slot and an id.
    return Runtime::Current().Tweens().Add(std::move(core));
}

template <class TTarget>
const Object* LinkOf(TTarget& target) {
    // The target interfaces do not derive from Object, so the cast searches the complete object at
    // run time. It gives null for a target that is no Object, and the tween then stays unlinked.
    return dynamic_cast<const Object*>(&target);
}

}  // namespace

Tween Tweens::Move(Transform& transform, Vector3 position, float duration) {
    return Make<Vector3>(WorldPosition{&transform}, position, duration, &transform);
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 localPosition, float duration) {
    return Make<Vector3>(LocalPosition{&transform}, localPosition, duration, &transform);
}

Tween Tweens::Scale(Transform& transform, Vector3 localScale, float duration) {
    return Make<Vector3>(LocalScale{&transform}, localScale, duration, &transform);
}

Tween Tweens::Scale(Transform& transform, float localScale, float duration) {
    return Scale(transform, Vector3{localScale, localScale, localScale}, duration);
}

Tween Tweens::Rotate(Transform& transform, Vector3 eulerAngles, float duration) {
    // Only the final orientation survives the conversion to a quaternion: from no rotation, 270
    // degrees about one axis turns 90 the other way, and 360 does not turn at all.
    return Make<Quaternion>(WorldRotation{&transform}, Quaternion::Euler(eulerAngles), duration, &transform);
}

Tween Tweens::RotateLocal(Transform& transform, Vector3 localEulerAngles, float duration) {
    return Make<Quaternion>(LocalRotation{&transform}, Quaternion::Euler(localEulerAngles), duration,
                            &transform);
}

Tween Tweens::Fade(IColorTarget& target, float alpha, float duration) {
    return Make<float>(AlphaValue{&target}, alpha, duration, LinkOf(target));
}

// The type is written Engine::Color because inside Tweens the plain name means this method.
Tween Tweens::Color(IColorTarget& target, Engine::Color color, float duration) {
    return Make<Engine::Color>(ColorValue{&target}, color, duration, LinkOf(target));
}

Tween Tweens::Fill(IFillTarget& target, float fill, float duration) {
    return Make<float>(FillValue{&target}, fill, duration, LinkOf(target));
}

Tween Tweens::Float(float& value, float to, float duration) {
    return Make<float>(FloatReference{&value}, to, duration, nullptr);
}

Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration) {
    // With no link the tween cannot notice that objects used by the two functions are gone; they
    // must outlive it unless SetLink names an owner.
    return Make<float>(FloatAccessors{std::move(getter), std::move(setter)}, to, duration, nullptr);
}

std::size_t Tweens::ActiveCount() {
    return Runtime::Current().Tweens().ActiveCount();
}

}  // namespace Korvel::Engine
