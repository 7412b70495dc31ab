#pragma once

#include <memory>

namespace vellora::engine {

class GlObjects;

/// Data that lives in main memory and is copied to the GPU when it is first drawn and after each change. It can
/// therefore be made on any thread, without a GPU, and may outlive the `Graphics` that drew it.
class GpuResource {
public:
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

protected:
    GpuResource();
    ~GpuResource();

    void MarkChanged() { changed = true; }

private:
    friend class GlResources;

    mutable std::unique_ptr<GlObjects> objects;
    mutable bool changed = true;
};

} // namespace vellora::engine
