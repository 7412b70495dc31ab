/*
 * Decides whether a name, password or e-mail address is acceptable and shortens texts without
 * splitting a character. Lengths are counted by the bytes that start a UTF-8 character. An address
 * is split at its last @, and the two halves are matched against the forms allowed for them.
 */
#include "services/accounts/AccountRules.h"

#include <algorithm>

namespace vellora::AccountRules {
namespace {

constexpr std::size_t DefaultNameIdLength = 4;

bool StartsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx and are not counted. "Zoë" has 4 bytes but 3
    // characters, so it just reaches the minimum for a display name.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool HasLength(std::string_view text, std::size_t minimum, std::size_t maximum) {
    const auto length = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
    return length >= minimum && length <= maximum;
}

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// The grammar is that of RFC 5322, with the characters beyond ASCII that RFC 6532 adds.

bool IsDotAtom(std::string_view text) {
    return !text.empty() && text.front() != '.' && text.back() != '.' && text.find("..") == std::string_view::npos &&
           text.find_first_of(" ()<>[]:;@\\,\"") == std::string_view::npos;
}

bool IsQuotedString(std::string_view text) {
    if (!text.starts_with('"')) {
        return false;
    }
    std::size_t position = 1;
    while (position < text.size() && text[position] != '"') {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string.
        position += text[position] == '\\' ? 2 : 1;
    }
    // The closing quote must be the last byte. A lone quote fails, since position 1 is not 0, and
    // so does a string that ends in an escape, since position has run past the end.
    return position == text.size() - 1;
}

bool IsDomainLiteral(std::string_view text) {
    // The first bracket, backslash or space after the opening one must be the final byte. "[]" is
    // too short.
    return text.size() > 2 && text.starts_with('[') && text.find_first_of("[]\\ ", 1) == text.size() - 1 &&
           text.ends_with(']');
}

} // namespace

bool IsDisplayName(std::string_view text) {
    return HasLength(text, DisplayNameMinLength, DisplayNameMaxLength);
}

bool IsPassword(std::string_view text) {
    return HasLength(text, PasswordMinLength, PasswordMaxLength);
}

bool IsEmailAddress(std::string_view text) {
    // The last @ separates the halves, because a quoted local part may contain one itself.
    const std::size_t at = text.rfind('@');
    if (at == std::string_view::npos || std::any_of(text.begin(), text.end(), IsControl)) {
        return false;
    }
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    return (IsDotAtom(local) || IsQuotedString(local)) && (IsDotAtom(domain) || IsDomainLiteral(domain));
}

engine::LocalizedString DefaultDisplayName(std::string_view accountId) {
    return engine::LocalizedString("Authentication: Default Display Name")
        .With("id", std::string(accountId.substr(0, DefaultNameIdLength)));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t position = 0; position < text.size(); ++position) {
        // Cuts where character number count + 1 begins. For "äbc" and a count of 1, "ä" uses up
        // the count and "b" at byte 2 ends the result, which is the two bytes of "ä".
        if (StartsCharacter(text[position]) && count-- == 0) {
            return text.substr(0, position);
        }
    }
    return text;
}

} // namespace vellora::AccountRules
