/*
 * Builds and searches the parameter list of an event, with insertion as the single place that
 * keeps keys unique.
 */
#include "analytics/services/EventParameterMap.h"

namespace Korvel::Analytics {

// The first of two entries with the same key wins: {"a","1"}, {"a","2"} keeps "1", because
// TryAdd's refusal is ignored here.
EventParameterMap::EventParameterMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        TryAdd(entry.first, entry.second);
    }
}

bool EventParameterMap::TryAdd(std::string key, std::string value) {
    if (Contains(key)) {
        return false;
    }
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
}

// The pointer leads into the vector, so a later TryAdd that reallocates it leaves the pointer
// dangling.
const std::string* EventParameterMap::Find(std::string_view key) const {
    for (const Entry& entry : _entries) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

}  // namespace Korvel::Analytics
