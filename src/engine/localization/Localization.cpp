/*
 * Chooses a language and builds texts in it. Get looks up the pattern for a key and Expand fills
 * in its placeholders, which may contain wordings with placeholders of their own or values that
 * are localized texts and lead back to Get. The selected locale is kept as an index into a list
 * that is filled once, in the constructor.
 */
#include "engine/localization/Localization.h"

#include "base/Console.h"

namespace vellora::engine {
namespace {

constexpr auto NotFound = std::string_view::npos;

std::string_view LanguageOf(std::string_view localeName) {
    return localeName.substr(0, localeName.find_first_of("_-.@"));
}

Weekday FirstWeekdayOf(std::string_view localeName) {
    constexpr std::string_view sundayFirstRegions = "BR CA CO HK ID IL IN JP KR MX PE PH PT SA SG TH TW US VE ZA";
    const std::size_t separator = localeName.find_first_of("_-");
    const std::string_view region = separator == NotFound ? "" : localeName.substr(separator + 1, 2);
    // The size is checked because an empty region would be found in any string. "en-US" gives US
    // and Sunday; "de_AT.UTF-8" gives AT and Monday.
    return region.size() == 2 && sundayFirstRegions.find(region) != NotFound ? Weekday::Sunday : Weekday::Monday;
}

/// The first `wanted` that is not inside a pair of braces.
std::size_t FindOutsideBraces(std::string_view text, char wanted) {
    int depth = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Compared before the depth changes, so that a closing brace at depth zero can itself be
        // found. In "a{b|c}|d" the bar at index 6 is found, not the one at 3.
        if (depth == 0 && text[index] == wanted) {
            return index;
        }
        depth += (text[index] == '{') - (text[index] == '}');
    }
    return NotFound;
}

std::string_view ChooseWording(std::string_view wordings, const LocalizedString::Value& value) {
    // True and the number 1 take the wording before the bar, and everything else the one after it:
    // "file|files" gives "file" for 1 and "files" for 0 or 3. The type must match as well, so the
    // string "1" takes the second. Without a bar, the second wording is empty.
    const bool first = value == LocalizedString::Value(true) || value == LocalizedString::Value(1.0);
    const std::size_t bar = FindOutsideBraces(wordings, '|');
    if (first) {
        return wordings.substr(0, bar);
    }
    return bar == NotFound ? "" : wordings.substr(bar + 1);
}

} // namespace

Localization::Localization(StringTable strings, std::string_view systemLocaleName)
    : table(std::move(strings)), systemLanguage(LanguageOf(systemLocaleName)) {
    const Weekday firstDay = FirstWeekdayOf(systemLocaleName);
    locales = {{std::string(FallbackCode), "English", {'.', ',', '/', firstDay}},
               {"de", "Deutsch", {',', '.', '.', firstDay}}};
    // The fallback is already selected through index 0, so a system in English changes nothing
    // here.
    if (const Locale* system = SystemLocale()) {
        SelectLocale(system->Code);
    }
}

const Locale* Localization::FindLocale(std::string_view code) const {
    const auto found = std::find_if(locales.begin(), locales.end(), [&](const Locale& l) { return l.Code == code; });
    return found == locales.end() ? nullptr : &*found;
}

const Locale* Localization::SystemLocale() const {
    const auto found = std::find_if(locales.begin(), locales.end(),
                                    [&](const Locale& locale) { return LanguageOf(locale.Code) == systemLanguage; });
    return found == locales.end() ? nullptr : &*found;
}

bool Localization::SelectLocale(std::string_view code) {
    const Locale* locale = FindLocale(code);
    if (locale && locale != &SelectedLocale()) {
        // Set before the event is raised, so that listeners who ask for texts get them in the new
        // language. Selecting the current locale again raises nothing.
        selected = static_cast<std::size_t>(locale - locales.data());
        selectedLocaleChanged.Raise(*locale);
    }
    return locale != nullptr;
}

std::string Localization::Get(const LocalizedString& text) const {
    if (text.IsEmpty() || text.IsVerbatim()) {
        return text.Key();
    }
    for (const std::string_view code : {std::string_view(SelectedLocale().Code), FallbackCode}) {
        if (const std::string* pattern = table.Find(text.Key(), code)) {
            return Expand(*pattern, text);
        }
    }
    if (reportedKeys.insert(text.Key()).second) {
        Console::Error("No text has the key \"{}\"", text.Key());
    }
    return text.Key();
}

std::string Localization::Expand(std::string_view pattern, const LocalizedString& text) const {
    std::string result;
    for (std::size_t open = pattern.find('{'); open != NotFound; open = pattern.find('{')) {
        const std::size_t length = FindOutsideBraces(pattern.substr(open + 1), '}');
        // A brace that is never closed is not a placeholder: the rest of the pattern is kept as it
        // stands.
        if (length == NotFound) {
            break;
        }
        result += pattern.substr(0, open);
        result += ExpandPlaceholder(pattern.substr(open + 1, length), text);
        // The 2 covers both braces. In "Hi {name}!" the brace opens at 3 and the length is 4, so 9
        // characters go and "!" remains.
        pattern.remove_prefix(open + length + 2);
    }
    return result += pattern;
}

/// A variable that has no value yet reads as nothing: labels are often built before their values are known.
std::string Localization::ExpandPlaceholder(std::string_view placeholder, const LocalizedString& text) const {
    const std::size_t colon = placeholder.find(':');
    const LocalizedString::Value* value = text.Find(placeholder.substr(0, colon));
    if (!value) {
        return {};
    }
    // Only the chosen wording is expanded again, with the same variables: for a count of 3,
    // "{count:one file|{count} files}" gives "3 files". Braces inside a plain string value are
    // left alone.
    return colon == NotFound ? ToText(*value) : Expand(ChooseWording(placeholder.substr(colon + 1), *value), text);
}

std::string Localization::ToText(const LocalizedString::Value& value) const {
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return CurrentCulture().FormatNumber(*number);
    }
    if (const auto* plain = std::get_if<std::string>(&value)) {
        return *plain;
    }
    return Get(*std::get<std::shared_ptr<const LocalizedString>>(value));
}

} // namespace vellora::engine
