/*
 * Keeps one owned ProductEvents object in the current world and forwards sends by name to it.
 * Settings() loads the object when none is held, and both send calls go through it, so a send
 * before Initialization() loads the asset first. Initialization() and SetSettings() replace the
 * object, which destroys the previous one and ends the references that Settings() returned.
 */
#include "analytics/events/ProductEventSystem.h"

#include "analytics/services/ConfigurationAsset.h"
#include "engine/log/Log.h"
#include "engine/world/World.h"

namespace Korvel::Analytics {
namespace {

std::unique_ptr<ProductEvents>& Current() {
    struct Slot {
        std::unique_ptr<ProductEvents> settings;
    };
    return Engine::World::Current().Get<Slot>().settings;
}

}  // namespace

ProductEvents& ProductEventSystem::Settings() {
    if (Current() == nullptr) {
        Current() = LoadSettings();
    }
    return *Current();
}

void ProductEventSystem::Initialization() {
    Current() = LoadSettings();
}

std::unique_ptr<ProductEvents> ProductEventSystem::LoadSettings() {
    std::optional<ProductEvents> loaded = LoadConfigurationAsset<ProductEvents>(RESOURCES_PATH);
    if (!loaded) {
        Engine::Log::Info("<b>[ProductEventSystem]:</b> Create settings");
        return std::make_unique<ProductEvents>();
    }
    return std::make_unique<ProductEvents>(std::move(*loaded));
}

void ProductEventSystem::SetSettings(std::unique_ptr<ProductEvents> settings) {
    // A null argument leaves nothing held, so the next Settings() call loads the asset again.
    Current() = std::move(settings);
}

void ProductEventSystem::SendEvent(std::string_view name, const ParameterPairs& parameters) {
    Settings().SendEvent(name, parameters);
}

bool ProductEventSystem::TrySendEvent(std::string_view name, const ParameterPairs& parameters) {
    return Settings().TrySendEvent(name, parameters);
}

}  // namespace Korvel::Analytics
