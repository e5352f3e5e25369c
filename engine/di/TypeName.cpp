/*
 * Turns the compiler's encoded type names into readable ones through the C++ ABI's demangler; both
 * overloads share one helper.
 */
#include "engine/di/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Korvel::Engine {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string TypeName(std::type_index type) {
    return Demangle(type.name());
}

}  // namespace Korvel::Engine
