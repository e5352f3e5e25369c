#pragma once

namespace Korvel::Engine {

// Something with a fill amount in 0..1 that fill tweens can drive (filled images and sprites).
class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    virtual float GetFill() const = 0;
    virtual void SetFill(float fill) = 0;
};

}  // namespace Korvel::Engine
