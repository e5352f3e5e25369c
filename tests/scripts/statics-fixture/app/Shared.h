/*
 * A class that mixes mutable statics, constant ones and a plain member; Count() reads one of the
 * mutable statics.
 */
#pragma once

#include <string>

namespace Fixture {

class Shared {
public:
    static int Count() { return _count; }
    static Shared& Instance();
    static std::string Name(int index);

private:
    static inline int _count = 0;
    static inline std::string _label;
    static constexpr int MAX = 4;
    static const int MIN = 0;
    int _own = 0;
};

}  // namespace Fixture
