/*
 * Turns registrations of typed addresses into loads that several handles can share. Begin finds or
 * creates the load, and Complete fills it, either from a task in the next frame or directly within
 * an immediate load. The catalogue holds loads by weak pointers alone, so an asset that nobody
 * holds any more is made again on the next request.
 */
#include "engine/assets/Assets.h"

#include "base/Console.h"
#include "base/Files.h"
#include "engine/tasks/Waits.h"

namespace vellora::engine {
namespace {

// A pending load has no asset either, so it counts as failed only once its future is done.
bool HasFailed(const AssetLoad& load) {
    return load.Completion.GetFuture().IsDone() && !load.Asset;
}

} // namespace

void Assets::RegisterText(std::string address, std::filesystem::path file, Labels labels) {
    const auto keep = [](std::string text) { return std::make_shared<const std::string>(std::move(text)); };
    RegisterFile<std::string>(std::move(address), std::move(file), keep, std::move(labels));
}

std::size_t Assets::HeldCount() const {
    return static_cast<std::size_t>(std::count_if(catalogue.begin(), catalogue.end(),
                                                  [](const auto& entry) { return !entry.second.Current.expired(); }));
}

std::string Assets::ReadOrThrow(const std::filesystem::path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) {
        throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    }
    return {bytes->begin(), bytes->end()};
}

std::vector<std::string> Assets::Locate(std::type_index type, std::string_view label) const {
    std::vector<std::string> addresses;
    for (const auto& [key, entry] : catalogue) {
        if (key.first == type && std::find(entry.Labels.begin(), entry.Labels.end(), label) != entry.Labels.end()) {
            addresses.push_back(key.second);
        }
    }
    return addresses;
}

std::shared_ptr<AssetLoad> Assets::Begin(const Key& key) {
    auto load = std::make_shared<AssetLoad>();
    if (const auto entry = catalogue.find(key); entry != catalogue.end()) {
        if (auto current = entry->second.Current.lock(); current && !HasFailed(*current)) {
            return current;
        }
        // Takes the place of an expired or failed load; handles to the failed one keep it and do
        // not see the retry.
        entry->second.Current = load;
    }
    tasks.Start(CompleteNextFrame(key, load));
    return load;
}

// The key is taken by value because the coroutine outlives the temporary key that Load hands to
// Begin.
Task<> Assets::CompleteNextFrame(Key key, std::shared_ptr<AssetLoad> load) {
    co_await NextFrame();
    Complete(key, *load);
}

void Assets::Complete(const Key& key, AssetLoad& load) {
    // After LoadNow, the task from Begin still arrives a frame later and must leave the finished
    // load alone.
    if (!load.Completion.GetFuture().IsDone()) {
        // Stored before Resolve, so that whoever the future wakes finds the asset in place.
        load.Asset = Make(key);
        load.Completion.Resolve(load.Asset != nullptr);
    }
}

std::shared_ptr<const void> Assets::Make(const Key& key) const {
    std::string reason = "there is no such asset of this type";
    if (const auto entry = catalogue.find(key); entry != catalogue.end()) {
        try {
            if (auto asset = entry->second.Make()) {
                return asset;
            }
            reason = "its content is not valid";
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    Console::Error("The asset \"{}\" did not load: {}", key.second, reason);
    return nullptr;
}

} // namespace vellora::engine
