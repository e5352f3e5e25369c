#pragma once

#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace Korvel::Bench {

// A program started with its standard error (where the game logs) on a pipe, for the benchmarks that
// watch a run of the game binary. A child still running when this goes is ended and reaped.
class GameProcess {
public:
    struct Exit {
        int status = 0;
        rusage usage{};
    };

    // Starts the program at arguments[0]. The child gets this process's environment with each of the
    // given "NAME=value" variables set over it.
    explicit GameProcess(std::vector<std::string> arguments, const std::vector<std::string>& variables = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return _child > 0; }
    pid_t Pid() const { return _child; }

    // Appends what the child wrote within the wait (milliseconds, -1 for as long as it takes); false once
    // its output has ended.
    bool Read(std::string& output, int timeoutMs = -1);
    // Asks the child to end.
    void Terminate();
    // Stops reading and waits for the child's exit, with what it used.
    Exit Wait();

private:
    pid_t _child = 0;
    int _output = -1;
};

}  // namespace Korvel::Bench
