/*
 * Gives the container the shared icon settings and a routine host, so that later injections can
 * ask for either.
 */
#include "game/installers/GameSettingsInstaller.h"

#include "core/components/AsyncProcessor.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "game/settings/IconsGeneratorSettings.h"

namespace Korvel::Game::Installers {

GameSettingsInstaller::GameSettingsInstaller(
    std::shared_ptr<Settings::IconsGeneratorSettings> iconsGeneratorSettings)
    : _iconsGeneratorSettings(std::move(iconsGeneratorSettings)) {}

void GameSettingsInstaller::InstallBindings(Engine::Container& container) {
    if (_iconsGeneratorSettings) {
        container.BindInstance<Settings::IIconsGeneratorSettings>(*_iconsGeneratorSettings);
    } else {
        // Missing settings are logged and do not stop the installation: the interface stays
        // unbound, while the routine host below is bound either way.
        Engine::Log::Error("<b>[GameSettingsInstaller]</b> No icon settings; tiles will have no pictures");
    }
    // Components live on objects, so the host is made here rather than by the container.
    container.BindInstance(Engine::GameObject::Create("AsyncProcessor").AddComponent<Core::AsyncProcessor>());
}

}  // namespace Korvel::Game::Installers
