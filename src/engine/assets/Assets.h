#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/tasks/TaskScope.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <typeindex>

namespace vellora::engine {

/// Loads assets by type and address. An address is only ever looked up in the catalogue, never used as a path, so it
/// may come from anywhere. One address can hold one asset of each type; a later registration replaces an earlier one.
class Assets {
public:
    using Labels = std::vector<std::string>;

    explicit Assets(Scheduler& scheduler) : tasks(scheduler) {}

    /// An asset that `make` builds at each first use. It fails by throwing or by returning null.
    template <typename T>
    void Register(std::string address, std::function<std::shared_ptr<const T>()> make, Labels labels = {}) {
        catalogue[{typeid(T), std::move(address)}] = {std::move(make), std::move(labels), {}};
    }

    /// An asset that is in memory already, such as an object `Template`.
    template <typename T>
    void RegisterValue(std::string address, T value, Labels labels = {}) {
        auto make = [asset = std::make_shared<const T>(std::move(value))] { return asset; };
        Register<T>(std::move(address), std::move(make), std::move(labels));
    }

    /// An asset that `decode` makes of a file's bytes.
    template <typename T>
    void RegisterFile(std::string address, std::filesystem::path file,
                      std::function<std::shared_ptr<const T>(std::string bytes)> decode, Labels labels = {}) {
        auto make = [file = std::move(file), decode = std::move(decode)] { return decode(ReadOrThrow(file)); };
        Register<T>(std::move(address), std::move(make), std::move(labels));
    }

    /// A file that loads as a `std::string`.
    void RegisterText(std::string address, std::filesystem::path file, Labels labels = {});

    template <typename T>
    bool Contains(const std::string& address) const {
        return catalogue.contains({typeid(T), address});
    }

    /// The addresses of that type that carry the label, in alphabetical order.
    template <typename T>
    std::vector<std::string> Locate(std::string_view label) const {
        return Locate(typeid(T), label);
    }

    /// Completes in a later frame, unless the asset is loaded already. A failure is logged, and the next load retries.
    template <typename T>
    AssetHandle<T> Load(const std::string& address) {
        return AssetHandle<T>(Begin({typeid(T), address}));
    }

    /// Completes inside the call.
    template <typename T>
    AssetHandle<T> LoadNow(const std::string& address) {
        const Key key{typeid(T), address};
        const auto load = Begin(key);
        Complete(key, *load);
        return AssetHandle<T>(load);
    }

    template <typename T>
    std::vector<AssetHandle<T>> LoadLabel(std::string_view label) {
        std::vector<AssetHandle<T>> handles;
        for (const std::string& address : Locate<T>(label)) {
            handles.push_back(Load<T>(address));
        }
        return handles;
    }

    /// How many assets are held, loaded or loading.
    std::size_t HeldCount() const;

private:
    using Key = std::pair<std::type_index, std::string>;

    struct Entry {
        std::function<std::shared_ptr<const void>()> Make;
        Assets::Labels Labels;
        std::weak_ptr<AssetLoad> Current;
    };

    static std::string ReadOrThrow(const std::filesystem::path& file);

    std::vector<std::string> Locate(std::type_index type, std::string_view label) const;
    std::shared_ptr<AssetLoad> Begin(const Key& key);
    Task<> CompleteNextFrame(Key key, std::shared_ptr<AssetLoad> load);
    void Complete(const Key& key, AssetLoad& load);
    std::shared_ptr<const void> Make(const Key& key) const;

    std::map<Key, Entry> catalogue;
    TaskScope tasks;
};

} // namespace vellora::engine
