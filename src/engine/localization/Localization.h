#pragma once

#include "base/Event.h"
#include "engine/localization/Culture.h"
#include "engine/localization/LocalizedString.h"
#include "engine/localization/StringTable.h"

#include <set>
#include <span>

namespace vellora::engine {

struct Locale {
    /// "en-GB", "de".
    std::string Code;
    /// The language's name for itself.
    std::string Name;
    Culture Formats;
};

/// The selected language, and the texts in it.
class Localization {
public:
    static constexpr std::string_view FallbackCode = "en-GB";
    /// Where the application keeps the code of the language that was last selected.
    static constexpr std::string_view PreferenceKey = "selected-locale";

    /// Starts in the language of `systemLocaleName` ("de_AT.UTF-8", "en-US"), or in the fallback.
    explicit Localization(StringTable strings = {}, std::string_view systemLocaleName = {});

    /// The fallback comes first.
    std::span<const Locale> AvailableLocales() const { return locales; }
    /// Null for a code that is not available.
    const Locale* FindLocale(std::string_view code) const;
    /// The available locale in the system's language; null when there is none.
    const Locale* SystemLocale() const;

    const Locale& SelectedLocale() const { return locales[selected]; }
    /// False, with nothing changed, for a code that is not available.
    bool SelectLocale(std::string_view code);
    const Event<const Locale&>& SelectedLocaleChanged() const { return selectedLocaleChanged; }

    /// Numbers and dates follow the selected language; the first weekday follows the system's region.
    const Culture& CurrentCulture() const { return SelectedLocale().Formats; }

    /// In the selected language, else in the fallback. An unknown key is reported once and reads as itself.
    std::string Get(const LocalizedString& text) const;
    std::string Get(std::string_view key) const { return Get(LocalizedString(std::string(key))); }

private:
    std::string Expand(std::string_view pattern, const LocalizedString& text) const;
    std::string ExpandPlaceholder(std::string_view placeholder, const LocalizedString& text) const;
    std::string ToText(const LocalizedString::Value& value) const;

    StringTable table;
    std::vector<Locale> locales;
    std::string systemLanguage;
    std::size_t selected = 0;
    Event<const Locale&> selectedLocaleChanged;
    mutable std::set<std::string> reportedKeys;
};

} // namespace vellora::engine
