#pragma once

#include <string>
#include <string_view>

/// Text helpers for UTF-8. Case is folded for ASCII letters only, which is all that keys and ids use.
namespace vellora::StringExtensions {

constexpr bool IsWordSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr bool IsWhiteSpace(char c) {
    return IsWordSeparator(c) || c == '\v' || c == '\f';
}

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
bool IsNullOrWhiteSpace(std::string_view text);
bool EqualsIgnoreCase(std::string_view lhs, std::string_view rhs);
bool ContainsIgnoreCase(std::string_view source, std::string_view filterExpression);

/// One more than the number of separators, so doubled spaces count twice; 0 for a blank line.
int NumWords(std::string_view line);
/// In characters, not bytes.
int LengthOfLongestWord(std::string_view line);

} // namespace vellora::StringExtensions
