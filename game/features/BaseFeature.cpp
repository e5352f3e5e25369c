/*
 * Creates features from JSON through a registry of types, and derives their display names from the
 * runtime class.
 */
#include "game/features/BaseFeature.h"

#include "engine/di/TypeName.h"
#include "engine/world/World.h"

namespace Korvel::Game::Features {

Engine::TypeRegistry<BaseFeature>& BaseFeature::Types() {
    // World keys states by type, so this local wrapper gives the registry its own slot; each new
    // world starts with an empty one.
    struct Slot {
        Engine::TypeRegistry<BaseFeature> types;
    };
    return Engine::World::Current().Get<Slot>().types;
}

std::unique_ptr<BaseFeature> BaseFeature::FromJson(Engine::JsonReader& reader) {
    return Types().Create(reader);
}

std::string BaseFeature::ToString() const {
    return "(Name: " + _name + "; Type: " + TypeName() + ")";
}

std::string BaseFeature::TypeName() const {
    // typeid of the object gives the derived class, even when called through the base.
    std::string name = Engine::TypeName(typeid(*this));
    const std::size_t separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

void BaseFeature::Read(Engine::JsonReader& reader) {
    if (!reader.Optional(NAME_MEMBER, _name))
        _name = TypeName();
}

}  // namespace Korvel::Game::Features
