#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Korvel::Core {

// A sequence computed when it is enumerated, anew for every enumeration (each begin() evaluates once).
// An iterator keeps its evaluation alive, so the sequence may be enumerated while another enumeration
// of it is under way.
template <class T>
class LazySequence {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<const std::vector<T>> items) : _items(std::move(items)) {}

        const T& operator*() const { return (*_items)[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_items || _index >= _items->size(); }

    private:
        std::shared_ptr<const std::vector<T>> _items;
        std::size_t _index = 0;
    };

    explicit LazySequence(std::function<std::vector<T>()> evaluate) : _evaluate(std::move(evaluate)) {}

    Iterator begin() const { return Iterator(std::make_shared<const std::vector<T>>(_evaluate())); }
    std::default_sentinel_t end() const { return {}; }

    // One evaluation, as a list.
    std::vector<T> ToVector() const { return _evaluate(); }

private:
    std::function<std::vector<T>()> _evaluate;
};

}  // namespace Korvel::Core
