#pragma once

#include "analytics/parameters/IUserIpLookup.h"
#include "analytics/parameters/Parameter.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace Korvel::Analytics {

// The device's public address as last looked up, shared by every parameter of this kind. Reads before
// the first successful lookup carry "127.0.0.1" and each starts another lookup; lookups are not
// coalesced, and each one that ends overwrites the address. Main thread.
class UserIpParameter : public Parameter {
public:
    static constexpr const char* NO_ADDRESS = "127.0.0.1";

    // A loaded parameter asks for the address at once.
    UserIpParameter();

    std::optional<std::string> Value() const override;

    // True when the address is neither absent, empty nor "127.0.0.1".
    static bool IsIpWasReceived();
    // The shared address: "127.0.0.1" at start, absent after a failed lookup.
    static std::optional<std::string> Ip();

    // Starts a lookup unless the address is known, then logs "User IP:<address>". done, when given,
    // runs after that line: at once when the address is known or no lookup is installed, else when
    // this lookup ends.
    static void GetIp(std::function<void()> done = {});
    // GetIp as a routine that ends with the lookup, for start-up code that waits for the address.
    static Engine::Routine GetIpRoutine();
    // Start-up hook, just before the first scene.
    static void Initialize();

    // The lookup in use while the game runs; nullptr (tools, tests): GetIp does not look anything up.
    // The caller keeps it alive while installed.
    static void SetLookup(IUserIpLookup* lookup);
    // Back to "127.0.0.1"; for tests.
    static void ResetIp();
};

}  // namespace Korvel::Analytics
