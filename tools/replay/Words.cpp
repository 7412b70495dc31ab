/*
 * Cuts lines and words off the front of a view without copying them, and reads whole files.
 */
#include "replay/Words.h"

#include "base/Files.h"

#include <algorithm>

namespace vellora::replay {
namespace {

constexpr std::string_view Blanks = " \t\r";

/// Cuts off and returns what precedes the first of the separators.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view head = text.substr(0, text.find_first_of(separators));
    // Drops the separator too: "7 1" gives "7" and leaves "1". Without a separator the head is the
    // whole text, and min keeps the cut within it.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

} // namespace

std::string_view Words::Next() {
    // When only blanks are left, npos is capped to the size, and the word comes out empty.
    rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
    return TakeUntil(rest, Blanks);
}

void Words::ExpectEnd() {
    if (!Next().empty()) {
        throw FormatError("there are too many words");
    }
}

bool Words::Flag() {
    const auto value = Number<unsigned>();
    if (value > 1) {
        throw FormatError("a flag is neither 0 nor 1");
    }
    return value == 1;
}

void ForEachLine(std::string_view text, const std::function<void(std::string_view)>& visit) {
    // Blank lines count too, so the number is the line's place in the text.
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = TakeUntil(text, "\n");
        try {
            if (line.find_first_not_of(Blanks) != std::string_view::npos) {
                visit(line);
            }
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

Bytes ReadWholeFile(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        throw std::runtime_error(fmt::format("{}: the file can't be read", file.string()));
    }
    // The bytes lie inside the optional, so without the move they would be copied.
    return std::move(*bytes);
}

} // namespace vellora::replay
