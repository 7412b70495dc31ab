#pragma once

#include "engine/platform/Random.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace vellora {
namespace Util {

template <typename List>
bool IsValidIndex(const List& list, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace Util

namespace Misc {

template <typename List, typename T>
bool Contains(const List& list, const T& element) {
    return std::find(std::begin(list), std::end(list), element) != std::end(list);
}

/// False when the element was there already.
template <typename T>
bool AddUnique(std::vector<T>& list, const T& toAdd) {
    if (Contains(list, toAdd)) {
        return false;
    }
    list.push_back(toAdd);
    return true;
}

/// Moves the last element into the gap. False for an index outside the list.
template <typename T>
bool RemoveAtUnordered(std::vector<T>& list, std::ptrdiff_t removeAtIndex) {
    if (!Util::IsValidIndex(list, removeAtIndex)) {
        return false;
    }
    std::iter_swap(list.begin() + removeAtIndex, list.end() - 1);
    list.pop_back();
    return true;
}

/// Removes every occurrence as `RemoveAtUnordered` does. False when there was none.
template <typename T>
bool RemoveUnordered(std::vector<T>& list, std::type_identity_t<T> toRemove) {
    const std::size_t sizeBefore = list.size();
    for (std::ptrdiff_t index = 0; index < std::ssize(list);) {
        if (list.begin()[index] == toRemove) {
            RemoveAtUnordered(list, index);
        } else {
            ++index;
        }
    }
    return list.size() < sizeBefore;
}

template <typename List, typename T = typename List::value_type>
T GetOr(const List& list, std::ptrdiff_t index, std::type_identity_t<T> defaultValue = {}) {
    return Util::IsValidIndex(list, index) ? list.begin()[index] : defaultValue;
}

} // namespace Misc

namespace SequenceExtensions {

/// None for an empty list, which draws no number.
template <typename List>
std::optional<typename List::value_type> PickRandom(const List& sequence, engine::Random& random) {
    if (sequence.empty()) {
        return std::nullopt;
    }
    return sequence.begin()[random.Range(0, static_cast<int>(sequence.size()))];
}

/// Removes everything from `startIndex` on.
template <typename T>
void RemoveRange(std::vector<T>& list, std::size_t startIndex) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::min(startIndex, list.size())), list.end());
}

/// Unlike `std::shuffle`, gives the same order for a seed with every standard library.
template <typename List>
void Shuffle(List& list, engine::Random& random) {
    for (int count = static_cast<int>(list.size()); count >= 2; --count) {
        std::iter_swap(list.begin() + random.Range(0, count), list.begin() + (count - 1));
    }
}

/// The first `Heads` elements, default ones where the list is shorter, and a new list of the rest:
/// `auto [head, second, tail] = Deconstruct<2>(list);`.
template <std::size_t Heads = 1, typename T>
auto Deconstruct(const std::vector<T>& list) {
    const auto rest = list.begin() + static_cast<std::ptrdiff_t>(std::min(Heads, list.size()));
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::tuple{Misc::GetOr(list, static_cast<std::ptrdiff_t>(Index))..., std::vector<T>(rest, list.end())};
    }
    (std::make_index_sequence<Heads>());
}

} // namespace SequenceExtensions

/// Two lists seen as one, with their later changes. Both must outlive the view.
template <typename T>
class AggregateReadOnlyList {
public:
    class Iterator {
    public:
        Iterator(const AggregateReadOnlyList& owner, std::size_t position) : list(&owner), index(position) {}
        const T& operator*() const { return (*list)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const AggregateReadOnlyList* list;
        std::size_t index;
    };

    AggregateReadOnlyList(const std::vector<T>& first, const std::vector<T>& second) : a(first), b(second) {}

    std::size_t Count() const { return a.size() + b.size(); }
    const T& operator[](std::size_t index) const { return index < a.size() ? a[index] : b.at(index - a.size()); }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }

private:
    const std::vector<T>& a;
    const std::vector<T>& b;
};

} // namespace vellora
