#pragma once

#include <string>

namespace Korvel::Analytics {

// A user property of the analytics SDK's user whose value is known at start-up; the analytics service
// sets every configured one when it initializes.
class FirebaseUserProperty {
public:
    virtual ~FirebaseUserProperty() = default;
    virtual std::string Name() const = 0;
    virtual std::string Value() const = 0;
    // "(name: value)"
    std::string ToString() const;
};

}  // namespace Korvel::Analytics
