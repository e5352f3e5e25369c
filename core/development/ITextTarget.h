#pragma once

#include <string>

namespace Korvel::Core {

// A text element that development tools write into (a UI text label).
class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(std::string text) = 0;
};

}  // namespace Korvel::Core
