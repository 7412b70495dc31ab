#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vellora::engine {

/// The player's key-value store. A getter gives its fallback for a key that is missing or holds another kind.
class Preferences {
public:
    /// A store without a file.
    Preferences() = default;
    /// Loads the file if there is one. A damaged file is reported and renamed, and the store starts empty.
    explicit Preferences(std::filesystem::path file);
    /// Saves what is still unsaved.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Replaces the file in one step, readable by its owner only. A failure is reported and leaves the old file.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Set(std::string_view key, Value value);
    bool Parse(std::string_view text);
    bool ParseEntry(std::string_view line);
    std::string Serialize() const;
    void SetDamagedFileAside();

    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> values;
    bool hasUnsavedChanges = false;
};

} // namespace vellora::engine
