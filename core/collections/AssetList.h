/*
 * Wraps a std::vector with checked positions and with iterators that notice a change to the list
 * under them. Add, AddRange, Clear, Insert and RemoveAt raise _version once their change is made;
 * an Iterator keeps the version it was made with and compares it on each dereference and
 * increment. A loop that adds or removes elements therefore throws as it moves on. References to
 * elements follow the vector's own rules and can dangle after such a change.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Core {

// The list behind the data-asset collections: positions are 32-bit and checked, and changing the list
// while it is enumerated is an error on the next step rather than undefined behaviour.
template <class T>
class AssetList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        // Holds the list by pointer, so the list must outlive its iterators and stay at the same
        // address.
        Iterator(const AssetList* list, std::size_t index)
            : _list(list), _index(index), _version(list->_version) {}

        const T& operator*() const {
            Check();
            return _list->_items[_index];
        }
        const T* operator->() const { return &**this; }
        Iterator& operator++() {
            Check();
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Compares positions alone, so both iterators must come from the same list; a changed
        // version shows up at the next Check instead.
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        void Check() const {
            if (_list->_version != _version) {
                throw std::logic_error("Collection was modified; enumeration operation may not execute");
            }
        }

        const AssetList* _list = nullptr;
        std::size_t _index = 0;
        unsigned _version = 0;
    };

    AssetList() = default;
    explicit AssetList(std::vector<T> items) : _items(std::move(items)) {}

    int Count() const { return static_cast<int>(_items.size()); }

    const T& operator[](int index) const { return _items[CheckedIndex(index, Count())]; }
    // Writing through this reference leaves _version alone, so an element can be replaced during
    // enumeration.
    T& operator[](int index) { return _items[CheckedIndex(index, Count())]; }

    void Add(T item) {
        _items.push_back(std::move(item));
        ++_version;
    }
    template <class TRange>
    void AddRange(const TRange& items) {
        // Copied first: the range may be this list itself.
        std::vector<T> copy(std::begin(items), std::end(items));
        _items.insert(_items.end(), std::make_move_iterator(copy.begin()),
                      std::make_move_iterator(copy.end()));
        ++_version;
    }
    void Clear() {
        _items.clear();
        ++_version;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void CopyTo(std::span<T> items, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > items.size()) {
            throw std::out_of_range("arrayIndex " + std::to_string(arrayIndex) +
                                    " is outside the destination");
        }
        // The check above keeps this subtraction from wrapping. With 5 slots and arrayIndex 3, 2
        // remain, so a list of 3 is refused before anything is copied; with arrayIndex 5 only an
        // empty list fits.
        if (items.size() - static_cast<std::size_t>(arrayIndex) < _items.size()) {
            throw std::invalid_argument("The destination is too short for " + std::to_string(Count()) +
                                        " elements from index " + std::to_string(arrayIndex));
        }
        std::copy(_items.begin(), _items.end(), items.begin() + arrayIndex);
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }
    // Searches from the front with T's ==, so among equal elements the first is found, and Remove
    // takes out that one alone.
    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void Insert(int index, T item) {
        // The limit is one higher than for reading, so a list of 3 accepts index 3 and appends.
        _items.insert(_items.begin() + CheckedIndex(index, Count() + 1), std::move(item));
        ++_version;
    }
    void RemoveAt(int index) {
        _items.erase(_items.begin() + CheckedIndex(index, Count()));
        ++_version;
    }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, _items.size()); }

    const std::vector<T>& Items() const { return _items; }

private:
    // Accepts 0 to limit - 1, so a limit of 0 refuses every index. Negative values are caught
    // before the cast, which would turn them into huge positions.
    static std::size_t CheckedIndex(int index, int limit) {
        if (index < 0 || index >= limit) {
            throw std::out_of_range("Index " + std::to_string(index) + " is out of range [0, " +
                                    std::to_string(limit) + ")");
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _items;
    unsigned _version = 0;
};

}  // namespace Korvel::Core
