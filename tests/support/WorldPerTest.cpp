#include "engine/world/World.h"

#include <gtest/gtest.h>

#include <memory>

// The test programs' main: every test runs in a world of its own, made before its fixture and gone after
// it, so stored settings, the random generator, the log's sinks and every facade's state start afresh and
// nothing a test leaves behind reaches the next one.
namespace {

class WorldPerTest final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        _world = std::make_unique<Korvel::Engine::World>();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { _world.reset(); }

private:
    std::unique_ptr<Korvel::Engine::World> _world;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WorldPerTest);
    return RUN_ALL_TESTS();
}
