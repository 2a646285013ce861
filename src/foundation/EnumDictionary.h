#pragma once

#include <algorithm>
#include <bit>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Morvex {

namespace BitConvert {

template <class Enum>
constexpr int Enum32ToInt(Enum member) {
    return std::bit_cast<int>(member);
}

template <class Enum>
constexpr Enum IntToEnum32(int value) {
    return std::bit_cast<Enum>(value);
}

}  // namespace BitConvert

// A conversion between numbers or enumerations that throws `std::overflow_error` when the value does not fit.
template <class Target>
struct ValueCastTo {
    template <class Source>
    static Target From(Source value) {
        if constexpr (std::is_enum_v<Source>) {
            return From(static_cast<std::underlying_type_t<Source>>(value));
        } else if constexpr (std::is_enum_v<Target>) {
            return static_cast<Target>(ValueCastTo<std::underlying_type_t<Target>>::From(value));
        } else {
            if (!Fits(value)) throw std::overflow_error("The value does not fit the target type");
            return static_cast<Target>(value);
        }
    }

private:
    template <class Source>
    static bool Fits(Source value) {
        using Limits = std::numeric_limits<Target>;
        if constexpr (std::is_floating_point_v<Target>) {
            return true;
        } else if constexpr (std::is_integral_v<Source>) {
            return std::in_range<Target>(value);
        } else {
            return value > Limits::min() - 1.0L && value < Limits::max() + 1.0L;
        }
    }
};

// A dictionary keyed by an enumeration, which lists its entries in the order of addition. A new entry takes the place
// of the one removed last. An enumeration has few members, so a scan beats hashing.
template <class Key, class Value>
class EnumDictionary {
public:
    using Entry = std::pair<Key, Value>;

    int Count() const { return static_cast<int>(mEntries.size()); }
    bool ContainsKey(Key key) const { return Find(key) != end(); }
    bool ContainsValue(const Value& value) const { return std::ranges::find(mEntries, value, &Entry::second) != end(); }

    std::optional<Value> TryGetValue(Key key) const {
        return ContainsKey(key) ? std::optional(Find(key)->second) : std::nullopt;
    }

    const Value& At(Key key) const {
        if (!ContainsKey(key)) throw std::out_of_range("The key is not in the dictionary");
        return Find(key)->second;
    }

    void Add(Key key, Value value) {
        if (ContainsKey(key)) throw std::invalid_argument("The key is already in the dictionary");
        size_t slot = mEntries.size();
        if (!mFreeSlots.empty()) {
            slot = mFreeSlots.back();
            mFreeSlots.pop_back();
        }
        mEntries.emplace(begin() + static_cast<ptrdiff_t>(slot), key, std::move(value));
    }

    void Set(Key key, Value value) {
        if (!ContainsKey(key)) return Add(key, std::move(value));
        mEntries[IndexOf(key)].second = std::move(value);
    }

    bool Remove(Key key) {
        if (!ContainsKey(key)) return false;
        mFreeSlots.push_back(IndexOf(key));
        mEntries.erase(Find(key));
        return true;
    }

    void Clear() {
        mEntries.clear();
        mFreeSlots.clear();
    }

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    auto Keys() const { return std::views::keys(mEntries); }
    auto Values() const { return std::views::values(mEntries); }

private:
    auto Find(Key key) const { return std::ranges::find(mEntries, key, &Entry::first); }
    size_t IndexOf(Key key) const { return static_cast<size_t>(Find(key) - begin()); }

    std::vector<Entry> mEntries;
    // Additions undo removals in reverse order, so each position is right again by the time it is used.
    std::vector<size_t> mFreeSlots;
};

}  // namespace Morvex
