/*
 * Percent-encodes text byte by byte for use inside a URL.
 */
#include "engine/net/Url.h"

#include <fmt/core.h>

namespace vellora::engine {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

std::string EscapeQueryValue(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // Where char is signed, the cast keeps bytes above 127 from being formatted as
            // negative numbers: é in UTF-8 becomes %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string EscapePathSegment(std::string_view text) {
    // Dots are unreserved and would pass unchanged, leaving a segment that means the current or
    // the parent folder.
    if (text == "." || text == "..") {
        return text == "." ? "%2E" : "%2E%2E";
    }
    return EscapeQueryValue(text);
}

} // namespace vellora::engine
