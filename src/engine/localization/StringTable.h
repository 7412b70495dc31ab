#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vellora::engine {

/// Texts by key and locale code, read from TOML: `"Pause: Title" = { en-GB = "Pause", de = "Pause" }`.
class StringTable {
public:
    using Translations = std::map<std::string, std::string, std::less<>>;
    using Entries = std::map<std::string, Translations, std::less<>>;

    /// Reads every .toml file of the folder. What is wrong is reported and left out.
    static StringTable LoadFolder(const std::string& folder);

    /// Adds the entries of one document; `source` names it in error lines. A key keeps its first definition.
    void Parse(std::string_view document, std::string_view source);

    /// Null when the key has no text in that locale.
    const std::string* Find(std::string_view key, std::string_view localeCode) const;

    const Entries& All() const { return entries; }

private:
    Entries entries;
};

} // namespace vellora::engine
