/*
 * Keeps one product event sender per world and forwards named events to it. Setting and sending
 * both go through CurrentSender, so they share the same slot.
 */
#include "core/components/ProductEventHook.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/world/World.h"

namespace Korvel::Core {
namespace {

ProductEventHook::Sender& CurrentSender() {
    struct Slot {
        ProductEventHook::Sender sender;
    };
    return Engine::World::Current().Get<Slot>().sender;
}

}  // namespace

void ProductEventHook::SetSender(Sender sender) {
    CurrentSender() = std::move(sender);
}

void ProductEventHook::SendEvent(std::string_view name, const Parameters& parameters) {
    const Sender& sender = CurrentSender();
    // Calling an empty std::function throws std::bad_function_call, so this test must come first.
    if (!sender) {
        Engine::Log::Warning(Engine::Format(
            "<b>[ProductEventHook]</b> No product event sender is set; '{0}' is dropped", name));
        return;
    }
    sender(name, parameters);
}

}  // namespace Korvel::Core
