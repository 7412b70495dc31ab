#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vellora {

/// One downloadable file, at its name below the remote content's location.
struct RemoteBundle {
    std::string Name;
    std::string Label;
    /// In bytes.
    std::int64_t Size = 0;
    /// In lower-case hexadecimal.
    std::string Sha256;

    void Describe(auto& json) {
        json("name", Name);
        json("label", Label);
        json("size", Size);
        json("sha256", Sha256);
    }
};

/// The list of the content that the game can download after its installation.
struct RemoteCatalog {
    static constexpr const char* FileName = "catalog.json";

    std::vector<RemoteBundle> Bundles;

    void Describe(auto& json) { json("bundles", Bundles); }
};

} // namespace vellora
