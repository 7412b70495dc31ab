#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vellora {

/// A link that the game can act on: `scheme://host/path?parameters`, with no port, no user and no "." in the path.
/// It only views the text that it was parsed from.
struct DeepLink {
    /// Takes the first line that has this form, with or without the scheme; none when that line has no scheme, or no
    /// line has the form. Its time is linear and its stack constant, whatever the text.
    static std::optional<DeepLink> Parse(std::string_view text);

    /// The `name=value` pieces of the parameters, still escaped; none when a name repeats.
    std::optional<std::map<std::string, std::string>> ParametersToDictionary() const;

    /// What follows the last "/" of `HostAndPath`, which may be nothing.
    std::string_view Endpoint() const { return HostAndPath.substr(HostAndPath.rfind('/') + 1); }

    std::string_view Scheme;
    std::string_view HostAndPath;
    std::string_view Parameters;
};

} // namespace vellora
