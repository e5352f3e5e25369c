/*
 * Spawns the program with this process's environment and returns at once; true means it was
 * started, not that it succeeded.
 */
#include "engine/device/ProcessLauncher.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Korvel::Engine {

bool ProcessLauncher::Launch(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers borrow from arguments, which outlives the spawn call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The error number is the return value, so errno is not consulted.
    int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Error(Format("<b>[ProcessLauncher]</b> Could not start '{0}': {1}", arguments[0],
                          std::strerror(error)));
        return false;
    }
    // The program name is copied because the detached thread can outlast this call and its
    // arguments. The logged status is the raw wait status: on Linux, exit code 1 appears as 256.
    std::thread([pid, program = arguments[0]] {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Log::Warning(Format("<b>[ProcessLauncher]</b> '{0}' ended with status {1}", program, status));
        }
    }).detach();
    return true;
}

}  // namespace Korvel::Engine
