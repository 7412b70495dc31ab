#include "engine/platform/Preferences.h"

#include "base/Console.h"
#include "base/Files.h"

#include <charconv>
#include <optional>

namespace vellora::engine {
namespace {

// The file is text: the header, a line "<i|f|s><key>\t<value>" for each entry, and the footer that shows it is whole.
constexpr std::string_view Header = "preferences 1\n";
constexpr std::string_view Footer = "end\n";
constexpr std::string_view Special = "\\\t\n";
constexpr std::string_view Escaped = "\\tn";

std::string Escape(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (const std::size_t index = Special.find(c); index != std::string_view::npos) {
            result += {'\\', Escaped[index]};
        } else {
            result += c;
        }
    }
    return result;
}

std::string Unescape(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isEscape =
            text[at] == '\\' && at + 1 < text.size() && Escaped.find(text[at + 1]) != std::string_view::npos;
        result += isEscape ? Special[Escaped.find(text[++at])] : text[at];
    }
    return result;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

template <typename T, typename Values>
const T* Lookup(const Values& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : path(std::move(file)) {
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        return;
    }
    const auto bytes = ReadFile(path);
    if (!bytes || !Parse(std::string(bytes->begin(), bytes->end()))) {
        values.clear();
        SetDamagedFileAside();
    }
}

Preferences::~Preferences() {
    Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Lookup<int>(values, key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Lookup<float>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Lookup<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    hasUnsavedChanges |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    values.clear();
    hasUnsavedChanges = true;
}

bool Preferences::Save() {
    if (path.empty() || !hasUnsavedChanges) {
        return true;
    }
    if (const std::error_code error = WriteFileAtomically(path, Serialize(), FileAccess::OwnerOnly)) {
        Console::Error("The preferences could not be saved to {}: {}", path.string(), error.message());
        return false;
    }
    hasUnsavedChanges = false;
    return true;
}

void Preferences::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
    hasUnsavedChanges = true;
}

bool Preferences::Parse(std::string_view text) {
    if (!text.starts_with(Header)) {
        return false;
    }
    text.remove_prefix(Header.size());
    while (text != Footer) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos || !ParseEntry(text.substr(0, end))) {
            return false;
        }
        text.remove_prefix(end + 1);
    }
    return true;
}

bool Preferences::ParseEntry(std::string_view line) {
    const std::size_t tab = line.find('\t', 1);
    if (tab == std::string_view::npos) {
        return false;
    }
    Value& value = values[Unescape(line.substr(1, tab - 1))];
    const std::string_view text = line.substr(tab + 1);
    switch (line.front()) {
        case 'i': return ParseNumber(text, value.emplace<int>());
        case 'f': return ParseNumber(text, value.emplace<float>());
        case 's': value = Unescape(text); return true;
        default: return false;
    }
}

std::string Preferences::Serialize() const {
    std::string text(Header);
    for (const auto& [key, value] : values) {
        const std::string shown = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        text += fmt::format("{}{}\t{}\n", "ifs"[value.index()], Escape(key), Escape(shown));
    }
    return text.append(Footer);
}

void Preferences::SetDamagedFileAside() {
    std::error_code error;
    std::filesystem::path aside = path.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = fmt::format("{}.damaged{}", path.string(), copy);
    }
    std::filesystem::rename(path, aside, error);
    if (error) {
        Console::Error("The preferences in {} are damaged and cannot be moved; nothing will be saved", path.string());
        path.clear();
    } else {
        Console::Error("The preferences are damaged; the file is kept as {}", aside.string());
    }
}

} // namespace vellora::engine
