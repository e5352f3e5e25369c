#pragma once

#include "app/support/StandinAddresses.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/SettingsStore.h"
#include "engine/settings/StoredSettings.h"
#include "tools/standin/StandinServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

// POSIX leaves it to the program to declare this variable; Run copies the child's environment from
// it.
extern char** environ;

namespace Korvel::Testing {

// Runs the game binary headless in its own data folder, its output in a log file; returns the exit code.
// Every service address points at the stand-in on 127.0.0.1, so that no run reaches the internet, and
// the run sees no session bus, so that no reminder reaches the user's own systemd manager.
class GameRun : public ::testing::Test {
protected:
    GameRun() {
        _standin.Start();
        std::ofstream(AddressesFile()) << StandinAddresses(_standin).dump();
    }

    int Run(std::vector<std::string> arguments) { return Wait(Start(std::move(arguments))); }
    // The running binary's process, or -1 when it could not start. A wrapper (a program and its
    // arguments) runs the binary when given.
    pid_t Start(std::vector<std::string> arguments, std::vector<std::string> wrapper = {}) {
        arguments.insert(arguments.begin(), KORVEL_PAIRS_EXE);
        arguments.insert(arguments.begin(), wrapper.begin(), wrapper.end());
        arguments.push_back("--data-dir");
        arguments.push_back(_folder.Path().string());
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::string log = LogFile();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        std::vector<std::string> environment = {"KORVEL_SERVICE_ADDRESSES=" + AddressesFile()};
        environment.insert(environment.end(), _environment.begin(), _environment.end());
        for (char** variable = environ; *variable; ++variable)
            if (std::string_view(*variable).rfind("KORVEL_SERVICE_ADDRESSES=", 0) != 0 &&
                std::string_view(*variable).rfind("KORVEL_ADS_", 0) != 0 &&
                std::string_view(*variable).rfind("DBUS_SESSION_BUS_ADDRESS=", 0) != 0 &&
                std::string_view(*variable).rfind("XDG_RUNTIME_DIR=", 0) != 0 && !Overridden(*variable))
                environment.emplace_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return spawned == 0 ? pid : -1;
    }
    static int Wait(pid_t pid) {
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Whether _environment sets the variable.
    bool Overridden(std::string_view variable) const {
        const std::string_view name = variable.substr(0, variable.find('=') + 1);
        for (const std::string& own : _environment)
            if (own.starts_with(name))
                return true;
        return false;
    }
    std::string LogFile() const { return (_folder.Path() / "run.log").string(); }
    std::string AddressesFile() const { return (_folder.Path() / "addresses.json").string(); }
    std::string Log() const {
        std::ifstream file(LogFile());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string Shot(const std::string& name) const { return (_folder.Path() / (name + ".png")).string(); }
    // The game's stored settings file, opened by the test while no game runs on it; closed when it goes.
    std::unique_ptr<Engine::SettingsStore> Settings() const {
        return std::make_unique<Engine::SettingsStore>(_folder.Path() / Engine::StoredSettings::FILE_NAME);
    }
    std::int32_t Stored(const char* key) const { return Settings()->GetInt(key, -1); }

    // Variables of the runs' own, NAME=VALUE, in place of the test's.
    std::vector<std::string> _environment;
    Engine::TemporaryFolder _folder{"korvel-e2e"};
    Tools::Standin::StandinServer _standin;
};

}  // namespace Korvel::Testing
