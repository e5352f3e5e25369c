#include "core/development/DevTools.h"

#include "engine/world/World.h"

namespace Korvel::Core {
namespace {

// Kept by the current world: main() sets it from the command line before anything reads it.
bool& Requested() {
    struct Slot {
        bool requested = false;
    };
    return Engine::World::Current().Get<Slot>().requested;
}

}  // namespace

bool DevTools::Enabled() {
    return IS_DEBUG_BUILD || Requested();
}

void DevTools::SetRequested(bool value) {
    Requested() = value;
}

}  // namespace Korvel::Core
