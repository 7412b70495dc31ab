#pragma once

#include "services/backend/rest/RemoteCatalog.h"

#include <filesystem>

namespace vellora {

namespace engine {
class Assets;
struct Folders;
} // namespace engine

/// The downloaded bundles, in the cache folder. A bundle is a file like those of content/items. It can add items that
/// are made of the game's own art; it never changes one that the game knows already.
class BundleStore {
public:
    /// The items that it installs get the label.
    BundleStore(const engine::Folders& folders, engine::Assets& assets, std::string label);

    /// "items/<letters, digits and hyphens>.toml". Names come from the network, and become paths.
    static bool IsAcceptableName(std::string_view name);

    /// Whether exactly these bytes were shipped, or downloaded earlier.
    bool Has(const RemoteBundle& bundle) const;
    /// False, after an error line, unless the bytes are what the catalogue promised and read as items.
    bool Store(const RemoteBundle& bundle, std::string_view bytes) const;
    /// Makes the stored bundles' new items loadable, and gives their number.
    std::size_t InstallStored() const;

private:
    std::filesystem::path shipped;
    std::filesystem::path downloaded;
    engine::Assets& assets;
    std::string label;
};

} // namespace vellora
