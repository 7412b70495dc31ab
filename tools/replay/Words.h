#pragma once

#include "base/Bytes.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <functional>

namespace vellora::replay {

/// Reads one line of a text file word by word.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {}

    /// Empty at the end of the line.
    std::string_view Next();
    /// Throws FormatError if there is another word.
    void ExpectEnd();

    /// Throws FormatError unless the next word is a decimal number of that type.
    template <std::integral Integer>
    Integer Number() {
        const std::string_view word = Next();
        Integer value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            throw FormatError(word.empty() ? "a number is missing" : "a word is no number, or out of range");
        }
        return value;
    }
    /// Throws FormatError unless the next word is 0 or 1.
    bool Flag();

private:
    std::string_view rest;
};

/// Visits the lines that are not blank, and adds the line's number to a FormatError.
void ForEachLine(std::string_view text, const std::function<void(std::string_view line)>& visit);

/// Throws std::runtime_error when it can't be read.
Bytes ReadWholeFile(const std::filesystem::path& file);

/// What `parse` makes of the file's bytes. Adds the file's name to a FormatError.
template <typename Parser>
auto ParseFile(const std::filesystem::path& file, Parser parse) {
    const Bytes bytes = ReadWholeFile(file);
    try {
        return parse(ByteView(bytes));
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace vellora::replay
