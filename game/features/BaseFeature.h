#pragma once

#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/TypeRegistry.h"
#include "game/features/IFeature.h"

#include <memory>
#include <string>

namespace Korvel::Game::Features {

// The base of every feature asset. A feature is written inline in a level's "features" list as an
// object whose "type" names its class ({"type": "BombFeature", "name": "Bombs", "time": 15}); the class
// reads its other members in Read. Dependencies arrive through the concrete class's Constructor, which
// the scene container calls through InjectDependencies before the level's first frame.
//
// Derive through Feature<Derived>, which supplies Clone and InjectDependencies from the copy constructor
// and Derived::Constructor.
class BaseFeature : public IFeature, public Engine::IInjectable {
public:
    static constexpr const char* NAME_MEMBER = "name";

    // The class names a level may use in "type"; each feature class is registered once at start-up.
    static Engine::TypeRegistry<BaseFeature>& Types();
    // The feature of one entry of a "features" list; nothing for null or an unknown type (reported).
    static std::unique_ptr<BaseFeature> FromJson(Engine::JsonReader& reader);

    // The asset's name: its "name" member, else its class name.
    const std::string& Name() const { return _name; }
    // "(Name: Bombs; Type: BombFeature)".
    std::string ToString() const;
    // The class name without its namespace ("BombFeature").
    std::string TypeName() const;

    // Reads the members every feature has; an override reads its own after calling this one.
    virtual void Read(Engine::JsonReader& reader);

protected:
    BaseFeature() = default;
    BaseFeature(const BaseFeature&) = default;
    BaseFeature& operator=(const BaseFeature&) = default;

private:
    std::string _name;
};

// Clone as a copy of the configured values, and injection into Derived::Constructor (if it has one).
template <class Derived>
class Feature : public BaseFeature {
public:
    std::unique_ptr<IFeature> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void InjectDependencies(Engine::Container& container) override {
        container.InjectConstructor(static_cast<Derived&>(*this));
    }
};

}  // namespace Korvel::Game::Features
