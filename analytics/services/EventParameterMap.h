#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::Analytics {

// The parameters of one analytics event: string keys to string values in insertion order, each key
// once (exact, case-sensitive). Events carry a handful of pairs, so a linear search beats hashing.
class EventParameterMap {
public:
    using Entry = std::pair<std::string, std::string>;
    using const_iterator = std::vector<Entry>::const_iterator;

    EventParameterMap() = default;
    EventParameterMap(std::initializer_list<Entry> entries);

    // Appends the pair; false, with nothing changed, when the key is already there.
    bool TryAdd(std::string key, std::string value);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The value of the key; nullptr when it is not there.
    const std::string* Find(std::string_view key) const;

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    friend bool operator==(const EventParameterMap&, const EventParameterMap&) = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace Korvel::Analytics
