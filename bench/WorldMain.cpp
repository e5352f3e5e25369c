#include "engine/world/World.h"

#include <benchmark/benchmark.h>

// The benchmark programs' main: one world for the program, as the game has one for its run.
int main(int argc, char** argv) {
    Korvel::Engine::World world;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
