#pragma once

#include "core/extensions/ArgumentNullError.h"
#include "core/extensions/LazySequence.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <numeric>
#include <random>
#include <ranges>
#include <type_traits>
#include <vector>

namespace Korvel::Core {

// Helpers over sequences (any range). An absent sequence is a null pointer; absent arguments throw
// ArgumentNullError naming "enumerable", "elements" or "predicate", the sequence checked first.
// Lazy results copy their inputs at the call, so they never refer to a range that has gone away.
class SequenceExtensions {
public:
    template <std::ranges::input_range R>
    static bool IsNullOrEmpty(const R* sequence) {
        return !sequence || std::ranges::begin(*sequence) == std::ranges::end(*sequence);
    }

    // One element at a uniform position, drawn with the engine's random generator; the type's default
    // when the sequence is empty.
    template <std::ranges::input_range R>
    static std::ranges::range_value_t<R> Random(const R* sequence) {
        RequireSequence(sequence);
        if constexpr (std::ranges::random_access_range<const R> && std::ranges::sized_range<const R>) {
            return PickFrom(*sequence);
        } else {
            return PickFrom(ToList(*sequence));
        }
    }

    // Up to `count` elements in random order: a random key per element from a generator made for this
    // call (seeded from the clock), then the first `count`. Each enumeration draws a new selection.
    template <std::ranges::input_range R>
    static LazySequence<std::ranges::range_value_t<R>> Random(const R* sequence, int count) {
        using T = std::ranges::range_value_t<R>;
        RequireSequence(sequence);
        auto generator = std::make_shared<std::mt19937>(ClockSeed());
        return LazySequence<T>([items = ToList(*sequence), generator, count]() {
            std::vector<std::uint32_t> keys(items.size());
            for (auto& key : keys) {
                key = (*generator)();
            }
            std::vector<std::size_t> order(items.size());
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::stable_sort(order.begin(), order.end(),
                             [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
            std::vector<T> chosen;
            const std::size_t take = count <= 0 ? 0 : std::min(order.size(), static_cast<std::size_t>(count));
            chosen.reserve(take);
            for (std::size_t i = 0; i < take; ++i) {
                chosen.push_back(items[order[i]]);
            }
            return chosen;
        });
    }

    // For each of `elements`, in order, the position of its first equal element in the sequence, or -1.
    // The positions are computed when the result is enumerated.
    template <std::ranges::input_range R, std::ranges::input_range E>
    static LazySequence<int> FindIndexes(const R* sequence, const E* elements) {
        RequireSequence(sequence);
        if (!elements) {
            throw ArgumentNullError("elements");
        }
        return LazySequence<int>([items = ToList(*sequence), wanted = ToList(*elements)]() {
            std::vector<int> indexes;
            indexes.reserve(wanted.size());
            for (const auto& element : wanted) {
                auto found = std::find(items.begin(), items.end(), element);
                indexes.push_back(found == items.end() ? -1 : static_cast<int>(found - items.begin()));
            }
            return indexes;
        });
    }

    // The positions of the elements that satisfy the predicate, in order, computed at once.
    template <std::ranges::input_range R>
    static std::vector<int> FindIndexes(
        const R* sequence, const std::function<bool(const std::ranges::range_value_t<R>&)>& predicate) {
        RequireSequence(sequence);
        if (!predicate) {
            throw ArgumentNullError("predicate");
        }
        std::vector<int> indexes;
        int index = 0;
        for (const auto& element : *sequence) {
            if (predicate(element)) {
                indexes.push_back(index);
            }
            ++index;
        }
        return indexes;
    }

private:
    template <class R>
    static void RequireSequence(const R* sequence) {
        if (!sequence) {
            throw ArgumentNullError("enumerable");
        }
    }

    template <class R>
    static std::vector<std::ranges::range_value_t<R>> ToList(const R& sequence) {
        return std::vector<std::ranges::range_value_t<R>>(std::ranges::begin(sequence),
                                                          std::ranges::end(sequence));
    }

    template <class R>
    static std::ranges::range_value_t<R> PickFrom(const R& list) {
        const auto count = static_cast<std::int32_t>(std::ranges::size(list));
        if (count == 0) {
            return {};
        }
        return std::ranges::begin(list)[Engine::Random::Range(0, count)];
    }

    static std::uint32_t ClockSeed();
};

}  // namespace Korvel::Core
