#pragma once

#include <istream>
#include <optional>
#include <set>
#include <string>

namespace Korvel::Tools::Level {

// What the level design table (assets/levels/DESIGN.md) says about the curve: its rows
// "| N | ... |" are levels by number, a row "| **Wave K** | ..." starts a wave, and a level row whose
// text says "breather" (in any case) marks a level meant to be easier than the one before.
struct DesignTable {
    std::set<std::string> breathers;
    // The number of the last wave's first level; nothing without waves.
    std::optional<std::string> lastWaveStart;

    static DesignTable Read(std::istream& in);
};

}  // namespace Korvel::Tools::Level
