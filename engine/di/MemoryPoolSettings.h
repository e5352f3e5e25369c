#pragma once

namespace Korvel::Engine {

// What a pool does when Spawn finds no inactive item.
enum class PoolExpandMethod {
    OneAtATime,  // make one more item
    Double,      // double the number of items
    Disabled,    // the pool has a fixed size; spawning from an empty pool is an error
};

struct MemoryPoolSettings {
    int initialSize = 0;  // items made (and injected) when the pool is created
    PoolExpandMethod expandMethod = PoolExpandMethod::OneAtATime;
};

}  // namespace Korvel::Engine
