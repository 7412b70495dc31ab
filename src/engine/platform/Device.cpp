#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace vellora::engine {
namespace {

constexpr std::size_t IdentifierBytes = 16;

/// A machine without an id, such as a container, goes by its host name.
std::string MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::string id; std::ifstream(path) >> id) {
            return id;
        }
    }
    std::array<char, 256> hostName{};
    gethostname(hostName.data(), hostName.size() - 1);
    return hostName.data();
}

std::string ProductName(const char* fallback) {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string name;
    return std::getline(file, name) && !name.empty() ? name : fallback;
}

} // namespace

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // A sandbox may hide the list; the requests themselves will tell.
        return true;
    }
    bool isAnyUp = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        isAnyUp = isAnyUp || (entry->ifa_flags & IFF_UP) != 0;
    }
    freeifaddrs(interfaces);
    return isAnyUp;
}

Device Device::ForThisMachine(std::string_view applicationName) {
    const std::string key = MachineId();
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(applicationName.data()), applicationName.size(), digest.data(),
         nullptr);
    utsname system{};
    uname(&system);
    return {.UniqueIdentifier = fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + IdentifierBytes, "")),
            .ApplicationIdentifier = std::string(applicationName),
            .Model = ProductName(system.machine),
            .OperatingSystem = fmt::format("{} {}", system.sysname, system.release)};
}

} // namespace vellora::engine
