/*
 * Builds the registry that turns an asset's "type" text into a parameter object;
 * ProductEvents::FromJson creates the entries of its "parameters" array through it.
 */
#include "analytics/parameters/ParameterTypes.h"

#include "analytics/parameters/DurationParameter.h"
#include "analytics/parameters/ManualParameter.h"
#include "analytics/parameters/NoInternetParameter.h"
#include "analytics/parameters/PrefsParameter.h"
#include "analytics/parameters/ScreenResolutionParameter.h"
#include "analytics/parameters/SessionIdParameter.h"
#include "analytics/parameters/TileSetParameter.h"
#include "analytics/parameters/TimestampParameter.h"
#include "analytics/parameters/UniqueDeviceIdParameter.h"
#include "analytics/parameters/UserIpParameter.h"

namespace Korvel::Analytics {

const Engine::TypeRegistry<Parameter>& ParameterTypes::Registry() {
    // The lambda fills the registry before the const static takes it, so callers see it complete.
    // The language runs this once, even if several threads make the first call together.
    static const Engine::TypeRegistry<Parameter> registry = [] {
        Engine::TypeRegistry<Parameter> types;
        // Assets store these names, so renaming a class must leave its string alone, and a new
        // kind needs its own line here before assets can use it. The base is registered too; its
        // value goes out as empty text until code sets one.
        types.Register<Parameter>("Parameter");
        types.Register<DurationParameter>("DurationParameter");
        types.Register<ManualParameter>("ManualParameter");
        types.Register<NoInternetParameter>("NoInternetParameter");
        types.Register<PrefsParameter>("PrefsParameter");
        types.Register<ScreenResolutionParameter>("ScreenResolutionParameter");
        types.Register<SessionIdParameter>("SessionIdParameter");
        types.Register<TileSetParameter>("TileSetParameter");
        types.Register<TimestampParameter>("TimestampParameter");
        types.Register<UniqueDeviceIdParameter>("UniqueDeviceIdParameter");
        types.Register<UserIpParameter>("UserIpParameter");
        return types;
    }();
    return registry;
}

}  // namespace Korvel::Analytics
