#pragma once

#include "engine/tasks/Future.h"

namespace vellora::engine {

/// One load of one catalogue entry, shared by all its handles.
struct AssetLoad {
    /// Null until the load has succeeded.
    std::shared_ptr<const void> Asset;
    /// Gives whether it succeeded.
    Promise<bool> Completion;
};

/// A counted hold on an asset that is loading or loaded. The asset is freed with its last handle or shared pointer.
template <typename T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetLoad> started) : load(std::move(started)) {}

    /// False for an empty or released handle.
    bool IsValid() const { return load != nullptr; }
    bool IsDone() const { return !load || load->Completion.GetFuture().IsDone(); }
    bool Succeeded() const { return Get() != nullptr; }

    /// Await it for whether the load succeeded.
    Future<bool> Completed() const {
        if (load) {
            return load->Completion.GetFuture();
        }
        const Promise<bool> failed;
        failed.Resolve(false);
        return failed.GetFuture();
    }

    /// Null while loading and after a failure.
    const T* Get() const { return load ? static_cast<const T*>(load->Asset.get()) : nullptr; }
    /// Null like `Get`; holds the asset as a handle does.
    std::shared_ptr<const T> Result() const { return Get() ? std::shared_ptr<const T>(load, Get()) : nullptr; }

    void Release() { load.reset(); }

private:
    std::shared_ptr<AssetLoad> load;
};

} // namespace vellora::engine
