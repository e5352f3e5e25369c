#include "core/development/DevTools.h"

namespace Korvel::Core {
namespace {

bool requested = false;

}  // namespace

bool DevTools::Enabled() {
    return IS_DEBUG_BUILD || requested;
}

void DevTools::SetRequested(bool value) {
    requested = value;
}

}  // namespace Korvel::Core
