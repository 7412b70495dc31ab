#pragma once

#include "base/Event.h"

#include <string>
#include <string_view>

namespace vellora::engine {

/// Whether any network interface is up. Loopback counts, since a server may run on this machine.
bool HasNetworkInterface();

/// What the online services know of the machine, and the links that it hands to the program.
struct Device {
    /// The identifier is a keyed hash of the machine's id, so it tells nothing to other programs or their servers.
    static Device ForThisMachine(std::string_view applicationName);

    /// Also makes it the `LaunchUrl`, so that a link which comes before anyone listens is not lost.
    void ActivateLink(const std::string& url) {
        LaunchUrl = url;
        LinkActivated.Raise(url);
    }

    std::string UniqueIdentifier;
    std::string ApplicationIdentifier;
    /// The product's name, or else the processor's architecture.
    std::string Model;
    /// Its name, a blank and its version.
    std::string OperatingSystem;
    std::function<bool()> IsInternetReachable = HasNetworkInterface;
    /// The link that last opened the program or brought it back; empty when there is none.
    std::string LaunchUrl;
    Event<const std::string&> LinkActivated;
};

} // namespace vellora::engine
