/*
 * Binds two console commands to game actions: one stores a level number and loads the game scene,
 * the other passes its name argument to a saver supplied by the caller.
 */
#include "core/development/InGameConsoleCommands.h"

#include "engine/console/ConsoleCommands.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/StoredSettings.h"

namespace Korvel::Core {

void InGameConsoleCommands::Register(Engine::ConsoleCommands& commands) {
    commands.Register(LOAD_LEVEL_COMMAND, LOAD_LEVEL_DESCRIPTION, &InGameConsoleCommands::LoadLevel,
                      {"levelIndex"});
}

void InGameConsoleCommands::RegisterSaveReplay(Engine::ConsoleCommands& commands, ReplaySaver save) {
    commands.Register(SAVE_REPLAY_COMMAND, SAVE_REPLAY_DESCRIPTION,
                      std::function<void(std::string)>(std::move(save)), {"name"});
}

void InGameConsoleCommands::LoadLevel(std::int32_t levelIndex) {
    // Stored before the load is requested, so code in the new scene can already read the number.
    Engine::StoredSettings::SetInt(LEVEL_NUMBER_KEY, levelIndex);
    Engine::StoredSettings::Save();
    Engine::SceneManager::LoadScene(GAME_SCENE, Engine::LoadSceneMode::Single);
}

}  // namespace Korvel::Core
