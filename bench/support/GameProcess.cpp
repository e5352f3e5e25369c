/*
 * Runs a child program and passes its standard error to the caller through a pipe. The constructor
 * merges the environment, spawns the child and keeps the pipe's read end; Read drains it piece by
 * piece, and Wait closes it and reaps the child. A positive _child is a child not yet reaped and a
 * negative _output means nothing is left to read, so calls after a failed start or a finished Wait
 * have no effect.
 */
#include "support/GameProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Korvel::Bench {
namespace {

// The pointers borrow the strings' own buffers, so the strings must stay unchanged until the
// spawn. The closing null marks the end of argv and envp.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool IsSetBy(std::string_view variable, const std::vector<std::string>& variables) {
    for (const std::string& set : variables) {
        // The prefix keeps its '=', so a given "HOME=/x" replaces HOME but leaves an inherited
        // "HOMEPAGE=y" alone.
        const std::string_view name = std::string_view(set).substr(0, set.find('=') + 1);
        if (variable.rfind(name, 0) == 0)
            return true;
    }
    return false;
}

}  // namespace

GameProcess::GameProcess(std::vector<std::string> arguments, const std::vector<std::string>& variables) {
    std::vector<std::string> environment = variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!IsSetBy(*entry, variables))
            environment.emplace_back(*entry);
    }
    int pipe[2];
    if (arguments.empty() || ::pipe2(pipe, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 is not close-on-exec, so the child keeps its standard error while both
    // original pipe ends close in it.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return;
    }
    _child = child;
    _output = pipe[0];
}

GameProcess::~GameProcess() {
    Terminate();
    Wait();
}

bool GameProcess::Read(std::string& output, int timeoutMs) {
    if (_output < 0)
        return false;
    pollfd waiting{_output, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, timeoutMs);
    // A timeout or an interrupted wait is not the end of the output: the string stays as it was
    // and the caller may ask again.
    if (ready == 0 || (ready < 0 && errno == EINTR))
        return true;
    char buffer[65536];
    const ssize_t got = ready > 0 ? ::read(_output, buffer, sizeof buffer) : -1;
    if (got <= 0) {
        ::close(_output);
        _output = -1;
        return false;
    }
    output.append(buffer, static_cast<std::size_t>(got));
    return true;
}

void GameProcess::Terminate() {
    // A pid of 0 would signal this process's own group, so the guard matters once Wait has zeroed
    // _child.
    if (_child > 0)
        ::kill(_child, SIGTERM);
}

GameProcess::Exit GameProcess::Wait() {
    // A child that logs while it ends must not block on a pipe nobody reads.
    if (_output >= 0) {
        ::close(_output);
        _output = -1;
    }
    Exit exit;
    if (_child > 0) {
        ::wait4(_child, &exit.status, 0, &exit.usage);
        _child = 0;
    }
    return exit;
}

}  // namespace Korvel::Bench
