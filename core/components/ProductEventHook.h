#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::Core {

// How the foundation sends product events by name. Analytics sits above this layer, so the app points
// the hook at the product events system at start-up; until then an event is logged and dropped.
class ProductEventHook {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using Sender = std::function<void(std::string_view name, const Parameters& parameters)>;

    ProductEventHook() = delete;

    // Main thread only; an empty sender unsets it.
    static void SetSender(Sender sender);
    static void SendEvent(std::string_view name, const Parameters& parameters = {});
};

}  // namespace Korvel::Core
