/*
 * Scans the table's lines once and carries one flag between them: a wave row sets it, and the next
 * row whose first cell is a plain number clears it and gives the wave's first level.
 */
#include "tools/level/DesignTable.h"

#include <algorithm>
#include <cctype>

namespace Korvel::Tools::Level {
namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t\r");
    // For blank text the first position is npos, and substr would throw on it.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

DesignTable DesignTable::Read(std::istream& in) {
    DesignTable table;
    bool waveStarted = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("|"))
            continue;
        const auto end = line.find('|', 1);
        if (end == std::string::npos)
            continue;
        const std::string first = Trimmed(line.substr(1, end - 1));
        if (first.starts_with("**Wave")) {
            waveStarted = true;
            continue;
        }
        if (first.empty() ||
            !std::all_of(first.begin(), first.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        if (waveStarted) {
            // Each wave overwrites the one before, so the last wave that has a level row remains.
            table.lastWaveStart = first;
            waveStarted = false;
        }
        // The search starts at the bar that closes the first cell and ignores case, so "Breather"
        // counts too.
        if (Lower(line.substr(end)).find("breather") != std::string::npos)
            table.breathers.insert(first);
    }
    return table;
}

}  // namespace Korvel::Tools::Level
