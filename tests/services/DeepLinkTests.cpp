/*
 * Parses texts into deep links and compares the pieces with tables of expected results. Pieces
 * turns a link, or its absence, into one string, so that good and bad inputs share a table.
 */
#include "services/accounts/links/DeepLink.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vellora {
namespace {

std::string Pieces(std::string_view text) {
    const std::optional<DeepLink> link = DeepLink::Parse(text);
    return link ? fmt::format("{}|{}|{}|{}", link->Scheme, link->HostAndPath, link->Endpoint(), link->Parameters)
                : "none";
}

TEST(DeepLink, SplitsWhatHasTheFormAndIgnoresTheRest) {
    // The endpoint is what follows the last slash, and the first question mark begins the
    // parameters. A link is found on the middle one of three lines, but not on the last of two.
    const std::pair<const char*, const char*> cases[] = {
        {"vlrdl://link/auth-callback/google?a=b?c/d", "vlrdl|link/auth-callback/google|google|a=b?c/d"},
        {"https://vellora.example/g/ab-12", "https|vellora.example/g/ab-12|ab-12|"},
        {"https://vellora.example/g/", "https|vellora.example/g/||"},
        {"https://host.", "https|host.|host.|"},
        {"https://h//%2e{(!$&)}[_]", "https|h//%2e{(!$&)}[_]|%2e{(!$&)}[_]|"},
        {"Race me!\nhttps://h/id\nBye", "https|h/id|id|"},
        {"hello\nhttps://h/id", "none"},
        {"vellora.example/g/id", "none"},
        {"https://h:8080/id", "none"},
        {"https://user@h/id", "none"},
        {"https://h/id.ghost", "none"},
        {"https://h/id#top", "none"},
        {"https://a..b/id", "none"},
        {"https:///id", "none"},
        {"h2://h/id", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Pieces(text), expected) << text;
    }
    // A matcher that recurses for each character would run out of stack on these two mebibytes.
    EXPECT_TRUE(DeepLink::Parse("https://" + std::string(1 << 20, 'h') + std::string(1 << 20, '/')));
}

TEST(DeepLink, ReadsOnlyWellFormedParameters) {
    using Dictionary = std::map<std::string, std::string>;
    // The empty piece, "b" without a value and "c=2=3" with two equals signs are skipped, while
    // "d=" keeps an empty value. A repeated key voids the whole dictionary.
    EXPECT_EQ(DeepLink{.Parameters = "a=1&&b&c=2=3&d="}.ParametersToDictionary(), (Dictionary{{"a", "1"}, {"d", ""}}));
    EXPECT_EQ(DeepLink{.Parameters = "a=1&a=2"}.ParametersToDictionary(), std::nullopt);
}

} // namespace
} // namespace vellora
