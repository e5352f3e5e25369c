#pragma once

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Korvel::Engine::NetTest {

// Runs a program with an argument vector (never through a shell) for tests that need a real peer process.
// Its standard output and error arrive on one pipe, read line by line; the destructor ends it (SIGTERM)
// and reaps it.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments) {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) {
            return;
        }
        std::string name = program.string();
        std::vector<char*> argv = {name.data()};
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        if (posix_spawn(&_pid, name.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            _pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        _output = output[0];
    }
    ~ChildProcess() {
        Terminate();
        if (_output >= 0) {
            close(_output);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The first executable of that name on PATH.
    static std::optional<std::filesystem::path> FindOnPath(const std::string& program) {
        const char* path = std::getenv("PATH");
        const std::string folders = path != nullptr ? path : "";
        std::size_t start = 0;
        while (true) {
            const std::size_t end = folders.find(':', start);
            const auto candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
            if (access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
            if (end == std::string::npos) {
                return std::nullopt;
            }
            start = end + 1;
        }
    }

    bool Started() const { return _pid > 0 && _output >= 0; }

    // The next line of output without its end; none once the output closed or nothing came in time.
    std::optional<std::string> ReadLine(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (_pending.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd descriptor{_output, POLLIN, 0};
            if (left.count() <= 0 || poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char chunk[512];
            const ssize_t received = read(_output, chunk, sizeof chunk);
            if (received <= 0) {
                return std::nullopt;
            }
            _pending.append(chunk, static_cast<std::size_t>(received));
        }
        const std::size_t end = _pending.find('\n');
        std::string line = _pending.substr(0, end);
        _pending.erase(0, end + 1);
        return line;
    }

    // Waits for the end; the exit code, or -1 when it ended by a signal or was never started.
    int Wait() {
        int status = 0;
        if (_pid <= 0 || waitpid(_pid, &status, 0) != _pid) {
            return -1;
        }
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Asks it to end (SIGTERM) and waits; the exit code as Wait() gives it.
    int Terminate() {
        if (_pid <= 0) {
            return -1;
        }
        kill(_pid, SIGTERM);
        return Wait();
    }

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _pending;
};

}  // namespace Korvel::Engine::NetTest
