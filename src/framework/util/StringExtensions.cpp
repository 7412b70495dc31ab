/*
 * Compares, trims and measures text one byte at a time with the header's character tests. Those
 * tests match ASCII only, so the bytes of other characters pass through unchanged.
 */
#include "framework/util/StringExtensions.h"

#include <algorithm>

namespace vellora::StringExtensions {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = ToLower(c);
    }
    return lower;
}

// The result points into the caller's text, so it must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsNullOrWhiteSpace(std::string_view text) {
    return Trim(text).empty();
}

bool EqualsIgnoreCase(std::string_view lhs, std::string_view rhs) {
    return std::equal(lhs.begin(), lhs.end(), rhs.begin(), rhs.end(),
                      [](char a, char b) { return ToLower(a) == ToLower(b); });
}

// An empty filter is found in every source.
bool ContainsIgnoreCase(std::string_view source, std::string_view filterExpression) {
    return ToLower(source).find(ToLower(filterExpression)) != std::string::npos;
}

int NumWords(std::string_view line) {
    return IsNullOrWhiteSpace(line) ? 0
                                    : 1 + static_cast<int>(std::count_if(line.begin(), line.end(), IsWordSeparator));
}

int LengthOfLongestWord(std::string_view line) {
    int longest = 0;
    int current = 0;
    for (const char c : line) {
        // UTF-8 continuation bytes are 10xxxxxx and add nothing, so a two-byte "é" counts as 1.
        const bool continuesCharacter = (c & 0xc0) == 0x80;
        current = IsWordSeparator(c) ? 0 : current + (continuesCharacter ? 0 : 1);
        longest = std::max(longest, current);
    }
    // Vertical tabs and form feeds are blank but separate no words, so a line of one "\f" has
    // reached 1 here and still must give 0.
    return IsNullOrWhiteSpace(line) ? 0 : longest;
}

} // namespace vellora::StringExtensions
