/*
 * Renders a root's configuration variables as commented TOML text. `WriteKeysReference` walks the
 * previous root, if there is one, and then the given root. `AppendVariables` puts a blank line
 * before each variable, and the `Entry` overload for its type writes the lines. The text is built
 * purely from ids, descriptions, defaults and ranges, so values set at run time do not show.
 */
#include "framework/config/KeysReference.h"

#include <fmt/format.h>

#include <cmath>

namespace vellora {
namespace {

using Korvel::Config::Number;
using Korvel::Config::String;

constexpr std::size_t LineWidth = 120;

/// Whole numbers as TOML integers, others as the shortest float that reads back the same.
std::string NumberText(float value) {
    // 3.0f gives "3" and 0.25f gives "0.25". From 1e15 on, whole numbers too take the shortest
    // form, not a long row of digits.
    if (value == std::trunc(value) && std::abs(value) < 1e15f) {
        return fmt::format("{:.0f}", value);
    }
    return fmt::format("{}", value);
}

/// A TOML basic string.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            quoted += fmt::format("\\u{:04X}", static_cast<unsigned char>(c));
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

/// `text` as comment lines of at most `LineWidth` characters, broken between words.
void AppendComment(std::string& out, std::string_view text) {
    std::string line = "#";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // The first word goes in unchecked, so one longer than the limit gets a line of its own
        // and no bare "#" precedes it.
        if (line.size() > 1 && line.size() + 1 + word.size() > LineWidth) {
            out += line + '\n';
            line = "#";
        }
        line += ' ';
        line += word;
        start = end + 1;
    }
    out += line + '\n';
}

std::string Entry(const Number& number) {
    std::string entry;
    if (!number.Description.empty()) {
        AppendComment(entry, number.Description);
    }
    entry += fmt::format("# From {} to {}.\n", NumberText(number.MinValue()), NumberText(number.MaxValue()));
    return entry + fmt::format("#{} = {}\n", number.Id, NumberText(number.DefaultValue()));
}

std::string Entry(const String& text) {
    std::string entry;
    if (!text.Description.empty()) {
        AppendComment(entry, text.Description);
    }
    return entry + fmt::format("#{} = {}\n", text.Id, Quoted(text.DefaultValue()));
}

void AppendVariables(std::string& out, const Korvel::Config::Root& root) {
    for (const auto& variable : root.Variables()) {
        out += '\n';
        // The variant holds pointers, and overload resolution picks the `Entry`; a further
        // alternative needs an overload of its own.
        out += std::visit([](const auto* each) { return Entry(*each); }, variable);
    }
}

} // namespace

std::string WriteKeysReference(const Korvel::Config::Root& root) {
    std::string out;
    if (const Korvel::Config::Root* previous = root.Previous()) {
        AppendVariables(out, *previous);
    }
    AppendVariables(out, root);
    return out;
}

} // namespace vellora
