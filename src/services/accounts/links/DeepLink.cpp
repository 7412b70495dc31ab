/*
 * Splits a link's text into views of its scheme, host and path, and parameters. `Parse` goes
 * through the text line by line, and `ParseLine` takes each line apart from the front. The `Take`
 * helpers shorten the view that they are given, so the order of their calls matters. Text is
 * copied only in `ParametersToDictionary`.
 */
#include "services/accounts/links/DeepLink.h"

#include <algorithm>

namespace vellora {
namespace {

constexpr auto None = std::string_view::npos;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsHost(std::string_view text) {
    return !text.empty() && text.front() != '.' && text.find("..") == None &&
           std::all_of(text.begin(), text.end(), [](char c) { return IsNameCharacter(c) || c == '.'; });
}

bool IsPath(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsNameCharacter(c) || std::string_view("/!$%&()[]{}").find(c) != None; });
}

/// Removes and gives what comes before the first `separator`, which is removed too.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Without a separator the piece is the whole text, and one more character would pass its end:
    // for "a" the minimum of 2 and 1 leaves an empty rest.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string_view TakeScheme(std::string_view& text) {
    constexpr std::string_view Separator = "://";
    const std::string_view scheme(text.begin(), std::find_if_not(text.begin(), text.end(), IsLetter));
    // When no scheme is found, `text` stays untouched and the whole line is read as host and path.
    if (scheme.empty() || !text.substr(scheme.size()).starts_with(Separator)) {
        return {};
    }
    text.remove_prefix(scheme.size() + Separator.size());
    return scheme;
}

std::optional<DeepLink> ParseLine(std::string_view line) {
    const std::string_view scheme = TakeScheme(line);
    const std::string_view hostAndPath = TakeUntil(line, '?');
    std::string_view path = hostAndPath;
    const std::string_view host = TakeUntil(path, '/');
    return IsHost(host) && IsPath(path) ? std::optional(DeepLink{scheme, hostAndPath, line}) : std::nullopt;
}

} // namespace

std::optional<DeepLink> DeepLink::Parse(std::string_view text) {
    while (!text.empty()) {
        if (const std::optional<DeepLink> link = ParseLine(TakeUntil(text, '\n'))) {
            return link->Scheme.empty() ? std::nullopt : link;
        }
    }
    return std::nullopt;
}

std::optional<std::map<std::string, std::string>> DeepLink::ParametersToDictionary() const {
    std::map<std::string, std::string> dictionary;
    for (std::string_view rest = Parameters; !rest.empty();) {
        std::string_view piece = TakeUntil(rest, '&');
        // Pieces such as "a" and "a=b=c" are skipped, while "a=" is kept with an empty value.
        if (std::count(piece.begin(), piece.end(), '=') != 1) {
            continue;
        }
        const std::string_view name = TakeUntil(piece, '=');
        if (!dictionary.emplace(name, piece).second) {
            return std::nullopt;
        }
    }
    return dictionary;
}

} // namespace vellora
