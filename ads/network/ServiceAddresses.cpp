/*
 * Builds the set of service addresses in layers: the built-in values, then the settings asset,
 * then the file the environment names. Current() loads the set on its first call and keeps it in a
 * slot of the current world, which Set() fills directly and Reset() empties. An address reaches
 * the set from JSON through ApplyMember, which first puts it to Problem().
 */
#include "ads/network/ServiceAddresses.h"

#include "engine/log/Log.h"
#include "engine/resources/AssetReport.h"
#include "engine/resources/Resources.h"
#include "engine/world/World.h"

#include <cstdlib>
#include <optional>

namespace Korvel::Ads {
namespace {

// The run's addresses, read on first use and kept by the current world.
std::optional<ServiceAddresses>& Loaded() {
    struct Slot {
        std::optional<ServiceAddresses> addresses;
    };
    return Engine::World::Current().Get<Slot>().addresses;
}

void ApplyMember(Engine::JsonReader& reader, std::string_view member, std::string& address) {
    // The value is read into a local, so a member that is not given or is refused leaves the
    // address of the earlier layer in place.
    std::string value;
    if (!reader.Optional(member, value)) {
        return;
    }
    if (std::string problem = ServiceAddresses::Problem(value); !problem.empty()) {
        reader.Error(member, problem);
        return;
    }
    address = std::move(value);
}

}  // namespace

const ServiceAddresses& ServiceAddresses::Current() {
    std::optional<ServiceAddresses>& loaded = Loaded();
    // A Set() before the first call means Load() never runs for that call. The returned reference
    // points into the slot, so it must not be kept across a Reset().
    if (!loaded) {
        loaded = Load();
    }
    return *loaded;
}

void ServiceAddresses::Set(const ServiceAddresses& addresses) {
    Loaded() = addresses;
}

void ServiceAddresses::Reset() {
    Loaded().reset();
}

ServiceAddresses ServiceAddresses::Load() {
    ServiceAddresses addresses;
    if (std::shared_ptr<const nlohmann::json> asset = Engine::Resources::LoadJson(ASSET_NAME)) {
        Engine::AssetReport report(std::string(ASSET_NAME) + Engine::Resources::EXTENSION);
        {
            // The reader's block ends before the report is written, so the log has whatever the
            // reader adds up to its end. Unlike the override file, an asset with errors still
            // gives its good members.
            Engine::JsonReader reader(*asset, report);
            addresses.Apply(reader);
        }
        report.WriteToLog();
    }
    const char* overrideFile = std::getenv(ENVIRONMENT_VARIABLE);
    if (overrideFile != nullptr && *overrideFile != '\0') {
        Engine::AssetReport report(overrideFile);
        // The copy starts from the asset's result, so a file that holds just "probe" changes that
        // one address and keeps the other five.
        ServiceAddresses overridden = addresses;
        if (std::optional<nlohmann::json> json = Engine::Resources::ParseFile(overrideFile, report)) {
            Engine::JsonReader reader(*json, report);
            overridden.Apply(reader);
        }
        report.WriteToLog();
        // A file with any fault is taken as a whole or not at all: half of a test set-up is worse than none.
        if (report.HasErrors())
            Engine::Log::Error(std::string("<b>[ServiceAddresses]</b> ") + overrideFile +
                               " is malformed; the shipped addresses stay in use");
        else
            addresses = std::move(overridden);
    }
    return addresses;
}

void ServiceAddresses::Apply(Engine::JsonReader& reader) {
    if (!reader.Node().is_object()) {
        reader.Error("expected an object of addresses");
        reader.SkipRemainingMembers();
        return;
    }
    ApplyMember(reader, "config", config);
    ApplyMember(reader, "install", install);
    ApplyMember(reader, "confirm", confirm);
    ApplyMember(reader, "ipEcho", ipEcho);
    ApplyMember(reader, "ipGeolocation", ipGeolocation);
    ApplyMember(reader, "probe", probe);
}

std::string ServiceAddresses::Problem(std::string_view address) {
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    if (!web) {
        return "expected an http or https address";
    }
    for (const char c : address) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and count as a control
        // character; unsigned it is 195 and passes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return "an address holds no white space or control characters";
        }
    }
    return {};
}

}  // namespace Korvel::Ads
