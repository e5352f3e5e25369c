#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Korvel::Engine {

// Readable, fully qualified name of a type ("Korvel::Game::Grid::GridTiles"), for error messages.
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Korvel::Engine
