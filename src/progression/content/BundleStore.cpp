/*
 * Lets downloaded item files into the cache only after checking them, and registers their items
 * from there. `Store` tests name, size, hash and syntax before it writes; the items become
 * loadable only with a later `InstallStored`, which reads the folder afresh.
 */
#include "progression/content/BundleStore.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "engine/platform/Folders.h"
#include "framework/logging/Log.h"
#include "framework/util/Sha256.h"
#include "progression/customization/ItemAssets.h"

namespace vellora {
namespace {

constexpr std::string_view ItemFolder = "items/";
constexpr std::string_view ItemExtension = ".toml";

bool Matches(const RemoteBundle& bundle, std::string_view bytes) {
    // The hash is computed only when the sizes agree.
    return std::ssize(bytes) == bundle.Size && Sha256(bytes) == bundle.Sha256;
}

std::string ReadText(const std::filesystem::path& file) {
    return std::string(AsText(ReadFile(file).value_or(Bytes())));
}

// Turns the parser's exception into an empty result, so one malformed bundle does not stop the
// others from being installed.
std::optional<std::vector<ItemRecord>> TryParseItems(std::string_view text, const std::string& name) {
    try {
        return ItemRecord::Parse(text, name);
    } catch (const std::exception& error) {
        Korvel::Log::Error("The bundle {} cannot be read: {}", name, error.what());
        return std::nullopt;
    }
}

} // namespace

BundleStore::BundleStore(const engine::Folders& folders, engine::Assets& assets, std::string label)
    : shipped(folders.Content()), downloaded(folders.Cache / "content"), assets(assets), label(std::move(label)) {}

bool BundleStore::IsAcceptableName(std::string_view name) {
    if (!name.starts_with(ItemFolder) || !name.ends_with(ItemExtension)) {
        return false;
    }
    // Prefix and suffix cannot overlap, as no dot occurs in the prefix, so both cuts fit.
    // "items/.toml" leaves an empty name and is refused, and so is "items/../a.toml", whose rest
    // has dots and a slash.
    name.remove_prefix(ItemFolder.size());
    name.remove_suffix(ItemExtension.size());
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

bool BundleStore::Has(const RemoteBundle& bundle) const {
    return IsAcceptableName(bundle.Name) &&
           (Matches(bundle, ReadText(shipped / bundle.Name)) || Matches(bundle, ReadText(downloaded / bundle.Name)));
}

bool BundleStore::Store(const RemoteBundle& bundle, std::string_view bytes) const {
    if (!IsAcceptableName(bundle.Name) || !Matches(bundle, bytes)) {
        Korvel::Log::Error("The bundle {} is not what the catalogue lists", bundle.Name);
        return false;
    }
    // Parsed just as a test, before the write, so that an unreadable bundle does not reach the
    // cache.
    if (!TryParseItems(bytes, bundle.Name)) {
        return false;
    }
    const std::error_code error = WriteFileAtomically(downloaded / bundle.Name, bytes);
    if (error) {
        Korvel::Log::Error("The bundle {} cannot be stored: {}", bundle.Name, error.message());
    }
    return !error;
}

std::size_t BundleStore::InstallStored() const {
    std::size_t count = 0;
    std::error_code noDownloadsYet;
    // With the error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(downloaded / ItemFolder, noDownloadsYet)) {
        if (entry.path().extension() != ItemExtension) {
            continue;
        }
        auto items = TryParseItems(ReadText(entry.path()), entry.path().filename()).value_or(std::vector<ItemRecord>());
        // Known items go before the registering, so that they are neither replaced nor counted.
        std::erase_if(items, [this](const ItemRecord& item) {
            return assets.Contains<ItemDefinition>(item.Id) || !HasArtFor(assets, item);
        });
        RegisterItems(assets, items, {label});
        count += items.size();
    }
    return count;
}

} // namespace vellora
