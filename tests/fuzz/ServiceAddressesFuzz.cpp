/*
 * Applies arbitrary JSON to a fresh set of service addresses and aborts if one of the six
 * addresses then has a problem.
 */
#include "ads/network/ServiceAddresses.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Korvel::Ads::ServiceAddresses;
    const Korvel::Fuzz::InputWorld world;
    Korvel::Engine::AssetReport report("addresses.json");
    const std::optional<nlohmann::json> root =
        Korvel::Engine::Resources::ParseText(Korvel::Fuzz::Text(data, size), report);
    // Text that yields no JSON value stops here, because the reader below needs a root.
    if (!root)
        return 0;
    // Fields the input leaves alone keep their defaults, so those must pass the check as well.
    ServiceAddresses addresses;
    {
        Korvel::Engine::JsonReader reader(*root, report);
        addresses.Apply(reader);
    }
    // Whatever the file holds, only web addresses without white space are taken.
    for (const std::string* address : {&addresses.config, &addresses.install, &addresses.confirm,
                                       &addresses.ipEcho, &addresses.ipGeolocation, &addresses.probe})
        if (!ServiceAddresses::Problem(*address).empty())
            std::abort();
    return 0;
}
