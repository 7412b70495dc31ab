/*
 * Caches one stored setting in memory. Reading and changing both pass through the same lazy load,
 * and a change goes to memory, then to the store, and then to the listeners.
 */
#pragma once

#include "base/Event.h"
#include "engine/platform/Preferences.h"

#include <optional>

namespace vellora {

/// One setting in the preferences store. It is read on first use; from then on the value in memory holds, and each
/// change is written and saved.
template <typename T>
class PlayerPref {
public:
    PlayerPref(engine::Preferences& preferences, std::string key, T defaultValue)
        : store(preferences), storeKey(std::move(key)), value(std::move(defaultValue)) {}

    const std::string& Key() const { return storeKey; }

    const T& Value() const {
        // Until the first load `value` holds the default, which the read passes on as the fallback
        // for a key that is not stored.
        if (!std::exchange(isLoaded, true)) {
            value = ReadValueFromStore();
        }
        return value;
    }

    void SetValue(T newValue) {
        // The comparison also forces the load; without it, a later first read would replace the
        // new value with the stored one. Setting an equal value writes nothing and raises nothing.
        if (newValue == Value()) {
            return;
        }
        value = newValue;
        WriteValueToStore();
        store.Save();
        ValueChanged.Raise(newValue);
    }

    Event<const T&> ValueChanged;

private:
    T ReadValueFromStore() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return store.GetString(storeKey, value);
        } else if constexpr (std::is_same_v<T, float>) {
            return store.GetFloat(storeKey, value);
        } else {
            // The remaining types travel as integers, so a bool is stored as 0 or 1.
            return static_cast<T>(store.GetInt(storeKey, value));
        }
    }

    void WriteValueToStore() {
        if constexpr (std::is_same_v<T, std::string>) {
            store.SetString(storeKey, value);
        } else if constexpr (std::is_same_v<T, float>) {
            store.SetFloat(storeKey, value);
        } else {
            store.SetInt(storeKey, value);
        }
    }

    // Held by reference, so the store must outlive the setting.
    engine::Preferences& store;
    std::string storeKey;
    mutable T value;
    mutable bool isLoaded = false;
};

using BoolPlayerPref = PlayerPref<bool>;
using IntPlayerPref = PlayerPref<int>;
using FloatPlayerPref = PlayerPref<float>;
using StringPlayerPref = PlayerPref<std::string>;

} // namespace vellora
