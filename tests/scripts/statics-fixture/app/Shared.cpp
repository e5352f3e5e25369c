/*
 * Builds a name from a fixed prefix and the index: 3 gives "shared 3".
 */
#include "app/Shared.h"

namespace Fixture {

int Shared::_defined = 0;

std::string Shared::Name(int index) {
    static const std::string PREFIX = "shared ";
    return PREFIX + std::to_string(index);
}

}  // namespace Fixture
