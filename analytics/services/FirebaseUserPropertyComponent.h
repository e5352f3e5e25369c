#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <string>

namespace Korvel::Analytics {

// A user property of the analytics SDK whose value must be obtained first (from the network, say):
// once the SDK is ready, the kind's GetValue runs and its result becomes the property.
class FirebaseUserPropertyComponent : public Engine::Component {
public:
    explicit FirebaseUserPropertyComponent(std::string name = {}) : _name(std::move(name)) {}

protected:
    // Starts the routine that waits for the SDK, then for the value.
    void Start() override;
    // Obtains the value and hands it to result, or ends without calling it when there is none.
    virtual Engine::Routine GetValue(std::function<void(std::string)> result) = 0;

private:
    Engine::Routine Run();
    void OnResult(const std::string& value);

    std::string _name;
};

}  // namespace Korvel::Analytics
