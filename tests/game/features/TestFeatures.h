#pragma once

#include "engine/routines/Routine.h"
#include "game/features/BaseFeature.h"

#include <memory>

namespace Korvel::Game::Tests {

// What a test feature asks its Constructor for.
struct FeatureDependency {
    int value = 0;
};

// A feature with one configured value ("step"), run-time state and one dependency.
class CounterFeature final : public Features::Feature<CounterFeature> {
public:
    static constexpr const char* TYPE = "CounterFeature";

    void Constructor(FeatureDependency& dependency) { _dependency = &dependency; }
    void Read(Engine::JsonReader& reader) override {
        BaseFeature::Read(reader);
        reader.Optional("step", _step);
    }
    Engine::Routine Append() override {
        _count += _step;
        co_return;
    }

    int Step() const { return _step; }
    int Count() const { return _count; }
    void Advance() { _count += _step; }
    const FeatureDependency* Dependency() const { return _dependency; }

private:
    int _step = 1;
    int _count = 0;
    FeatureDependency* _dependency = nullptr;
};

// A feature whose copy is no feature asset: a level clone keeps the original entry.
class StrayFeature final : public Features::Feature<StrayFeature> {
public:
    static constexpr const char* TYPE = "StrayFeature";

    Engine::Routine Append() override { co_return; }
    std::unique_ptr<Features::IFeature> Clone() const override { return std::make_unique<Copy>(); }

private:
    class Copy final : public Features::IFeature {
    public:
        Engine::Routine Append() override { co_return; }
        std::unique_ptr<IFeature> Clone() const override { return std::make_unique<Copy>(); }
    };
};

// Registers the test features with the game's feature types, once per process.
inline void RegisterTestFeatures() {
    auto& types = Features::BaseFeature::Types();
    if (!types.Contains(CounterFeature::TYPE))
        types.Register<CounterFeature>(CounterFeature::TYPE);
    if (!types.Contains(StrayFeature::TYPE))
        types.Register<StrayFeature>(StrayFeature::TYPE);
}

}  // namespace Korvel::Game::Tests
