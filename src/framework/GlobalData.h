#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

namespace vellora {

/// Hands a value from one screen or scene to the next. Without a key, the value's type is the key. Reading a missing
/// entry gives `T{}`; reading an entry as another type than it was posted with throws.
class GlobalData {
public:
    /// A `bool`, posted at every finish.
    static constexpr std::string_view HasPlayerWonKey = "HasPlayerWon";

    template <typename T>
    static std::string_view DefaultKey() {
        return typeid(T).name();
    }

    template <typename T>
    void Post(T payload) {
        Post(DefaultKey<T>(), std::move(payload));
    }

    template <typename T>
    void Post(std::string_view key, T payload) {
        static_assert(!std::is_same_v<T, const char*> && !std::is_same_v<T, std::string_view>, "Post a std::string");
        store.insert_or_assign(std::string(key), std::move(payload));
    }

    template <typename T>
    T Peek(std::string_view key = DefaultKey<T>()) const {
        const auto entry = store.find(key);
        return entry == store.end() ? T{} : std::any_cast<T>(entry->second);
    }

    /// Reads the entry and removes it.
    template <typename T>
    T Take(std::string_view key = DefaultKey<T>()) {
        T payload = Peek<T>(key);
        Clear(key);
        return payload;
    }

    void Clear(std::string_view key) { store.erase(std::string(key)); }
    void Clear() { store.clear(); }

private:
    std::map<std::string, std::any, std::less<>> store;
};

} // namespace vellora
