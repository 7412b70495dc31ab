/*
 * Parses each input as a deep link and holds the hand-written parser against a regular expression
 * that defines the same language.
 */
#include "Fuzzer.h"
#include "services/accounts/links/DeepLink.h"

#include <regex>

namespace vellora::fuzz {
namespace {

/// The matcher recurses for each character.
constexpr std::size_t MaxComparedLength = 200;

/// The parser agrees with the pattern that defines a link.
void CompareWithPattern(const std::string& line, const std::optional<DeepLink>& link) {
    // The three groups are scheme, host with path, and parameters. The first seed splits into
    // vlrdl, link/auth-callback/google and a=1&b=2. A group that took no part gives an empty
    // string, so a link without a question mark must have empty Parameters.
    static const std::regex pattern(R"(([a-zA-Z]+)://((?:[-\w]\.?)+(?:/[-\w/!$%&()[\]{}]*)?)(?:\?([^]*))?)");
    std::smatch groups;
    Require(std::regex_match(line, groups, pattern) == link.has_value(), "a link is what the pattern matches");
    Require(!link || (groups.str(1) == link->Scheme && groups.str(2) == link->HostAndPath &&
                      groups.str(3) == link->Parameters),
            "its pieces are the pattern's groups");
}

} // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const ByteView link :
         {AsBytes("vlrdl://link/auth-callback/google?a=1&b=2"), AsBytes("https://vellora.example/g/a-1")}) {
        seeds.emplace_back(link.begin(), link.end());
    }
    return seeds;
}

void Run(ByteView input) {
    const std::string text(AsText(input));
    const std::optional<DeepLink> link = DeepLink::Parse(text);
    if (link) {
        Require(link->Endpoint().find('/') == std::string_view::npos, "the endpoint is one segment");
        // Called for its exceptions alone: odd parameters may not make it throw.
        link->ParametersToDictionary();
    }
    // Longer inputs still go through the parser, only without the comparison.
    if (text.size() <= MaxComparedLength && text.find('\n') == std::string::npos) {
        CompareWithPattern(text, link);
    }
}

} // namespace vellora::fuzz
